#pragma once
// Plays a library clip once over a container: the clip is added on top of the container's
// children and, on its last frame, stops, leaves and calls `onEnd` with itself.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/library/MovieClip.h"

namespace app::ui::base {

// nullptr (with the library's warning) when there is no clip of that name.
std::shared_ptr<platform::MovieClip> playOnceOver(platform::DisplayObjectContainer& over,
                                                  std::string_view symbol,
                                                  std::function<void(const platform::MovieClip&)> onEnd);

}  // namespace app::ui::base

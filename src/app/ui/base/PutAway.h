#pragma once
// When a scene is left, the drawer lifts its characters out of it (a holder keeps each place)
// and puts them back when the scene is entered again. While lifted out a character has no
// parent. A seat, a mat or a ride that tracks a character keeps its record and skips it while
// it is put away, and lets it go only once it stands somewhere else.
#include "platform/display/DisplayObjectContainer.h"

namespace app::ui::base {

// Lifted out of its scene by the drawer (or not yet placed anywhere).
inline bool isPutAway(const platform::DisplayObject& o) { return o.parent() == nullptr; }

// Has left `place` for another container: the only case a tracker drops its record.
inline bool standsElsewhere(const platform::DisplayObject& o, const platform::DisplayObjectContainer& place) {
    return o.parent() != nullptr && !place.contains(&o);
}

}  // namespace app::ui::base

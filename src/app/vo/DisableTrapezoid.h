#pragma once
// A ground line: it pulls an object's foot down onto it, never up.
#include <optional>

#include "app/vo/LineVo.h"

namespace app::vo {

class DisableTrapezoid {
public:
    explicit DisableTrapezoid(LineVo l) : line(std::move(l)) {}

    // The pull (0, line y - foot) for the footprint r when the line spans r's centre x and
    // lies at or below its foot; none otherwise (and always for a vertical segment). The
    // second argument is not read.
    std::optional<platform::Point> handleView(const platform::Rect& r, double unused = 0) const;

    LineVo line;
};

}  // namespace app::vo

#pragma once
// A no-go rectangle of a floor, in floor coordinates, with its push-out rules. An area
// without rules never pushes.
#include <optional>
#include <vector>

#include "app/vo/AdjustMethod.h"
#include "platform/display/Geometry.h"

namespace app::vo {

class DisableArea {
public:
    // Records the rule's side for its axis and appends it.
    void addAdjustPolicy(const AdjustMethod& method);
    // The old containment test of the area (kept for its callers' sake; nothing asks it).
    bool contains(const platform::Rect& r) const;
    // The push that takes the footprint r out of the area, or none. Every rule is tested
    // against the same r and the pushes are added; touching an edge is not inside.
    std::optional<platform::Point> adjust(const platform::Rect& r) const;

    platform::Rect rect;
    std::vector<AdjustMethod> adjustMethods;

private:
    // Per axis, the sign of the last rule added for it; 0 while none.
    platform::Point checkPolicy;
};

}  // namespace app::vo

#pragma once
// One character on a moving staircase: where it is going, which way, and what is left of
// its path (the first segment is the one it rides now, with its direction and length).
#include <cmath>
#include <memory>
#include <vector>

#include "app/vo/LineVo.h"

namespace app::ui::base {

class InteractiveObj;

struct RiderVo {
    std::shared_ptr<InteractiveObj> person;
    // The floor index it goes to (the current floor + dir) and the stairs' dir; only for a
    // rider who stepped on.
    int targetFloor = 0;
    int dir = 0;
    // True for a rider who arrived from another floor.
    bool isAuto = false;
    std::vector<vo::LineVo> lines;
    double xspeed = 0;
    double yspeed = 0;
    double length = 0;

    // Direction and length from the current (first) segment.
    void takeSegment() {
        if (lines.empty()) return;
        const double a = lines.front().getAngle();
        xspeed = std::cos(a);
        yspeed = std::sin(a);
        length = lines.front().getLength();
    }
};

}  // namespace app::ui::base

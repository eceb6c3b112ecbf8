#pragma once
// One push-out rule of a no-go area: the direction (X sideways, Y the foot up or down) and
// an offset whose sign gives the side (positive: right or down) and whose magnitude is the
// margin left between the area's edge and the pushed object.
#include <string>
#include <utility>

namespace app::vo {

struct AdjustMethod {
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";

    AdjustMethod(std::string dir, double off) : direction(std::move(dir)), offset(off) {}

    bool isX() const { return direction == X; }

    std::string direction;
    double offset = 0;
};

}  // namespace app::vo

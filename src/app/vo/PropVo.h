#pragma once
// One pending motion target of a draggable object: the property that moves ("x", "y" or
// "rotation") and the value it moves to.
#include <string>
#include <utility>

namespace app::vo {

struct PropVo {
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";
    static constexpr const char* ROTATION = "rotation";

    PropVo() = default;
    PropVo(std::string n, double v) : name(std::move(n)), value(v) {}

    std::string name;
    double value = 0;
};

}  // namespace app::vo

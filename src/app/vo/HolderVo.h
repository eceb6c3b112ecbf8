#pragma once
// One slot of the character drawer's strip: the character in it, the room kept to its left
// and right, and the x it glides to.
#include <memory>

namespace app::ui::base {
class InteractiveObj;
}

namespace app::vo {

struct HolderVo {
    HolderVo() = default;
    HolderVo(std::shared_ptr<ui::base::InteractiveObj> v, double left, double right)
        : view(std::move(v)), leftOffset(left), rightOffset(right) {}

    std::shared_ptr<ui::base::InteractiveObj> view;
    double leftOffset = 0;
    double rightOffset = 0;
    double targetX = 0;
};

}  // namespace app::vo

#pragma once
// The floor of a venue scene: a BaseFloor whose scroll rectangle is as wide as the venue.
// Each venue class sets `viewWidth` in its initData (which BaseFloor's construction runs, so
// the override is reached), together with its no-go rectangles and ground line; the scroll
// rectangle (0, 0, viewWidth, 1090) is set from it right after. Setting viewWidth later has
// no effect on the rectangle. In a venue the ground container is the object layer itself,
// so an object laid on the ground that takes drops is asked to take them.
#include <string>

#include "app/ui/base/BaseFloor.h"

namespace app::ui::base {

class Store : public BaseFloor {
public:
    static constexpr double SCROLL_HEIGHT = 1090;

    std::string className() const override { return "ui.base.Store"; }
    double width() const { return viewWidth; }

protected:
    void onConstructed() override;

    double viewWidth = 0;
};

}  // namespace app::ui::base

#pragma once
// The circus's round table with the magic hat. Objects (not characters, not carts) set on
// its top go into `container`, above the drawing, together with the hat, and are depth-sorted
// with it. Over the middle band an object sinks to the front line MIDDLE_Y; to either side it
// is kept within the top's ellipse (moved onto its back or front edge at the object's centre).
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "app/vo/Eclipse.h"

namespace app::ui::maxituan {

class MagicHat;

class YuanZhuo : public base::DropContainer {
public:
    static constexpr double LEFT = -249;
    static constexpr double RIGHT = 249;
    static constexpr double TOP = 30;
    static constexpr double BOTTOM = 94;
    static constexpr double BAND_LEFT = -95;
    static constexpr double BAND_RIGHT = 94;
    static constexpr double MIDDLE_Y = 126;

    std::string className() const override { return "ui.maxituan.YuanZhuo"; }

    // The vertical move of an object whose footprint in `container` is `r`.
    static double landingOffset(const platform::Rect& r);
    static const vo::Eclipse& top();

    void handleDrop(vo::TouchedPointItem& item) override;
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }
    std::shared_ptr<MagicHat> hat() const { return hat_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<MagicHat> hat_;
};

}  // namespace app::ui::maxituan

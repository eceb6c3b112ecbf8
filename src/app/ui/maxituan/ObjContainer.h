#pragma once
// The circus's two-level prop stand. Objects (not characters, not carts) set on it stand on
// the upper shelf (foot UPPER_Y) when they fit between its ends and come from above it, else
// on the lower shelf (foot LOWER_Y). They live in `container`, above the stand's drawing,
// and only they are depth-sorted (the drawing stays behind them). Objects placed on the stand
// in its drawing join them at construction.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace app::ui::maxituan {

class ObjContainer : public base::DropContainer {
public:
    static constexpr double LEFT = -349;
    static constexpr double RIGHT = 401;
    static constexpr double BOTTOM = 217;
    static constexpr double UPPER_LEFT = -219;
    static constexpr double UPPER_RIGHT = 273;
    static constexpr double UPPER_Y = -67;
    static constexpr double LOWER_Y = 213;

    std::string className() const override { return "ui.maxituan.ObjContainer"; }

    // The foot line an object whose footprint on the stand is `r` settles on.
    static double landingY(const platform::Rect& r);

    void handleDrop(vo::TouchedPointItem& item) override;
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<platform::DisplayObjectContainer> container_;
};

}  // namespace app::ui::maxituan

#pragma once
// The soup pot, a draggable vessel whose content `soap` shows what went in last: flour 2,
// orange 3, lemon 4, apple 5, water 6, and empty (1) again when it is sent home. Fruit
// dropped in changes the content and goes home; flour passed over it and a running tap fill
// it; heat does nothing.
#include <memory>
#include <string>

#include "app/core/BroadcastVo.h"
#include "app/ui/base/InteractiveContainer.h"
#include "app/ui/canting/CookingOps.h"

namespace platform {
class MovieClip;
}

namespace app::ui::canting {

class TangGuo : public base::InteractiveContainer, public IHeatable, public IWaterFillable {
public:
    enum Content { EMPTY = 1, FLOUR = 2, ORANGE = 3, LEMON = 4, APPLE = 5, WATER = 6 };
    TangGuo();
    std::string className() const override { return "ui.canting.TangGuo"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    void reset() override;
    void doAction(const vo::ActionVo& action) override;
    void fillWater() override;
    void doHeat(const core::TickVo&) override {}
    int content() const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onFlour(core::BroadcastVo& vo);
    void show(int frame);
    std::shared_ptr<platform::MovieClip> soap_;
};

}  // namespace app::ui::canting

#pragma once
// The ticket till: a tap while it rests on frame 1 sets a new price (20 to 99) and plays its
// animation once, on which the cash display shows the price; a tap while it plays only clicks.
#include <string>

#include "app/ui/base/Click2Play.h"

namespace app::ui::shiwai {

class TicketCounter : public base::Click2Play {
public:
    static constexpr int PRICE_BASE = 20;
    static constexpr int PRICE_SPREAD = 79;
    static constexpr const char* FX_CLICK_CASH_MACHINE = "FX_CLICK_CASH_MACHINE";

    std::string className() const override { return "ui.shiwai.TicketCounter"; }
    // "money" is the price the cash display reads.
    bool getProperty(std::string_view name, double& out) const override;

    int money = 0;

protected:
    void onConstructed() override;
    void handleClick() override;
};

}  // namespace app::ui::shiwai

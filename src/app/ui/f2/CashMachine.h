#pragma once
// The souvenir shop's cash register. A tap on the idle register (frame 1) prints: "FX_PRINT",
// a new amount `money` (10 to 109, read by the cash display on the printing animation) and
// the animation up to the last frame, where the receipt `invoiceView` sticks out and waits.
// A press on the waiting receipt hands a new `Invoice` to that finger and sets the register
// back to idle: one receipt per print. Taps while it prints or waits only click.
#include <memory>
#include <string>

#include "app/ui/base/Click2Play.h"

namespace app::ui::f2 {

class CashMachine : public base::Click2Play {
public:
    static constexpr const char* FX_PRINT = "FX_PRINT";
    static constexpr int MONEY_BASE = 10;
    static constexpr int MONEY_SPREAD = 100;

    std::string className() const override { return "ui.f2.CashMachine"; }
    // "money" is the amount the cash display reads.
    bool getProperty(std::string_view name, double& out) const override;
    // Whether a printed receipt waits to be taken.
    bool receiptWaits() const { return waiting_ != nullptr; }

    int money = 0;

protected:
    void onConstructed() override;
    void handleClick() override;

private:
    void onPrinted();
    void onInvoiceDown(platform::Event& e);
    void stopWaiting();

    std::shared_ptr<platform::DisplayObject> waiting_;
};

}  // namespace app::ui::f2

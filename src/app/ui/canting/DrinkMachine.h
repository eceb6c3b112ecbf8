#pragma once
// The restaurant's drink machine: three spouts side by side (x -80, 6 and 96), each with its
// switch `switcher1`-`switcher3`, and a counter shelf below them. Its eight coffee cups live
// in four layers below its drawing: `cupsContainer` (the counter, `ct_cup4`-`ct_cup8`) at the
// back, then `container3`, `container2`, `container1`, the places under the spouts (at most
// one cup each, `ct_cup3`-`ct_cup1`).
//
// A press on switch n, or a cup put under spout n, starts a pour of one second: a record
// {n, 0 ms} joins `checkIds`, the switch shows its running look `ani` and takes no presses,
// and the cup under that spout cannot be picked up. While any record runs the machine ticks
// and one looping "FX_DRINK" plays; each tick every record pours its share (dt / 1000 of a
// cup of drink frame n + 1) into the cup under its spout, and a record that reaches 1000 ms
// ends and frees its switch and its cup.
//
// Only coffee cups are taken, never one with a cup stacked on it. A cup whose origin lies
// above y 8 goes to the first spout within 50 of its x when that place is free, resting at
// (spout x, -8.75); one with 172 < y < 196 and -167 < x < 171 goes onto the counter at y 187.
// The cups it holds are never asked for drops themselves.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"

namespace platform {
class Sprite;
}  // namespace platform

namespace app::ui::jinianpindian {
class CoffeeCup;
}

namespace app::ui::canting {

class DrinkMachine : public base::DropContainer {
public:
    static constexpr int SPOUTS = 3;
    static constexpr std::array<double, SPOUTS> SPOUT_X{-80, 6, 96};
    static constexpr double REST_Y = -8.75;
    static constexpr double SPOUT_REACH = 50;
    // A cup whose origin is above this line is under the spouts.
    static constexpr double SPOUTS_BELOW = 8;
    static constexpr double COUNTER_TOP = 172, COUNTER_BOTTOM = 196;
    static constexpr double COUNTER_LEFT = -167, COUNTER_RIGHT = 171;
    static constexpr double COUNTER_Y = 187;
    static constexpr double POUR_MS = 1000;
    static constexpr const char* FX_DRINK = "FX_DRINK";

    struct Pour {
        int id = 1;
        double times = 0;
    };

    std::string className() const override { return "ui.canting.DrinkMachine"; }

    const std::shared_ptr<platform::Sprite>& cupsContainer() const { return cupsContainer_; }
    // The place under spout n (1 to 3).
    std::shared_ptr<platform::Sprite> spoutLayer(int n) const;
    std::shared_ptr<platform::MovieClip> switcher(int n) const;
    // The cup under spout n, or none.
    std::shared_ptr<jinianpindian::CoffeeCup> cupUnder(int n) const;
    const std::vector<Pour>& checkIds() const { return checkIds_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

private:
    void onSwitcherDown(platform::Event& e);
    void startSpout(int n);
    void doTick(core::TickVo& tick);
    // Switch n takes presses and shows its idle look, or the reverse.
    void setSwitchIdle(int n, bool idle);
    // The first spout (1 to 3) strictly within reach of x, or 0.
    static int spoutAt(double x);

    std::shared_ptr<platform::Sprite> cupsContainer_;
    std::array<std::shared_ptr<platform::Sprite>, SPOUTS> layers_;
    std::array<std::shared_ptr<platform::MovieClip>, SPOUTS> switchers_;
    std::array<std::shared_ptr<platform::DisplayObject>, SPOUTS> anis_;
    std::vector<Pour> checkIds_;
};

}  // namespace app::ui::canting

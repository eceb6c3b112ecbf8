#pragma once
// The souvenir shop's coffee bar: the drawer's character 6 as the barista, a coffee machine
// with its switch, two cake plates, six cakes and a stack of three coffee cups. A press on the
// switch, or a cup set under the spout (its origin less than 50 from x -213), pours coffee
// for one second: every running pour adds its tick's share to the cup under the spout, so
// overlapping pours fill faster, and the first to end frees the switch and the cup again.
// Characters go behind the bar (y 189, x from -91 to 56), cakes onto a free plate, anything
// else onto the counter. The barista and the cups on the bar are asked first.
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"

namespace platform {
class Sprite;
class MovieClip;
}  // namespace platform

namespace app::ui::base {
class InteractiveObj;
}

namespace app::ui::jinianpindian {

class CoffeeCup;

class CoffeeShop : public base::DropContainer {
public:
    static constexpr int BARISTA = 6;
    static constexpr platform::Point BARISTA_AT{-51, 181};
    static constexpr double POUR_MS = 1000;
    static constexpr const char* FX_DRINK = "FX_DRINK";
    static constexpr double SPOUT_X = -213, SPOUT_REACH = 50;
    static constexpr platform::Point UNDER_SPOUT{-213, 120};
    static constexpr double SPOUT_EJECT = 100, PLATE_EJECT = 50;
    static constexpr double DISK1_X = 134, DISK2_X = 266;

    struct Pour {
        int id = 1;
        double times = 0;
    };

    std::string className() const override { return "ui.jinianpindian.CoffeeShop"; }

    const std::shared_ptr<platform::Sprite>& personContainer() const { return personContainer_; }
    const std::shared_ptr<platform::Sprite>& objContainer() const { return objContainer_; }
    const std::shared_ptr<platform::Sprite>& coffeeMachineContainer() const { return machine_; }
    const std::shared_ptr<platform::Sprite>& disk1() const { return disk1_; }
    const std::shared_ptr<platform::Sprite>& disk2() const { return disk2_; }
    const std::shared_ptr<platform::MovieClip>& switcher() const { return switcher_; }
    const std::vector<Pour>& checkIds() const { return checkIds_; }
    // The cup standing under the spout, or none.
    std::shared_ptr<CoffeeCup> cupUnderSpout() const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

private:
    void onSwitcherDown(platform::Event& e);
    void startMachine();
    void doTick(core::TickVo& tick);
    void handleDisk(platform::Sprite& plate, const std::shared_ptr<base::InteractiveObj>& obj, double x);
    void setSwitchEnabled(bool on);
    // Moves `obj` by the amount that brings its foot into [lo, hi] in the bar's space.
    void footInto(base::InteractiveObj& obj, double lo, double hi);

    std::shared_ptr<platform::Sprite> personContainer_;
    std::shared_ptr<platform::Sprite> disk1_;
    std::shared_ptr<platform::Sprite> disk2_;
    std::shared_ptr<platform::Sprite> objContainer_;
    std::shared_ptr<platform::Sprite> machine_;
    std::shared_ptr<platform::MovieClip> switcher_;
    std::shared_ptr<platform::DisplayObject> ani_;
    std::vector<Pour> checkIds_;
};

}  // namespace app::ui::jinianpindian

#pragma once
// The ice-cream truck: the cone stack `icecreams`, the taps `switcher1` and `switcher2`
// (flavours 1 and 2) and two holder layers on top, each holding at most one cone (`icream1`
// and `icream2` at the start). A press that no cone takes is tried on tap 1, tap 2, then the
// stack (their bounds at the press point): a tap fills the cone under it, the stack hands a
// new empty cone to the finger; the press then goes no further. A cone set above the counter
// goes under tap 1 left of x -164, else under tap 2, pushing out the cone there, and fills.
#include <array>
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "platform/display/Sprite.h"

namespace app::ui::shiwai {

class IceCream;

class IceCreamTruck : public base::DropContainer {
public:
    static constexpr double SPLIT_X = -164;
    static constexpr std::array<double, 2> SLOT_X{-191, -70};
    static constexpr double SLOT_Y = -486;
    static constexpr double STACK_LIFT = 50;

    IceCreamTruck();
    std::string className() const override { return "ui.shiwai.IceCreamTruck"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    // Fills the cone in holder n (1 or 2) with flavour `flavour`; nothing when it is empty.
    void dropCream(int n, int flavour);
    // Holder n (1 or 2) and the cone it holds (nullptr when empty).
    const std::shared_ptr<platform::Sprite>& holder(int n) const { return holders_[n == 1 ? 0 : 1]; }
    std::shared_ptr<IceCream> coneIn(int n) const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onTruckDown(platform::Event& e);
    void giveCone(platform::Event& e, const platform::Point& stagePt);

    std::array<std::shared_ptr<platform::Sprite>, 2> holders_{};
};

}  // namespace app::ui::shiwai

#pragma once
// The circus's pair of trapeze swings: two seats `p1`, `p2` (clips whose timelines swing, each
// with the rider's holder `p`), the pair's special animations `ani1`, `ani2` and two firework
// bursts. A character let go over the swings takes the seat whose holder is nearer (a tie goes
// to `p2`), pushing off whoever sat there. Characters 2 and 3 together (in either order) fly
// a ten-second special with fireworks and report egg 5, every time the pair is completed. A
// press on a seat that holds a character hands the character to the finger.
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"

namespace platform {
class Event;
}

namespace app::ui::base {
class InteractiveObj;
}

namespace app::ui::maxituan {

class QiuQians : public base::DropContainer {
public:
    static constexpr double HALF_WIDTH = 386;
    static constexpr double BOTTOM = 150;
    // The dropped character's origin is measured this far higher to its seat's holder.
    static constexpr double REACH_UP = 130;
    static constexpr double SEAT_X = 8;
    static constexpr double SEAT_Y = 137;
    static constexpr uint32_t SPECIAL_MS = 10000;
    static constexpr int PAIR_A = 2;
    static constexpr int PAIR_B = 3;

    std::string className() const override { return "ui.maxituan.QiuQians"; }

    void handleDrop(vo::TouchedPointItem& item) override;

    std::shared_ptr<platform::MovieClip> seat(int n) const { return n == 1 ? p1_ : p2_; }
    // The holder of seat n (1 or 2) and its rider.
    std::shared_ptr<platform::DisplayObjectContainer> holder(int n) const;
    std::shared_ptr<base::InteractiveObj> rider(int n) const;
    bool special() const { return ticking_; }
    uint32_t times() const { return times_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onSeatDown(platform::Event& e);
    void onTick(core::TickVo& tick);
    void startSpecial();
    void endSpecial();
    void fireworksDone();
    // The holder's place in the swings' coordinates: the seat's position plus the holder's.
    platform::Point holderPlace(int n) const;

    std::shared_ptr<platform::MovieClip> p1_, p2_, ani1_, ani2_, firework1_, firework2_;
    uint32_t times_ = 0;
    bool ticking_ = false;
};

}  // namespace app::ui::maxituan

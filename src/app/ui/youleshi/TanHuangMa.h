#pragma once
// The spring horses. Each seats one character in a seat inside its `horse` clip (so the
// rider rocks with it; the seat's handlers, the rider among them, are asked first) and rocks
// cycle after cycle while ridden: its timeline's frame 1 is the horse at rest, frames 2 on
// one rocking cycle, and frame 1 goes on into another only while a rider sits. A new rider
// pushes the old one off (re-dropped anywhere but on this horse). A tap (a release by the
// pressing finger less than 30 window pixels from its press) rocks it once more.
//
// A rider the drawer lifts out at a scene switch still counts as riding (while it has no
// parent, and while the room is not shown), so the horse rocks on and the rider is back on
// it when the room is entered again; once the child takes it elsewhere while the room is
// shown, the horse finishes its cycle and rests.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace platform {
class Sprite;
}

namespace app::ui::youleshi {

class SpringHorse : public base::DropContainer {
public:
    static constexpr double TAP_DISTANCE = 30;

    void handleDrop(vo::TouchedPointItem& item) override;
    const std::shared_ptr<platform::Sprite>& seat() const { return seat_; }
    // The character riding, or none.
    std::shared_ptr<platform::DisplayObject> rider();

protected:
    struct Spec {
        bool seatAbove;
        platform::Rect accept;
        platform::Point place;
    };
    virtual const Spec& spec() const = 0;
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onFrame1();
    void onDown(platform::Event& e);
    void onUp(platform::Event& e);

    std::shared_ptr<platform::Sprite> seat_;
    std::weak_ptr<platform::DisplayObject> rider_;
    platform::Point touchPt_;
    int touchedId_ = 0;
    bool pressed_ = false;
};

class TanHuangMa : public SpringHorse {
public:
    std::string className() const override { return "ui.youleshi.TanHuangMa"; }

protected:
    const Spec& spec() const override;
};

class TanHuangMa2 : public SpringHorse {
public:
    std::string className() const override { return "ui.youleshi.TanHuangMa2"; }

protected:
    const Spec& spec() const override;
};

}  // namespace app::ui::youleshi

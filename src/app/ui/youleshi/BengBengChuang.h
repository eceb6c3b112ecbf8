#pragma once
// The trampoline: whatever is dropped on it (anything draggable but a cart) bounces on its
// bed, the ellipse round (8, 58), 564 x 234, without end, each object to its own height (its
// launch speed 1 to 2 units per ms, under a pull of 0.005 units per ms squared). An object
// dropped above the bed's far edge falls onto it first; one dropped below the near edge
// jumps up onto it. The bouncing runs on the Ticker whether the room is shown or not; the
// landing sound only while the trampoline is in view.
//
// A character the drawer lifts out at a scene switch keeps its record (it is skipped while
// it has no parent, and while the room is not shown it may stand in another scene's
// arrangement): it bounces on when the room is entered again. A record goes once the child
// takes its object elsewhere while the room is shown. A second drop of an object replaces
// its record.
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"
#include "app/vo/Eclipse.h"

namespace platform {
class Sprite;
}

namespace app::ui::youleshi {

class BengBengChuang : public base::DropContainer {
public:
    static constexpr double GRAVITY = 0.005;
    static constexpr double LEFT = -265;
    static constexpr double RIGHT = 305;
    static constexpr double BAND_TOP = -260;
    static constexpr double BAND_BOTTOM = 202;

    struct Record {
        std::weak_ptr<platform::DisplayObject> obj;
        double ty = 0;
        double maxSpeed = -1;
        double speed = 0;
    };

    BengBengChuang();
    std::string className() const override { return "ui.youleshi.BengBengChuang"; }
    void handleDrop(vo::TouchedPointItem& item) override;

    const vo::Eclipse& surface() const { return eclipse_; }
    const std::shared_ptr<platform::Sprite>& inner() const { return inner_; }
    const std::vector<Record>& records() const { return records_; }
    const Record* recordOf(const platform::DisplayObject& obj) const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onTick(core::TickVo& tick);
    bool inView() const;

    vo::Eclipse eclipse_;
    std::shared_ptr<platform::Sprite> inner_;
    std::vector<Record> records_;
};

}  // namespace app::ui::youleshi

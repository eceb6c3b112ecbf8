#pragma once
// The pumpkin carriage: a draggable vehicle with one seat (`p`, the body, holding `c`, the
// seat layer). A character let go with its feet over the seat climbs in; one already riding
// is pushed out 100 down and dropped again (the carriage excluded). Its footprint is fixed,
// whatever it carries, and its looping sound plays whenever it is on screen.
#include <memory>
#include <string>

#include "app/ui/base/InteractiveContainer.h"

namespace app::ui::guiwu {

class NanGuaChe : public base::InteractiveContainer {
public:
    static constexpr platform::Rect VALID{-502, -303, 834, 572};
    static constexpr platform::Rect SEAT_AREA{-151, -78, 314, 269};  // strictly inside, in `p`
    static constexpr double SEAT_X = 6.5;
    static constexpr double SEAT_Y = 175;
    static constexpr double TALL_SKIN = 8;
    static constexpr double TALL_DROP = 100;
    static constexpr double PUSH_OUT = 100;

    NanGuaChe();
    std::string className() const override { return "ui.guiwu.NanGuaChe"; }

    platform::Rect getValidRect(const platform::DisplayObject& space) const override;
    void handleDrop(vo::TouchedPointItem& item) override;
    // The rider in the seat, or none.
    std::shared_ptr<base::InteractiveObj> rider() const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<platform::DisplayObjectContainer> seat() const;
};

}  // namespace app::ui::guiwu

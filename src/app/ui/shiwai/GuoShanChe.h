#pragma once
// The roller coaster: `ani` (its run, stopped on frame 1) carries the three cars p1-p3, each
// two parts of art with a rider holder between them at depth 1 (a plain container at (9, 57),
// scaled 1.46 across). A character is seated in the first car whose place lies within 50
// across and 100 up or down of it; a rider already there is pushed 100 down and the holder
// replaced. While the ride runs (switch on) it takes nobody. The holders present at the start
// are remembered, and put back on frames 1, 69 and 149 into any car the animation has
// replaced by a fresh instance, so riders stay in their cars through the run.
#include <array>
#include <memory>
#include <string>

#include "app/ui/shiwai/RideBase.h"

namespace app::ui::shiwai {

class GuoShanChe : public RideBase {
public:
    static constexpr double HOLDER_X = 9;
    static constexpr double HOLDER_Y = 57;
    static constexpr double HOLDER_SCALE_X = 1.46;
    static constexpr int CAR_PARTS = 2;

    GuoShanChe();
    std::string className() const override { return "ui.shiwai.GuoShanChe"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    const std::shared_ptr<platform::MovieClip>& ani() const { return ani_; }
    // The car n (1 to 3) of the animation now.
    std::shared_ptr<platform::DisplayObjectContainer> car(int n) const;
    // The index of the car that would take the item, 0 for none.
    int seatFor(const vo::TouchedPointItem& item) const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void start() override;

private:
    void reseat();
    void onRunEnd();

    std::shared_ptr<platform::MovieClip> ani_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 4> roles_{};
};

}  // namespace app::ui::shiwai

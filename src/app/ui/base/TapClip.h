#pragma once
// A scenery clip that judges its own taps: a press on it by a finger (or the mouse) arms it
// for that finger, and a release of the same finger over it, less than 30 stage pixels from
// the press, is a tap. Any release of that finger, over the clip or not, disarms it, so a
// release over the clip counts only after a press on it since the finger was last lifted;
// a press by another finger takes the clip over. Presses are not consumed, so the scene's
// slide may start under them. There is no time limit.
#include <memory>

#include "platform/display/Geometry.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {

class TapClip : public platform::MovieClip {
public:
    static constexpr double TAP_DISTANCE = 30;

    int touchedId = 0;
    platform::Point touchPt;
    // Whether the finger `touchedId` pressed on the clip and has not been lifted since.
    bool armed() const { return armed_; }

protected:
    void onConstructed() override;
    // A press on the clip: touchedId and touchPt are set, the clip is armed.
    virtual void onDown(platform::Event& e);
    // A tap, with the release's stage point.
    virtual void onTap(const platform::Point& releasePt) = 0;

private:
    void onUp(platform::Event& e);
    void onStageMove(platform::Event& e);
    void onStageUp(platform::Event& e);
    void disarm();

    bool armed_ = false;
    std::weak_ptr<platform::DisplayObject> heard_;
};

}  // namespace app::ui::base

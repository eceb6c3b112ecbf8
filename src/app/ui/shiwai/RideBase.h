#pragma once
// What the four rides share: a drop handler that takes characters only, with a switch clip
// `switcher` (frame 1 off, frame 2 on). A press on the switch while it is off plays
// "FX_SWITCHER", turns it on, logs the ride's analytics name and starts the ride through
// PlayTriggers::onSwitcherOn (every fourth ride start of the run waits for the full-screen
// ad). The press is not consumed, so the scene's slide may start from it. A pushed-off rider
// is re-dropped where it lands with the ride excluded.
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"

namespace app::ui::shiwai {

class RideBase : public base::DropContainer {
public:
    const std::shared_ptr<platform::MovieClip>& switcher() const { return switcher_; }
    bool switchedOn() const { return switcher_ && switcher_->currentFrame() == 2; }
    // The ride's frame step (public so that tests can step it with chosen times).
    virtual void onTick(core::TickVo&) {}

protected:
    explicit RideBase(std::string analyticsName);
    void onConstructed() override;
    // The ride runs (after the ad on every fourth start).
    virtual void start() = 0;
    // The switch was just pressed on, before the start.
    virtual void onPressed() {}
    // The switch back to frame 1.
    void switchOff();
    void listenTicks();
    void stopTicks();
    // Pushes `rider` off this ride by `offset` and lets the scene drop it elsewhere.
    void pushOff(const std::shared_ptr<platform::DisplayObject>& rider, const platform::Point& offset);
    // Sets `rider` at `p` of `seat`, on top or at `depth`.
    static void seat(platform::DisplayObjectContainer& seat, const std::shared_ptr<platform::DisplayObject>& rider,
                     const platform::Point& p, int depth = -1);
    // The dragged object's position in `space`.
    static platform::Point positionIn(const vo::TouchedPointItem& item, const platform::DisplayObject& space);

    std::shared_ptr<platform::MovieClip> switcher_;

private:
    void onSwitcherDown(platform::Event& e);
    std::string analyticsName_;
};

}  // namespace app::ui::shiwai

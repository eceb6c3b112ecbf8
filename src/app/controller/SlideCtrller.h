#pragma once
// Drags one container along one axis ("x" or "y") with the finger, between two bounds: the
// view follows the pressing finger once per rendered frame (at half speed at or past a
// bound), and at the finger's release it either glides back onto the bound it passed in
// 0.3 s or coasts on with the speed of the last frame, losing 30 % of it per game tick and
// stopping below 10 units a second or exactly on a bound. Every release is reported to the
// client with the press point and the release point (both in the view's parent's space).
//
// Only the finger that pressed on the hit target moves the view, and its release anywhere
// ends the slide; a press stops the coasting and any glide under way. The press handler
// stays on the hit target for the life of this controller.
#include <cstdint>
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "platform/core/Lifetime.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/Tween.h"

namespace app::controller {

// What a slide reports to: the press and the release point of every slide.
class ISlideClient {
public:
    virtual ~ISlideClient() = default;
    virtual void handleSlideTouch(const platform::Point& startPt, const platform::Point& endPt) = 0;
};

class SlideCtrller : public platform::EventDispatcher, public platform::Trackable {
public:
    static constexpr double SETTLE_MS = 300;
    static constexpr double INERTIA_KEEP = 0.7;
    // Below this speed (units a second) the coasting stops.
    static constexpr double MIN_SPEED = 10;

    SlideCtrller(std::shared_ptr<platform::DisplayObject> view, std::string direction, double initVal,
                 double minVal, double maxVal, std::shared_ptr<platform::DisplayObject> hitTarget = nullptr);
    ~SlideCtrller() override;
    SlideCtrller(const SlideCtrller&) = delete;
    SlideCtrller& operator=(const SlideCtrller&) = delete;

    // Stops the coasting and glides the axis to `value` in 0.3 s (not clamped).
    void slideTo(double value);
    // The axis to initVal at once.
    void reset();

    double minVal;
    double maxVal;
    std::weak_ptr<ISlideClient> client;

    const std::string& direction() const { return direction_; }
    bool following() const { return following_; }
    bool coasting() const { return coasting_; }
    double scrollSpeed() const { return scrollSpeed_; }
    const platform::Point& touchedPt() const { return touchedPt_; }

    void onTick(core::TickVo& tick);

private:
    void onPress(platform::Event& e);
    void onStageMove(platform::Event& e);
    void onStageUp(platform::Event& e);
    void onFrame(platform::Event& e);
    void startInertia();
    void stopInertia();
    void stopFollowing();
    double axis() const;
    void setAxis(double v);
    double axisOf(const platform::Point& p) const { return direction_ == "y" ? p.y : p.x; }
    platform::Point inParent(const platform::Point& stagePt) const;

    std::weak_ptr<platform::DisplayObject> view_;
    std::weak_ptr<platform::DisplayObject> hitTarget_;
    std::string direction_;
    double initVal_;
    platform::Point touchedPt_;
    platform::Point lastPt_;
    platform::Point pointer_;  // the pressing finger's stage point, as last heard
    double scrollSpeed_ = 0;
    double lastStamp_ = 0;
    int touchId_ = 0;
    bool following_ = false;
    bool coasting_ = false;
    std::weak_ptr<platform::DisplayObject> heard_;  // the stage heard while following
    platform::Tween tween_;
};

}  // namespace app::controller

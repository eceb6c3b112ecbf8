#pragma once
// The pointing hand of the tutorial hints, drawn on the hint layer the document class hands
// to init: a hand tapping at a point, gliding from one point to another, or circling around
// a point, at once or after a delay counted in game ticks, and withdrawn per kind. One hand
// per kind (the library clip TPL_CLICK_HINT: frame 1 the still pointer, played it taps), made
// at its kind's first showing and only shown and hidden afterwards. A request names its
// requester by identity (`from`); a removal drops the pending requests of that requester
// only, while it always hides the visible hand of its kind.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "app/core/TickVo.h"
#include "platform/core/Lifetime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"

namespace app::controller {

class HintController : public platform::EventDispatcher, public platform::Trackable {
public:
    static constexpr const char* CLIP = "TPL_CLICK_HINT";
    // Glide time, and the rest at the end point before the next glide.
    static constexpr double SLIDE_MS = 500;
    static constexpr double SLIDE_REST_MS = 500;
    // One turn of the circling hand.
    static constexpr double CIRCLE_MS = 1000;

    enum Kind { CLICK = 0, SLIDE = 1, CIRCLE = 2 };

    static HintController& getInstance();
    static void resetForTests();
    ~HintController() override;

    // Keeps the layer and listens to the Ticker for good.
    void init(const std::shared_ptr<platform::DisplayObjectContainer>& layer);

    // A tapping hand at pt: delay 0 shows it at once, any other delay makes it pending
    // (a negative one shows at the next tick).
    void showClick(const platform::Point& pt, int delay = 0, const void* from = nullptr);
    // A hand gliding from startPt to endPt, again and again; delay <= 0 shows it at once.
    void showSlide(const platform::Point& startPt, const platform::Point& endPt, int delay = 0,
                   const void* from = nullptr);
    // A hand circling pt clockwise from its right; delay <= 0 shows it at once.
    void showCircle(const platform::Point& pt, double radius, int delay = 0, const void* from = nullptr);

    // Hide that kind's hand (whoever asked for it), then drop the pending requests of that
    // kind made by `from`, compared by identity: a removal without a requester drops only
    // the requests made without one.
    void removeClick(const void* from = nullptr) { remove(CLICK, from); }
    void removeSlide(const void* from = nullptr) { remove(SLIDE, from); }
    void removeCircle(const void* from = nullptr) { remove(CIRCLE, from); }
    // Every hand hidden and every pending request dropped.
    void removeAll();

    void onTick(core::TickVo& tick);

    // What tests look at.
    const std::shared_ptr<platform::DisplayObjectContainer> container() const { return container_.lock(); }
    const std::shared_ptr<platform::MovieClip>& view(Kind k) const { return views_[k]; }
    std::size_t pending(Kind k) const { return listeners_[k].size(); }
    double circleAngle() const { return circle_.angle; }

private:
    struct Request {
        Kind kind = CLICK;
        platform::Point pt;
        platform::Point endPt;
        double radius = 0;
        int delay = 0;
        const void* from = nullptr;
    };
    struct CircleMotion {
        double angle = 0;
        platform::Point pt;
        double radius = 0;
    };

    void remove(Kind k, const void* from);
    void show(const Request& r);
    void doClick(const platform::Point& pt);
    void doSlide(const platform::Point& startPt, const platform::Point& endPt);
    void doCircle(const platform::Point& pt, double radius);
    void placeOnCircle();
    const std::shared_ptr<platform::MovieClip>& viewOf(Kind k);
    void stopMotion(Kind k);

    std::weak_ptr<platform::DisplayObjectContainer> container_;
    std::array<std::shared_ptr<platform::MovieClip>, 3> views_;
    std::array<std::vector<Request>, 3> listeners_;
    CircleMotion circle_;
    platform::Tween slideTween_;
    platform::Tween circleTween_;
    bool subscribed_ = false;
};

}  // namespace app::controller

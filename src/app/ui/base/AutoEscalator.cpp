/*
 * Carries people along chains of line segments. handle() and antiHandle() take a person into the
 * riders' container and queue a rider through join(); doTick() then moves the riders and sorts out
 * those that arrive. An automatic rider is put down beside the escalator, while the other kind is
 * announced by broadcast. The ticker is heard only while there are riders.
 */
#include "app/ui/base/AutoEscalator.h"

#include "app/core/BroadcastVo.h"
#include "app/core/Ticker.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

using platform::Point;

void AutoEscalator::onConstructed() {
    MovieClip::onConstructed();
    container = platform::make<platform::Sprite>();
    container->setName("riders");
    // Index 1 puts the riders just above the bottom child and beneath the rest of the art.
    if (numChildren() >= 1) addChildAt(container, 1);
    else addChild(container);
}

void AutoEscalator::handle(const std::shared_ptr<InteractiveObj>& person) {
    if (!person) return;
    RiderVo rider;
    rider.person = person;
    rider.targetFloor = vo::GameData::floor + dir;
    rider.dir = dir;
    rider.isAuto = false;
    moveKeepingPlace(*container, person);
    // An extra first segment leads from where the person stands to the first line's start, so
    // there is no jump. It is read after the move, when x and y are already in the container's
    // coordinates.
    if (!lines.empty()) rider.lines.emplace_back(Point{person->x(), person->y()}, lines.front().pt1);
    for (const auto& l : lines) rider.lines.push_back(l.clone());
    join(std::move(rider));
}

void AutoEscalator::antiHandle(const std::shared_ptr<InteractiveObj>& person) {
    if (!person) return;
    RiderVo rider;
    rider.person = person;
    rider.isAuto = true;
    moveKeepingPlace(*container, person);
    // Unlike in handle(), the person is put straight on the first line's start.
    if (!antiLines.empty()) person->setPosition(antiLines.front().pt1.x, antiLines.front().pt1.y);
    for (const auto& l : antiLines) rider.lines.push_back(l.clone());
    join(std::move(rider));
}

void AutoEscalator::join(RiderVo rider) {
    // Needed whenever the front line changes, since doTick() steps and measures by the current
    // segment's values.
    rider.takeSegment();
    items.push_back(std::move(rider));
    if (items.size() == 1) setTicking(true);
}

void AutoEscalator::setTicking(bool on) {
    if (on == ticking_) return;
    ticking_ = on;
    if (on) core::Ticker::getInstance().addListener(&AutoEscalator::doTick, this);
    else core::Ticker::getInstance().removeListener(&AutoEscalator::doTick, this);
}

void AutoEscalator::doTick(core::TickVo& tick) {
    // Holds the escalator alive should a listener below release it.
    const auto keep = self();
    std::vector<RiderVo> arrived;
    // Runs backwards, so an erase does not shift the riders still to be visited.
    for (size_t i = items.size(); i-- > 0;) {
        RiderVo& r = items[i];
        auto& p = *r.person;
        // A person moved elsewhere meanwhile is dropped without counting as arrived.
        if (p.parent() != container.get()) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!r.lines.empty()) {
            const double step = vo::Constant::ESCALATOR_SPEED * tick.dt;
            p.setPosition(p.x() + step * r.xspeed, p.y() + step * r.yspeed);
            const vo::LineVo& seg = r.lines.front();
            // Measured from the segment's start: with a length of 100, a rider at 100 goes on, and
            // one at 104 is set back to the end point.
            if (Point::distance(Point{p.x(), p.y()}, seg.pt1) <= r.length) continue;
            // What passes the segment's end is not carried into the next one.
            p.setPosition(seg.pt2.x, seg.pt2.y);
            r.lines.erase(r.lines.begin());
            if (!r.lines.empty()) {
                r.takeSegment();
                continue;
            }
        }
        // A rider without lines arrives on its first tick. Arrivals wait until the loop is over,
        // because a listener may add riders and so change `items`.
        arrived.push_back(std::move(r));
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (items.empty()) setTicking(false);
    for (RiderVo& r : arrived) {
        if (r.isAuto) {
            auto& p = *r.person;
            p.setPosition(p.x() + STEP_OFF_X, p.y() + STEP_OFF_Y);
            auto* escalator = parent();
            auto* content = escalator ? escalator->parent() : nullptr;
            // With no grandparent to step onto, the person stays in the riders' container but is
            // no longer moved.
            if (!content) continue;
            moveKeepingPlace(*content, r.person);
            SortChildren::sort(*content, p);
        } else {
            core::BroadcastVo vo;
            vo.data = r;
            vo::GameData::escalatorPersonListener().broadcast(ESCALATOR, &vo);
        }
    }
}

PLATFORM_REGISTER_CLASS("ui.base.AutoEscalator", AutoEscalator);

}  // namespace app::ui::base

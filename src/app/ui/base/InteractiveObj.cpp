/*
 * Moves a draggable object and announces its presses and drops. Motion is a list of targets in
 * propsVo: moveTo and rotateTo append to it, and the frame handler advances each target by the
 * milliseconds since the last frame and erases it once reached. A press records the born place,
 * clears the targets and dispatches DRAG_START. reborn hides the object at its born place until
 * enough Ticker time has passed, then lets it fall in as an ordinary move.
 */
#include "app/ui/base/InteractiveObj.h"

#include <algorithm>
#include <cmath>

#include "app/Log.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/IDropHandler.h"
#include "app/ui/base/PlayOnce.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::base {

using platform::Point;
using platform::Rect;
using vo::ActionVo;
using vo::Constant;
using vo::PropVo;

namespace {

constexpr double kRotationSpeed = 0.5;  // degrees per millisecond
constexpr double kSettleSpeed = 0.05;   // a rebound slower than this ends the fall
constexpr double kReturnWaitMs = 1000;
constexpr double kReturnDrop = 100;
constexpr double kScaleTweenMs = 200;
constexpr double kHeldScale = 1.2;

}  // namespace

InteractiveObjPtr interactiveOf(const vo::TouchedPointItem& item) {
    return std::dynamic_pointer_cast<InteractiveObj>(item.view);
}

// A null view and a view that is no InteractiveObj both give type 0.
int viewTypeOf(const vo::TouchedPointItem& item) {
    const auto obj = interactiveOf(item);
    return obj ? obj->type : 0;
}

namespace {
// A function-local static is ready at its first use, even if setPacker is called during static
// initialisation elsewhere.
InteractiveObj::Packer& packerSlot() {
    static InteractiveObj::Packer packer = nullptr;
    return packer;
}
}  // namespace

// The step through int64_t matters: a clock value beyond the int32_t range then wraps to its low
// 32 bits, whereas converting such a double directly would be undefined.
int32_t clockStamp() { return static_cast<int32_t>(static_cast<int64_t>(std::floor(platform::nowMs()))); }

InteractiveObj::InteractiveObj() : lastStamp_(clockStamp()) {}

void InteractiveObj::onConstructed() {
    MovieClip::onConstructed();
    // Keeps the listeners from being registered twice, and a destroyed object from being started.
    if (started_ || destroyed_) return;
    started_ = true;
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this,
                                             &InteractiveObj::onDown);
    addEventListener(platform::events::ENTER_FRAME, this, &InteractiveObj::handleEnterFrame);
}

// A pending rotation does not count: an object turning on the spot is still static.
bool InteractiveObj::isStatic() const {
    return std::none_of(propsVo.begin(), propsVo.end(), [](const PropVo& p) {
        return p.name == PropVo::X || p.name == PropVo::Y;
    });
}

// --- motion ----------------------------------------------------------------------------

void InteractiveObj::handleEnterFrame(platform::Event&) {
    if (destroyed_) return;
    const int32_t now = clockStamp();
    const int dt = now - lastStamp_;
    lastStamp_ = now;
    // The stamp is already renewed here, so after the clock has stepped back the next frame
    // measures from the new time.
    if (dt <= 0) return;
    // Targets act in list order, each in its turn; a finished one leaves without the next
    // being skipped.
    for (size_t i = 0; i < propsVo.size();) {
        // Taken as a copy, so that a change to propsVo during the step cannot leave it dangling.
        const PropVo target = propsVo[i];
        bool done = false;
        if (target.name == PropVo::Y) done = stepY(target.value, dt);
        else if (target.name == PropVo::X) done = stepX(target.value, dt);
        else if (target.name == PropVo::ROTATION) done = stepRotation(target.value, dt);
        if (done && i < propsVo.size()) propsVo.erase(propsVo.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}

bool InteractiveObj::stepY(double target, int dt) {
    yspeed_ += Constant::GSPEED * gravity * dt;
    // The cap works only along gravity; speed in the other direction is not limited here.
    if (gravity > 0 && yspeed_ > Constant::MAX_YSPEED) yspeed_ = Constant::MAX_YSPEED;
    if (gravity < 0 && yspeed_ < -Constant::MAX_YSPEED) yspeed_ = -Constant::MAX_YSPEED;
    double ny = y() + yspeed_ * dt;
    bool done = false;
    if ((gravity > 0 && ny > target) || (gravity < 0 && ny < target)) {
        ny = target;
        yspeed_ = -0.5 * yspeed_;
        done = std::abs(yspeed_) < kSettleSpeed;
    }
    setY(ny);
    return done;
}

bool InteractiveObj::stepX(double target, int dt) {
    const double step = Constant::XSPEED * dt * (target < x() ? -1 : 1);
    double nx = x() + step;
    bool done = false;
    // The tests are strict, so a step landing exactly on the target is not done yet; the next one
    // overshoots, is set back and finishes.
    if ((step > 0 && nx > target) || (step < 0 && nx < target)) {
        nx = target;
        done = true;
    }
    setX(nx);
    return done;
}

// Lets a turn run past a full circle although rotation() may read back normalised. A walk angle of
// 370 matches a rotation of 10, so 370 is returned; if the two no longer match, the rotation was
// set elsewhere and becomes the new start.
double InteractiveObj::walkRotation() const {
    return std::abs(platform::normaliseDegrees(rotationWalk_) - rotation()) < 1e-9 ? rotationWalk_ : rotation();
}

bool InteractiveObj::stepRotation(double target, int dt) {
    const double current = walkRotation();
    const double diff = target - current;
    const double step = kRotationSpeed * dt * (diff > 0 ? 1 : diff < 0 ? -1 : 0);
    // At 0.5 degrees per millisecond a 16 ms frame turns 8 degrees; with 5 left it lands on the
    // target. A difference of 0 is done at once, since 0 >= 0.
    const bool done = std::abs(step) >= std::abs(diff);
    rotationWalk_ = done ? target : current + step;
    setRotation(rotationWalk_);
    return done;
}

// Targets are appended, not replaced, so an earlier move goes on pulling unless stopMove is called
// first.
void InteractiveObj::moveTo(double tx, double ty) {
    propsVo.emplace_back(PropVo::X, tx);
    propsVo.emplace_back(PropVo::Y, ty);
    // A target above starts from rest. With positive gravity the first step already counts as past
    // it and puts the object there, and a leftover fall speed would become a bounce.
    if (ty < y()) yspeed_ = 0;
}

void InteractiveObj::moveBy(double dx, double dy) { moveTo(x() + dx, y() + dy); }

void InteractiveObj::removeProps(std::initializer_list<std::string_view> names) {
    std::erase_if(propsVo, [&](const PropVo& p) {
        return std::find(names.begin(), names.end(), p.name) != names.end();
    });
}

void InteractiveObj::stopMove() { removeProps({PropVo::X, PropVo::Y}); }

// Counts from the present angle, not from the end of a queued turn: at 30 degrees on the way to
// 90, a further 90 aims at 120.
void InteractiveObj::rotateBy(double d) { rotateTo(walkRotation() + d); }

void InteractiveObj::rotateTo(double target) { propsVo.emplace_back(PropVo::ROTATION, target); }

// --- re-drop ---------------------------------------------------------------------------

void InteractiveObj::moveToAndRelease(const Point& p, std::shared_ptr<IDropHandler> handler) {
    // Queued x and y targets would pull the object away from the spot where it is dropped; a
    // queued rotation carries on.
    stopMove();
    setPosition(p.x, p.y);
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = self();
    events::DragEvent e(events::DragEvent::DRAG_DROP, std::move(handler), item);
    dispatchEvent(e);
}

void InteractiveObj::moveByAndRelease(const Point& offset, std::shared_ptr<IDropHandler> handler) {
    moveToAndRelease({x() + offset.x, y() + offset.y}, std::move(handler));
}

// --- press -----------------------------------------------------------------------------

void InteractiveObj::onDown(platform::Event& e) {
    // Keeps the same press from also reaching an enclosing draggable object.
    e.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    // Has to come before DRAG_START goes out: a listener may move or re-parent the object, and
    // only the first call records.
    createBornInfo();
    propsVo.clear();
    yspeed_ = 0;
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = self();
    item->touchedId = controller::MouseTouch::touchId(e);
    const Point stagePt = controller::MouseTouch::stagePoint(e);
    item->curPoint = stagePt;
    // This point is in the parent's space, like x and y, while curPoint stays in stage space.
    item->touchedPoint = parent() ? parent()->globalToLocal(stagePt) : stagePt;
    doAction(ActionVo(ActionVo::SELECTED));
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    dispatchEvent(start);
}

// --- born place ------------------------------------------------------------------------

void InteractiveObj::createBornInfo() {
    if (bornInfo) return;
    BornInfo info;
    info.props = {x(), y(), rotation(), 1, 1};
    if (parent()) {
        info.parent = std::static_pointer_cast<platform::DisplayObjectContainer>(parent()->self());
    }
    bornInfo = info;
}

void InteractiveObj::reborn() {
    // An object without a record and one whose born parent no longer exists both end up with null
    // and take the same way out.
    const auto bornParent = bornInfo ? bornInfo->parent.lock() : nullptr;
    if (!bornParent) {
        app::log(className(), "Error 没有初始信息");
        // Nowhere to go back to: dropped again where it stands, the current floor places it.
        if (!destroyed_) moveToAndRelease({x(), y()}, nullptr);
        return;
    }
    reset();
    propsVo.clear();
    yspeed_ = 0;
    // A scale tween still running would overwrite the born scale set below.
    killScaleTweens();
    setVisible(false);
    const BornInfo::Props& p = bornInfo->props;
    setPosition(p.x, p.y);
    setRotation(p.rotation);
    // Without this, a walk angle of 370 would still match a born rotation of 10, and a later turn
    // to 0 would cover 370 degrees instead of 10.
    rotationWalk_ = p.rotation;
    setScaleX(p.scaleX);
    setScaleY(p.scaleY);
    bornParent->addChild(self());
    bornInfo->times = 0;
    app::log(className(), "reborn", x(), y(), bornParent->className());
    // A destroyed object must not join the Ticker again, since destroy has already taken its
    // listener off.
    if (destroyed_) return;
    waiting_ = true;
    core::Ticker::getInstance().addListener(&InteractiveObj::doReborn, this);
}

void InteractiveObj::doReborn(core::TickVo& tick) {
    if (!bornInfo) return;
    bornInfo->times += tick.dt;
    // Ticks add up until the wait is over: at 16 ms each, the 63rd brings 1008 and ends it.
    if (bornInfo->times < kReturnWaitMs) return;
    core::Ticker::getInstance().removeListener(&InteractiveObj::doReborn, this);
    waiting_ = false;
    // Lifted by 100 and then given its born y as a target, the object drops into place through
    // stepY.
    setY(y() - kReturnDrop);
    setVisible(true);
    moveBy(0, kReturnDrop);
    // The offset equals the drop still to come, as the object is 100 above its born place at this
    // point.
    if (auto* p = parent()) SortChildren::sort(*p, *this, Point{0, kReturnDrop});
}

// Listeners go, but the object stays in its parent. The flag outlasts the call: it stops
// handleEnterFrame, a late onConstructed and the waiting part of reborn.
void InteractiveObj::destroy() {
    destroyed_ = true;
    waiting_ = false;
    controller::MouseTouch::removeEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this,
                                                &InteractiveObj::onDown);
    removeEventListener(platform::events::ENTER_FRAME, this, &InteractiveObj::handleEnterFrame);
    core::Ticker::getInstance().removeListener(&InteractiveObj::doReborn, this);
}

// --- notifications ---------------------------------------------------------------------

void InteractiveObj::killScaleTweens() { platform::tweens().killTweensOf(*this, {"scaleX", "scaleY"}); }

// The old tweens go first, so that a release during the enlarging does not leave two tweens
// writing one scale.
void InteractiveObj::scaleTo(double scale) {
    killScaleTweens();
    platform::tweens().to(*this, kScaleTweenMs, {{"scaleX", scale}, {"scaleY", scale}});
}

// Being selected drops only the x and y targets, while a stop or release drops rotation too. Those
// cases tween the scale; IN_HAND sets it at once.
void InteractiveObj::doAction(const ActionVo& action) {
    const std::string& t = action.type;
    if (t == ActionVo::SELECTED) {
        stopMove();
        scaleTo(kHeldScale);
    } else if (t == ActionVo::DRAG_STOP || t == ActionVo::RELEASED) {
        propsVo.clear();
        yspeed_ = 0;
        scaleTo(1);
    } else if (t == ActionVo::IN_HAND) {
        killScaleTweens();
        const Rect r = getValidRect(*this);
        const double w = std::abs(r.width), h = std::abs(r.height);
        // With a limit of 50, a measured 100 by 40 gives 50 / 100 = 0.5 on both axes. When both
        // sides are within the limit the scale stays as it is.
        if (w > inHandLimit || h > inHandLimit) {
            // The larger side decides (the other may be 0).
            const double s = inHandLimit / std::max(w, h);
            setScaleX(s);
            setScaleY(s);
        }
    }
}

Rect InteractiveObj::getValidRect(const platform::DisplayObject& space) const {
    return placedRect(getBounds(this), space);
}

// Only the position is added on the way to the parent, not the object's own scale or rotation: a
// left edge of 5 with x at 100 becomes 105. Just two opposite corners are converted, so a turned
// or flipped space can give a negative width or height, hence the absolute values in doAction.
Rect InteractiveObj::placedRect(const Rect& own, const platform::DisplayObject& space) const {
    Point tl{own.x + x(), own.y + y()};
    Point br{own.right() + x(), own.bottom() + y()};
    if (const auto* p = parent()) {
        tl = p->localToGlobal(tl);
        br = p->localToGlobal(br);
    }
    tl = space.globalToLocal(tl);
    br = space.globalToLocal(br);
    return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

// --- wrapping and copies ---------------------------------------------------------------

void InteractiveObj::setPacker(Packer packer) { packerSlot() = packer; }

// The wrapping is done by one function that setPacker stores for all objects; an object that
// cannot be packed returns before the warning.
void InteractiveObj::doPack(int frame) {
    if (!canPack) return;
    if (!packerSlot()) {
        platform::log::warn(className() + ": doPack without a gift box to wrap into does nothing");
        return;
    }
    packerSlot()(*this, frame);
}

void InteractiveObj::giftIn() {
    // The object holds the animation in inAni_, so a strong pointer in the callback could keep
    // both alive in a cycle.
    std::weak_ptr<InteractiveObj> weak = std::static_pointer_cast<InteractiveObj>(self());
    inAni_ = playOnceOver(*this, "PACK_ANI", [weak](const platform::MovieClip& clip) {
        if (auto owner = weak.lock()) owner->onAniStop(clip);
    });
}

void InteractiveObj::onAniStop(const platform::MovieClip& clip) {
    // An earlier animation may end after giftIn has begun another; only the one held now is
    // released.
    if (inAni_.get() == &clip) inAni_.reset();
}

// Returns null when the copy is no InteractiveObj. Current position and scale overwrite the born
// ones, so of the born values only the rotation lasts. The born record itself is not handed over
// here; the copy makes its own when first pressed.
std::shared_ptr<InteractiveObj> InteractiveObj::clone() {
    auto copy = std::dynamic_pointer_cast<InteractiveObj>(platform::library::cloneOf(*this));
    if (!copy) return nullptr;
    if (bornInfo) {
        const BornInfo::Props& p = bornInfo->props;
        copy->setPosition(p.x, p.y);
        copy->setRotation(p.rotation);
        copy->setScaleX(p.scaleX);
        copy->setScaleY(p.scaleY);
    }
    copy->setPosition(x(), y());
    copy->setScaleX(scaleX());
    copy->setScaleY(scaleY());
    return copy;
}

PLATFORM_REGISTER_CLASS("ui.base.InteractiveObj", InteractiveObj);

}  // namespace app::ui::base

#pragma once
// The base of every object in the world a child can pick up. A press starts a drag
// ("SELECTED", then a bubbling "drag_start"); the object remembers where it was born and can
// be sent back there (`reborn`); it moves towards targets by itself on its own frame event,
// sideways at a constant speed and vertically under gravity with a bounce, timed by the
// millisecond clock; it can be dropped again where it stands (`moveToAndRelease`), excluding
// the handler that ejects it; it can be wrapped into a gift box; and it hears every
// notification of the drag through `doAction`.
//
// Construction is two-phase, as for every library class: the C++ constructor only sets
// fields (subclasses set `type`, `gravity`, `inHandLimit` there); the press handler and the
// motion step start in onConstructed, which library::create runs. Subclasses that override
// onConstructed call InteractiveObj::onConstructed() first. Make objects with
// library::create, never with make_shared.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/TickVo.h"
#include "app/ui/base/BornInfo.h"
#include "app/vo/ActionVo.h"
#include "app/vo/PropVo.h"
#include "platform/display/Geometry.h"
#include "platform/library/MovieClip.h"

namespace app::vo {
struct TouchedPointItem;
}

namespace app::ui::base {

class IDropHandler;

class InteractiveObj : public platform::MovieClip {
public:
    InteractiveObj();
    std::string className() const override { return "ui.base.InteractiveObj"; }

    // True when no "x" or "y" target is pending.
    bool isStatic() const;
    // Records the born place once (later calls do nothing).
    virtual void createBornInfo();
    virtual void breakup() {}
    // Clears per-use state; the first step of `reborn`.
    virtual void reset() {}
    // Back to the born place: hidden for 1000 ms of Ticker time, then falling in from 100
    // units above. An object without a born place is dropped again where it stands, so the
    // current floor lays it on its ground.
    virtual void reborn();
    // Stops answering presses, the motion step and a pending return.
    virtual void destroy();
    virtual void doAction(const vo::ActionVo& action);
    // The footprint in `space`'s coordinates: the drawn bounds as if the object's own scale
    // were 1 and its rotation 0 (ancestors' transforms apply). Width or height is negative
    // when a transform on the way flips an axis.
    virtual platform::Rect getValidRect(const platform::DisplayObject& space) const;
    // Appends an "x" and a "y" target; a higher y target clears the vertical speed.
    virtual void moveTo(double x, double y);
    virtual void moveBy(double dx, double dy);
    // Puts the object at p at once and sends "drag_drop" with `handler` excluded.
    virtual void moveToAndRelease(const platform::Point& p, std::shared_ptr<IDropHandler> handler);
    // Removes every "x" and "y" target; a rotation target stays.
    virtual void stopMove();
    virtual void rotateBy(double d);
    // Appends a "rotation" target. It is kept as given (not normalised into (-180, 180]), and
    // reached also when it lies outside that range.
    virtual void rotateTo(double target);
    virtual void moveByAndRelease(const platform::Point& offset, std::shared_ptr<IDropHandler> handler);
    // Wraps the object into a gift box showing paper frame `frame`, in its place, through the
    // wrapper the gift box installs (ui::common::packInGiftBox); nothing when it may not be
    // wrapped.
    virtual void doPack(int frame);
    using Packer = void (*)(InteractiveObj& obj, int frame);
    static void setPacker(Packer packer);
    // Plays the wrap animation "PACK_ANI" once over the object.
    virtual void giftIn();
    // A new object of the same class at this one's x, y and scale (and its born rotation);
    // not added anywhere, without a born record.
    virtual std::shared_ptr<InteractiveObj> clone();

    const std::optional<BornInfo>& born() const { return bornInfo; }
    double ySpeed() const { return yspeed_; }
    bool isDestroyed() const { return destroyed_; }
    // While a `reborn` waits its second out.
    bool isWaitingToReturn() const { return waiting_; }
    const std::shared_ptr<platform::MovieClip>& packAnimation() const { return inAni_; }
    int gravityDirection() const { return gravity; }
    double handLimit() const { return inHandLimit; }
    bool packable() const { return canPack; }

    int type = 0;
    std::vector<vo::PropVo> propsVo;

protected:
    // `own` (a box in this object's own space, its scale and rotation left out) placed at the
    // object's position in its parent and taken into `space`: what getValidRect measures.
    platform::Rect placedRect(const platform::Rect& own, const platform::DisplayObject& space) const;
    void onConstructed() override;
    // The motion step, on every frame event.
    virtual void handleEnterFrame(platform::Event& e);
    // The press: consumed; "FX_CLICK"; born place; motion stops; "SELECTED"; "drag_start".
    virtual void onDown(platform::Event& e);
    // The Ticker step of a waiting return.
    virtual void doReborn(core::TickVo& tick);

    std::optional<BornInfo> bornInfo;
    double inHandLimit = 50;
    int gravity = 1;
    bool canPack = true;

private:
    void removeProps(std::initializer_list<std::string_view> names);
    void onAniStop(const platform::MovieClip& clip);
    void scaleTo(double scale);
    void killScaleTweens();
    // The rotation to walk from: the unnormalised value last set by a rotation target while
    // the displayed rotation still matches it, else the displayed one.
    double walkRotation() const;
    bool stepY(double target, int dt);
    bool stepX(double target, int dt);
    bool stepRotation(double target, int dt);

    double yspeed_ = 0;
    int32_t lastStamp_ = 0;
    double rotationWalk_ = 0;
    std::shared_ptr<platform::MovieClip> inAni_;
    bool started_ = false;
    bool destroyed_ = false;
    bool waiting_ = false;
};

using InteractiveObjPtr = std::shared_ptr<InteractiveObj>;

// The record's `view` as a draggable object, or nullptr when it is something else (or empty).
InteractiveObjPtr interactiveOf(const vo::TouchedPointItem& item);
// The `type` of the record's view, 0 when it is not a draggable object.
int viewTypeOf(const vo::TouchedPointItem& item);

// The clock in whole milliseconds, as the motion step counts it.
int32_t clockStamp();

}  // namespace app::ui::base

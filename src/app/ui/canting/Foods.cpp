/*
 * Gives the restaurant's foods and props their state and drag reactions. Doneness is held as the
 * opacity of the child `shou`, from 0 raw to 1 done, and goes through the two helpers at the top.
 * The cake tin adds a second state, the visibility of `sheng`: eating hides it, and flour dragged
 * close over the tin shows it again. Flour and bowl announce their drag moves on shared channels,
 * where tins and sinks decide whether they are near enough to react.
 */
#include "app/ui/canting/Foods.h"

#include <algorithm>

#include "app/ui/canting/ShuiCao.h"
#include "app/vo/FlourListener.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::canting {

using vo::ActionVo;

namespace {
// The flour fills an empty cake tin when it passes this close over it (tin space).
constexpr double kFlourHalfWidth = 90;
// With the half height below, a flour origin counts between y -150 and 30, both ends excluded.
constexpr double kFlourCentreY = -60;
constexpr double kFlourHalfHeight = 90;
constexpr double kFlourTilt = -30;
constexpr double kBottleTilt = -56;
constexpr double kBottleTiltMs = 200;
}  // namespace

// A missing layer reads as 0, so such a piece stays raw, and setDoneness ignores it.
double donenessOf(const platform::DisplayObject* shou) { return shou ? shou->alpha() : 0; }

void setDoneness(platform::DisplayObject* shou, double value) {
    if (shou) shou->setAlpha(std::clamp(value, 0.0, 1.0));
}

// --- pieces ----------------------------------------------------------------------------

void RawFood::onConstructed() {
    FoodItem::onConstructed();
    shou_ = getChildByName("shou");
    setDoneness(shou_.get(), 0);
}

// Heat adds up and stops at 1: 0.95 plus 0.1 gives 1.
void RawFood::doCooking(double amount) { setDoneness(shou_.get(), std::min(1.0, doneness() + amount)); }

void RawFood::reset() {
    FoodItem::reset();
    setDoneness(shou_.get(), 0);
}

// --- bread -----------------------------------------------------------------------------

void Bread::onConstructed() {
    FoodItem::onConstructed();
    shou_ = getChildByName("shou");
    setDoneness(shou_.get(), 0);
}

// Takes a level, not an increment, and never lowers the doneness: at 0.6 a level of 0.4 changes
// nothing, while 0.8 gives 0.8.
void Bread::setProgress(double level) { setDoneness(shou_.get(), std::min(1.0, std::max(level, doneness()))); }

void Bread::doEatAndReborn() {
    destroy();
    removeFromParent();
}

// --- cake pan --------------------------------------------------------------------------

void CakePan::onConstructed() {
    FoodItem::onConstructed();
    shou_ = getChildByName("shou");
    sheng_ = getChildByName("sheng");
    setDoneness(shou_.get(), 0);
    // Subscribed from the start even if the tin has batter; onFlour returns early until it is
    // empty.
    vo::FlourListener::getInstance().addListener(&CakePan::onFlour, this);
}

bool CakePan::hasBatter() const { return sheng_ && sheng_->visible(); }

void CakePan::doCooking(double amount) {
    // An empty tin gains no doneness from heat, so new batter starts raw.
    if (!hasBatter()) return;
    setDoneness(shou_.get(), std::min(1.0, doneness() + amount));
}

// The tin itself stays in place: it is emptied, set back to raw and made to listen for flour
// again.
void CakePan::doEat() {
    setDoneness(shou_.get(), 0);
    if (sheng_) sheng_->setVisible(false);
    vo::FlourListener::getInstance().addListener(&CakePan::onFlour, this);
}

// Unlike doEat, this leaves the tin full of raw batter, ready to bake.
void CakePan::reset() {
    FoodItem::reset();
    if (sheng_) sheng_->setVisible(true);
    setDoneness(shou_.get(), 0);
}

// Works in tin space. A flour origin at (40, -100) is 40 from the centre height and fills the tin;
// at (40, 35) it is 95 away and does not.
void CakePan::onFlour(core::BroadcastVo& vo) {
    if (hasBatter() || !vo.obj || !sheng_) return;
    const auto* from = vo.obj->parent();
    const platform::Point p = globalToLocal(from ? from->localToGlobal({vo.obj->x(), vo.obj->y()})
                                                 : platform::Point{vo.obj->x(), vo.obj->y()});
    if (std::abs(p.x) < kFlourHalfWidth && std::abs(p.y - kFlourCentreY) < kFlourHalfHeight) {
        sheng_->setVisible(true);
        // A filled tin needs no more notices; doEat subscribes it again.
        vo::FlourListener::getInstance().removeListener(&CakePan::onFlour, this);
    }
}

// --- poached egg -----------------------------------------------------------------------

void PoachedEgg::doEatAndReborn() {
    // The raw egg leaves the member before it is reborn, so the poached egg no longer refers to it
    // during that call, and it is handed back before this object is destroyed.
    if (const auto raw = std::move(egg)) raw->reborn();
    egg.reset();
    destroy();
    removeFromParent();
}

// --- props -----------------------------------------------------------------------------

void Flour::doAction(const ActionVo& action) {
    InteractiveObj::doAction(action);
    if (action.type == ActionVo::SELECTED) {
        setRotation(kFlourTilt);
    } else if (action.type == ActionVo::DRAG_STOP || action.type == ActionVo::RELEASED) {
        setRotation(0);
    } else if (action.type == ActionVo::DRAG_MOVE) {
        // Sent on each drag move; the listening tins measure the distance themselves.
        vo::FlourListener::getInstance().notify(self());
    }
}

void Bottle::doAction(const ActionVo& action) {
    InteractiveObj::doAction(action);
    if (action.type == ActionVo::SELECTED) {
        platform::tweens().to(*this, kBottleTiltMs, {{"rotation", kBottleTilt}});
    } else if (action.type == ActionVo::DRAG_STOP || action.type == ActionVo::RELEASED) {
        // A quick release can come while the 200 ms tilt still runs; ending it first keeps two
        // tweens from setting the rotation at once.
        platform::tweens().killTweensOf(*this, {"rotation"});
        platform::tweens().to(*this, kBottleTiltMs, {{"rotation", 0}});
    }
}

void DaWan::onConstructed() {
    InteractiveObj::onConstructed();
    soap_ = getChild<platform::MovieClip>("soap");
    reset();
}

void DaWan::reset() {
    InteractiveObj::reset();
    if (soap_) soap_->gotoAndStop(EMPTY);
}

// Gives the clip's frame number, which fillWater sets to WATER and reset to EMPTY, or 0 without a
// clip.
int DaWan::content() const { return soap_ ? soap_->currentFrame() : 0; }

void DaWan::doAction(const ActionVo& action) {
    InteractiveObj::doAction(action);
    // Offers the bowl to the sinks while it is dragged; a running one with the bowl under its tap
    // answers through fillWater.
    if (action.type == ActionVo::DRAG_MOVE) ShuiCao::notify(*this);
}

void DaWan::fillWater() {
    if (soap_) soap_->gotoAndStop(WATER);
}

// Several of these classes, such as Apple and Pizza, have no methods above but still need their
// own line to be registered by name.
PLATFORM_REGISTER_CLASS("ui.canting.Apple", Apple);
PLATFORM_REGISTER_CLASS("ui.canting.Orange", Orange);
PLATFORM_REGISTER_CLASS("ui.canting.Lemon", Lemon);
PLATFORM_REGISTER_CLASS("ui.canting.Fish", Fish);
PLATFORM_REGISTER_CLASS("ui.canting.NiuRou", NiuRou);
PLATFORM_REGISTER_CLASS("ui.canting.Xia", Xia);
PLATFORM_REGISTER_CLASS("ui.canting.Pizza", Pizza);
PLATFORM_REGISTER_CLASS("ui.canting.Bread", Bread);
PLATFORM_REGISTER_CLASS("ui.canting.CakePan", CakePan);
PLATFORM_REGISTER_CLASS("ui.canting.PoachedEgg", PoachedEgg);
PLATFORM_REGISTER_CLASS("ui.canting.Egg", Egg);
PLATFORM_REGISTER_CLASS("ui.canting.Flour", Flour);
PLATFORM_REGISTER_CLASS("ui.canting.JiangYouPing", JiangYouPing);
PLATFORM_REGISTER_CLASS("ui.canting.TiaoWeiPing1", TiaoWeiPing1);
PLATFORM_REGISTER_CLASS("ui.canting.TiaoWeiPing2", TiaoWeiPing2);
PLATFORM_REGISTER_CLASS("ui.canting.DaWan", DaWan);

}  // namespace app::ui::canting

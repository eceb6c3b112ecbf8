/*
 * The current frame of the soap clip is the pot's only record of its content, and each source
 * overwrites it through show. Fruit comes in by canAcceptItem and handleDrop, flour by a broadcast
 * to onFlour, and water by fillWater, which a sink calls after doAction has announced the dragged
 * pot. Without the clip, show does nothing and content reports 0.
 */
#include "app/ui/canting/TangGuo.h"

#include <cmath>

#include "app/ui/canting/ShuiCao.h"
#include "app/vo/Constant.h"
#include "app/vo/FlourListener.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/MovieClip.h"

namespace app::ui::canting {

using platform::Rect;
using vo::Constant;

namespace {
// The pot's mouth: a fruit is taken when its footprint lies strictly inside (pot space).
constexpr double kMouthLeft = -61;
constexpr double kMouthRight = 70;
constexpr double kMouthTop = -42;
constexpr double kMouthBottom = -5;
// Flour over the pot: its origin this close to (0, -60) in pot space.
constexpr double kFlourHalfWidth = 80;
constexpr double kFlourCentreY = -60;
constexpr double kFlourHalfHeight = 90;
}  // namespace

TangGuo::TangGuo() {
    type = Constant::TYPE_TANG_GUO;
    acceptableList = {Constant::TYPE_APPLE, Constant::TYPE_ORANGLE, Constant::TYPE_LEMON};
}

void TangGuo::onConstructed() {
    InteractiveContainer::onConstructed();
    soap_ = getChild<platform::MovieClip>("soap");
    show(EMPTY);
    vo::FlourListener::getInstance().addListener(&TangGuo::onFlour, this);
}

void TangGuo::show(int frame) {
    if (soap_) soap_->gotoAndStop(frame);
}

int TangGuo::content() const { return soap_ ? soap_->currentFrame() : 0; }

bool TangGuo::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const Rect r = obj->getValidRect(*this);
    // Sideways the footprint must fit within the mouth, but vertically it need only overlap it: x
    // -20 to 20 with y -60 to -30 is taken.
    return r.x > kMouthLeft && r.right() < kMouthRight && r.bottom() > kMouthTop && r.y < kMouthBottom;
}

void TangGuo::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    if (obj->type == Constant::TYPE_APPLE) show(APPLE);
    else if (obj->type == Constant::TYPE_ORANGLE) show(ORANGE);
    else if (obj->type == Constant::TYPE_LEMON) show(LEMON);
    obj->reborn();
}

void TangGuo::reset() {
    InteractiveContainer::reset();
    show(EMPTY);
}

void TangGuo::doAction(const vo::ActionVo& action) {
    InteractiveContainer::doAction(action);
    // The sinks hear of the pot only as it is dragged, so opening a tap over a pot at rest does
    // not fill it until it moves.
    if (action.type == vo::ActionVo::DRAG_MOVE) ShuiCao::notify(*this);
}

void TangGuo::fillWater() { show(WATER); }

void TangGuo::onFlour(core::BroadcastVo& vo) {
    // A pot already showing flour skips the geometry on further broadcasts.
    if (content() == FLOUR || !vo.obj) return;
    const auto* from = vo.obj->parent();
    const platform::Point origin{vo.obj->x(), vo.obj->y()};
    // The flour's position is relative to its parent, so it passes through global space into the
    // pot's; without a parent it is taken as global already.
    const platform::Point p = globalToLocal(from ? from->localToGlobal(origin) : origin);
    // The zone runs from x -80 to 80 and y -150 to 30, edges excluded: an origin at (50, 20) is 80
    // from the centre height and counts.
    if (std::abs(p.x) < kFlourHalfWidth && std::abs(p.y - kFlourCentreY) < kFlourHalfHeight) show(FLOUR);
}

PLATFORM_REGISTER_CLASS("ui.canting.TangGuo", TangGuo);

}  // namespace app::ui::canting

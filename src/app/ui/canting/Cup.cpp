/*
 * Builds stacks of cups as a chain: a cup knows only the cup in its own container, and the
 * searches recurse from there to the top. Fullness is not stored but read from the water clip's
 * frame. A drag move offers the cup first to the sinks, which may answer through fillWater, and
 * then, with water on top, to the food listeners.
 */
#include "app/ui/canting/Cup.h"

#include <cmath>

#include "app/core/BroadcastVo.h"
#include "app/core/FoodListener.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/canting/ShuiCao.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/MovieClip.h"

namespace app::ui::canting {

using platform::Point;
using platform::Rect;

Cup::Cup() {
    type = vo::Constant::TYPE_CAN_TING_CUP;
    acceptableList = {vo::Constant::TYPE_CAN_TING_CUP};
}

void Cup::onConstructed() {
    InteractiveContainer::onConstructed();
    waterMc_ = getChild<platform::MovieClip>("waterMc");
    bottom_ = getChild<platform::MovieClip>("bottom");
    cover_ = getChild<platform::MovieClip>("cover");
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    // Index 1 sits just above the backmost child; with no children it falls to 0, which keeps it
    // in range.
    addChildAt(container_, std::min(1, numChildren()));
    showWater(false);
    showSkin();
}

void Cup::setSkin(int value) {
    skin_ = value;
    showSkin();
}

void Cup::showSkin() {
    if (bottom_) bottom_->gotoAndStop(skin_);
    if (cover_) cover_->gotoAndStop(skin_);
}

void Cup::showWater(bool full) {
    if (waterMc_) waterMc_->gotoAndStop(full ? FULL : waterMc_->totalFrames());
}

std::shared_ptr<Cup> Cup::cupAbove() const {
    if (container_->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<Cup>(container_->getChildAt(0));
}

void Cup::addCup(const std::shared_ptr<Cup>& cup) {
    if (!cup || cup.get() == this) return;
    cup->stopMove();
    cup->setPosition(0, STACK_Y);
    container_->addChild(cup);
}

// Water met on the way up ends the search. With a dry bottom, a wet middle and a dry top cup, the
// bottom returns null, while the top asked directly returns itself.
Cup* Cup::findCup() {
    if (hasWater()) return nullptr;
    const auto above = cupAbove();
    return above ? above->findCup() : this;
}

Cup* Cup::findContainerCup() {
    const auto above = cupAbove();
    return above ? above->findContainerCup() : this;
}

bool Cup::hasWater() const { return waterMc_ && waterMc_->currentFrame() != waterMc_->totalFrames(); }

void Cup::fillWater() {
    if (Cup* top = findCup()) top->showWater(true);
}

void Cup::doDrink() { findContainerCup()->showWater(false); }

void Cup::doAction(const vo::ActionVo& action) {
    InteractiveContainer::doAction(action);
    if (action.type != vo::ActionVo::DRAG_MOVE) return;
    // Sinks come first, so a cup filled during this call is offered as a drink in the same move.
    ShuiCao::notify(*this);
    if (findContainerCup()->hasWater()) {
        core::BroadcastVo vo;
        vo.obj = self();
        vo::GameData::foodListener().notify(vo);
    }
}

// The dropped origin must lie less than 50 sideways, above this cup's origin and below the top of
// its bounds. Stacked cups count in the bounds, so a taller stack accepts higher drops.
bool Cup::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent() || !findCup()) return false;
    const Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
    return std::abs(p.x) < 50 && p.y < 0 && p.y > getBounds(this).top();
}

void Cup::handleDrop(vo::TouchedPointItem& item) {
    const auto cup = std::dynamic_pointer_cast<Cup>(item.view);
    if (!cup) return;
    if (Cup* top = findCup()) top->addCup(cup);
}

PLATFORM_REGISTER_CLASS("ui.canting.Cup", Cup);

}  // namespace app::ui::canting

/*
 * Models a cup as a node in a chain, where the next cup is a child of this cup's `container_`.
 * Pouring and drinking walk to the end of that chain through findChildCup and act on the top cup,
 * so callers may hold any cup of the stack. The content is a frame of `content_` and the level is
 * the y of its mask, where a smaller y means fuller. Going home rewrites the born record for one
 * return when the born rim is not available, then restores it.
 */
#include "app/ui/jinianpindian/CoffeeCup.h"

#include <algorithm>
#include <cmath>

#include "app/core/BroadcastVo.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/canting/ShuiCao.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/MovieClip.h"

namespace app::ui::jinianpindian {

using platform::Point;
using platform::Rect;

namespace {
// A level this close to full is full: the shares of a pour add up to one full rise, give or
// take the rounding of their sum.
constexpr double kLevelSnap = 1e-9;
}  // namespace

CoffeeCup::CoffeeCup() {
    type = vo::Constant::TYPE_COFFEE_CUP;
    acceptableList = {vo::Constant::TYPE_COFFEE_CUP};
}

void CoffeeCup::onConstructed() {
    InteractiveContainer::onConstructed();
    container_ = getChild<platform::DisplayObjectContainer>("container");
    content_ = getChild<platform::MovieClip>("content");
    mask_ = getChildByName("maskView");
    if (content_) {
        content_->gotoAndStop(EMPTY);
        if (mask_) content_->setMask(mask_);
    }
    setLevel(EMPTY_Y);
}

// --- the stack -----------------------------------------------------------------------------

void CoffeeCup::addCup(const std::shared_ptr<CoffeeCup>& cup) {
    // Adding a cup to itself or to a cup inside its own stack would make a loop in the display
    // tree.
    if (!cup || !container_ || cup.get() == this || cup->contains(this)) return;
    // A glide still running would carry the cup off the rim again.
    cup->stopMove();
    cup->setPosition(0, 0);
    container_->addChild(cup);
}

std::shared_ptr<CoffeeCup> CoffeeCup::childCup() const {
    if (!container_) return nullptr;
    // The holder may have children that are not cups, so the first one that is a cup counts.
    for (const auto& c : container_->children()) {
        if (auto cup = std::dynamic_pointer_cast<CoffeeCup>(c)) return cup;
    }
    return nullptr;
}

bool CoffeeCup::hasChild() const { return childCup() != nullptr; }

CoffeeCup& CoffeeCup::findChildCup() {
    CoffeeCup* cup = this;
    while (auto next = cup->childCup()) cup = next.get();
    return *cup;
}

bool CoffeeCup::canAcceptItem(vo::TouchedPointItem& item) {
    const auto cup = std::dynamic_pointer_cast<CoffeeCup>(item.view);
    if (!cup || cup.get() == this || cup->contains(this)) return false;
    // The top cup decides, since that is where handleDrop puts the new one.
    if (findChildCup().hasCoffee()) return false;
    const Rect r = cup->getValidRect(*this);
    const Rect b = getBounds(this);
    const double cx = r.x + r.width / 2;
    // The footprint's centre lies 1 to the right of the cup's origin (-26 + 54 / 2). Unscaled, an
    // origin 28 to the right gives 29 and is taken, while 29 gives 30 and is refused.
    return std::abs(cx) < STACK_REACH && r.bottom() > b.y && r.bottom() < b.bottom();
}

void CoffeeCup::handleDrop(vo::TouchedPointItem& item) {
    if (auto cup = std::dynamic_pointer_cast<CoffeeCup>(item.view)) findChildCup().addCup(cup);
}

// --- content and level ---------------------------------------------------------------------

int CoffeeCup::contentFrame() const { return content_ ? content_->currentFrame() : 0; }

int CoffeeCup::lastFrame() const { return content_ ? content_->totalFrames() : 0; }

bool CoffeeCup::hasCoffee() const {
    const int f = contentFrame();
    return f >= 1 && f < WATER;
}

double CoffeeCup::level() const { return mask_ ? mask_->y() : EMPTY_Y; }

void CoffeeCup::setLevel(double y) {
    // The difference is also below the snap for any y above the full mark, so this doubles as the
    // upper limit of the level.
    if (y - FULL_Y < kLevelSnap) y = FULL_Y;
    if (mask_) mask_->setY(y);
}

void CoffeeCup::setContentIdx(int frame) {
    CoffeeCup& top = findChildCup();
    // A machine calls this on every tick of a pour; without the return for an unchanged frame the
    // level would fall back to empty each time.
    if (!top.content_ || top.contentFrame() == frame) return;
    top.content_->gotoAndStop(frame);
    top.setLevel(EMPTY_Y);
}

void CoffeeCup::addProgress(double p) {
    CoffeeCup& top = findChildCup();
    // From empty, a progress of 0.25 raises the mask by 15.75, from y 70 to 54.25; a progress of 1
    // reaches 7.
    top.setLevel(std::max(top.level() - FULL_RISE * p, FULL_Y));
}

void CoffeeCup::fillWater() {
    if (hasChild() || !content_) return;
    content_->gotoAndStop(WATER);
    setLevel(FULL_Y);
}

void CoffeeCup::doDrink() {
    CoffeeCup& top = findChildCup();
    if (top.content_ && top.contentFrame() != top.lastFrame()) top.content_->gotoAndStop(top.lastFrame());
}

void CoffeeCup::reset() {
    InteractiveContainer::reset();
    // The mask keeps its place here; the next frame change through setContentIdx puts the level at
    // empty.
    if (content_) content_->gotoAndStop(EMPTY);
}

void CoffeeCup::doAction(const vo::ActionVo& action) {
    InteractiveContainer::doAction(action);
    if (action.type != vo::ActionVo::DRAG_MOVE) return;
    canting::ShuiCao::notify(*this);
    // The top cup is tested, but the payload carries the cup being dragged, which is the one that
    // moves.
    if (findChildCup().hasCoffee()) {
        core::BroadcastVo payload;
        payload.obj = self();
        vo::GameData::foodListener().notify(payload);
    }
}

Rect CoffeeCup::getValidRect(const platform::DisplayObject& space) const { return placedRect(VALID_RECT, space); }

// --- going home ----------------------------------------------------------------------------

void CoffeeCup::createBornInfo() {
    // Only the first call records anything, so the floor and the point stay those of the cup's
    // first place.
    if (bornInfo) return;
    InteractiveContainer::createBornInfo();
    // Climbs to the nearest floor that has an object layer and converts the cup's position into
    // that layer, giving a fallback that does not depend on another cup.
    for (auto* p = parent(); p; p = p->parent()) {
        const auto* floor = dynamic_cast<const base::BaseFloor*>(p);
        if (!floor || !floor->objects()) continue;
        bornFloor_ = floor->objects();
        if (parent()) bornFloorPoint_ = base::convertPoint(*parent(), *floor->objects(), {x(), y()});
        break;
    }
}

void CoffeeCup::redirectHome() {
    const auto holder = bornInfo->parent.lock();
    if (!holder) return;
    auto* owner = dynamic_cast<CoffeeCup*>(holder->parent());
    // Only a born holder that is the rim of a cup needs redirecting; with any other holder the
    // record is left alone.
    if (!owner || owner->container_ != holder) return;
    const bool insideOwnStack = contains(holder.get());
    bool occupied = false;
    // The cup itself does not count as an occupant of its own born rim.
    for (const auto& c : holder->children()) occupied = occupied || c.get() != this;
    if (!insideOwnStack && !occupied) return;
    CoffeeCup& top = owner->findChildCup();
    // Example: A was born on B. If C now stands on B, A goes onto C. If B itself stands on A, that
    // would make a loop, so the floor is used.
    if (!insideOwnStack && &top != this && !contains(&top) && top.container_) {
        bornInfo->parent = top.container_;
        bornInfo->props = {};
        return;
    }
    if (auto floor = bornFloor_.lock(); floor && !contains(floor.get())) {
        bornInfo->parent = floor;
        bornInfo->props = {};
        bornInfo->props.x = bornFloorPoint_.x;
        bornInfo->props.y = bornFloorPoint_.y;
    }
}

void CoffeeCup::reborn() {
    if (!bornInfo) {
        InteractiveContainer::reborn();
        return;
    }
    // Copied first, because redirectHome writes its detour straight into the born record.
    const base::BornInfo::Props props = bornInfo->props;
    const auto bornParent = bornInfo->parent;
    redirectHome();
    InteractiveContainer::reborn();
    // The born record stays as it was: a later return tries the born holder first again.
    if (bornInfo) {
        bornInfo->props = props;
        bornInfo->parent = bornParent;
    }
}

PLATFORM_REGISTER_CLASS("ui.jinianpindian.CoffeeCup", CoffeeCup);

}  // namespace app::ui::jinianpindian

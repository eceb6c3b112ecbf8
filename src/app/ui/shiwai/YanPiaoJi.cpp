/*
 * Sorts what is dropped on the gate into tickets, which go through the slot and a swallowing
 * animation, and characters, who are moved into line behind the art. handleDrop hides the ticket,
 * keeps it and starts the animation; the script on the animation's last frame calls onSwallowed,
 * which gives the ticket back and plays the door and the lamp. The flag isAnimating links the two
 * halves and closes the slot in between.
 */
#include "app/ui/shiwai/YanPiaoJi.h"

#include "app/controller/sound/SoundCtrller.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

std::shared_ptr<platform::MovieClip> YanPiaoJi::clip(const char* name) const {
    return std::dynamic_pointer_cast<platform::MovieClip>(getChildByName(name));
}

platform::Rect YanPiaoJi::getRect(const platform::DisplayObject& space) const {
    platform::Rect r = getBounds(&space);
    // The top edge stays and the bottom edge rises by 500, so a box from y -600 to 0 ends at -500.
    r.height -= RECT_CUT;
    return r;
}

void YanPiaoJi::onConstructed() {
    DropContainer::onConstructed();
    isAnimating = false;
    for (const char* name : {"door", "lamp"}) {
        if (auto c = clip(name)) {
            c->gotoAndStop(1);
            platform::MovieClip* raw = c.get();
            // Playing from frame 2 wraps round to frame 1 and halts there, which gives one run per
            // start. The script holds a raw pointer because a shared one would make the clip keep
            // itself alive.
            c->addFrameScript(1, [raw] { raw->stop(); });
        }
    }
    if (auto ani = clip("ani")) {
        ani->addFrameScript(ani->totalFrames(), [this] { onSwallowed(); });
        // At rest the animation stands on its last frame; should the script there run now, the
        // isAnimating test in onSwallowed stops it from doing more than halt the clip.
        ani->gotoAndStop(ani->totalFrames());
    }
    personContainer_ = platform::make<platform::Sprite>();
    personContainer_->setName("personContainer");
    addChildAt(personContainer_, 0);
    addChildContainer(personContainer_);
    acceptableList = {vo::Constant::TYPE_TICKET, vo::Constant::TYPE_PERSON};
}

bool YanPiaoJi::canAcceptItem(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    const platform::Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
    if (obj->type == vo::Constant::TYPE_TICKET) {
        return !isAnimating && p.x > SLOT_X0 && p.x < SLOT_X1 && p.y > SLOT_Y0 && p.y < SLOT_Y1;
    }
    return p.x > PASSAGE_X0 && p.x < PASSAGE_X1 && p.y < PASSAGE_Y_MAX;
}

void YanPiaoJi::handleDrop(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return;
    const platform::Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
    // The point is already in the gate's space, so the object keeps its place when it changes
    // parent below.
    obj->setX(p.x);
    obj->setY(p.y);
    if (obj->type == vo::Constant::TYPE_TICKET) {
        addChild(obj);
        obj->setVisible(false);
        isAnimating = true;
        ticket = obj;
        if (auto ani = clip("ani")) ani->gotoAndPlay(1);
        controller::sound::SoundCtrller::getInstance().showFx(FX_INSERT_TICKET);
        auto medals = RewardsCollection::getInstance();
        if (medals && !medals->hasGot(RewardsCollection::MEDAL_GAMING)) medals->show(RewardsCollection::MEDAL_GAMING);
        return;
    }
    personContainer_->addChild(obj);
    // A drop at (100, -300) gives the move (-92, 46), ending at (8, -254); one at (100, -200)
    // gives (-92, 0), since a character below the line is not lifted.
    const platform::Point move{LINE_X - p.x, p.y < FLOOR_Y ? FLOOR_Y - p.y : 0};
    obj->moveBy(move.x, move.y);
    base::SortChildren::sort(*personContainer_, *obj, move);
}

void YanPiaoJi::onSwallowed() {
    if (auto ani = clip("ani")) ani->stop();
    if (!isAnimating) return;
    isAnimating = false;
    // Moving the pointer out empties the member before reborn runs, so the gate no longer holds
    // the ticket by then.
    if (auto t = std::move(ticket)) {
        t->setVisible(true);
        t->reborn();
    }
    ticket.reset();
    for (const char* name : {"door", "lamp"}) {
        if (auto c = clip(name)) c->gotoAndPlay(2);
    }
    controller::sound::SoundCtrller::getInstance().showFx(FX_DOOR_OPEN);
}

PLATFORM_REGISTER_CLASS("ui.shiwai.YanPiaoJi", YanPiaoJi);

}  // namespace app::ui::shiwai

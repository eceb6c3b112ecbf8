/*
 * Tests how much of an object lies over the opening, then swallows it with tweens and gives it
 * back. handleDrop starts two independent animations, one for the lid and one for the object, and
 * the end of the second calls removeItem. The callbacks hold weak pointers, so the bin, lid or
 * object may be destroyed while they run.
 */
#include "app/ui/base/RubbishBin.h"

#include <algorithm>

#include "app/controller/sound/SoundCtrller.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::base {

using platform::Rect;
using vo::Constant;

RubbishBin::RubbishBin() {
    for (int t : {Constant::TYPE_PERSON, Constant::TYPE_CLOTHE, Constant::TYPE_GIFT_BOX, Constant::TYPE_MIE_HUO_QI,
                  Constant::TYPE_EGG, Constant::TYPE_DOLL, Constant::TYPE_NAN_GUA_CHE}) {
        disacceptableList.push_back(t);
    }
}

void RubbishBin::onConstructed() {
    DropContainer::onConstructed();
    cover_ = getChildByName("cover");
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    // Index 1 is just above the lowest child, so swallowed objects are drawn behind the rest of
    // the bin. With no children the index falls back to 0, which stays in range.
    addChildAt(container_, std::min(1, numChildren()));
    setMouseChildren(false);
}

bool RubbishBin::fitsOpening(const Rect& r) {
    const Rect o = OPENING;
    const double left = std::max(r.left(), o.left());
    const double right = std::min(r.right(), o.right());
    const double top = std::max(r.top(), o.top());
    const double bottom = std::min(r.bottom(), o.bottom());
    if (right <= left || bottom <= top) return false;
    const double w = right - left;
    const double h = bottom - top;
    // Half of either width is enough. An object 40 wide needs 20 inside, while one 400 wide passes
    // by covering 65.5 of the opening's 131. Height works the same way.
    const bool wide = w >= r.width / 2 || w >= o.width / 2;
    const bool high = h >= r.height / 2 || h >= o.height / 2;
    return wide && high;
}

bool RubbishBin::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = interactiveOf(item);
    return obj && fitsOpening(obj->getValidRect(*this));
}

void RubbishBin::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = interactiveOf(item);
    if (!obj) return;
    auto rewards = RewardsCollection::getInstance();
    if (rewards && !rewards->hasGot(RewardsCollection::MEDAL_GREEN)) rewards->show(RewardsCollection::MEDAL_GREEN);
    if (cover_) {
        auto& tw = platform::tweens();
        // A lid tween left from an earlier drop would pull y against the new one.
        tw.killTweensOf(*cover_);
        std::weak_ptr<platform::DisplayObject> lid = cover_;
        tw.to(*cover_, 300, {{"y", COVER_OPEN_Y}},
              {.onComplete = [lid] {
                  if (auto c = lid.lock()) platform::tweens().to(*c, 300, {{"y", COVER_CLOSED_Y}}, {.delayMs = 1000});
              }});
    }
    // The object's own motion has to end first, or it would compete with the tween for x and y.
    obj->stopMove();
    // The tween's target (0, -170) is in the container's space, so the object must be moved there
    // before it starts.
    moveKeepingPlace(*container_, obj);
    std::weak_ptr<InteractiveObj> weakObj = obj;
    std::weak_ptr<platform::DisplayObject> weakBin = self();
    platform::tweens().to(*obj, 500, {{"scaleX", 0}, {"scaleY", 0}, {"x", 0}, {"y", -170}},
                          {.onComplete = [weakObj, weakBin] {
                              auto bin = std::dynamic_pointer_cast<RubbishBin>(weakBin.lock());
                              auto o = weakObj.lock();
                              if (bin && o) bin->removeItem(o);
                          }});
    controller::sound::SoundCtrller::getInstance().showFx("FX_IN_RUBBISH_BIN");
}

void RubbishBin::removeItem(const std::shared_ptr<InteractiveObj>& obj) {
    // The tween left the scale at 0, so it is restored before the object is seen again.
    obj->setScaleX(1);
    obj->setScaleY(1);
    if (obj->born()) obj->reborn();
    // Left in the bin (no born record, or a return that kept it here): dropped again where it
    // is, never into this bin.
    if (obj->parent() == container_.get() && !obj->isWaitingToReturn() && !obj->isDestroyed()) {
        obj->moveToAndRelease({obj->x(), obj->y()}, handlerSelf());
    }
}

PLATFORM_REGISTER_CLASS("ui.base.RubbishBin", RubbishBin);

}  // namespace app::ui::base

/*
 * Takes dropped objects into one container, drops them to standing height, and lets a tick
 * listener decide when the show ends. handleDrop() adds to held_ and starts the ticking; onTick()
 * removes what has left and stops both the clip and itself once the list is empty. ticking_
 * mirrors whether the listener is registered.
 */
#include "app/ui/maxituan/WuTai.h"

#include <algorithm>

#include "app/core/Ticker.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/PutAway.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/ui/maxituan/StageLight.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

void WuTai::onConstructed() {
    DropContainer::onConstructed();
    ani_ = getChild<platform::MovieClip>("ani");
    if (ani_) {
        ani_->stop();
        ani_->setVisible(false);
    }
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChildAt(container_, 0);
    addChildContainer(container_);
}

bool WuTai::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    const platform::Rect r = obj->getValidRect(*this);
    if (!(r.left() > LEFT && r.right() < RIGHT && r.bottom() < BOTTOM)) return false;
    // Characters are also judged by their origin, not by their bounds: y 37 passes, 36 is refused.
    if (obj->type == vo::Constant::TYPE_PERSON) {
        const platform::Point at = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
        if (at.y < PERSON_TOP) return false;
    }
    return true;
}

void WuTai::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*container_, obj);
    const platform::Rect r = obj->getValidRect(*container_);
    // The object only ever moves down: a bottom at 200 gives dy 45, one at 300 gives 0 and stays.
    const double dy = r.bottom() < STAND_Y ? STAND_Y - r.bottom() : 0;
    if (dy != 0) obj->moveBy(0, dy);
    base::SortChildren::sort(*container_, *obj, platform::Point{0, dy});
    // An object moved about on the stage is dropped here again, so it must not be listed twice.
    const bool known = std::any_of(held_.begin(), held_.end(), [&](const auto& w) { return w.lock() == obj; });
    if (!known) held_.push_back(obj);
    findLights();
    if (auto light = lights_.lock()) light->show();
    if (ani_) {
        ani_->setVisible(true);
        ani_->play();
    }
    // Without this guard a second drop during the show would register the listener again.
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(&WuTai::onTick, this);
    }
}

void WuTai::findLights() {
    // A light found once is kept until it is destroyed; the weak pointer then comes up empty and
    // the search runs again.
    if (lights_.lock()) return;
    auto* layer = parent();
    auto* scene = layer ? layer->parent() : nullptr;
    if (scene) lights_ = scene->getChild<StageLight>("stageLight");
}

void WuTai::onTick(core::TickVo&) {
    std::erase_if(held_, [this](const std::weak_ptr<platform::DisplayObject>& w) {
        // While this stage is off display, only destroyed objects leave the list.
        const auto obj = w.lock();
        // Away from the circus a character may stand in another scene's arrangement; it
        // comes back here with the circus.
        return !obj || (stage() && base::standsElsewhere(*obj, *container_));
    });
    if (!held_.empty()) return;
    if (ani_) {
        ani_->stop();
        ani_->setVisible(false);
    }
    // Cleared together with the listener, so that the next drop can start the ticking again.
    ticking_ = false;
    core::Ticker::getInstance().removeListener(&WuTai::onTick, this);
}

PLATFORM_REGISTER_CLASS("ui.maxituan.WuTai", WuTai);

}  // namespace app::ui::maxituan

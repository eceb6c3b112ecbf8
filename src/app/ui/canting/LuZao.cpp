/*
 * Presses toggle a burner's flames, and fireCount turns those separate toggles into one shared
 * sound loop, started and stopped only at the edges of zero. On each tick checkHeat passes the
 * tick to the vessel in the container if the flames are visible. Vessels get there through
 * canAcceptItem and then a subclass's handleDrop, which calls settle with that burner's own
 * resting points.
 */
#include "app/ui/canting/LuZao.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/ViewAndSound.h"
#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/canting/CookingOps.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::canting {

using vo::Constant;

int LuZao::fireCount = 0;

LuZao::LuZao() { acceptableList = {Constant::TYPE_CHAO_GUO, Constant::TYPE_TANG_GUO}; }

void LuZao::onConstructed() {
    DropContainer::onConstructed();
    container_ = getChild<platform::DisplayObjectContainer>("container");
    fire_ = getChildByName("fireMc");
    hit_ = getChildByName("hit");
    if (!container_ || !fire_ || !hit_) {
        platform::log::warn("ui.canting.LuZao: a burner needs the children container, fireMc and hit");
    }
    if (container_) addChildContainer(container_);
    // The drop zone is drawn clear over the burner; what stands on the burner lies above it,
    // so that a press on the pan or pot (or the food in the pan) reaches that object.
    if (container_) setChildIndex(container_.get(), numChildren() - 1);
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &LuZao::onDown);
    core::Ticker::getInstance().addListener(&LuZao::checkHeat, this);
    // A new burner is counted as alight. The first one binds the loop while the count is still 0;
    // the second raises it from 1 to 2 without binding again.
    if (fireCount == 0) bindSound();
    ++fireCount;
}

bool LuZao::isLit() const { return fire_ && fire_->visible(); }

void LuZao::bindSound() {
    // The checker is a sibling of the burner, so it is found only once the burner has a parent.
    const auto* counter = parent();
    const auto checker = counter ? counter->getChildByName("fireChecker") : nullptr;
    if (!checker) {
        platform::log::warn("ui.canting.LuZao: no fireChecker beside the burner; the fire is silent");
        return;
    }
    controller::sound::ViewAndSound::getInstance().addItem(checker, FX_FIRE);
}

bool LuZao::canAcceptItem(vo::TouchedPointItem& item) {
    // One child in the container is enough to refuse any further vessel, which is why checkHeat
    // need only look at child 0.
    if (!container_ || container_->numChildren() > 0 || !hit_) return false;
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    return obj->getValidRect(*this).intersects(hit_->getBounds(this));
}

void LuZao::settle(vo::TouchedPointItem& item, const platform::Point& pot, const platform::Point& pan) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !container_) return;
    // Stopped before the change of parent, so that a motion under way does not carry on with
    // coordinates meant for the old one.
    obj->stopMove();
    base::moveKeepingPlace(*container_, obj);
    // Whatever is not a pot takes the pan's point. On LuZao1 a pot rests at (0, 0) and a pan at
    // (0, 13), in the container's space.
    const platform::Point rest = obj->type == Constant::TYPE_TANG_GUO ? pot : pan;
    obj->moveTo(rest.x, rest.y);
}

void LuZao::onDown(platform::Event&) {
    if (!fire_) return;
    fire_->setVisible(!fire_->visible());
    if (fire_->visible()) {
        // Only the step from 0 to 1 binds the sound and only the step from 1 to 0 removes it: with
        // two burners alight, putting one out leaves the count at 1 and the loop running.
        if (++fireCount == 1) bindSound();
    } else if (--fireCount == 0) {
        controller::sound::ViewAndSound::getInstance().removeItem(FX_FIRE);
    }
}

void LuZao::checkHeat(core::TickVo& tick) {
    if (!isLit() || !container_ || container_->numChildren() == 0) return;
    // The cast leaves a vessel that does not implement IHeatable unheated.
    if (auto* vessel = dynamic_cast<IHeatable*>(container_->getChildAt(0).get())) vessel->doHeat(tick);
}

LuZaoTai::LuZaoTai() { disacceptableList.push_back(Constant::TYPE_PERSON); }

PLATFORM_REGISTER_CLASS("ui.canting.LuZao", LuZao);
PLATFORM_REGISTER_CLASS("ui.canting.LuZao1", LuZao1);
PLATFORM_REGISTER_CLASS("ui.canting.LuZao2", LuZao2);
PLATFORM_REGISTER_CLASS("ui.canting.LuZaoTai", LuZaoTai);
APP_REGISTER_RESET(Ui, "ui.canting.LuZao", &LuZao::resetForTests)

}  // namespace app::ui::canting

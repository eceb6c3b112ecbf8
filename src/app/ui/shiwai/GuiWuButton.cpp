/*
 * Collects diamonds into their slots and, when enough are set, plays the clip through to the open
 * door. A drop passes acceptsDiamond(), setDiamond() counts it and starts a tween, and
 * onDiamondSet() decides at the tween's end whether to open. opening_ is set when the lock starts
 * to give way and open_ when the last frame is reached; neither is cleared again, so the entrance
 * stays open.
 */
#include "app/ui/shiwai/GuiWuButton.h"

#include <cmath>

#include "app/Log.h"
#include "app/controller/CaiDanController.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/ui/DiamondItem.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::shiwai {

using controller::CaiDanController;

std::shared_ptr<platform::MovieClip> GuiWuButton::diamondsClip() const {
    return std::dynamic_pointer_cast<platform::MovieClip>(getChildByName("diamonds"));
}

void GuiWuButton::onConstructed() {
    base::DropContainer::onConstructed();
    gotoAndStop(1);
    count = 0;
    if (const auto slots = diamondsClip()) {
        for (int i = 1; i <= DIAMONDS; ++i) {
            if (auto slot = slots->getChildByName("d" + std::to_string(i))) slot->setVisible(false);
        }
    }
    acceptableList = {vo::Constant::TYPE_ITEM_DIAMOND, vo::Constant::TYPE_PERSON};
    // Added before the jump below, so that the script is in place when the clip goes straight to
    // its last frame.
    addFrameScript(totalFrames(), [this] { onLastFrame(); });
    log(className(), "init");
    if (CaiDanController::getInstance().isGot(CaiDanController::CAI_DAN_HAUNTED_HOUSE)) {
        opening_ = true;
        gotoAndStop(totalFrames());
    }
}

void GuiWuButton::onLastFrame() {
    stop();
    // The door is attached once, even if this frame's script runs again.
    if (open_) return;
    open_ = true;
    opening_ = true;
    attachDoor();
}

bool GuiWuButton::acceptsDiamond(const DiamondItem& diamond) const {
    // opening_ is tested as well as the frame, because the clip can still be on frame 1 just after
    // the opening was started.
    if (currentFrame() != 1 || opening_ || !diamond.parent()) return false;
    const auto slots = diamondsClip();
    if (!slots) return false;
    const auto slot = slots->getChildByName("d" + std::to_string(diamond.idx));
    if (!slot) return false;
    // The slots' positions are in the clip's coordinates, so the diamond's is converted to them.
    // An offset of 30 and 40 gives a distance of exactly 50 and is refused.
    const platform::Point p = base::convertPoint(*diamond.parent(), *slots, {diamond.x(), diamond.y()});
    return std::hypot(p.x - slot->x(), p.y - slot->y()) < SLOT_RADIUS;
}

bool GuiWuButton::canAcceptItem(vo::TouchedPointItem& item) {
    if (const auto* diamond = dynamic_cast<const DiamondItem*>(item.view.get())) return acceptsDiamond(*diamond);
    // Anything but a diamond needs the finished opening and a point in the doorway.
    return open_ && currentFrame() == totalFrames() && doorwayPoint(item).has_value();
}

void GuiWuButton::handleDrop(vo::TouchedPointItem& item) {
    if (auto diamond = std::dynamic_pointer_cast<DiamondItem>(item.view)) {
        setDiamond(diamond);
        return;
    }
    takePerson(item);
}

void GuiWuButton::setDiamond(const std::shared_ptr<DiamondItem>& diamond) {
    const auto slots = diamondsClip();
    if (!slots) return;
    const auto slot = slots->getChildByName("d" + std::to_string(diamond->idx));
    if (!slot) return;
    slot->setVisible(true);
    diamond->stopMove();
    diamond->setAlpha(DROP_ALPHA);
    // From here on the diamond is only a fading picture and takes no more presses.
    diamond->setMouseEnabled(false);
    diamond->setMouseChildren(false);
    // These are positions within the clip, which becomes the diamond's parent a few lines below.
    diamond->setX(slot->x());
    diamond->setY(slot->y());
    controller::sound::SoundCtrller::getInstance().showFx(FX_RIGHT_DIAMOND);
    slots->addChild(diamond);
    // Counted at the drop, not at the tween's end, so the count can reach seven while earlier
    // diamonds are still fading.
    ++count;
    // The callback holds the diamond weakly, so it does not prolong its life.
    std::weak_ptr<DiamondItem> weak = diamond;
    platform::TweenOptions options;
    options.ease = platform::ease::quadOut();
    options.onComplete = [this, weak] { onDiamondSet(weak); };
    options.owner = *this;
    platform::tweens().to(*diamond, SET_MS,
                          {{"scaleX", SET_SCALE}, {"scaleY", SET_SCALE}, {"alpha", SET_ALPHA}}, options);
}

void GuiWuButton::onDiamondSet(const std::weak_ptr<DiamondItem>& weak) {
    // A diamond that is already gone only skips the removal; the count is still checked.
    if (auto diamond = weak.lock()) {
        diamond->destroy();
        if (auto* parent = diamond->parent()) parent->removeChild(diamond.get());
    }
    if (count < DIAMONDS || opening_) return;
    // Set before the report and play(), so that a later tween end returns above.
    opening_ = true;
    CaiDanController::getInstance().check(CaiDanController::CAI_DAN_HAUNTED_HOUSE);
    play();
}

PLATFORM_REGISTER_CLASS("ui.shiwai.GuiWuButton", GuiWuButton);

}  // namespace app::ui::shiwai

/*
 * Keeps the state of a cone in the frame of its scoop clip, so flavour, isEmpty and clone all read
 * that frame and no separate field can disagree with it.
 */
#include "app/ui/shiwai/IceCream.h"

#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::shiwai {

IceCream::IceCream() { type = vo::Constant::TYPE_ICECREAM; }

void IceCream::onConstructed() {
    InteractiveObj::onConstructed();
    view_ = getChild<platform::MovieClip>("view");
    if (view_) view_->gotoAndStop(EMPTY);
}

int IceCream::flavour() const { return view_ ? view_->currentFrame() : EMPTY; }

void IceCream::addCream(int flavour) {
    if (!view_ || !isEmpty() || (flavour != 1 && flavour != 2)) return;
    // The frame changes before the pop starts, so isEmpty is false at once and a second call
    // during the pop does nothing.
    view_->gotoAndStop(flavour);
    view_->setScaleX(0);
    view_->setScaleY(0);
    view_->setY(POP_FROM_Y);
    platform::tweens().to(*view_, POP_MS, {{"scaleX", 1}, {"scaleY", 1}, {"y", SCOOP_Y}},
                          {.ease = platform::ease::backOut(1.7)});
}

void IceCream::reborn() {
    destroy();
    removeFromParent();
}

std::shared_ptr<base::InteractiveObj> IceCream::clone() {
    auto copy = std::dynamic_pointer_cast<IceCream>(InteractiveObj::clone());
    if (!copy || !view_ || !copy->view_) return copy;
    // Size and height are copied too, but no tween is started for the copy: one made in mid-pop
    // keeps the size of that moment.
    copy->view_->gotoAndStop(view_->currentFrame());
    copy->view_->setScaleX(view_->scaleX());
    copy->view_->setScaleY(view_->scaleY());
    copy->view_->setY(view_->y());
    return copy;
}

PLATFORM_REGISTER_CLASS("ui.shiwai.IceCream", IceCream);

}  // namespace app::ui::shiwai

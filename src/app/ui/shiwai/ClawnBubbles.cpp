/*
 * Swaps between a still picture in the clown's bunch and a real balloon that can be dragged.
 * Pressing a slot hides its picture and creates the balloon; dropping the balloon on the clown
 * shows the picture again and destroys it. The picture's visibility is the only record of whether
 * a balloon is at home.
 */
#include "app/ui/shiwai/ClawnBubbles.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/events/DragEvent.h"
#include "app/ui/shiwai/Bubble.h"
#include "app/vo/Constant.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::shiwai {

using platform::Point;

Bubble::Bubble() {
    type = vo::Constant::TYPE_BUBBLE;
    gravity = -1;
}

ClawnBubbles::ClawnBubbles() { acceptableList = {vo::Constant::TYPE_BUBBLE}; }

void ClawnBubbles::onConstructed() {
    DropContainer::onConstructed();
    if (auto view = getChild<platform::DisplayObjectContainer>("view")) {
        bubbles_ = view->getChild<platform::DisplayObjectContainer>("bubbles");
    }
    // Without the bunch the loop does not run, and a slot that is absent is skipped.
    for (int n = 1; n <= 6 && bubbles_; ++n) {
        if (auto s = slot("b" + std::to_string(n))) {
            controller::MouseTouch::addEventListener(*s, platform::MouseEvent::MOUSE_DOWN, this,
                                                     &ClawnBubbles::onItemDown);
        }
    }
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this,
                                             &ClawnBubbles::onClownDown);
}

std::shared_ptr<platform::DisplayObjectContainer> ClawnBubbles::slot(const std::string& name) const {
    return bubbles_ ? bubbles_->getChild<platform::DisplayObjectContainer>(name) : nullptr;
}

bool ClawnBubbles::atHome(const std::string& name) const {
    auto s = slot(name);
    return s && s->numChildren() > 0 && s->getChildAt(0)->visible();
}

void ClawnBubbles::onItemDown(platform::Event& e) {
    // The current target is the slot the listener was added to, even when the press hit the
    // picture inside it.
    auto* s = dynamic_cast<platform::DisplayObjectContainer*>(e.currentTarget());
    // Returns before the event is stopped, so a press on an empty slot still reaches
    // onClownDown().
    if (!s || s->numChildren() == 0 || !s->getChildAt(0)->visible()) return;
    e.stopImmediatePropagation();
    s->getChildAt(0)->setVisible(false);
    const Point stagePt = controller::MouseTouch::stagePoint(e);
    const Point local = globalToLocal(stagePt);
    // The slot's number picks the class: "b3" gives "3" and so "shiwai.Bubble3".
    auto balloon = platform::library::create<Bubble>("shiwai.Bubble" + s->name().substr(1));
    if (!balloon) {
        // With no balloon to hand over, the picture comes back, or the slot would stay empty.
        s->getChildAt(0)->setVisible(true);
        return;
    }
    // The balloon becomes the clown's child, so its position is the finger's point in the clown's
    // coordinates.
    balloon->setPosition(local.x, local.y);
    addChild(balloon);
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = balloon;
    item->touchedId = controller::MouseTouch::touchId(e);
    item->curPoint = stagePt;
    item->touchedPoint = local;
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    // Sent last, once the balloon has a parent and the item holds its touch id and both points.
    balloon->dispatchEvent(start);
}

void ClawnBubbles::onClownDown(platform::Event&) {
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK_CLAWN");
}

bool ClawnBubbles::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    // Overlap is enough. The area spans x -204 to -32 and y -380 to -228, so a balloon reaching in
    // by one edge is taken.
    return obj && obj->getValidRect(*this).intersects(GIVE_BACK);
}

void ClawnBubbles::handleDrop(vo::TouchedPointItem& item) {
    const auto balloon = std::dynamic_pointer_cast<Bubble>(item.view);
    if (!balloon) return;
    // The balloon returns to the slot it names, wherever in the area it was dropped.
    if (auto s = slot(balloon->targetName); s && s->numChildren() > 0) s->getChildAt(0)->setVisible(true);
    balloon->destroy();
    // The local shared pointer keeps the balloon alive until it has left its parent.
    if (auto* p = balloon->parent()) p->removeChild(balloon.get());
}

PLATFORM_REGISTER_CLASS("ui.shiwai.ClawnBubbles", ClawnBubbles);
PLATFORM_REGISTER_CLASS("ui.shiwai.Bubble1", BubbleOf<1>);
PLATFORM_REGISTER_CLASS("ui.shiwai.Bubble2", BubbleOf<2>);
PLATFORM_REGISTER_CLASS("ui.shiwai.Bubble3", BubbleOf<3>);
PLATFORM_REGISTER_CLASS("ui.shiwai.Bubble4", BubbleOf<4>);
PLATFORM_REGISTER_CLASS("ui.shiwai.Bubble5", BubbleOf<5>);
PLATFORM_REGISTER_CLASS("ui.shiwai.Bubble6", BubbleOf<6>);

}  // namespace app::ui::shiwai

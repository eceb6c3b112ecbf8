/*
 * Lets the clown's costume and hat be taken off by a press and given back by a drop. The worn
 * parts are never moved: handOut hides the part and starts a drag of a newly created object, while
 * handleDrop destroys the returned object and shows the part again. The part's visibility is thus
 * the only record of what he wears.
 */
#include "app/ui/maxituan/Clawn.h"

#include "app/controller/MouseTouch.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/clothesstore/Cloth.h"
#include "app/ui/maxituan/ClawnHat.h"
#include "app/vo/Constant.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::maxituan {

using controller::MouseTouch;
using platform::Point;

void Clawn::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_HAT, vo::Constant::TYPE_CLOTHE};
    if (auto c = clothView()) MouseTouch::addEventListener(*c, platform::MouseEvent::MOUSE_DOWN, this, &Clawn::onClothDown);
    if (auto h = hatView()) MouseTouch::addEventListener(*h, platform::MouseEvent::MOUSE_DOWN, this, &Clawn::onHatDown);
}

bool Clawn::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const platform::Rect r = obj->getValidRect(*this);
    // Closeness is measured from the middle of the object's bounds to the part's own origin, not
    // to the part's middle. Bounds from x 10 with width 40 give a centre x of 30.
    const Point centre{r.x + r.width / 2, r.y + r.height / 2};
    const auto near = [&centre](const std::shared_ptr<platform::DisplayObject>& part, double reach) {
        return part && Point::distance(centre, {part->x(), part->y()}) < reach;
    };
    if (auto* cloth = dynamic_cast<clothesstore::Cloth*>(obj.get()))
        return cloth->clothId() == COSTUME && near(clothView(), COSTUME_REACH);
    if (auto* hat = dynamic_cast<clothesstore::Hat*>(obj.get())) return hat->hatId() == HAT && near(hatView(), HAT_REACH);
    return false;
}

void Clawn::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    // Whatever is not a costume counts as the hat here, which relies on canAcceptItem having let
    // through only these two kinds.
    const bool costume = dynamic_cast<clothesstore::Cloth*>(obj.get()) != nullptr;
    obj->destroy();
    obj->removeFromParent();
    if (auto part = costume ? clothView() : hatView()) part->setVisible(true);
}

void Clawn::onClothDown(platform::Event& e) {
    auto cloth = platform::library::create<clothesstore::Cloth>("Cloth");
    if (cloth) cloth->gotoAndStop(COSTUME);
    if (auto part = clothView()) handOut(e, *part, cloth);
}

void Clawn::onHatDown(platform::Event& e) {
    auto hat = platform::library::create<ClawnHat>("ui.maxituan.ClawnHat");
    if (auto part = hatView()) handOut(e, *part, hat);
}

// The press is stopped even when no object could be created, but then the part stays visible and
// no drag starts. The object must be placed and added before DRAG_START is dispatched, so that the
// handlers find it under the finger and in the display tree. The item carries the press twice:
// curPoint in stage coordinates and touchedPoint in the clown's.
void Clawn::handOut(platform::Event& e, platform::DisplayObject& part, const std::shared_ptr<platform::DisplayObject>& obj) {
    e.stopImmediatePropagation();
    if (!obj) return;
    part.setVisible(false);
    const Point stagePt = MouseTouch::stagePoint(e);
    const Point local = globalToLocal(stagePt);
    obj->setPosition(local.x, local.y);
    addChild(obj);
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = obj;
    item->curPoint = stagePt;
    item->touchedId = MouseTouch::touchId(e);
    item->touchedPoint = local;
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    obj->dispatchEvent(start);
}

PLATFORM_REGISTER_CLASS("ui.maxituan.Clawn", Clawn);

}  // namespace app::ui::maxituan

/*
 * Lets costumes be taken from and hung back on a clown stand. A hanger holds no real costume: the
 * visibility of its view is its whole state, a press creates a costume and hides the view, and a
 * drop on the stand shows the view and destroys the costume. The stand uses the same hanger search
 * to accept a costume and to place it, so both steps agree while nothing changes in between.
 */
#include "app/ui/jinianpindian/XiaoChou.h"

#include "app/controller/MouseTouch.h"
#include "app/events/DragEvent.h"
#include "app/ui/clothesstore/Cloth.h"
#include "app/vo/Constant.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::jinianpindian {

using controller::MouseTouch;
using platform::Point;

// --- a hanger --------------------------------------------------------------------------------

void CartoonCloth::onConstructed() {
    MovieClip::onConstructed();
    view_ = getChildByName("view");
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &CartoonCloth::onDown);
}

// A hanger without a view counts as empty, and setFull then has no effect on it.
bool CartoonCloth::isFull() const { return view_ && view_->visible(); }

void CartoonCloth::setFull(bool full) {
    if (view_) view_->setVisible(full);
}

void CartoonCloth::onDown(platform::Event& e) {
    if (!isFull()) return;
    // Keeps the press from going on to other listeners, so that it starts only the drag of the new
    // costume.
    e.stopImmediatePropagation();
    auto cloth = platform::library::create<clothesstore::Cloth>("Cloth");
    // Leaves before the hanger is emptied, so it still shows its costume when none could be
    // created.
    if (!cloth) return;
    cloth->gotoAndStop(COSTUME);
    auto item = std::make_shared<vo::TouchedPointItem>();
    const Point stagePt = MouseTouch::stagePoint(e);
    item->curPoint = stagePt;
    item->touchedPoint = globalToLocal(stagePt);
    item->touchedId = MouseTouch::touchId(e);
    item->view = cloth;
    // The costume becomes a child of the hanger, so its place is the finger's point in the
    // hanger's own space.
    cloth->setPosition(item->touchedPoint->x, item->touchedPoint->y);
    addChild(cloth);
    setFull(false);
    // The costume already has its parent, frame and position here, so listeners to the drag start
    // find it complete.
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    cloth->dispatchEvent(start);
}

// --- the stand -------------------------------------------------------------------------------

XiaoChou::XiaoChou() { acceptableList = {vo::Constant::TYPE_CLOTHE}; }

void XiaoChou::onConstructed() {
    DropContainer::onConstructed();
    c1_ = getChild<CartoonCloth>("c1");
    c2_ = getChild<CartoonCloth>("c2");
}

// Both points are in the stand's space, as the hangers are its children. The limit is strict: a
// centre 90 across and 120 down from a hanger is exactly 150 away and is refused.
std::shared_ptr<CartoonCloth> XiaoChou::freeHangerNear(const Point& m) const {
    for (const auto& h : {c1_, c2_}) {
        if (h && !h->isFull() && Point::distance(m, {h->x(), h->y()}) < REACH) return h;
    }
    return nullptr;
}

namespace {
Point centreIn(const base::InteractiveObj& obj, const platform::DisplayObject& space) {
    const platform::Rect r = obj.getValidRect(space);
    return {r.x + r.width / 2, r.y + r.height / 2};
}
}  // namespace

bool XiaoChou::canAcceptItem(vo::TouchedPointItem& item) {
    auto cloth = std::dynamic_pointer_cast<clothesstore::Cloth>(item.view);
    if (!cloth || cloth->clothId() != CartoonCloth::COSTUME) return false;
    return freeHangerNear(centreIn(*cloth, *this)) != nullptr;
}

void XiaoChou::handleDrop(vo::TouchedPointItem& item) {
    auto cloth = std::dynamic_pointer_cast<clothesstore::Cloth>(item.view);
    if (!cloth) return;
    auto hanger = freeHangerNear(centreIn(*cloth, *this));
    // If the search finds no hanger any more, c2 is shown full, even if it was already, and the
    // costume is still discarded.
    if (!hanger) hanger = c2_;
    if (hanger) hanger->setFull(true);
    cloth->destroy();
    cloth->removeFromParent();
}

PLATFORM_REGISTER_CLASS("ui.jinianpindian.CartoonCloth", CartoonCloth);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.XiaoChou", XiaoChou);

}  // namespace app::ui::jinianpindian

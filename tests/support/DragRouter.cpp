/*
 * Carries objects from press to release: a drag start moves the object into the drag layer and
 * adds its record to the running drags, and stage moves and releases then find that record by
 * finger id. The stage is listened to only while drags run; the first one switches that on and the
 * end of the last one switches it off. Along the way the floor is asked to handle entering and
 * dropping, and the object is told of each step through actions. A drop by code goes straight to
 * the floor and leaves the running drags alone.
 */
#include "support/DragRouter.h"

#include <algorithm>

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/FoodItem.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/vo/ActionVo.h"
#include "app/vo/GameData.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"

namespace testsupport {

using app::controller::MouseTouch;
using app::events::DragEvent;
using app::vo::ActionVo;
using platform::MouseEvent;
using platform::Point;

namespace {
void tell(const app::vo::TouchedPointItem& item, const char* action) {
    // A record without an interactive object is passed over, so callers needn't check.
    if (auto obj = item.interactive()) obj->doAction(ActionVo(action));
}
}  // namespace

DragRouter::DragRouter() {
    setName("router");
    floorLayer_ = platform::make<platform::Sprite>();
    floorLayer_->setName("floorLayer");
    dragLayer_ = platform::make<platform::Sprite>();
    dragLayer_->setName("dragLayer");
    addChild(floorLayer_);
    addChild(dragLayer_);
    // Shared by the whole program: a router made later takes this place over.
    app::vo::GameData::dragLayer = dragLayer_;
    addEventListener(DragEvent::DRAG_START, this, &DragRouter::onDragStart);
    addEventListener(DragEvent::DRAG_DROP, this, &DragRouter::onDragDrop);
}

// The stage can outlive the router, so the listeners must not stay behind on it.
DragRouter::~DragRouter() { listenToStage(false); }

// Null leaves the router without a floor, which the handlers allow for. Running drags go on, as
// their objects are in the drag layer and not in the old floor.
void DragRouter::setFloor(std::shared_ptr<app::ui::base::BaseFloor> floor) {
    if (floor_) floor_->removeFromParent();
    floor_ = std::move(floor);
    if (floor_) floorLayer_->addChild(floor_);
}

void DragRouter::listenToStage(bool on) {
    // The weak pointer is both the on/off flag and the stage to leave. Removal uses it rather than
    // stage(), which may be null or another object by then. If the stage heard has died, this
    // counts as off.
    const auto heard = listening_.lock();
    if (on && !heard && stage()) {
        platform::DisplayObject& st = *stage();
        listening_ = st.self();
        MouseTouch::addEventListener(st, MouseEvent::MOUSE_MOVE, this, &DragRouter::onDragMove);
        MouseTouch::addEventListener(st, MouseEvent::MOUSE_UP, this, &DragRouter::onDragStop);
    } else if (!on && heard) {
        MouseTouch::removeEventListener(*heard, MouseEvent::MOUSE_MOVE, this, &DragRouter::onDragMove);
        MouseTouch::removeEventListener(*heard, MouseEvent::MOUSE_UP, this, &DragRouter::onDragStop);
        listening_.reset();
    }
}

void DragRouter::onDragStart(DragEvent& e) {
    const auto item = e.touchedPointItem;
    if (!item || !item->view) return;
    auto& view = *item->view;
    Point p{view.x(), view.y()};
    // Has to come before addChild below, while the parent is still the one that the position
    // refers to.
    if (view.parent()) p = dragLayer_->globalToLocal(view.parent()->localToGlobal(p));
    view.setPosition(p.x, p.y + app::controller::ScreenSolution::getInstance().dragOffsetY);
    dragLayer_->addChild(item->view);
    const Point finger = dragLayer_->globalToLocal(item->curPoint.value_or(Point{}));
    // From here on the record's points mean something else: touchedPoint is the place before the
    // lift, in drag layer coordinates, and curPoint is the grab offset. With equal coordinates, an
    // object at (100, 200), an offset of -50 and a finger at (110, 220), the object goes to (100,
    // 150) and the grab is (10, 70). A move to (210, 320) then puts it at (200, 250).
    item->touchedPoint = p;
    item->curPoint = Point{finger.x - view.x(), finger.y - view.y()};
    drags_.push_back(item);
    if (drags_.size() == 1) {
        listenToStage(true);
        tell(*item, ActionVo::DRAG_START);
    }
}

void DragRouter::onDragMove(platform::Event& e) {
    const int id = MouseTouch::touchId(e);
    const Point pt = dragLayer_->globalToLocal(MouseTouch::stagePoint(e));
    const auto it = std::find_if(drags_.begin(), drags_.end(),
                                 [id](const auto& d) { return d->touchedId == id; });
    if (it == drags_.end()) return;
    // A copy, because the floor and the actions below run other code that may change the list and
    // make the iterator invalid.
    const auto item = *it;
    const Point grab = item->curPoint.value_or(Point{});
    item->view->setPosition(pt.x - grab.x, pt.y - grab.y);
    if (floor_) floor_->handleEnter(*item);
    tell(*item, ActionVo::DRAG_MOVE);
    // Checked after the floor and the action, since either may have had the food eaten. This way
    // out sends neither DRAG_STOP nor HANDLED.
    if (auto food = std::dynamic_pointer_cast<app::ui::base::FoodItem>(item->view); food && food->isEated()) {
        std::erase(drags_, item);
        food->doEatAndReborn();
        if (drags_.empty()) listenToStage(false);
    }
}

void DragRouter::onDragStop(platform::Event& e) {
    const int id = MouseTouch::touchId(e);
    // Walks a copy, since records are erased from the list inside the loop.
    const auto running = drags_;
    for (const auto& item : running) {
        if (item->touchedId != id) continue;
        tell(*item, ActionVo::DRAG_STOP);
        if (floor_) floor_->handleDrop(*item);
        tell(*item, ActionVo::HANDLED);
        std::erase(drags_, item);
    }
    if (drags_.empty()) listenToStage(false);
}

void DragRouter::onDragDrop(DragEvent& e) {
    const auto item = e.touchedPointItem;
    if (!item || !item->view) return;
    // Counts only drops that carry an object, as the others have returned above.
    ++dropsByCode_;
    tell(*item, ActionVo::DRAG_STOP);
    if (floor_) floor_->handleDrop(*item, e.lastHandler.get());
}

}  // namespace testsupport

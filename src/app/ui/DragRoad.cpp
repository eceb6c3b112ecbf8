/*
 * Carries objects under fingers and routes each drop to the drawer or the floor. The handlers
 * share drags_, the running records: onDragStart appends to it, while dropRecord and an eaten food
 * take from it. The stage listeners and the ticker are attached for the first record and detached
 * by stopIfNone, so code that removes a record must call stopIfNone afterwards. lastPoints_ keeps
 * one point per finger, from which the edge-scroll speed is chosen again after a lift; checkDrag
 * applies that speed on each tick.
 */
#include "app/ui/DragRoad.h"

#include <algorithm>

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Ticker.h"
#include "app/events/DragEvent.h"
#include "app/ui/IPersonPanel.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/FoodItem.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"

namespace app::ui {

using controller::MouseTouch;
using events::DragEvent;
using platform::Point;
using vo::ActionVo;

namespace {

constexpr const char* TAG = "[DragRoad] ";
// Passes of releaseAll over drags that started while others were being dropped.
constexpr int kReleasePasses = 4;

void tell(const vo::TouchedPointItem& item, const char* action) {
    if (auto obj = base::interactiveOf(item)) obj->doAction(ActionVo(action));
}

// Compares record pointers, not objects, so a new drag of the same object does not pass for the
// old record.
bool isRunning(const std::vector<vo::TouchedPointItemPtr>& list, const vo::TouchedPointItemPtr& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

DragRoad::DragRoad(platform::DisplayObjectContainer& host, std::shared_ptr<platform::Sprite> dragLayer, Hooks hooks)
    : host_(host), dragLayer_(std::move(dragLayer)), hooks_(std::move(hooks)) {
    host_.addEventListener(DragEvent::DRAG_START, this, &DragRoad::onDragStart);
    host_.addEventListener(DragEvent::DRAG_DROP, this, &DragRoad::onDragDrop);
}

DragRoad::~DragRoad() {
    // The road may be destroyed in mid-drag, so the stage and ticker listeners are removed here as
    // well as in stopIfNone.
    MouseTouch::watchStage(stage_, host_, false, this, &DragRoad::onDragMove, &DragRoad::onDragStop);
    core::Ticker::getInstance().removeListener(&DragRoad::checkDrag, this);
    host_.removeEventListener(DragEvent::DRAG_START, this, &DragRoad::onDragStart);
    host_.removeEventListener(DragEvent::DRAG_DROP, this, &DragRoad::onDragDrop);
}

base::BaseFloor* DragRoad::floor() const { return hooks_.floor ? hooks_.floor() : nullptr; }

bool DragRoad::isCarried(const platform::DisplayObject& obj) const {
    return std::any_of(drags_.begin(), drags_.end(), [&obj](const vo::TouchedPointItemPtr& d) { return d->view.get() == &obj; });
}

// --- start -----------------------------------------------------------------------------------

void DragRoad::onDragStart(DragEvent& e) {
    const auto item = e.touchedPointItem;
    if (!item || !item->view) {
        platform::log::warn(std::string(TAG) + "a drag_start without an object is ignored");
        return;
    }
    platform::DisplayObject& obj = *item->view;
    if (isCarried(obj)) {
        // One object, one drag: the finger that carries it keeps it.
        platform::log::debug(std::string(TAG) + "finger " + std::to_string(item->touchedId) +
                             " pressed an object another finger carries; the first keeps it");
        return;
    }
    // The one place where an object moves into the drag layer.
    Point p{obj.x(), obj.y()};
    // Converts through stage coordinates; an object without a parent keeps its own x and y.
    if (const auto* parent = obj.parent()) p = dragLayer_->globalToLocal(parent->localToGlobal(p));
    obj.setPosition(p.x, p.y + controller::ScreenSolution::getInstance().dragOffsetY);
    dragLayer_->addChild(item->view);
    drags_.push_back(item);
    // p does not contain dragOffsetY; only the object's position was lifted.
    item->touchedPoint = p;
    Point grab;
    // Until here curPoint is the finger's stage point; from line end of this block it is the grab
    // offset, so notePoint must read it first. With the finger at (500, 300) and the lifted object
    // at (480, 290) the grab is (20, 10), and a move to (600, 300) puts the object at (580, 290),
    // which keeps the lift.
    if (item->curPoint) {
        const Point finger = dragLayer_->globalToLocal(*item->curPoint);
        grab = {finger.x - obj.x(), finger.y - obj.y()};
    }
    if (item->curPoint) notePoint(item->touchedId, dragLayer_->globalToLocal(*item->curPoint));
    item->curPoint = grab;
    if (drags_.size() == 1) {
        MouseTouch::watchStage(stage_, host_, true, this, &DragRoad::onDragMove, &DragRoad::onDragStop);
        tell(*item, ActionVo::DRAG_START);
        // The speed survives the last lift, so without this reset a new drag would start scrolling
        // at the old one.
        autoSpeed_ = 0;
        core::Ticker::getInstance().addListener(&DragRoad::checkDrag, this);
    }
}

void DragRoad::checkDrag(core::TickVo& tick) {
    if (hooks_.scroll) hooks_.scroll(autoSpeed_ * tick.dt);
}

// --- moves -----------------------------------------------------------------------------------

void DragRoad::onDragMove(platform::Event& e) {
    const int id = MouseTouch::touchId(e);
    const Point pt = dragLayer_->globalToLocal(MouseTouch::stagePoint(e));
    // Set before the record is looked up, so a finger that carries nothing also changes the speed
    // while drags run.
    autoSpeed_ = edgeSpeedAt(pt.x);
    notePoint(id, pt);

    const auto it = std::find_if(drags_.begin(), drags_.end(), [id](const vo::TouchedPointItemPtr& d) { return d->touchedId == id; });
    if (it == drags_.end()) return;
    // A copy of the pointer, because the floor and the object may change drags_ below and
    // invalidate the iterator.
    const vo::TouchedPointItemPtr item = *it;
    const Point grab = item->curPoint.value_or(Point{});
    item->view->setPosition(pt.x - grab.x, pt.y - grab.y);
    if (auto* f = floor()) f->handleEnter(*item);
    tell(*item, ActionVo::DRAG_MOVE);
    if (auto food = std::dynamic_pointer_cast<base::FoodItem>(item->view); food && food->isEated()) {
        // Taken out before the food goes home, so that the later lift of the finger finds no
        // record to drop.
        std::erase(drags_, item);
        food->doEatAndReborn();
        stopIfNone();
    }
}

// --- drops -----------------------------------------------------------------------------------

void DragRoad::onDragStop(platform::Event& e) { liftFinger(MouseTouch::touchId(e)); }

void DragRoad::liftFinger(int id) {
    const std::vector<vo::TouchedPointItemPtr> running = drags_;
    for (const auto& item : running) {
        if (item->touchedId != id || !isRunning(drags_, item)) continue;
        dropRecord(item);
    }
    std::erase_if(lastPoints_, [id](const FingerPoint& f) { return f.id == id; });
    // The speed belonged to the lifted finger's last move: the fingers still carrying decide
    // it again, the latest one moved first. After the last lift it stays as it was (nothing
    // scrolls then).
    if (!drags_.empty()) autoSpeed_ = 0;
    // Walks from the newest point back: if fingers 1, 2 and 3 moved in that order and 3 lifts,
    // finger 2 decides, or finger 1 when 2 carries nothing.
    for (auto it = lastPoints_.rbegin(); it != lastPoints_.rend(); ++it) {
        const int finger = it->id;
        if (std::any_of(drags_.begin(), drags_.end(), [finger](const vo::TouchedPointItemPtr& d) { return d->touchedId == finger; })) {
            autoSpeed_ = edgeSpeedAt(it->pt.x);
            break;
        }
    }
    stopIfNone();
}

// Positive at the left, negative at the right, zero between the zones. For a width of 1920 a zone
// is 384 wide: x = 0 gives 2, x = 192 gives 1, x = 1728 gives -1 and x = 1920 gives -2.
double DragRoad::edgeSpeedAt(double x) const {
    const double w = EDGE_SHARE * screenWidth_;
    if (x < w) return (1 - x / w) * EDGE_SPEED;
    if (x > screenWidth_ - w) return (1 + (x - screenWidth_) / w) * -EDGE_SPEED;
    return 0;
}

void DragRoad::notePoint(int id, const Point& pt) {
    std::erase_if(lastPoints_, [id](const FingerPoint& f) { return f.id == id; });
    lastPoints_.push_back({id, pt});
}

// The argument must not refer to an element of drags_ itself, since the erase would change it;
// liftFinger passes one from its copy.
void DragRoad::dropRecord(const vo::TouchedPointItemPtr& item) {
    // Out of the running list while it is routed, so that nothing during its drop takes it
    // a second time; its place in the order does not matter any more.
    std::erase(drags_, item);
    const auto obj = base::interactiveOf(*item);
    tell(*item, ActionVo::DRAG_STOP);
    const bool person = obj && obj->type == vo::Constant::TYPE_PERSON;
    // The drawer is asked first, and only about characters; when it refuses or is not set, the
    // floor gets the drop.
    if (!(person && drawer_ && drawer_->handlePerson(obj))) {
        if (auto* f = floor()) f->handleDrop(*item);
        if (person && hooks_.afterPersonDrop) hooks_.afterPersonDrop();
    }
    tell(*item, ActionVo::HANDLED);
}

void DragRoad::stopIfNone() {
    if (!drags_.empty()) return;
    lastPoints_.clear();
    MouseTouch::watchStage(stage_, host_, false, this, &DragRoad::onDragMove, &DragRoad::onDragStop);
    core::Ticker::getInstance().removeListener(&DragRoad::checkDrag, this);
}

void DragRoad::onDragDrop(DragEvent& e) {
    const auto item = e.touchedPointItem;
    const auto obj = item ? base::interactiveOf(*item) : nullptr;
    if (!obj) {
        platform::log::warn(std::string(TAG) + "a drag_drop of something that is not a draggable object is ignored");
        return;
    }
    // Unlike dropRecord, this path sends no HANDLED.
    obj->doAction(ActionVo(ActionVo::DRAG_STOP));
    if (auto* f = floor()) f->handleDrop(*item, e.lastHandler.get());
}

void DragRoad::releaseAll() {
    // Each pass takes a new snapshot to catch drags begun by the previous pass's drops; the limit
    // ends the loop if handlers keep starting more.
    for (int pass = 0; pass < kReleasePasses && !drags_.empty(); ++pass) {
        const std::vector<vo::TouchedPointItemPtr> running = drags_;
        for (const auto& item : running) {
            // One lift drops all of a finger's records, so later entries of the snapshot may
            // already be gone.
            if (isRunning(drags_, item)) liftFinger(item->touchedId);
        }
    }
    if (!drags_.empty()) {
        platform::log::warn(std::string(TAG) + "drags kept starting while all drags were ended; " +
                            std::to_string(drags_.size()) + " left running");
    }
    stopIfNone();
}

}  // namespace app::ui

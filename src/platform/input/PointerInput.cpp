/*
 * Keeps press and hover state per pointer and turns each raw report into a run of display events.
 * A report picks the mouse or a finger, then goes through press, move or release, which hit-test
 * the stage, update the hover and send the event. In touch-point mode the primary finger runs
 * through two channels, its own and then the emulated mouse. Listeners run inside these calls and
 * may call back in, so the finger map and the hover target change before the events they cause.
 */
#include "platform/input/PointerInput.h"

#include <algorithm>
#include <vector>

#include "platform/events/PointerEvent.h"

namespace platform::input {

namespace {

// The table follows the order of Action, so Action::Click, value 3, gives CLICK; a new action
// needs its name at the same place here and in touchName.
const char* mouseName(int action) {
    static constexpr const char* names[] = {
        MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP,
        MouseEvent::CLICK,      MouseEvent::MOUSE_OUT,  MouseEvent::MOUSE_OVER,
        MouseEvent::ROLL_OUT,   MouseEvent::ROLL_OVER};
    return names[action];
}

const char* touchName(int action) {
    static constexpr const char* names[] = {
        TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE,     TouchEvent::TOUCH_END,
        TouchEvent::TOUCH_TAP,   TouchEvent::TOUCH_OUT,      TouchEvent::TOUCH_OVER,
        TouchEvent::TOUCH_ROLL_OUT, TouchEvent::TOUCH_ROLL_OVER};
    return names[action];
}

// The object and its ancestors, innermost first.
std::vector<DisplayObjectPtr> chainOf(const DisplayObjectPtr& obj) {
    // Shared pointers keep the objects alive while listeners run, even if one is taken off the
    // tree.
    std::vector<DisplayObjectPtr> chain;
    for (DisplayObject* p = obj.get(); p; p = p->parent()) chain.push_back(p->self());
    return chain;
}

bool inChain(const std::vector<DisplayObjectPtr>& chain, const DisplayObjectPtr& obj) {
    return std::find(chain.begin(), chain.end(), obj) != chain.end();
}

}  // namespace

PointerInput::PointerInput(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {
    emulatedMouse_.primary = true;
}

void PointerInput::pointerDown(int id, double x, double y) {
    if (id == kMouseId) {
        if (mouse_.down) move(mouse_, x, y);
        else press(mouse_, x, y);
        return;
    }
    if (fingers_.count(id)) {
        pointerMove(id, x, y);
        return;
    }
    auto finger = std::make_shared<Finger>();
    // With fingers 1 and 2 down, lifting 1 clears primary_, yet a third finger is not primary
    // either, since 2 is still in the map.
    finger->primary = !primary_.has_value() && fingers_.empty();
    finger->touchEvents = inputMode() == InputMode::TouchPoint;
    finger->channel.touch = true;
    finger->channel.id = id;
    finger->channel.primary = finger->primary;
    finger->pos = {x, y};
    fingers_[id] = finger;
    if (finger->primary) {
        primary_ = id;
        emulatedMouse_ = Channel{};
        emulatedMouse_.primary = true;
    }
    if (finger->touchEvents) press(finger->channel, x, y);
    if (finger->primary) press(emulatedMouse_, x, y);
}

void PointerInput::pointerMove(int id, double x, double y) {
    if (id == kMouseId) {
        move(mouse_, x, y);
        return;
    }
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    const std::shared_ptr<Finger> finger = it->second;  // listeners may lift it meanwhile
    finger->pos = {x, y};
    if (finger->touchEvents) move(finger->channel, x, y);
    // A listener of the touch move may have lifted this finger, which clears primary_, so it is
    // checked again here.
    if (finger->primary && primary_ == id) move(emulatedMouse_, x, y);
}

void PointerInput::pointerUp(int id, double x, double y) {
    if (id == kMouseId) {
        if (mouse_.down) release(mouse_, x, y, false);
        return;
    }
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    const std::shared_ptr<Finger> finger = it->second;
    // Erased before any event goes out, so a listener of the release already sees the finger as
    // up.
    fingers_.erase(it);
    const bool wasPrimary = finger->primary && primary_ == id;
    if (wasPrimary) primary_.reset();
    if (finger->touchEvents) release(finger->channel, x, y, true);
    if (wasPrimary) release(emulatedMouse_, x, y, true);
}

// The button state stays as it was, so a press held while leaving the window can still be released
// later.
void PointerInput::mouseLeave() { updateHover(mouse_, nullptr); }

bool PointerInput::isDown(int id) const {
    if (id == kMouseId) return mouse_.down;
    return fingers_.count(id) > 0;
}

std::optional<Point> PointerInput::position(int id) const {
    if (id == kMouseId) return mouse_.pos;
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return std::nullopt;
    return it->second->pos;
}

std::optional<int> PointerInput::primaryFinger() const { return primary_; }

void PointerInput::press(Channel& ch, double x, double y) {
    ch.pos = {x, y};
    const DisplayObjectPtr target = targetAt(x, y);
    updateHover(ch, target);
    // Set after the hover update, so for a mouse channel the over events report buttonDown false
    // and the down event true.
    ch.down = true;
    ch.pressed = target;
    send(ch, Action::Down, target);
}

void PointerInput::move(Channel& ch, double x, double y) {
    ch.pos = {x, y};
    const DisplayObjectPtr target = targetAt(x, y);
    updateHover(ch, target);
    send(ch, Action::Move, target);
}

void PointerInput::release(Channel& ch, double x, double y, bool leaves) {
    ch.pos = {x, y};
    const DisplayObjectPtr target = targetAt(x, y);
    updateHover(ch, target);
    // Taken and cleared before the up event, so a new press started by a listener is not wiped
    // afterwards.
    const DisplayObjectPtr pressed = ch.pressed.lock();
    ch.down = false;
    ch.pressed.reset();
    send(ch, Action::Up, target);
    if (pressed && pressed == target) send(ch, Action::Click, target);
    if (leaves) updateHover(ch, nullptr);
}

DisplayObjectPtr PointerInput::targetAt(double x, double y) {
    if (DisplayObject* t = stage_->pointerTarget(x, y)) return t->self();
    return stage_;
}

void PointerInput::updateHover(Channel& ch, const DisplayObjectPtr& target) {
    DisplayObjectPtr old = ch.hover.lock();
    if (old && old->stage() != stage_.get()) old.reset();  // taken off the stage meanwhile
    if (old == target) return;
    ch.hover = target;
    // Both chains are taken before the first event, so listeners that move objects do not change
    // who is told. Going from A to B in the same group G, the chains are A, G, stage and B, G,
    // stage: A gets out and roll out, B gets roll over and over, and G and the stage get no roll
    // event.
    const auto oldChain = old ? chainOf(old) : std::vector<DisplayObjectPtr>{};
    const auto newChain = target ? chainOf(target) : std::vector<DisplayObjectPtr>{};
    if (old) send(ch, Action::Out, old);
    for (const auto& o : oldChain) {
        if (!inChain(newChain, o)) send(ch, Action::RollOut, o);
    }
    // Walked backwards, so roll over reaches the outermost new ancestor first, the reverse of roll
    // out.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (!inChain(oldChain, *it)) send(ch, Action::RollOver, *it);
    }
    if (target) send(ch, Action::Over, target);
}

void PointerInput::send(const Channel& ch, Action action, const DisplayObjectPtr& target) {
    if (!target) return;
    const int a = static_cast<int>(action);
    // Roll events are sent to each object of the chain in turn, so bubbling would make ancestors
    // hear them repeatedly.
    const bool bubbles = action != Action::RollOut && action != Action::RollOver;
    const Point local = target->globalToLocal(ch.pos);
    if (ch.touch) {
        TouchEvent e(touchName(a), bubbles, ch.id, ch.pos.x, ch.pos.y);
        e.localX = local.x;
        e.localY = local.y;
        e.isPrimaryTouchPoint = ch.primary;
        target->dispatchEvent(e);
    } else {
        MouseEvent e(mouseName(a), bubbles, ch.pos.x, ch.pos.y);
        e.localX = local.x;
        e.localY = local.y;
        e.buttonDown = ch.down;
        target->dispatchEvent(e);
    }
}

}  // namespace platform::input

/*
 * Chooses the pointer mode, translates mouse event names to match it and keeps a record of the
 * handlers attached. init sets the mode and fills the name table, and eventName reads both at each
 * attachment. remember stores the name asked for beside the name really used, and forget hands the
 * latter back when the handler is removed.
 */
#include "app/controller/MouseTouch.h"

#include <vector>

#include "app/Log.h"
#include "app/core/Resets.h"
#include "app/vo/Constant.h"
#include "platform/input/InputMode.h"
#include "platform/system/DeviceInfo.h"

namespace app::controller {

using platform::MouseEvent;
using platform::TouchEvent;

namespace {

std::map<std::string, std::string>& table() {
    static std::map<std::string, std::string> t;
    return t;
}

struct Attachment {
    // The address alone cannot identify a target, since a new object may get the address of a
    // destroyed one; the weak pointer tells whether the recorded one still lives.
    std::weak_ptr<const void> target;
    const void* targetKey;
    std::string name;
    platform::ListenerKey key;
    std::string actual;
};

std::vector<Attachment>& attachments() {
    static std::vector<Attachment> a;
    return a;
}

}  // namespace

const std::map<std::string, std::string>& MouseTouch::reflectObj() { return table(); }

void MouseTouch::init() {
    const bool windows = platform::system::osDescription().find("Windows") != std::string::npos;
    if (!windows && platform::input::supportsTouchEvents()) {
        platform::input::setInputMode(platform::input::InputMode::TouchPoint);
        isNative = true;
        app::log("controller.MouseTouch", "MultiTouch 启用");
    } else {
        isNative = false;
    }
    table() = {
        {MouseEvent::MOUSE_DOWN, TouchEvent::TOUCH_BEGIN},
        {MouseEvent::MOUSE_MOVE, TouchEvent::TOUCH_MOVE},
        {MouseEvent::MOUSE_UP, TouchEvent::TOUCH_END},
        {MouseEvent::CLICK, TouchEvent::TOUCH_TAP},
        {MouseEvent::ROLL_OUT, TouchEvent::TOUCH_OUT},
        {MouseEvent::ROLL_OVER, TouchEvent::TOUCH_OVER},
    };
}

void MouseTouch::resetForTests() {
    isNative = false;
    table().clear();
    attachments().clear();
    platform::input::setInputMode(platform::input::InputMode::Mouse);
}

std::string MouseTouch::eventName(const std::string& mouseName) {
    if (!isNative) return mouseName;
    auto it = table().find(mouseName);
    // In touch mode MOUSE_DOWN becomes TOUCH_BEGIN, while a name without a touch counterpart
    // passes through unchanged.
    return it == table().end() ? mouseName : it->second;
}

void MouseTouch::remember(const platform::DisplayObject& target, const std::string& name,
                          const platform::ListenerKey& key, const std::string& actual) {
    auto& list = attachments();
    // Dead targets are purged first, so the address comparison below meets only living ones and
    // the list does not keep growing with objects destroyed without a removal.
    std::erase_if(list, [](const Attachment& a) { return a.target.expired(); });
    for (const Attachment& a : list) {
        if (a.targetKey == &target && a.name == name && a.key == key) return;  // kept once
    }
    list.push_back({target.lifetime(), &target, name, key, actual});
}

std::optional<std::string> MouseTouch::forget(const platform::DisplayObject& target,
                                              const std::string& name,
                                              const platform::ListenerKey& key) {
    auto& list = attachments();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Nothing is purged here, so a record left by a dead target at the same address has to be
        // ruled out explicitly.
        if (it->targetKey == &target && !it->target.expired() && it->name == name && it->key == key) {
            std::string actual = it->actual;
            list.erase(it);
            return actual;
        }
    }
    // With no record, removeEventListener falls back to the name the current mode gives.
    return std::nullopt;
}

platform::Point MouseTouch::stagePoint(const platform::Event& e) {
    if (const auto* t = dynamic_cast<const TouchEvent*>(&e)) return {t->stageX, t->stageY};
    if (const auto* m = dynamic_cast<const MouseEvent*>(&e)) return {m->stageX, m->stageY};
    // An event that is neither touch nor mouse yields a default point, so callers cannot tell it
    // from a real position by the result alone.
    return {};
}

int MouseTouch::touchId(const platform::Event& e) {
    if (const auto* t = dynamic_cast<const TouchEvent*>(&e)) return t->touchPointID;
    return vo::Constant::DEFAULT_TOUCHED_ID;
}

APP_REGISTER_RESET(Services, "controller.MouseTouch", &MouseTouch::resetForTests)

}  // namespace app::controller

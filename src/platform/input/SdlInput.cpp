/*
 * Sorts SDL events into mouse, finger and key handlers, which convert positions to drawable pixels
 * for PointerInput or send device keys to the stage. setWindowGeometry has to run before the first
 * pointer event and after each size change: until it does, the mouse scale is 1 and fingers map to
 * a drawable of 1 by 1. The finger map holds an entry from press to release, and its small id is
 * the name PointerInput knows the finger by.
 */
#include "platform/input/SdlInput.h"

#include <set>

#include "platform/events/PointerEvent.h"
#include "platform/input/DeviceKeys.h"

namespace platform::input {

void configureSdlHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

std::optional<int> deviceKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyboardEvent::BACK;
        case SDLK_HOME:
        case SDLK_AC_HOME: return KeyboardEvent::HOME;
        case SDLK_MENU: return KeyboardEvent::MENU;
        default: return std::nullopt;
    }
}

void SdlInput::setWindowGeometry(int windowW, int windowH, int drawableW, int drawableH) {
    // Sizes of zero or less leave the last scale in place and keep the division defined. A window
    // 400 wide with 800 drawable pixels gives 2, so a mouse x of 100 becomes 200, as does a finger
    // x of 0.25.
    if (windowW <= 0 || windowH <= 0 || drawableW <= 0 || drawableH <= 0) return;
    scaleX_ = static_cast<double>(drawableW) / windowW;
    scaleY_ = static_cast<double>(drawableH) / windowH;
    drawableW_ = drawableW;
    drawableH_ = drawableH;
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                pointers_.mouseLeave();
                return true;
            }
            return false;
        default: return false;
    }
}

bool SdlInput::handleMouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        pointers_.pointerMove(kMouseId, e.motion.x * scaleX_, e.motion.y * scaleY_);
        return true;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
    const double x = e.button.x * scaleX_, y = e.button.y * scaleY_;
    if (e.type == SDL_MOUSEBUTTONDOWN) pointers_.pointerDown(kMouseId, x, y);
    else pointers_.pointerUp(kMouseId, x, y);
    return true;
}

bool SdlInput::handleFinger(const SDL_Event& e) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID) return true;
    const double x = f.x * drawableW_, y = f.y * drawableH_;
    // The finger id is paired with its touch device, so equal finger ids on two devices stay
    // apart.
    const auto key = std::make_pair(f.touchId, f.fingerId);
    auto it = fingers_.find(key);
    if (e.type == SDL_FINGERDOWN) {
        const int id = it != fingers_.end() ? it->second : assignId(f.touchId, f.fingerId);
        pointers_.pointerDown(id, x, y);
    } else if (it != fingers_.end()) {
        const int id = it->second;
        if (e.type == SDL_FINGERUP) {
            // Erased first, with the id already copied out, so the small id is free before
            // listeners of the release run.
            fingers_.erase(it);
            pointers_.pointerUp(id, x, y);
        } else {
            pointers_.pointerMove(id, x, y);
        }
    }
    return true;
}

bool SdlInput::handleKey(const SDL_Event& e) {
    // Auto-repeat is swallowed, so a held key gives one KEY_DOWN until its release.
    if (e.key.repeat) return true;
    if (auto code = deviceKeyOf(e.key.keysym.sym)) {
        sendDeviceKey(pointers_.stage(), *code, e.type == SDL_KEYDOWN);
    }
    return true;
}

int SdlInput::assignId(SDL_TouchID touch, SDL_FingerID finger) {
    std::set<int> used;
    for (const auto& [k, id] : fingers_) used.insert(id);
    // With 1 and 3 in use the search stops at 2.
    int id = 1;
    while (used.count(id)) ++id;
    fingers_[{touch, finger}] = id;
    return id;
}

std::optional<int> SdlInput::fingerId(SDL_TouchID touch, SDL_FingerID finger) const {
    auto it = fingers_.find({touch, finger});
    if (it == fingers_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform::input

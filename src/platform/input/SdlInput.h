#pragma once
// SDL's mouse, finger and key events fed to the pointer mapper and the device keys.
// - Each pointer comes from one source only: configureSdlHints() (before SDL_Init) stops SDL
//   from turning touches into mouse events and mouse events into touches, and events that SDL
//   still marks as synthetic (mouse events from SDL_TOUCH_MOUSEID, fingers of
//   SDL_MOUSE_TOUCHID) are dropped, so nothing is delivered twice.
// - Mouse coordinates are in window points; they are scaled to drawable pixels (the stage's
//   units). Finger coordinates are normalised 0..1 over the window and map to drawable pixels.
// - Fingers get small ids (1, 2, ...: the smallest free one), stable from their press to
//   their release; a second press report of a finger that is down counts as a move.
// - Escape and AC_Back are the back key, Home and AC_Home the home key, Menu the menu key.
#include <SDL.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/input/PointerInput.h"

namespace platform::input {

void configureSdlHints();

// The device key code (KeyboardEvent::BACK, HOME, MENU) of an SDL key, if it is one.
std::optional<int> deviceKeyOf(SDL_Keycode key);

class SdlInput {
public:
    explicit SdlInput(PointerInput& pointers) : pointers_(pointers) {}

    // The window's size in screen coordinates and its drawable size in pixels.
    void setWindowGeometry(int windowW, int windowH, int drawableW, int drawableH);

    // Handles a mouse, finger or key event (or the mouse leaving the window). Returns true
    // for those, also when it drops one on purpose, and false for any other event.
    bool handle(const SDL_Event& event);

    // The small id a finger has while it is down.
    std::optional<int> fingerId(SDL_TouchID touch, SDL_FingerID finger) const;

private:
    bool handleMouse(const SDL_Event& e);
    bool handleFinger(const SDL_Event& e);
    bool handleKey(const SDL_Event& e);
    int assignId(SDL_TouchID touch, SDL_FingerID finger);

    PointerInput& pointers_;
    double scaleX_ = 1, scaleY_ = 1;  // window points to drawable pixels
    double drawableW_ = 1, drawableH_ = 1;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

}  // namespace platform::input

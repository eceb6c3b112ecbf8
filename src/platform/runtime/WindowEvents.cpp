/*
 * Sorts SDL's events into input, foreground state, size and quitting. The input mapper sees each
 * event first, and what it does not take is handled here. Focus, minimising and the background
 * each have a flag, and updateActive() combines them into the stage's one active state.
 */
#include "platform/runtime/WindowEvents.h"

namespace platform::runtime {

WindowEvents::WindowEvents(SdlWindow& window, Session& session, input::SdlInput& input,
                           std::function<void()> onRenderReset)
    : window_(window), session_(session), input_(input), onRenderReset_(std::move(onRenderReset)) {
    // Gives the input mapper and the stage the window's real size before the first event arrives.
    fitStage();
}

void WindowEvents::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void WindowEvents::handle(const SDL_Event& e) {
    if (input_.handle(e)) return;
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT: window(e.window); break;
        case SDL_APP_WILLENTERBACKGROUND:
            background_ = true;
            updateActive();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            updateActive();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The hook runs before the redraw is requested, so the renderer is ready again when
            // the next frame draws.
            if (onRenderReset_) onRenderReset_();
            session_.loop().invalidate();
            break;
        default: break;
    }
}

void WindowEvents::window(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: fitStage(); break;
        case SDL_WINDOWEVENT_EXPOSED: session_.loop().invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            updateActive();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            updateActive();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            updateActive();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back straight to maximised, so this also ends the minimised
        // state.
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            updateActive();
            break;
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        default: break;
    }
}

void WindowEvents::updateActive() {
    // Regaining focus while background_ is still set leaves the stage inactive until the
    // foreground event clears it.
    session_.stage().setActive(focused_ && !minimized_ && !background_);
}

void WindowEvents::fitStage() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window_.windowSize(ww, wh);
    window_.drawableSize(dw, dh);
    // A window of 1280 by 720 may have 2560 by 1440 pixels, so the mapper needs both sizes to
    // place the mouse on the stage.
    input_.setWindowGeometry(ww, wh, dw, dh);
    // With no drawable area the stage keeps its last size.
    if (dw > 0 && dh > 0) session_.stage().setSize(dw, dh);
    session_.loop().invalidate();
}

}  // namespace platform::runtime

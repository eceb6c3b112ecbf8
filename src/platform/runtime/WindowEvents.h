#pragma once
// What the window's events mean to the stage: input goes to the input mapper; a size change
// gives the stage the window's drawable size ("resize"); focus, minimising and the mobile
// background events give it the foreground or take it away ("activate" / "deactivate": the
// app is in the foreground while its window has the focus, is not minimised and the system
// has not sent it to the background); closing the window ends the run.
#include <SDL.h>

#include <functional>

#include "platform/input/SdlInput.h"
#include "platform/runtime/SdlWindow.h"
#include "platform/runtime/Session.h"

namespace platform::runtime {

class WindowEvents {
public:
    // `onRenderReset` runs when the renderer lost its textures.
    WindowEvents(SdlWindow& window, Session& session, input::SdlInput& input,
                 std::function<void()> onRenderReset);

    bool quit() const { return quit_; }
    // Handles every event waiting in SDL's queue.
    void pump();
    void handle(const SDL_Event& e);

private:
    void window(const SDL_WindowEvent& w);
    void updateActive();
    void fitStage();

    SdlWindow& window_;
    Session& session_;
    input::SdlInput& input_;
    std::function<void()> onRenderReset_;
    bool quit_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    bool background_ = false;
};

}  // namespace platform::runtime

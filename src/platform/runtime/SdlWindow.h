#pragma once
// The program's window: SDL video, a resizable window (or the whole screen) and a renderer
// for it (accelerated where there is one, software otherwise). Closing it ends SDL video.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/Result.h"

namespace platform::runtime {

struct WindowOptions {
    std::string title = "Play Park";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

class SdlWindow {
public:
    // The window, or why none can be opened (no display).
    static Result<std::unique_ptr<SdlWindow>> open(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The size in screen coordinates (mouse events) and in pixels (the stage).
    void windowSize(int& w, int& h) const;
    void drawableSize(int& w, int& h) const;

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform::runtime

/*
 * Brings up SDL video, then the window, then its renderer, and takes them down in reverse. open()
 * stores each handle in the object as soon as it exists, so a return at a later step lets the
 * destructor release what was made so far.
 */
#include "platform/runtime/SdlWindow.h"

#include "platform/core/Log.h"
#include "platform/input/SdlInput.h"
#include "platform/render/RenderTarget.h"

namespace platform::runtime {

Result<std::unique_ptr<SdlWindow>> SdlWindow::open(const WindowOptions& options) {
    // Comes before the start of video because SDL reads some hints only while a subsystem starts.
    input::configureSdlHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("cannot start video: ") + SDL_GetError());
    }
    // Made only once SDL has started, so the destructor's SDL_QuitSubSystem matches a start that
    // succeeded.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!w->window_) {
        return fail(std::string("cannot open a window: ") + SDL_GetError());  // the destructor ends video
    }
    w->renderer_ = createWindowRenderer(w->window_, false);
    if (!w->renderer_) return fail(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        log::debug(std::string("renderer: ") + info.name);
    }
    return w;
}

SdlWindow::~SdlWindow() {
    // Either handle may be null after a failed open().
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::windowSize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }

void SdlWindow::drawableSize(int& w, int& h) const {
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
}

}  // namespace platform::runtime

#pragma once
// SDL renderers to draw on: a software one on a memory surface for headless runs (no
// window, no display, works with the dummy video driver), and a window's renderer.
#include <SDL.h>

namespace platform {

// A software renderer drawing into a width x height ARGB8888 surface it owns.
class SoftwareTarget {
public:
    SoftwareTarget(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // False when SDL could not make the surface or renderer (the error is in the log).
    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// A renderer for the window: accelerated (OpenGL or GLES where present, without depth or
// stencil buffers) with batching on, else SDL's software renderer. The caller owns it
// (SDL_DestroyRenderer before the window). nullptr, with the error in the log, when none
// can be made.
SDL_Renderer* createWindowRenderer(SDL_Window* window, bool vsync);

// Whether `renderer` is SDL's software renderer (false for nullptr).
bool isSoftwareRenderer(SDL_Renderer* renderer);

}  // namespace platform

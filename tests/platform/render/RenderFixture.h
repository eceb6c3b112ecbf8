#pragma once
// Draws small trees through the compositor headless (SDL's software renderer on a memory
// surface) and compares the frame with the tree painter's picture of the same tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace rendertest {

using namespace platform;

// Where the compositor draws: the software renderer (always) or an accelerated window
// renderer (only where a display is, e.g. under xvfb-run with SDL_VIDEODRIVER=x11), with
// premultiplied blending or made to store straight alpha as the software renderer does.
enum class Target { Software, Window, WindowStraight };

class Surface {
public:
    Surface(Target kind, int w, int h, RendererOptions options = {});
    ~Surface();
    // Why the target cannot be used here (empty when it can).
    const std::string& unavailable() const { return unavailable_; }
    Renderer& renderer() { return *renderer_; }
    SDL_Renderer* sdl() const { return sdl_; }

private:
    std::unique_ptr<SoftwareTarget> software_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string unavailable_;
};

struct Comparison {
    int badPixels = 0;
    int worstDelta = 0;
    std::string report;  // where the pictures were written, on failure
};

// Compares `actual` with `expected`: a pixel is bad when a channel lies more than
// `tolerance` outside the range of that channel in the expected 3x3 neighbourhood (edges
// placed a pixel apart agree; colours and places that are wrong do not). On more than
// `maxBad` bad pixels the three pictures and a diff go to the test's temp folder.
Comparison compare(const BitmapData& actual, const BitmapData& expected, int tolerance, int maxBad,
                   const std::string& name);

// The renderer's frame of the stage now (nullptr, with the failure added, when it fails).
BitmapDataPtr frameOf(Renderer& renderer, const Stage& stage);

// The tree painter's picture of the stage (its colour, then its tree).
BitmapDataPtr reference(const Stage& stage, int w, int h);

// Straight 0xRRGGBB of a pixel.
uint32_t rgb(const BitmapData& b, int x, int y);
int red(uint32_t rgb);
int green(uint32_t rgb);
int blue(uint32_t rgb);

// A filled rectangle (a Sprite at x, y with graphics from 0, 0).
SpritePtr box(uint32_t color, double x, double y, double w, double h, double alpha = 1);

// The current test's name, for files.
std::string testName();

}  // namespace rendertest

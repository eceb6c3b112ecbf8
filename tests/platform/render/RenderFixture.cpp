/*
 * Sets up something to draw on, takes a frame from the renderer and a Cairo picture of the same
 * stage, and measures how far the two differ. A test makes a Surface, skips if that names a reason
 * it is unavailable, then hands the results of frameOf and reference to compare. The comparison
 * only counts: whether the bad pixels fail the test is left to the caller.
 */
#include "RenderFixture.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/display/TreePainter.h"

namespace rendertest {

// Each early return sets unavailable_ and leaves renderer_ null, so unavailable() has to be
// checked before renderer(), which dereferences that pointer.
Surface::Surface(Target kind, int w, int h, RendererOptions options) {
    if (kind == Target::Software) {
        software_ = std::make_unique<SoftwareTarget>(w, h);
        if (!software_->ok()) {
            unavailable_ = "no software renderer";
            return;
        }
        sdl_ = software_->renderer();
    } else {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // An unset variable counts as no display too, so window targets run only where a driver is
        // named.
        if (!driver || std::string(driver) == "dummy" || std::string(driver) == "offscreen") {
            unavailable_ = "no display (run under xvfb-run with SDL_VIDEODRIVER=x11)";
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            unavailable_ = SDL_GetError();
            return;
        }
        window_ = SDL_CreateWindow("render test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (window_) sdl_ = createWindowRenderer(window_, false);
        SDL_RendererInfo info{};
        // A window can also get a software renderer, which would repeat the Software target under
        // another name, so the accelerated flag is required.
        if (!sdl_ || SDL_GetRendererInfo(sdl_, &info) != 0 ||
            !(info.flags & SDL_RENDERER_ACCELERATED)) {
            unavailable_ = "no accelerated renderer";
            return;
        }
    }
    if (kind == Target::WindowStraight) options.allowPremultiplied = false;
    renderer_ = std::make_unique<Renderer>(sdl_, options);
}

Surface::~Surface() {
    // The renderer was built on sdl_, so it goes before sdl_ does. A software sdl_ comes from
    // software_ and is left to that member; only the window's own renderer is destroyed here.
    renderer_.reset();
    if (window_) {
        if (sdl_) SDL_DestroyRenderer(sdl_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

uint32_t rgb(const BitmapData& b, int x, int y) { return b.getPixel32(x, y) & 0xFFFFFFu; }
int red(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int green(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int blue(uint32_t c) { return static_cast<int>(c & 0xFF); }

SpritePtr box(uint32_t color, double x, double y, double w, double h, double alpha) {
    auto s = make<Sprite>();
    // Drawn from the origin and moved afterwards, so a test can shift or turn the box later
    // without drawing it again.
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

std::string testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string n = info ? std::string(info->test_suite_name()) + "." + info->name() : "render";
    // The slashes in the names of parameterised tests would otherwise act as folder separators.
    // The cast is needed because isalnum is undefined for negative char values.
    std::replace_if(
        n.begin(), n.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '.'; }, '_');
    return n;
}

BitmapDataPtr frameOf(Renderer& renderer, const Stage& stage) {
    auto frame = renderer.capture(stage);
    if (!frame) {
        ADD_FAILURE() << "no frame: " << frame.error();
        return nullptr;
    }
    return *frame;
}

BitmapDataPtr reference(const Stage& stage, int w, int h) {
    auto bd = std::make_shared<BitmapData>(w, h, false, 0xFF000000u | stage.color());
    // Cairo paints straight into the bitmap's memory and does not own it, so bd has to outlive the
    // surface.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bd->pixels()), CAIRO_FORMAT_ARGB32, w, h, bd->stride());
    cairo_t* cr = cairo_create(s);
    paintTree(cr, stage, Matrix{});
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    // Holes erased down to nothing show black on screen too.
    uint32_t* px = bd->pixels();
    // Cairo's pixels are premultiplied, so raising alpha alone gives the colour over black:
    // 0x80800000 becomes 0xFF800000. The single run of w * h counts on rows without padding.
    for (size_t i = 0, n = static_cast<size_t>(w) * static_cast<size_t>(h); i < n; ++i) {
        px[i] |= 0xFF000000u;
    }
    return bd;
}

Comparison compare(const BitmapData& actual, const BitmapData& expected, int tolerance, int maxBad,
                   const std::string& name) {
    Comparison c;
    // Only the area both pictures share is compared; a difference in size is not counted as bad
    // pixels.
    const int w = std::min(actual.width(), expected.width());
    const int h = std::min(actual.height(), expected.height());
    BitmapData diff(w, h, false, 0xFF000000u);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t a = rgb(actual, x, y);
            int worst = 0;
            for (int shift : {16, 8, 0}) {
                int lo = 255, hi = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // At the borders the nearest edge pixel is used again, so the
                        // neighbourhood never reaches outside the picture.
                        const int nx = std::clamp(x + dx, 0, w - 1),
                                  ny = std::clamp(y + dy, 0, h - 1);
                        const int v = static_cast<int>((rgb(expected, nx, ny) >> shift) & 0xFF);
                        lo = std::min(lo, v);
                        hi = std::max(hi, v);
                    }
                }
                const int v = static_cast<int>((a >> shift) & 0xFF);
                // The distance outside lo..hi, in either direction. With a range of 100 to 140,
                // 150 and 90 both give 10, while 120 gives negative numbers that leave worst
                // alone.
                worst = std::max({worst, lo - v, v - hi});
            }
            c.worstDelta = std::max(c.worstDelta, worst);
            if (worst > tolerance) {
                ++c.badPixels;
                diff.setPixel32(x, y, 0xFFFF0000u);
            } else {
                // Dividing the sum by 6 instead of 3 halves the brightness (white becomes 127), so
                // the red marks stand out.
                const uint32_t g = (red(a) + green(a) + blue(a)) / 6;
                diff.setPixel32(x, y, 0xFF000000u | (g << 16) | (g << 8) | g);
            }
        }
    }
    if (c.badPixels > maxBad) {
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / name;
        std::error_code ec;
        // With an error code this does not throw; if the folder is missing afterwards, the saves
        // below report it.
        std::filesystem::create_directories(dir, ec);
        // The cast gives the three pairs one type, without which the braced list cannot be
        // deduced.
        for (const auto& [picture, file] : {std::pair{&actual, "actual.png"},
                                            std::pair{&expected, "expected.png"},
                                            std::pair{static_cast<const BitmapData*>(&diff), "diff.png"}}) {
            if (const Status saved = picture->savePng((dir / file).string()); !saved) {
                ADD_FAILURE() << saved.error();
            }
        }
        c.report = "pictures in " + dir.string();
    }
    return c;
}

}  // namespace rendertest

// Streamed bitmaps (a video's pictures) go to a texture of their own and are drawn as one
// quad; the frame must be the one the cached tiles give for the same bitmap. Each case is
// drawn twice, streamed and not, on the software renderer and (under xvfb-run with
// SDL_VIDEODRIVER=x11) on OpenGL, with premultiplied and with straight alpha.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "RenderFixture.h"
#include "platform/display/Bitmap.h"

namespace rendertest {
namespace {

constexpr int kW = 160, kH = 120;

// A picture with something different in every pixel: gradients and (unless `smooth`) a
// checker; straight alpha falling off to the right when `transparent`.
BitmapDataPtr pattern(int w, int h, bool transparent, int seed = 0, bool smooth = false) {
    auto bd = std::make_shared<BitmapData>(w, h, transparent, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t r = static_cast<uint32_t>((x * 255) / std::max(1, w - 1));
            const uint32_t g = static_cast<uint32_t>((y * 255) / std::max(1, h - 1));
            const uint32_t b = smooth ? static_cast<uint32_t>(40 + 100 * seed + (x + y) % 60)
                                      : (((x / 4) + (y / 4) + seed) % 2) ? 230u : 40u;
            const uint32_t a = transparent ? static_cast<uint32_t>(255 - (x * 200) / std::max(1, w - 1)) : 255u;
            bd->setPixel32(x, y, (a << 24) | (r << 16) | (g << 8) | b);
        }
    }
    return bd;
}

struct Place {
    const char* name;
    double x, y, scaleX, scaleY, alpha;
    bool transparent;
    // Within this of the tiles' frame (0: the same pixels); a scaled picture's edges may
    // land a pixel apart on the software renderer, which puts copies on whole pixels, so
    // there only the inside is held to it.
    int tolerance;
    bool scaled;
    bool smooth = false;  // no fine detail (see below)
};

// A picture shown 1:1 goes on whole pixels, as the tiles of an opaque bitmap do. The picture
// made smaller has no fine detail: there cairo averages the pixels and a texture samples
// them, so a checker comes out apart (a video's pictures come at the size they are shown).
const Place kPlaces[] = {
    {"one to one", 20, 10, 1, 1, 1, false, 0, false},
    {"at a fraction of a pixel", 20.4, 10.6, 1, 1, 1, false, 0, false},
    {"faded", 20, 10, 1, 1, 0.5, false, 1, false},
    {"with transparent pixels", 20, 10, 1, 1, 1, true, 1, false},
    {"enlarged", 7.5, 3.25, 1.5, 1.75, 1, false, 24, true},
    {"made smaller", 30, 20, 0.75, 0.6, 1, false, 24, true, true},
};

BitmapDataPtr crop(const BitmapData& from, const Rect& r) {
    auto out = std::make_shared<BitmapData>(static_cast<int>(r.width), static_cast<int>(r.height), false, 0xFF000000u);
    for (int y = 0; y < out->height(); ++y)
        for (int x = 0; x < out->width(); ++x)
            out->setPixel32(x, y, from.getPixel32(x + static_cast<int>(r.x), y + static_cast<int>(r.y)));
    return out;
}

// Compares the frames; for a scaled picture only inside its edges.
Comparison sameFrame(const BitmapData& a, const BitmapData& b, const Place& p, int w, int h, const std::string& name) {
    if (!p.scaled) return compare(a, b, p.tolerance, 0, name);
    const Rect inside{std::ceil(p.x) + 2, std::ceil(p.y) + 2, std::floor(w * p.scaleX) - 5, std::floor(h * p.scaleY) - 5};
    return compare(*crop(a, inside), *crop(b, inside), p.tolerance, 0, name);
}

struct World {
    StagePtr stage = [] {
        auto s = make<Stage>();
        s->setSize(kW, kH);
        return s;
    }();
    std::shared_ptr<Bitmap> picture;
    explicit World(const Place& p, bool streamed) {
        stage->setColor(0x3366AA);
        stage->addChild(box(0xF0E040, 0, 0, kW, 30));  // something under the picture
        picture = make<Bitmap>(pattern(64, 48, p.transparent, 0, p.smooth), true);
        picture->setStreamed(streamed);
        // The tiles of an opaque bitmap shown 1:1 go on whole pixels; transparent ones do not.
        const bool snaps = !streamed && p.scaleX == 1 && p.scaleY == 1;
        picture->setPosition(snaps ? std::round(p.x) : p.x, snaps ? std::round(p.y) : p.y);
        picture->setScaleX(p.scaleX);
        picture->setScaleY(p.scaleY);
        picture->setAlpha(p.alpha);
        stage->addChild(picture);
    }
};

class DirectPictures : public ::testing::TestWithParam<std::tuple<Target, int>> {};

TEST_P(DirectPictures, DrawTheFrameTheCachedTilesDraw) {
    const auto [target, index] = GetParam();
    const Place& p = kPlaces[index];
    Surface direct(target, kW, kH), tiled(target, kW, kH);
    if (!direct.unavailable().empty()) GTEST_SKIP() << direct.unavailable();
    World streamedWorld(p, true), plainWorld(p, false);
    for (int frame = 0; frame < 2; ++frame) {
        // The second frame brings a new picture: drawn again from the new pixels.
        if (frame == 1) {
            streamedWorld.picture->setBitmapData(pattern(64, 48, p.transparent, 1, p.smooth));
            plainWorld.picture->setBitmapData(pattern(64, 48, p.transparent, 1, p.smooth));
        }
        auto a = frameOf(direct.renderer(), *streamedWorld.stage);
        const FrameStats drawn = direct.renderer().stats().last;
        auto b = frameOf(tiled.renderer(), *plainWorld.stage);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(drawn.direct, 1) << p.name;
        EXPECT_EQ(tiled.renderer().stats().last.direct, 0);
        EXPECT_EQ(drawn.rasterised, frame == 0 ? 1 : 0) << "only the box under it is drawn by cairo";
        const Comparison c = sameFrame(*a, *b, p, 64, 48, testName() + "_" + std::to_string(frame));
        EXPECT_EQ(c.badPixels, 0) << p.name << ", frame " << frame << ": worst " << c.worstDelta << "; " << c.report;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, DirectPictures,
                         ::testing::Combine(::testing::Values(Target::Software, Target::Window, Target::WindowStraight),
                                            ::testing::Range(0, static_cast<int>(std::size(kPlaces)))));

TEST(DirectPicture, ATurnedOrMirroredPictureGoesThroughTheTiles) {
    Surface surface(Target::Software, kW, kH);
    World w(kPlaces[0], true);
    auto a = frameOf(surface.renderer(), *w.stage);
    EXPECT_EQ(surface.renderer().stats().last.direct, 1);
    w.picture->setRotation(10);
    a = frameOf(surface.renderer(), *w.stage);
    EXPECT_EQ(surface.renderer().stats().last.direct, 0);
    EXPECT_EQ(surface.renderer().stats().last.rasterised, 1);
    w.picture->setRotation(0);
    w.picture->setScaleX(-1);
    a = frameOf(surface.renderer(), *w.stage);
    EXPECT_EQ(surface.renderer().stats().last.direct, 0);
    ASSERT_TRUE(a);
    const Comparison c = compare(*a, *reference(*w.stage, kW, kH), 2, 0, testName());
    EXPECT_EQ(c.badPixels, 0) << c.report;
}

TEST(DirectPicture, AnOpaquePictureCoversTheClearAndIsCopied) {
    RendererOptions o;
    o.present = false;
    o.nearestOneToOne = true;
    Surface surface(Target::Software, kW, kH, o);
    auto stage = make<Stage>();
    stage->setSize(kW, kH);
    auto picture = make<Bitmap>(pattern(kW, kH, false), true);
    picture->setStreamed(true);
    stage->addChild(picture);
    ASSERT_TRUE(surface.renderer().render(*stage));
    picture->setBitmapData(pattern(kW, kH, false, 1));
    ASSERT_TRUE(surface.renderer().render(*stage));
    const FrameStats& last = surface.renderer().stats().last;
    EXPECT_EQ(last.opaqueQuads, 1);
    EXPECT_EQ(last.nearestQuads, 1);
    EXPECT_EQ(last.clearsSkipped, 1) << "the new picture covers the window: nothing is cleared first";
    EXPECT_EQ(last.uploads, 1);
}

TEST(DirectPicture, ASmallerPictureKeepsTheTextureAndADeadOneGivesItBack) {
    const Place enlarged = kPlaces[4];
    Surface direct(Target::Software, kW, kH), tiled(Target::Software, kW, kH);
    World streamedWorld(enlarged, true), plainWorld(enlarged, false);
    ASSERT_TRUE(frameOf(direct.renderer(), *streamedWorld.stage));
    EXPECT_EQ(direct.renderer().streamedTextures(), 1);
    // A smaller picture, shown enlarged: its edges must not pick up the larger one beside them.
    for (auto* world : {&streamedWorld, &plainWorld}) world->picture->setBitmapData(pattern(40, 30, false, 1));
    auto a = frameOf(direct.renderer(), *streamedWorld.stage);
    auto b = frameOf(tiled.renderer(), *plainWorld.stage);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(direct.renderer().streamedTextures(), 1) << "the texture there is takes it";
    const Comparison c = sameFrame(*a, *b, enlarged, 40, 30, testName());
    EXPECT_EQ(c.badPixels, 0) << "worst " << c.worstDelta << "; " << c.report;

    streamedWorld.picture->removeFromParent();
    streamedWorld.picture.reset();
    ASSERT_TRUE(frameOf(direct.renderer(), *streamedWorld.stage));
    EXPECT_EQ(direct.renderer().streamedTextures(), 0);
}

}  // namespace
}  // namespace rendertest

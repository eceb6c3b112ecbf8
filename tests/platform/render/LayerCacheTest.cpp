// A container marked as a cached layer draws the same frames as the plain tree (one scene built
// twice, one with the mark, driven through the same steps; the marked one drawn by a renderer
// that redraws only what changed, the other redrawn whole), and its tiles are made once: a
// scroll only moves them, a change inside draws again only the tiles it meets.
//
// Layers need premultiplied blending, so these run on a window renderer (under xvfb-run with
// SDL_VIDEODRIVER=x11) and are skipped elsewhere; on the software renderer a layer is drawn as
// a plain container.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/render/LayerCache.h"

namespace rendertest {
namespace {

using platform::render::LayerCache;

constexpr int kW = 640, kH = 400;
constexpr int kSide = LayerCache::kSide;

// A floor in small, wider than the window: opaque bitmap tiles under a scroll rectangle, shapes
// on them (one across the tile boundary at 512), a figure that moves, a looping clip and a fading
// sign inside it, and a button on the stage above it.
struct Scene {
    StagePtr stage = make<Stage>();
    std::shared_ptr<Sprite> floor = make<Sprite>();
    SpritePtr figure, loop, sign, extra, button, across;
    int loopFrame = 0;

    explicit Scene(bool cached) {
        stage->setColor(0x8FD3F4);
        floor->setScrollRect(Rect{0, 0, 3600, 380});
        floor->setPosition(0, 10);
        floor->setCachedLayer(cached);
        stage->addChild(floor);
        for (int i = 0; i < 8; ++i) {
            auto data = std::make_shared<BitmapData>(460, 380, true, 0);
            data->fillRect(Rect{0, 0, 460, 380}, 0xFF000000u | (0x30A050u + 0x0C0C00u * static_cast<uint32_t>(i)));
            data->fillRect(Rect{30, 40, 50, 50}, 0xFFFFE066u);
            auto tile = make<Bitmap>(data);
            tile->setX(450.0 * i);  // overlapping by 10
            floor->addChild(tile);
        }
        across = box(0x6C5CE7, 480, 200, 70, 60, 0.7);  // across the tiles' boundary
        floor->addChild(across);
        auto tree = make<Sprite>();
        tree->graphics().beginFill(0x1E8449);
        tree->graphics().drawCircle(0, 0, 40);
        tree->graphics().endFill();
        tree->setPosition(900.5, 120.25);
        floor->addChild(tree);
        figure = box(0xE84A5F, 60, 160, 40, 70);
        floor->addChild(figure);
        loop = make<Sprite>();
        loop->setPosition(300, 90);
        floor->addChild(loop);
        drawLoop();
        sign = box(0x2E86DE, 700, 260, 90, 40);
        floor->addChild(sign);
        extra = box(0xF39C12, 1100, 60, 60, 60);
        button = box(0xFECA57, 560, 20, 50, 40);
        stage->addChild(button);
    }
    void drawLoop() {
        auto& g = loop->graphics();
        g.clear();
        g.beginFill(0x9B59B6);
        g.drawCircle(0, 0, 10 + 5 * (loopFrame % 3));
        g.endFill();
        ++loopFrame;
    }
};

struct Step {
    const char* name;
    std::function<void(Scene&)> apply;
};

std::vector<Step> steps() {
    return {
        {"nothing", [](Scene&) {}},
        {"scroll", [](Scene& s) { s.floor->setX(-100); }},
        {"scroll again", [](Scene& s) { s.floor->setX(-300); }},
        {"scroll by a fraction", [](Scene& s) { s.floor->setX(-337.4); }},
        {"move inside", [](Scene& s) { s.figure->setPosition(420, 150); }},
        {"loop", [](Scene& s) { s.drawLoop(); }},
        {"loop and fade", [](Scene& s) {
             s.drawLoop();
             s.sign->setAlpha(0.5);
         }},
        {"add", [](Scene& s) { s.floor->addChildAt(s.extra, 2); }},
        {"remove", [](Scene& s) { s.sign->removeFromParent(); }},
        {"reorder", [](Scene& s) { s.floor->setChildIndex(s.figure.get(), 0); }},
        {"back on top", [](Scene& s) { s.floor->addChild(s.figure); }},
        {"button", [](Scene& s) { s.button->setX(520); }},
        {"fade the floor", [](Scene& s) { s.floor->setAlpha(0.6); }},
        {"back and loop", [](Scene& s) {
             s.floor->setAlpha(1);
             s.drawLoop();
         }},
        {"scroll far", [](Scene& s) { s.floor->setX(-1150.5); }},
        {"scroll back", [](Scene& s) { s.floor->setX(-20); }},
        {"scale", [](Scene& s) { s.floor->setScale(0.8); }},
        {"scaled, moved", [](Scene& s) { s.floor->setX(-60); }},
        {"scaled, loop", [](Scene& s) { s.drawLoop(); }},
    };
}

// The layered scene drawn partially against the plain one drawn whole, step by step; returns
// the tile copies drawn over the run (-1: no such renderer here). Both renderers draw on one
// SDL renderer (one GL context): the layered one keeps its frame in a texture of its own, the
// plain one draws each frame whole into the window.
int runSequence(Target kind) {
    RendererOptions layeredOptions;
    layeredOptions.probeKeptBuffer = false;
    RendererOptions wholeOptions;
    wholeOptions.partialRedraw = false;
    wholeOptions.present = false;
    wholeOptions.allowPremultiplied = kind != Target::WindowStraight;
    int w = kW, h = kH;
    auto surface = std::make_unique<Surface>(kind, w, h, layeredOptions);
    if (!surface->unavailable().empty()) return -1;
    auto whole = std::make_unique<Renderer>(surface->sdl(), wholeOptions);
    Scene layered(true), plain(false);
    int copies = 0;
    auto check = [&](const std::string& name) {
        auto a = surface->renderer().capture(*layered.stage);
        auto b = whole->capture(*plain.stage);
        ASSERT_TRUE(a) << a.error();
        ASSERT_TRUE(b) << b.error();
        copies += surface->renderer().stats().last.layerTileCopies;
        // Equal within rounding: the layer is put on whole pixels, so edges may lie a pixel over.
        const Comparison c = compare(**a, **b, 2, 0, testName() + "_" + name);
        EXPECT_EQ(c.badPixels, 0) << "after '" << name << "': worst " << c.worstDelta << "; " << c.report;
    };
    check("first frame");
    for (const Step& step : steps()) {
        step.apply(layered);
        step.apply(plain);
        check(step.name);
        // A frame more: the tiles made ahead, and the frame after a change, match too.
        check(std::string(step.name) + " then nothing");
    }
    // A resize: both draw the new size whole, and go on matching.
    w = 500;
    h = 380;
    whole.reset();
    surface = std::make_unique<Surface>(kind, w, h, layeredOptions);
    whole = std::make_unique<Renderer>(surface->sdl(), wholeOptions);
    layered.stage->setSize(w, h);
    plain.stage->setSize(w, h);
    layered.floor->setScale(1);
    plain.floor->setScale(1);
    check("resize");
    for (const Step& step : steps()) {
        step.apply(layered);
        step.apply(plain);
        check(std::string(step.name) + " after the resize");
    }
    return copies;
}

TEST(CachedLayer, DrawsWhatThePlainTreeDrawsOnAWindowRenderer) {
    const int copies = runSequence(Target::Window);
    if (copies < 0) GTEST_SKIP() << "no window renderer (run under xvfb-run with SDL_VIDEODRIVER=x11)";
    EXPECT_GT(copies, 0) << "the floor should have been drawn from its tiles";
}

// Straight alpha (as on the software renderer): no tiles, the floor is drawn as before.
TEST(CachedLayer, IsAPlainContainerWithoutPremultipliedBlending) {
    const int copies = runSequence(Target::WindowStraight);
    if (copies < 0) GTEST_SKIP() << "no window renderer (run under xvfb-run with SDL_VIDEODRIVER=x11)";
    EXPECT_EQ(copies, 0);
}

TEST(CachedLayer, IsAPlainContainerOnTheSoftwareRenderer) {
    RendererOptions o;
    o.present = false;
    Surface surface(Target::Software, kW, kH, o);
    Scene s(true);
    auto frame = frameOf(surface.renderer(), *s.stage);
    ASSERT_TRUE(frame);
    EXPECT_EQ(surface.renderer().stats().last.layerTileCopies, 0);
    EXPECT_EQ(surface.renderer().stats().last.layerTilesMade, 0);
    const Comparison c = compare(*frame, *reference(*s.stage, kW, kH), 40, kW * kH / 300, testName());
    EXPECT_LE(c.badPixels, kW * kH / 300) << "worst " << c.worstDelta << "; " << c.report;
}

class LayerTiles : public ::testing::Test {
protected:
    void SetUp() override {
        RendererOptions o;
        o.present = false;  // the frame stays in the window's buffer
        surface_ = std::make_unique<Surface>(Target::Window, kW, kH, o);
        if (!surface_->unavailable().empty()) GTEST_SKIP() << surface_->unavailable();
    }
    const FrameStats& draw() {
        EXPECT_TRUE(surface_->renderer().render(*scene_.stage));
        return surface_->renderer().stats().last;
    }
    // Frames at rest until no tile is made ahead any more.
    void settle() {
        for (int i = 0; i < 12; ++i) surface_->renderer().render(*scene_.stage);
    }
    std::unique_ptr<Surface> surface_;
    Scene scene_{true};
};

TEST_F(LayerTiles, AScrollOverTilesMadeOnlyMovesThem) {
    const FrameStats& first = draw();
    // The window shows the floor's first two tile columns.
    EXPECT_EQ(first.layerTilesMade, 2);
    EXPECT_GT(first.layerTileCopies, 0);
    EXPECT_EQ(first.layerDirectParts, 0);
    // Held still at the far end of the run: the tiles ahead of it are made.
    scene_.floor->setX(-200);
    settle();
    scene_.floor->setX(0);
    draw();
    EXPECT_GE(surface_->renderer().stats().last.layerTilesHeld, 3);
    // There and back within what is held: every frame is drawn whole, from the same tiles.
    for (double x : {-40.0, -130.0, -200.0, -130.0, -40.0, 0.0}) {
        scene_.floor->setX(x);
        const FrameStats& f = draw();
        EXPECT_TRUE(f.whole) << x;
        EXPECT_EQ(f.layerTilesMade, 0) << x;
        EXPECT_EQ(f.layerTilesRedrawn, 0) << x;
        EXPECT_GT(f.layerTileCopies, 0) << x;
        EXPECT_EQ(f.layerDirectParts, 0) << x;
    }
    // The floor's tiles are copied, opaque ones without blending.
    EXPECT_GE(surface_->renderer().stats().last.opaqueQuads, 2);
}

TEST_F(LayerTiles, AChangeInsideDrawsAgainOnlyTheTilesItMeets) {
    draw();
    settle();
    // Inside the first tile: that tile, and only the changed box of the window.
    scene_.drawLoop();
    const FrameStats& loop = draw();
    EXPECT_EQ(loop.layerTilesRedrawn, 1);
    EXPECT_EQ(loop.layerTilesMade, 0);
    EXPECT_FALSE(loop.whole);
    EXPECT_LT(loop.redrawnShare, 0.05);
    // Across the boundary at 512: both tiles there.
    scene_.across->setAlpha(0.4);
    const FrameStats& across = draw();
    EXPECT_EQ(across.layerTilesRedrawn, 2);
    EXPECT_FALSE(across.whole);
    // Above the layer, on the stage: no tile.
    scene_.button->setX(580);
    const FrameStats& above = draw();
    EXPECT_EQ(above.layerTilesRedrawn, 0);
    EXPECT_EQ(above.layerTilesMade, 0);
    // Nothing changed: nothing drawn.
    EXPECT_FALSE(surface_->renderer().render(*scene_.stage));
}

TEST_F(LayerTiles, TilesFarOutsideTheWindowAreGivenBack) {
    int made = draw().layerTilesMade;
    for (double x = -100; x > -2950; x -= 100) {
        scene_.floor->setX(x);
        made += draw().layerTilesMade;
    }
    // The window and the margins ahead and behind at most: the first tiles went back.
    const int cols = (kW + 2 * (256 + kSide / 2)) / kSide + 2;
    EXPECT_GT(made, cols);
    EXPECT_LE(surface_->renderer().stats().last.layerTilesHeld, cols);
    // Taken off the stage, the floor holds none.
    scene_.floor->removeFromParent();
    draw();
    EXPECT_EQ(surface_->renderer().stats().last.layerTilesHeld, 0);
}

}  // namespace
}  // namespace rendertest

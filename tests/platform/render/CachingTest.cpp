// What the compositor draws again, and what it keeps: unchanged frames, leaf pictures per
// content version and scale step, flattened groups, pictures of dead nodes, big leaves.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/render/FlatImage.h"
#include "platform/render/LeafImage.h"
#include "platform/render/PaintPool.h"
#include "platform/render/TextureAtlas.h"

namespace rendertest {
namespace {

constexpr int kW = 200, kH = 160;

class Caching : public ::testing::Test {
protected:
    Surface surface{Target::Software, kW, kH};
    StagePtr stage = make<Stage>();
    Renderer& r() { return surface.renderer(); }
    const FrameStats& last() { return r().stats().last; }
    void expectMatchesReference() {
        auto frame = frameOf(r(), *stage);
        ASSERT_TRUE(frame);
        const Comparison c =
            compare(*frame, *reference(*stage, kW, kH), 40, kW * kH / 300, testName());
        EXPECT_LE(c.badPixels, kW * kH / 300) << "worst " << c.worstDelta << "; " << c.report;
    }
};

TEST_F(Caching, AnUnchangedFrameIsNotDrawnAgain) {
    auto a = box(0xE84A5F, 10, 10, 50, 50);
    stage->addChild(a);
    EXPECT_TRUE(r().render(*stage));
    EXPECT_FALSE(r().render(*stage));
    EXPECT_FALSE(r().render(*stage));
    EXPECT_EQ(r().stats().framesDrawn, 1u);
    EXPECT_EQ(r().stats().framesSkipped, 2u);

    a->setX(12);
    EXPECT_TRUE(r().render(*stage));
    stage->setColor(0x123456);
    EXPECT_TRUE(r().render(*stage));
    EXPECT_TRUE(r().stats().last.whole);
    a->setX(12);  // the same value: nothing changed
    EXPECT_FALSE(r().render(*stage));
    r().invalidate();
    EXPECT_TRUE(r().render(*stage));
    EXPECT_TRUE(r().stats().last.whole);
    EXPECT_EQ(r().stats().framesDrawn, 4u);
}

TEST_F(Caching, AContentChangeRasterisesOnlyThatLeaf) {
    SpritePtr leaves[3];
    for (int i = 0; i < 3; ++i) {
        leaves[i] = box(0x1DD1A1, 10 + 60 * i, 20, 40, 40);
        stage->addChild(leaves[i]);
    }
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 3);

    leaves[1]->graphics().lineStyle(4, 0x2D3436);
    leaves[1]->graphics().drawCircle(20, 20, 10);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 1);
    expectMatchesReference();

    // Moving, turning, fading and mirroring only move the quads.
    leaves[0]->setPosition(30, 90);
    leaves[1]->setRotation(40);
    leaves[2]->setAlpha(0.4);
    leaves[2]->setScaleX(-1);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 0);
    expectMatchesReference();
}

TEST_F(Caching, ScaleStepsDecideWhenAPictureIsDrawnAgain) {
    auto leaf = box(0xFECA57, 20, 20, 40, 40);
    stage->addChild(leaf);
    ASSERT_TRUE(r().render(*stage));
    ASSERT_EQ(last().rasterised, 1);
    struct Case {
        double scale;
        int rasterised;
    };
    // Steps are 2^(1/4) apart; a picture serves up to an eighth of an octave either way.
    const Case cases[] = {{1.05, 0}, {0.95, 0}, {1.2, 1}, {1.25, 0}, {2.0, 1}, {0.5, 1}, {1.0, 1}};
    for (const Case& c : cases) {
        leaf->setScale(c.scale);
        ASSERT_TRUE(r().render(*stage));
        EXPECT_EQ(last().rasterised, c.rasterised) << "scale " << c.scale;
    }
    // A parent's scale counts the same as the leaf's own.
    auto parent = make<Sprite>();
    stage->addChild(parent);
    parent->addChild(leaf);
    parent->setScale(3);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 1);
    expectMatchesReference();
}

TEST_F(Caching, APictureStretchedWhileItsScaleMovedIsMadeAgainAtItsScaleOnceItHolds) {
    auto leaf = box(0xFECA57, 20, 20, 40, 40);
    leaf->setScale(1.2);
    stage->addChild(leaf);
    ASSERT_TRUE(r().render(*stage));
    // Growing within the step: stretched, not made again while the scale moves.
    for (double scale : {1.21, 1.23, 1.25}) {
        leaf->setScale(scale);
        ASSERT_TRUE(r().render(*stage));
        EXPECT_EQ(last().rasterised, 0) << "scale " << scale;
        EXPECT_EQ(last().opaqueQuads, 0) << "stretched, it is blended";
    }
    // Held for a few frames: made at 1.25 and drawn again, 1:1 (its edges on whole pixels),
    // so its opaque pixels are copied.
    const auto hold = [&] {
        for (uint64_t i = 1; i < render::LeafImage::kSettleFrames; ++i) EXPECT_FALSE(r().render(*stage));
    };
    hold();
    ASSERT_TRUE(r().render(*stage)) << "the new picture is drawn";
    EXPECT_EQ(last().rasterised, 1);
    EXPECT_EQ(last().opaqueQuads, 1);
    expectMatchesReference();
    EXPECT_FALSE(r().render(*stage)) << "then nothing changes";

    // Pictures made again are spread over frames: about a quarter of a megapixel a frame.
    auto big = [&](double x) {
        auto b = box(0x2E86DE, 0, 0, 1200, 1200);
        b->setPosition(x, 0);
        stage->addChild(b);
        return b;
    };
    auto a = big(-1100), b = big(150);
    ASSERT_TRUE(r().render(*stage));
    a->setScale(1.05);
    b->setScale(1.05);
    ASSERT_TRUE(r().render(*stage));
    ASSERT_EQ(last().rasterised, 0);
    hold();
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 1) << "the first of the two";
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 1) << "the second";
    EXPECT_FALSE(r().render(*stage));
    expectMatchesReference();
}

TEST_F(Caching, LeavesOutsideTheViewAreNotDrawn) {
    auto away = box(0x2E86DE, 500, 20, 40, 40);
    stage->addChild(away);
    stage->addChild(box(0xE84A5F, 10, 10, 20, 20));
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 1);
    EXPECT_EQ(last().culled, 1);
    away->setX(150);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 1);
    EXPECT_EQ(last().culled, 0);
    expectMatchesReference();
}

TEST_F(Caching, NewShapesArePaintedSideBySideBeforeDrawingAndNotMadeAgain) {
    SpritePtr shapes[6];
    for (int i = 0; i < 6; ++i) {
        shapes[i] = box(0x1DD1A1 + 0x203040 * i, 8 + 31 * i, 12 + 9 * i, 26, 30);
        shapes[i]->graphics().lineStyle(3, 0x2D3436);
        shapes[i]->graphics().drawCircle(13, 15, 8);
        stage->addChild(shapes[i]);
    }
    // Text is made where it is drawn, on the frame's thread; pixels are painted ahead too.
    auto label = make<TextField>();
    label->setText("Hi");
    label->setPosition(20, 110);
    stage->addChild(label);
    auto pixels = std::make_shared<BitmapData>(20, 20, true, 0xFF3366CCu);
    auto picture = make<Bitmap>(pixels);
    picture->setPosition(150, 120);
    stage->addChild(picture);

    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().paintedAhead, 7);
    EXPECT_EQ(last().rasterised, 8);
    expectMatchesReference();

    // Redrawn in part: only the changed shapes are made.
    shapes[1]->graphics().drawCircle(13, 15, 4);
    shapes[4]->graphics().drawCircle(13, 15, 4);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_FALSE(last().whole);
    EXPECT_EQ(last().paintedAhead, 2);
    EXPECT_EQ(last().rasterised, 2);
    expectMatchesReference();
    shapes[2]->graphics().drawCircle(13, 15, 2);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().paintedAhead, 1);
    EXPECT_EQ(last().rasterised, 1);
    expectMatchesReference();
}

TEST_F(Caching, ALoneBigShapeIsPaintedInBandsThatMeetWithoutASeam) {
    // Curves, strokes and a gradient crossing every band edge, at a fraction of a pixel.
    auto shape = make<Sprite>();
    auto& g = shape->graphics();
    Fill fill;
    fill.kind = Fill::Kind::Linear;
    fill.stops = {{0, 0xFF9F43, 1}, {1, 0x5F27CD, 0.7}};
    fill.x1 = 180;
    fill.y1 = 150;
    g.beginGradientFill(fill);
    g.drawEllipse(0, 0, 180, 150);
    g.endFill();
    g.lineStyle(5, 0x2D3436);
    for (int i = 0; i < 6; ++i) {
        g.moveTo(10, 5 + 25 * i);
        g.curveTo(90, 25 * i - 20, 170, 18 + 25 * i);
    }
    shape->setPosition(9.4, 4.6);
    stage->addChild(shape);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 1);
    if (platform::render::PaintPool::shared().threads() > 0) {
        EXPECT_GT(last().paintedBands, 1);
    }
    auto frame = frameOf(r(), *stage);
    ASSERT_TRUE(frame);
    const Comparison c = compare(*frame, *reference(*stage, kW, kH), 8, 0, testName());
    EXPECT_EQ(c.badPixels, 0) << "worst " << c.worstDelta << "; " << c.report;
}

TEST_F(Caching, AFlattenedGroupIsKeptWhileNothingInItChanges) {
    auto night = make<Sprite>();
    night->setBlendMode(BlendMode::Layer);
    night->addChild(box(0x000000, 0, 0, 100, 80));
    auto hole = make<Sprite>();
    hole->graphics().beginFill(0xFFFFFF);
    hole->graphics().drawCircle(50, 40, 20);
    hole->setBlendMode(BlendMode::Erase);
    night->addChild(hole);
    night->setPosition(40, 40);
    auto other = box(0xE84A5F, 0, 0, 20, 20);
    stage->addChild(other);
    stage->addChild(night);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 1);

    other->setX(5);  // outside the group
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 0);

    night->setAlpha(0.5);  // applied when the picture is drawn
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 0);

    night->setPosition(60, 50);  // a whole picture may move
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 0);
    expectMatchesReference();

    hole->setX(10);  // inside the group
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 1);
    expectMatchesReference();

    night->setRotation(10);  // the picture is made for one linear transform
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 1);

    night->setPosition(150, 50);  // cut by the view's edge, but painted whole: moved only
    ASSERT_TRUE(r().render(*stage));
    night->setPosition(140, 50);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 0);
    expectMatchesReference();
}

// A night veil wider than the window with a hole, scrolled sideways as a scene's overlay is:
// it is cut into tiles on a grid fixed to the group, each painted once it comes near the view.
TEST_F(Caching, AGroupWiderThanTheViewIsPaintedInTilesAndOnlyMoved) {
    struct Row {
        const char* name;
        double width;  // of the group, in view widths
    };
    const Row rows[] = {
        {"three views wide", 3},
        {"past the whole-picture budget", 2 * render::FlatImage::kWholeViews},
        {"as wide as a long scene", 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stage->removeChildren();
        auto night = make<Sprite>();
        night->setBlendMode(BlendMode::Layer);
        night->addChild(box(0x000000, 0, 0, row.width * kW, kH));
        auto hole = make<Sprite>();
        hole->graphics().beginFill(0xFFFFFF);
        hole->graphics().drawCircle(2 * kW + 60, 60, 25);
        hole->setBlendMode(BlendMode::Erase);
        night->addChild(hole);
        // A seam between two tiles crosses the view at x 96 and moves left.
        night->setPosition(-2 * kW - 15, 0);
        stage->addChild(night);
        ASSERT_TRUE(r().render(*stage));
        const int first = last().flattened;
        EXPECT_GE(first, 1);
        EXPECT_LE(first, 3) << "only the tiles in the view and one ahead of it";
        // Moves by whole and by part pixels: at most the one tile a frame made ahead of need.
        int made = 0;
        for (int step = 1; step <= 6; ++step) {
            night->setX(-2 * kW - 15 - 12.5 * step);
            ASSERT_TRUE(r().render(*stage));
            EXPECT_LE(last().flattened, 1) << "step " << step;
            made += last().flattened;
            expectMatchesReference();
        }
        EXPECT_LE(made, 2);
    }
}

TEST_F(Caching, ALampLitInAWideGroupRepaintsOnlyTheTileUnderIt) {
    auto night = make<Sprite>();
    night->setBlendMode(BlendMode::Layer);
    night->addChild(box(0x000000, 0, 0, 20 * kW, kH));
    auto lamp = [&](double x) {
        auto hole = make<Sprite>();
        hole->graphics().beginFill(0xFFFFFF);
        hole->graphics().drawCircle(x, 60, 25);
        hole->setBlendMode(BlendMode::Erase);
        hole->setVisible(false);
        night->addChild(hole);
        return hole;
    };
    auto seen = lamp(3 * kW + 100);
    auto far = lamp(15 * kW);
    night->setPosition(-3 * kW, 0);
    stage->addChild(night);
    ASSERT_TRUE(r().render(*stage));
    for (int step = 1; step <= 4; ++step) {  // the tiles around the view are made
        night->setX(-3 * kW - step);
        ASSERT_TRUE(r().render(*stage));
    }
    seen->setVisible(true);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 1);
    expectMatchesReference();

    far->setVisible(true);  // far outside the view: its tile waits until it is seen
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 0);

    night->setX(-15 * kW + 50);
    ASSERT_TRUE(r().render(*stage));
    expectMatchesReference();
}

TEST_F(Caching, MovingAMaskFlattensTheMaskedObjectAgain) {
    auto content = box(0x1DD1A1, 0, 0, kW, kH);
    auto mask = make<Sprite>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(0, 0, 30);
    mask->setPosition(50, 50);
    stage->addChild(content);
    stage->addChild(mask);
    content->setMask(mask);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 1);
    r().invalidate();
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 0);
    mask->setPosition(120, 90);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().flattened, 1);
    expectMatchesReference();
}

TEST_F(Caching, TextIsDrawnAgainOnlyWhenItChanges) {
    auto tf = make<TextField>();
    tf->setText("Park");
    tf->setWidth(150);
    tf->setHeight(50);
    stage->addChild(tf);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 1);
    tf->setX(20);
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 0);
    tf->setText("Park!");
    ASSERT_TRUE(r().render(*stage));
    EXPECT_EQ(last().rasterised, 1);
}

TEST(CachingPictures, DeadNodesGiveTheirPicturesBack) {
    Surface surface(Target::Software, kW, kH);
    auto stage = make<Stage>();
    for (int i = 0; i < 10; ++i) stage->addChild(box(0x48DBFB, i * 15, 10, 12, 12));
    ASSERT_TRUE(surface.renderer().render(*stage));
    EXPECT_EQ(surface.renderer().cachedPictures(), 10);
    stage->removeChildren();
    EXPECT_EQ(surface.renderer().cachedPictures(), 0);
}

TEST(CachingPictures, FullPagesAreStartedAfreshAndTheFrameStaysRight) {
    RendererOptions small;
    small.atlasPageSize = 256;  // 16 pictures of 62 x 62 a page
    small.atlasPages = 1;
    Surface surface(Target::Software, kW, kH, small);
    auto stage = make<Stage>();
    for (int i = 0; i < 40; ++i) {
        auto s =
            box(0x1DD1A1 + static_cast<uint32_t>(i) * 0x050301, (i % 8) * 24, (i / 8) * 30, 60, 60);
        s->setRotation(i * 9.0);
        stage->addChild(s);
    }
    for (int frame = 0; frame < 2; ++frame) {
        auto got = frameOf(surface.renderer(), *stage);
        ASSERT_TRUE(got);
        const Comparison c = compare(*got, *reference(*stage, kW, kH), 40, kW * kH / 300,
                                     testName() + std::to_string(frame));
        EXPECT_LE(c.badPixels, kW * kH / 300) << "frame " << frame << ": " << c.report;
    }
}

TEST(CachingPictures, ABigLeafIsCutIntoTilesDrawnWhereSeen) {
    Surface surface(Target::Software, kW, kH);
    auto stage = make<Stage>();
    auto ground = make<Sprite>();
    for (int i = 0; i < 50; ++i) {
        ground->graphics().beginFill(i % 2 ? 0x7CC576 : 0xF3D9A4);
        ground->graphics().drawRect(i * 100, 0, 100, 120);
        ground->graphics().endFill();
    }
    ground->graphics().lineStyle(6, 0x2D3436);
    ground->graphics().moveTo(0, 60);
    ground->graphics().lineTo(5000, 100);
    ground->setX(-2000);  // the view shows ground x 2000..2200: tiles 1 and 2
    stage->addChild(ground);
    auto frame = frameOf(surface.renderer(), *stage);
    ASSERT_TRUE(frame);
    EXPECT_EQ(surface.renderer().stats().last.rasterised, 2);
    Comparison c = compare(*frame, *reference(*stage, kW, kH), 40, 0, testName());
    EXPECT_EQ(c.badPixels, 0) << "worst " << c.worstDelta << "; " << c.report;

    ground->setX(-3000);  // tiles 2 and 3: one new
    frame = frameOf(surface.renderer(), *stage);
    ASSERT_TRUE(frame);
    EXPECT_EQ(surface.renderer().stats().last.rasterised, 1);
    c = compare(*frame, *reference(*stage, kW, kH), 40, 0, testName() + "2");
    EXPECT_EQ(c.badPixels, 0) << "worst " << c.worstDelta << "; " << c.report;
}

TEST(CachingWindow, AWindowResizeDrawsAgainAtTheNewSize) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 120, 90, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_Renderer* sdl = createWindowRenderer(window, false);
    ASSERT_TRUE(sdl);
    // Both ways of keeping the frame on a GL window (under xvfb-run with
    // SDL_VIDEODRIVER=x11): its buffer when it survives presents, else a texture.
    for (bool probe : {true, false}) {
        SDL_SetWindowSize(window, 120, 90);
        RendererOptions options;
        options.probeKeptBuffer = probe;
        Renderer renderer(sdl, options);
        auto stage = make<Stage>();
        stage->addChild(box(0xE84A5F, 0, 0, 40, 40));
        EXPECT_TRUE(renderer.render(*stage));
        // The first frames of a GL window may be drawn whole while it is found out whether
        // its buffer survives a present.
        int frames = 1;
        while (renderer.render(*stage) && frames < 4) ++frames;
        EXPECT_LT(frames, 4) << "an unchanged frame is drawn again";
        SDL_SetWindowSize(window, 160, 100);
        EXPECT_TRUE(renderer.render(*stage));
        EXPECT_TRUE(renderer.stats().last.whole);
        // The stage's size is the window's to set (WindowEvents), not the renderer's.
        EXPECT_EQ(stage->stageWidth(), 1920);
        auto frame = frameOf(renderer, *stage);
        ASSERT_TRUE(frame);
        EXPECT_EQ(rgb(*frame, 10, 10), 0xE84A5Fu) << (probe ? "probing" : "texture");
        EXPECT_EQ(rgb(*frame, 150, 90), 0xFFFFFFu) << (probe ? "probing" : "texture");
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(CachingWindow, NoRendererDrawsNothingAndSaysSo) {
    Renderer renderer(nullptr);
    auto stage = make<Stage>();
    EXPECT_FALSE(renderer.render(*stage));
    EXPECT_FALSE(renderer.capture(*stage));
    const Status shot = renderer.screenshot(*stage, ::testing::TempDir() + "/none.png");
    EXPECT_FALSE(shot);
    EXPECT_FALSE(shot.error().empty());
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

TEST(CachingMemory, PixelsWithASourceGoOnceUploadedAndComeBackForANewDevice) {
    RendererOptions o;
    o.present = false;
    auto first = std::make_unique<Surface>(Target::Software, 200, 160, o);
    auto stage = make<Stage>();
    stage->setSize(200, 160);
    int made = 0;
    auto pixels = [&made] {
        ++made;
        auto data = std::make_shared<BitmapData>(120, 90, true, 0);
        data->fillRect(Rect{0, 0, 120, 90}, 0xFF2E86DEu);
        data->fillRect(Rect{10, 10, 20, 20}, 0xFFE84A5Fu);
        return data;
    };
    auto tile = make<Bitmap>(pixels(), true);
    tile->setPixelSource(pixels);
    tile->setPosition(30, 20);
    stage->addChild(tile);
    const uint64_t version = tile->contentVersion();
    auto frame = frameOf(first->renderer(), *stage);
    ASSERT_TRUE(frame);
    EXPECT_FALSE(tile->holdsPixels()) << "the renderer holds the picture now";
    EXPECT_EQ(tile->contentVersion(), version);
    EXPECT_EQ(rgb(*frame, 45, 35), 0xE84A5Fu);
    // Moving it needs no pixels.
    tile->setX(31);
    ASSERT_TRUE(first->renderer().render(*stage));
    EXPECT_EQ(first->renderer().stats().last.rasterised, 0);
    EXPECT_EQ(made, 1);
    // A new device (or a screenshot by another renderer) makes them again from the source.
    first.reset();
    Surface second(Target::Software, 200, 160, o);
    frame = frameOf(second.renderer(), *stage);
    ASSERT_TRUE(frame);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(rgb(*frame, 46, 35), 0xE84A5Fu);
    EXPECT_EQ(tile->contentVersion(), version);
    ASSERT_TRUE(tile->bitmapData());
    EXPECT_EQ(tile->bitmapData()->width(), 120);
}

TEST(CachingMemory, PagesKeepNoCopyOfWhatTheyUploaded) {
    SoftwareTarget target(64, 64);
    ASSERT_TRUE(target.ok());
    render::AtlasLimits limits;
    limits.shadowPages = true;  // the batched way GL renderers take
    render::TextureAtlas pages(target.renderer(), limits);
    render::TextureAtlas* atlas = &pages;
    std::vector<uint32_t> px(16 * 16, 0xFF00FF00u);
    const auto slot = atlas->add(px.data(), 16 * 4, 16, 16, false, false);
    ASSERT_FALSE(slot.empty());
    EXPECT_EQ(atlas->pendingBytes(), 16u * 16u * 4u);
    const auto view = atlas->find(slot);
    ASSERT_TRUE(view);
    atlas->commit(view->texture);
    EXPECT_EQ(atlas->pendingBytes(), 0u);
}


TEST(CachingMemory, PicturesEvictedForTheBudgetAreMadeAgainAndDrawnTheSame) {
    // Forty pictures in a row twelve windows long, scrolled through from end to end and back
    // under a budget of one window's pixels: pictures go behind the scroll and are made again
    // when it comes back. Every frame matches the reference painter, and a picture shown in
    // one frame is never made again in the next.
    RendererOptions o;
    o.present = false;
    o.atlasPageSize = 128;  // 64 KB pages
    o.textureBudgetWindows = 1;  // 200 x 160 pixels: 128 KB
    o.textureBudget = 0;
    Surface surface(Target::Software, kW, kH, o);
    auto stage = make<Stage>();
    auto row = make<Sprite>();
    constexpr int kCount = 40;
    constexpr double kPitch = 60;
    for (int i = 0; i < kCount; ++i) {
        const uint32_t colour = 0x102030u + static_cast<uint32_t>(i) * 0x050B07u;
        auto b = box(colour & 0xFFFFFFu, i * kPitch, 20 + (i % 5) * 20, 40, 40);
        // A mark that differs from picture to picture, so that a wrong picture shows.
        b->graphics().beginFill(0xFFFFFF);
        b->graphics().drawRect(4 + (i % 7) * 4, 4, 6, 6);
        b->graphics().endFill();
        row->addChild(b);
    }
    stage->addChild(row);
    const auto shown = [&](double x) {
        std::vector<bool> in(kCount);
        for (int i = 0; i < kCount; ++i) {
            const double l = x + i * kPitch;
            in[static_cast<size_t>(i)] = l + 40 > -3 && l < kW + 3;
        }
        return in;
    };
    int made = 0;
    std::vector<bool> before(kCount, false);
    std::vector<double> places;
    for (double x = 0; x >= -(kCount * kPitch - kW); x -= 50) places.push_back(x);
    for (double x = -(kCount * kPitch - kW); x <= 0; x += 50) places.push_back(x);
    for (size_t f = 0; f < places.size(); ++f) {
        row->setX(places[f]);
        auto frame = frameOf(surface.renderer(), *stage);
        ASSERT_TRUE(frame);
        const Comparison c = compare(*frame, *reference(*stage, kW, kH), 40, 0, testName() + std::to_string(f));
        ASSERT_EQ(c.badPixels, 0) << "frame " << f << " at x " << places[f] << ": " << c.report;
        const std::vector<bool> now = shown(places[f]);
        int entering = 0;
        for (int i = 0; i < kCount; ++i) entering += now[static_cast<size_t>(i)] && !before[static_cast<size_t>(i)];
        EXPECT_LE(surface.renderer().stats().last.rasterised, entering) << "frame " << f;
        made += surface.renderer().stats().last.rasterised;
        before = now;
        EXPECT_LE(surface.renderer().textureBytes(), size_t{kW * kH * 4} + 2 * 65536) << "frame " << f;
    }
    EXPECT_GT(made, kCount) << "pictures behind the scroll went and were made again";
    // A lost device: every picture shown is made again and drawn the same.
    surface.renderer().setTarget(surface.renderer().target());
    auto frame = frameOf(surface.renderer(), *stage);
    ASSERT_TRUE(frame);
    EXPECT_GT(surface.renderer().stats().last.rasterised, 0);
    const Comparison c = compare(*frame, *reference(*stage, kW, kH), 40, 0, testName() + "-lost");
    EXPECT_EQ(c.badPixels, 0) << c.report;
}

TEST(CachingMemory, TheTexturesOfDetachedPicturesAreReleased) {
    RendererOptions o;
    o.present = false;
    Surface surface(Target::Software, kW, kH, o);
    auto stage = make<Stage>();
    auto tiles = make<Sprite>();
    for (int i = 0; i < 6; ++i) tiles->addChild(box(0x48DBFB + static_cast<uint32_t>(i) * 0x101010u, i * 30, 10, 25, 25));
    auto big = box(0xF3D9A4, 0, 60, 700, 90);  // wider than a page's share: a texture of its own
    tiles->addChild(big);
    stage->addChild(tiles);
    ASSERT_TRUE(surface.renderer().render(*stage));
    EXPECT_GT(surface.renderer().textureBytes(), 0u);
    // Detached and dropped (as the park drops a tile that left the window): its page is gone
    // by the next frame; its own texture waits a while as a spare for a picture of its size,
    // then goes too.
    tiles->removeFromParent();
    tiles.reset();
    big.reset();
    EXPECT_EQ(surface.renderer().cachedPictures(), 0);
    ASSERT_TRUE(surface.renderer().render(*stage));
    EXPECT_LE(surface.renderer().textureBytes(), size_t{710} * 100 * 4) << "more than the spare";
    for (uint64_t i = 0; i <= render::AtlasLimits{}.spareFrames; ++i) surface.renderer().render(*stage);
    EXPECT_EQ(surface.renderer().textureBytes(), 0u);
}

}  // namespace
}  // namespace rendertest

// Drawing only what changed gives the same frames as drawing everything: one scene built
// twice, driven through the same steps, drawn by a renderer that redraws the damage and by
// one that redraws the whole window; and what the survey counts as damage.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/render/DamageRegion.h"
#include "platform/render/LeafImage.h"

namespace rendertest {
namespace {

using platform::render::DamageRegion;

constexpr int kW = 320, kH = 200;

// A park in small: a scrolling strip of opaque bitmap tiles under a scroll rectangle, a
// dragged figure, a "looping clip" whose drawing changes each step, a fading sign and a
// balloon that goes away.
struct Scene {
    StagePtr stage = make<Stage>();
    std::shared_ptr<Sprite> strip = make<Sprite>();
    SpritePtr figure, loop, sign, balloon, wheel;
    int loopFrame = 0;

    Scene() {
        stage->setColor(0x8FD3F4);
        auto floor = make<Sprite>();
        floor->setScrollRect(Rect{0, 0, 300, 180});
        floor->setPosition(10, 10);
        stage->addChild(floor);
        floor->addChild(strip);
        for (int i = 0; i < 4; ++i) {
            auto data = std::make_shared<BitmapData>(120, 180, true, 0);
            data->fillRect(Rect{0, 0, 120, 180}, 0xFF000000u | (0x30A050u + 0x202000u * static_cast<uint32_t>(i)));
            data->fillRect(Rect{10, 20, 30, 30}, 0xFFFFE066u);
            auto tile = make<Bitmap>(data);
            tile->setX(110.0 * i);  // overlapping by 10
            strip->addChild(tile);
        }
        figure = box(0xE84A5F, 40, 60, 30, 50);
        strip->addChild(figure);
        loop = make<Sprite>();
        loop->setPosition(200, 40);
        strip->addChild(loop);
        drawLoop();
        sign = box(0x2E86DE, 150, 120, 60, 30);
        stage->addChild(sign);
        balloon = box(0xFECA57, 260, 20, 24, 30);
        stage->addChild(balloon);
        // A wheel turning about its hub: rim, spokes with square ends, cabins on the rim and
        // a mitered flag, so its box follows what it draws rather than its picture's corners.
        wheel = make<Sprite>();
        wheel->setPosition(70, 130);
        auto& g = wheel->graphics();
        g.lineStyle(5, 0x7533B8);
        g.drawCircle(0, 0, 40);
        LineStyle spoke;
        spoke.thickness = 6;
        spoke.color = 0x2D3436;
        spoke.caps = LineStyle::Caps::Square;
        g.lineStyle(spoke);
        g.moveTo(-40, 0);
        g.lineTo(40, 0);
        g.moveTo(0, -40);
        g.lineTo(0, 40);
        g.noLine();
        g.beginFill(0xE84A5F);
        for (const Point p : {Point{40, 0}, Point{0, 40}, Point{-40, 0}, Point{0, -40}}) g.drawCircle(p.x, p.y, 9);
        g.endFill();
        LineStyle flag;
        flag.thickness = 4;
        flag.color = 0x1DD1A1;
        flag.joints = LineStyle::Joints::Miter;
        g.lineStyle(flag);
        g.moveTo(28, -28);
        g.lineTo(40, -34);
        g.lineTo(28, -40);
        stage->addChild(wheel);
    }
    void drawLoop() {
        auto& g = loop->graphics();
        g.clear();
        g.beginFill(0x9B59B6);
        g.drawCircle(0, 0, 8 + 4 * (loopFrame % 3));
        g.endFill();
        ++loopFrame;
    }
};

struct Step {
    const char* name;
    std::function<void(Scene&)> apply;
    int frames = 1;  // drawn before the frames are compared
};

std::vector<Step> steps() {
    return {
        {"nothing", [](Scene&) {}},
        {"drag", [](Scene& s) { s.figure->setPosition(63.5, 71.25); }},
        {"drag again", [](Scene& s) { s.figure->setPosition(90, 64); }},
        {"scroll", [](Scene& s) { s.strip->setX(-37); }},
        {"scroll by a fraction", [](Scene& s) { s.strip->setX(-52.6); }},
        {"loop", [](Scene& s) { s.drawLoop(); }},
        {"loop and fade", [](Scene& s) {
             s.drawLoop();
             s.sign->setAlpha(0.5);
         }},
        {"fade out", [](Scene& s) { s.sign->setAlpha(0); }},
        {"remove", [](Scene& s) { s.balloon->removeFromParent(); }},
        {"turn", [](Scene& s) { s.figure->setRotation(30); }},
        {"spin", [](Scene& s) { s.wheel->setRotation(20); }},
        {"spin to the diagonal", [](Scene& s) { s.wheel->setRotation(45); }},
        {"spin by a little", [](Scene& s) { s.wheel->setRotation(48.75); }},
        {"spin and grow", [](Scene& s) {
             s.wheel->setRotation(100);
             s.wheel->setScale(1.3);
         }},
        // Within the scale step the picture is stretched; once the scale holds it is made
        // again at that scale, and drawn again.
        {"grow by a little", [](Scene& s) { s.wheel->setScale(1.36); }},
        {"hold the size", [](Scene&) {}, static_cast<int>(render::LeafImage::kSettleFrames)},
        {"reorder", [](Scene& s) { s.strip->setChildIndex(s.figure.get(), 0); }},
        {"back on top", [](Scene& s) { s.strip->addChild(s.figure); }},
        {"scroll far", [](Scene& s) { s.strip->setX(-150); }},
        {"fade in", [](Scene& s) { s.sign->setAlpha(1); }},
    };
}

void runSequence(Target kind, bool probeKeptBuffer = true) {
    RendererOptions partialOptions;
    partialOptions.partialRedraw = true;
    partialOptions.probeKeptBuffer = probeKeptBuffer;
    // A presented window loses its buffer at each present: the frame is kept in a texture.
    partialOptions.present = kind != Target::Software;
    RendererOptions wholeOptions = partialOptions;
    wholeOptions.partialRedraw = false;
    int w = kW, h = kH;
    auto partialSurface = std::make_unique<Surface>(kind, w, h, partialOptions);
    auto wholeSurface = std::make_unique<Surface>(kind, w, h, wholeOptions);
    if (!partialSurface->unavailable().empty()) GTEST_SKIP() << partialSurface->unavailable();
    ASSERT_TRUE(partialSurface->renderer().partialRedraw());
    ASSERT_FALSE(wholeSurface->renderer().partialRedraw());
    Scene partial, whole;
    int partialFrames = 0;
    auto check = [&](const std::string& name) {
        auto a = partialSurface->renderer().capture(*partial.stage);
        auto b = wholeSurface->renderer().capture(*whole.stage);
        ASSERT_TRUE(a) << a.error();
        ASSERT_TRUE(b) << b.error();
        if (!partialSurface->renderer().stats().last.whole) ++partialFrames;
        // Equal within rounding: the same pictures drawn under other clips.
        const Comparison c = compare(**a, **b, 2, 0, testName() + "_" + std::to_string(partialFrames));
        EXPECT_EQ(c.badPixels, 0) << "after '" << name << "': worst " << c.worstDelta << "; "
                                  << c.report;
    };
    auto run = [&](const Step& step, const std::string& name) {
        step.apply(partial);
        step.apply(whole);
        for (int i = 1; i < step.frames; ++i) {
            partialSurface->renderer().render(*partial.stage);
            wholeSurface->renderer().render(*whole.stage);
        }
        check(name);
    };
    check("first frame");
    for (const Step& step : steps()) run(step, step.name);
    EXPECT_GE(partialFrames, 6) << "most steps should have redrawn only their damage";
    // A resize: both draw the new size whole, and partial frames go on matching.
    w = 280;
    h = 240;
    partialSurface = std::make_unique<Surface>(kind, w, h, partialOptions);
    wholeSurface = std::make_unique<Surface>(kind, w, h, wholeOptions);
    partial.stage->setSize(w, h);
    whole.stage->setSize(w, h);
    check("resize");
    EXPECT_TRUE(partialSurface->renderer().stats().last.whole);
    for (const Step& step : steps()) run(step, std::string(step.name) + " after the resize");
}

TEST(PartialRedraw, MatchesWholeRedrawOnTheSoftwareRenderer) { runSequence(Target::Software); }

// Under xvfb-run with SDL_VIDEODRIVER=x11: the frame is kept in the window's buffer when the
// driver keeps it across presents (Mesa's software GL does), else in a texture.
TEST(PartialRedraw, MatchesWholeRedrawOnAWindowRenderer) { runSequence(Target::Window); }
TEST(PartialRedraw, MatchesWholeRedrawOnAWindowRendererKeepingItsFrameInATexture) {
    runSequence(Target::Window, false);
}

TEST(PartialRedraw, OnlyTheChangedBoxIsDrawnAndAnUnchangedFrameNotAtAll) {
    RendererOptions o;
    o.present = false;
    Surface surface(Target::Software, kW, kH, o);
    Scene s;
    ASSERT_TRUE(surface.renderer().render(*s.stage));
    EXPECT_TRUE(surface.renderer().stats().last.whole);
    EXPECT_FALSE(surface.renderer().render(*s.stage)) << "nothing changed, nothing drawn";

    s.balloon->setX(250);
    ASSERT_TRUE(surface.renderer().render(*s.stage));
    const FrameStats& last = surface.renderer().stats().last;
    EXPECT_FALSE(last.whole);
    EXPECT_EQ(last.boxes, 1);  // the old and the new place overlap
    // The balloon's two places, 34 x 30 with a margin, of a 320 x 200 window.
    EXPECT_LT(last.redrawnShare, 0.05);
    const Rect places{250, 20, 34, 30};
    EXPECT_TRUE(last.drawnBounds.grown(3).contains(places.x, places.y) &&
                last.drawnBounds.grown(3).contains(places.right(), places.bottom()) &&
                places.grown(3).contains(last.drawnBounds.x, last.drawnBounds.y) &&
                places.grown(3).contains(last.drawnBounds.right(), last.drawnBounds.bottom()))
        << "drawn " << last.drawnBounds.x << "," << last.drawnBounds.y << " " << last.drawnBounds.width << "x"
        << last.drawnBounds.height;

    // Off the window, moving changes nothing on it.
    s.balloon->setX(400);
    ASSERT_TRUE(surface.renderer().render(*s.stage));  // it leaves the window
    s.balloon->setX(500);
    EXPECT_FALSE(surface.renderer().render(*s.stage));

    // Most of the window at once: one whole redraw is cheaper.
    s.strip->setX(-20);
    s.sign->setX(0);
    ASSERT_TRUE(surface.renderer().render(*s.stage));
    EXPECT_TRUE(surface.renderer().stats().last.whole);
}

TEST(PartialRedraw, OpaqueTilesOnWholePixelsAreCopiedAndCoverTheClear) {
    RendererOptions o;
    o.present = false;
    o.nearestOneToOne = true;
    Surface surface(Target::Software, kW, kH, o);
    Scene s;
    ASSERT_TRUE(surface.renderer().render(*s.stage));
    const FrameStats& first = surface.renderer().stats().last;
    EXPECT_GT(first.nearestQuads, 0);
    EXPECT_GT(first.opaqueQuads, 0);
    s.figure->setX(45);  // over the opaque tiles: no clear needed there
    ASSERT_TRUE(surface.renderer().render(*s.stage));
    EXPECT_EQ(surface.renderer().stats().last.clearsSkipped, 1);
    // At a fractional place the pictures on the strip go on the nearest whole pixels, so its
    // opaque ones are still copied: the three bitmap tiles in view and the figure, as the two
    // boxes on the stage itself.
    s.strip->setX(-10.5);
    surface.renderer().invalidate();
    auto frame = frameOf(surface.renderer(), *s.stage);
    ASSERT_TRUE(frame);
    EXPECT_EQ(surface.renderer().stats().last.opaqueQuads, 6);
    const Comparison c = compare(*frame, *reference(*s.stage, kW, kH), 40, kW * kH / 300, testName());
    EXPECT_LE(c.badPixels, kW * kH / 300) << "worst " << c.worstDelta << "; " << c.report;
}

// A child that comes or goes damages its own box only, not its later siblings'; children
// that change places among the others are drawn again in their new order.
TEST(PartialRedraw, AChildAddedDamagesItsOwnBoxAndAReorderRedrawsTheGroup) {
    RendererOptions o;
    o.present = false;
    Surface surface(Target::Software, kW, kH, o);
    auto stage = make<Stage>();
    stage->setColor(0x8FD3F4);
    auto row = make<Sprite>();
    stage->addChild(row);
    std::vector<SpritePtr> boxes;
    for (int i = 0; i < 5; ++i) {
        boxes.push_back(box(0x30A050 + 0x202000 * static_cast<uint32_t>(i), 20.0 + 55 * i, 120, 50, 60));
        row->addChild(boxes.back());
    }
    ASSERT_TRUE(surface.renderer().render(*stage));
    auto added = box(0xE84A5F, 30, 20, 20, 20);
    row->addChildAt(added, 1);
    ASSERT_TRUE(surface.renderer().render(*stage));
    const Rect drawn = surface.renderer().stats().last.drawnBounds;
    EXPECT_FALSE(surface.renderer().stats().last.whole);
    EXPECT_TRUE(Rect(20, 10, 40, 40).contains(drawn.x, drawn.y) && Rect(20, 10, 40, 40).contains(drawn.right(), drawn.bottom()))
        << "drawn " << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height;
    row->removeChild(added.get());
    ASSERT_TRUE(surface.renderer().render(*stage));
    EXPECT_LE(surface.renderer().stats().last.drawnBounds.bottom(), 50);
    // The last box moved over the first, then put under it: the group's order changed.
    boxes[4]->setPosition(40, 130);
    ASSERT_TRUE(surface.renderer().render(*stage));
    row->setChildIndex(boxes[4].get(), 0);
    auto frame = frameOf(surface.renderer(), *stage);
    ASSERT_TRUE(frame);
    const Comparison c = compare(*frame, *reference(*stage, kW, kH), 40, 0, testName());
    EXPECT_EQ(c.badPixels, 0) << c.report;
}

// A backdrop far wider than the window: only its tiles near the window are ever made, and
// those still cover the clear under a change.
TEST(PartialRedraw, AWideBackdropCoversTheClearWithTheTilesItMade) {
    RendererOptions o;
    o.present = false;
    Surface surface(Target::Software, kW, kH, o);
    auto stage = make<Stage>();
    auto data = std::make_shared<BitmapData>(3200, kH, true, 0);
    data->fillRect(Rect{0, 0, 3200, static_cast<double>(kH)}, 0xFF5AB9EAu);
    stage->addChild(make<Bitmap>(data));
    SpritePtr figure = box(0xE84A5F, 40, 60, 30, 50);
    stage->addChild(figure);
    ASSERT_TRUE(surface.renderer().render(*stage));
    figure->setX(80);
    ASSERT_TRUE(surface.renderer().render(*stage));
    const FrameStats& last = surface.renderer().stats().last;
    EXPECT_FALSE(last.whole);
    EXPECT_GT(last.boxes, 0);
    EXPECT_EQ(last.clearsSkipped, last.boxes);
    auto frame = frameOf(surface.renderer(), *stage);
    ASSERT_TRUE(frame);
    const Comparison c = compare(*frame, *reference(*stage, kW, kH), 40, 0, testName());
    EXPECT_EQ(c.badPixels, 0) << c.report;
}

TEST(DamageRegion, OverlappingBoxesMergeWhenTheUnionCostsNoMoreThanBothApart) {
    const Rect window{0, 0, 1000, 1000};
    struct Row {
        const char* name;
        Rect a, b;
        std::vector<Rect> expected;
    };
    const Row rows[] = {
        {"a box moved by a few pixels", {100.5, 100.5, 200, 100}, {103, 98, 200, 100}, {{100, 98, 203, 103}}},
        {"one inside the other", {300, 300, 300, 300}, {320, 320, 50, 50}, {{300, 300, 300, 300}}},
        {"a small box at the corner of a big one: both drawn",
         {100, 100, 600, 600},
         {50, 50, 100, 100},
         {{100, 100, 600, 600}, {50, 50, 100, 100}}},
        {"apart", {0, 0, 10, 10}, {500, 500, 10, 10}, {{0, 0, 10, 10}, {500, 500, 10, 10}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DamageRegion d;
        d.add(row.a, window);
        d.add(row.b, window);
        d.add({-20, -20, 5, 5}, window);  // off the window: dropped
        EXPECT_EQ(d.merged(8), row.expected);
    }
}

TEST(DamageRegion, TooManyBoxesJoinThePairThatWastesLeastAndStillCoverEverything) {
    const Rect window{0, 0, 100, 100};
    DamageRegion d;
    d.add({0, 0, 10, 10}, window);
    d.add({12, 0, 10, 10}, window);  // beside the first: their union wastes least
    d.add({60, 60, 5, 5}, window);
    d.add({90, 0, 5, 5}, window);
    const auto boxes = d.merged(3);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], (Rect{0, 0, 22, 10}));
    for (const Rect& r : std::vector<Rect>{{0, 0, 10, 10}, {12, 0, 10, 10}, {60, 60, 5, 5}, {90, 0, 5, 5}}) {
        EXPECT_TRUE(DamageRegion::covered(r, boxes));
    }
    EXPECT_EQ(d.merged(1), (std::vector<Rect>{{0, 0, 95, 65}}));
}

TEST(DamageRegion, CoveredTellsWhetherBoxesHideARectangleWhole) {
    EXPECT_TRUE(DamageRegion::covered({10, 10, 20, 20}, {{0, 0, 20, 40}, {20, 0, 15, 40}}));
    EXPECT_FALSE(DamageRegion::covered({10, 10, 20, 20}, {{0, 0, 20, 40}, {21, 0, 15, 40}}));
}

}  // namespace
}  // namespace rendertest

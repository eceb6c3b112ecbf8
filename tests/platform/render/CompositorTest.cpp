// The compositor's frame against the tree painter's picture of the same tree, and the
// pixels that pin the display semantics (alpha per child, erase holes, masks, clipping,
// filters, mirroring).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TreePainter.h"

namespace rendertest {
namespace {

// Each scene is built, rendered and compared at this size. The share of deviating pixels allowed
// below comes from it too: 240 * 200 / 300 = 160 of 48,000.
constexpr int kW = 240, kH = 200;
constexpr uint32_t kSky = 0x8FD3F4;

// One pixel whose colour is known from arithmetic rather than from another painter. The tolerance
// is the largest difference allowed in each channel on its own, on the 0..255 scale.
struct Sample {
    int x, y;
    uint32_t rgb;
    int tolerance = 3;
};

// The build function gets a stage that already has its size and the kSky background, so it sets a
// colour only to change that. An empty sample list is allowed and leaves the scene to the
// comparison with the reference picture alone.
struct Scene {
    const char* name;
    std::function<void(Stage&)> build;
    std::vector<Sample> samples;
};

SpritePtr circle(uint32_t color, double cx, double cy, double r) {
    auto s = make<Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawCircle(cx, cy, r);
    s->graphics().endFill();
    return s;
}

// Builds the whole list anew on each call. The test body, the name generator and the instantiation
// each call it and agree only through the index, so order and length must not vary between calls.
// A scene added here becomes a test without further registration.
std::vector<Scene> scenes() {
    return {
        {"NestedTransforms",
         [](Stage& st) {
             auto outer = make<Sprite>();
             outer->setPosition(100, 100);
             outer->setRotation(90);
             outer->setScale(2);
             st.addChild(outer);
             // In outer's space (10..20, 0..10); on the stage x 80..100, y 120..140.
             outer->addChild(box(0x2E86DE, 10, 0, 10, 10));
             // The outer turn maps (x, y) to (100 - 2y, 100 + 2x), so the inner origin (-30, -20)
             // lands at (140, 40). Scales 2 and 0.5 cancel, and 90 - 30 leaves a turn of 60
             // degrees. No sample falls on this box; the reference comparison checks it.
             auto inner = make<Sprite>();
             inner->setPosition(-30, -20);
             inner->setRotation(-30);
             inner->setScale(0.5);
             inner->addChild(box(0xE84A5F, 0, 0, 40, 30));
             outer->addChild(inner);
         },
         {{90, 130, 0x2E86DE}, {110, 130, kSky}, {90, 110, kSky}}},
        {"AlphaMultipliesPerChild",
         [](Stage& st) {
             st.setColor(0xFFFFFF);
             auto group = make<Sprite>();
             // Applied to each child as it is drawn, so the overlap at x 70..120 is blended twice:
             // green over white goes 255, 128, 64. Flattening the group before fading it would
             // leave 128 there as well.
             group->setAlpha(0.5);
             group->addChild(box(0xFF0000, 20, 20, 100, 100));
             group->addChild(box(0xFF0000, 70, 20, 100, 100));
             st.addChild(group);
         },
         // One layer of red at 0.5 over white, and two where the children overlap.
         {{45, 70, 0xFF8080, 3}, {95, 70, 0xFF4040, 4}, {150, 70, 0xFF8080, 3}}},
        {"EraseChildCutsAHoleToTheBackground",
         [](Stage& st) {
             st.setColor(kSky);
             auto night = make<Sprite>();
             // Gives the group a surface of its own, so the erasing child removes only what the
             // group has drawn and the stage colour shows through the hole. The sample (100, 60)
             // is 40 from the centre, outside the radius of 30, and stays black.
             night->setBlendMode(BlendMode::Layer);
             night->addChild(box(0x000000, 0, 0, kW, kH));
             auto hole = circle(0xFFFFFF, 100, 100, 30);
             hole->setBlendMode(BlendMode::Erase);
             night->addChild(hole);
             st.addChild(night);
         },
         {{100, 100, kSky}, {20, 20, 0x000000}, {100, 60, 0x000000}}},
        {"MaskShowsOnlyWhereItIsDrawn",
         [](Stage& st) {
             auto content = box(0xE84A5F, 0, 0, kW, kH);
             auto mask = circle(0x000000, 100, 100, 40);
             st.addChild(content);
             st.addChild(mask);
             // The mask is also a child of the stage, above the content, yet must not be painted
             // itself: the sample at its centre expects the content's colour, not black. The
             // sample (100, 150) is 50 from the centre, past the radius of 40.
             content->setMask(mask);
         },
         {{100, 100, 0xE84A5F}, {20, 20, kSky}, {100, 150, kSky}}},
        {"ScrollRectClipsAndScrolls",
         [](Stage& st) {
             auto view = make<Sprite>();
             view->setPosition(20, 20);
             // The window's corner (50, 50) is shown at the view's position (20, 20), so content
             // moves by -30 and is cut to 20..120 on both axes. The box at 40..60 lands on 10..30
             // and keeps 20..30; the one at 140..170 lands on 110..140 and keeps 110..120.
             view->setScrollRect(Rect{50, 50, 100, 100});
             view->addChild(box(0x1DD1A1, 0, 0, 40, 40));    // above-left of the window
             view->addChild(box(0xE84A5F, 40, 40, 20, 20));  // half inside
             view->addChild(box(0x2E86DE, 140, 140, 30, 30));
             st.addChild(view);
         },
         {{25, 25, 0xE84A5F}, {15, 15, kSky}, {115, 115, 0x2E86DE}, {125, 125, kSky}}},
        {"OwnContentUnderChildrenAndHiddenChildrenAbsent",
         [](Stage& st) {
             auto parent = box(0x1DD1A1, 20, 20, 120, 100);
             // Child coordinates count from the parent's own corner at (20, 20), so this box
             // covers 40..80 on the stage and (60, 60) is its middle. The hidden box would have
             // covered (110, 60) and the fully transparent one (60, 100), where the parent's
             // colour has to remain.
             parent->addChild(box(0xE84A5F, 20, 20, 40, 40));
             auto hidden = box(0x000000, 70, 20, 40, 40);
             hidden->setVisible(false);
             parent->addChild(hidden);
             auto clear = box(0x000000, 20, 60, 40, 30);
             clear->setAlpha(0);
             parent->addChild(clear);
             st.addChild(parent);
         },
         {{60, 60, 0xE84A5F}, {110, 60, 0x1DD1A1}, {60, 100, 0x1DD1A1}, {150, 60, kSky}}},
        {"RotatedScrollRect",
         [](Stage& st) {
             auto view = make<Sprite>();
             view->setPosition(120, 30);
             view->setRotation(30);
             // Turned by 30 degrees, the window is a tilted square with corners near (120, 30),
             // (189, 70), (149, 139) and (80, 99). Clipping to an upright rectangle around it
             // would let content through at the corners. Only a quarter of the circle, centred on
             // the window's last corner, lies inside.
             view->setScrollRect(Rect{0, 0, 80, 80});
             view->addChild(box(0xFECA57, -20, -20, 200, 200));
             view->addChild(circle(0xA55EEA, 80, 80, 30));
             st.addChild(view);
         },
         {{100, 80, 0xFECA57, 6}, {20, 180, kSky}}},
        {"BlurSoftensEdges",
         [](Stage& st) {
             auto b = box(0x000000, 60, 60, 80, 80);
             // The one sample is the middle of the box, 40 pixels from each edge, and has a wider
             // tolerance for what the blur carries in. The softened edges are judged by the
             // reference comparison.
             b->setFilters({BlurFilter{12, 12, 2}});
             st.addChild(b);
         },
         {{100, 100, 0x000000, 8}}},
        {"NegativeScaleMirrors",
         [](Stage& st) {
             auto ell = make<Sprite>();
             ell->addChild(box(0xE84A5F, 0, 0, 40, 10));
             ell->addChild(box(0xE84A5F, 0, 0, 10, 40));
             ell->setPosition(150, 20);
             ell->setScaleX(-1);
             st.addChild(ell);
             auto flipped = make<Sprite>();
             flipped->addChild(box(0x2E86DE, 0, 0, 40, 10));
             flipped->setPosition(20, 190);
             flipped->setScale(-1);  // both axes: half a turn
             st.addChild(flipped);
         },
         // The bar runs left from x 150 (content x 0..40 becomes 150..110), the stem
         // hangs at 140..150; the half-turned bar spans x -20..20, y 180..190.
         {{115, 25, 0xE84A5F},
          {145, 55, 0xE84A5F},
          {155, 25, kSky},
          {120, 45, kSky},
          {15, 185, 0x2E86DE},
          {25, 185, kSky},
          {15, 195, kSky}}},
        {"SkewFromRotatedParentOfStretchedChild",
         [](Stage& st) {
             auto parent = make<Sprite>();
             parent->setPosition(120, 100);
             parent->setRotation(45);
             auto child = circle(0x48DBFB, 0, 0, 40);
             // circle() has already ended its fill, so the rectangle adds only an outline and the
             // centre keeps the circle's colour for the sample.
             child->graphics().lineStyle(4, 0x2D3436);
             child->graphics().drawRect(-30, -30, 60, 60);
             child->setScaleX(2);
             child->setScaleY(0.5);
             child->setRotation(20);
             parent->addChild(child);
             st.addChild(parent);
         },
         {{120, 100, 0x48DBFB}}},
        {"OutlinesGradientsAndTurns",
         [](Stage& st) {
             for (int i = 0; i < 12; ++i) {
                 auto s = make<Sprite>();
                 // Sprites 0, 3, 6 and 9 get the gradient, which runs across the full width of the
                 // shape; the others alternate two flat colours by odd and even index.
                 if (i % 3 == 0) {
                     Fill g;
                     g.kind = Fill::Kind::Linear;
                     g.x0 = -20, g.y0 = 0, g.x1 = 20, g.y1 = 0;
                     g.stops = {{0, 0xFF9F43, 1}, {1, 0xA55EEA, 1}};
                     s->graphics().beginGradientFill(g);
                 } else {
                     s->graphics().beginFill(i % 2 ? 0xFECA57 : 0x1DD1A1);
                 }
                 s->graphics().lineStyle(5, 0x2D3436);
                 s->graphics().drawRoundRect(-20, -15, 40, 30, 12);
                 s->graphics().endFill();
                 // Four columns and three rows, 60 apart. Sprite 7, for example, sits at (210,
                 // 100), turned by 119 degrees at scale 1.0, so position, angle and size vary
                 // together.
                 s->setPosition(30 + (i % 4) * 60, 40 + (i / 4) * 60);
                 s->setRotation(i * 17.0);
                 s->setScale(0.8 + 0.1 * (i % 5));
                 st.addChild(s);
             }
         },
         {}},
        {"BitmapScaledAndTurned",
         [](Stage& st) {
             auto data = std::make_shared<BitmapData>(20, 20, true, 0);
             data->fillRect(Rect{0, 0, 10, 10}, 0xFFE84A5F);
             data->fillRect(Rect{10, 10, 10, 10}, 0xFF2E86DE);
             // The top byte is alpha, so this quarter is white at 128/255 over the sky: red 143
             // becomes about 199 (0xC7), which gives the sample 0xC7E9FA. The lower left quarter
             // is never filled and stays transparent.
             data->fillRect(Rect{10, 0, 10, 10}, 0x80FFFFFF);
             auto bmp = make<Bitmap>(data);
             bmp->setPosition(40, 40);
             bmp->setScale(3);
             st.addChild(bmp);
             auto turned = make<Bitmap>(data);
             turned->setPosition(180, 60);
             turned->setRotation(45);
             turned->setScale(2);
             st.addChild(turned);
         },
         {{55, 55, 0xE84A5F}, {85, 85, 0x2E86DE}, {85, 55, 0xC7E9FA, 4}}},
        // Pixels at their own size are copied into the tiles, also across a tile's seam
        // (the bitmap is wider than a tile); at a fraction of a pixel or a little scaled
        // they are filtered where they are drawn.
        {"BitmapsAtTheirOwnSize",
         [](Stage& st) {
             auto stripes = std::make_shared<BitmapData>(1100, 30, true, 0);
             for (int x = 0; x < 1100; x += 20) {
                 stripes->fillRect(Rect{static_cast<double>(x), 0, 10, 30}, 0xFFE84A5F);
                 stripes->fillRect(Rect{static_cast<double>(x + 10), 0, 10, 30}, 0xFF2E86DE);
             }
             stripes->fillRect(Rect{1000, 0, 40, 30}, 0xFF1DD1A1);  // the seam at 1024
             auto whole = make<Bitmap>(stripes);
             // Shifts the wide bitmap so that its column 1024 appears at x 124. The green patch,
             // columns 1000..1040, then covers 100..140 and the sample at x 125 lies just past the
             // seam.
             whole->setPosition(-900, 10);
             st.addChild(whole);
             auto scaled = make<Bitmap>(stripes);
             scaled->setPosition(-900, 50);
             // Columns stretch by 3 percent, so the patch starts at 1000 * 1.03 - 900 = 130 and
             // the sample at x 135 reads column 1004 or so.
             scaled->setScaleX(1.03);
             st.addChild(scaled);
             auto data = std::make_shared<BitmapData>(40, 40, true, 0);
             data->fillRect(Rect{0, 0, 20, 40}, 0xFFFECA57);
             data->fillRect(Rect{20, 0, 20, 40}, 0x80FFFFFF);
             auto half = make<Bitmap>(data);
             half->setPosition(60.5, 120.25);
             st.addChild(half);
         },
         {{125, 25, 0x1DD1A1}, {95, 25, 0x2E86DE}, {135, 65, 0x1DD1A1}, {70, 140, 0xFECA57},
          {90, 140, 0xC7E9FA, 4}}},
        // Turned pictures with blank and opaque parts: a ring (blank inside), a solid box and
        // the same box faded. Left out or copied in blocks on a GL renderer, they match the
        // direct drawing, without cracks between the blocks.
        {"TurnedPicturesWithBlankAndOpaqueParts",
         [](Stage& st) {
             auto ring = make<Sprite>();
             ring->graphics().lineStyle(6, 0x2D3436);
             ring->graphics().drawCircle(0, 0, 55);
             ring->setPosition(70, 70);
             ring->setRotation(20);
             st.addChild(ring);
             // Boxes turned about their middles.
             auto solid = make<Sprite>();
             solid->addChild(box(0xE84A5F, -50, -35, 100, 70));
             solid->setPosition(170, 70);
             solid->setRotation(33);
             st.addChild(solid);
             auto faded = make<Sprite>();
             // Half opacity puts the colour midway between the box and the sky: red (232 + 143) /
             // 2 is about 188, the 0xBC of the sample.
             faded->addChild(box(0xE84A5F, -50, -30, 100, 60, 0.5));
             faded->setPosition(120, 160);
             faded->setRotation(-12);
             faded->setScale(0.9);
             st.addChild(faded);
         },
         {{70, 70, kSky}, {170, 70, 0xE84A5F}, {120, 160, 0xBC8EAA, 4}}},
        {"BlendModesOnTheStage",
         [](Stage& st) {
             st.setColor(0x808080);
             auto mul = box(0xFF8000, 20, 20, 80, 80);
             // Multiplies each channel as a fraction of 255: 0xFF keeps the grey's 0x80, 0x80
             // gives 128 * 128 / 255 = 64 (0x40), and 0 gives 0.
             mul->setBlendMode(BlendMode::Multiply);
             st.addChild(mul);
             auto add = box(0x204060, 120, 20, 80, 80);
             // The channel sums 0x20, 0x40 and 0x60 plus 0x80 all stay below 0xFF, so the sample
             // does not depend on clamping.
             add->setBlendMode(BlendMode::Add);
             st.addChild(add);
         },
         {{60, 60, 0x804000, 3}, {160, 60, 0xA0C0E0, 3}}},
        {"LayerInsideTurnedFadedParent",
         [](Stage& st) {
             st.setColor(0xFFFFFF);
             auto parent = make<Sprite>();
             parent->setPosition(120, 100);
             parent->setRotation(15);
             parent->setScale(1.5);
             parent->setAlpha(0.5);
             auto layer = make<Sprite>();
             // The hole has to be cut before the parent's fade, turn and scale apply to the
             // result. The centre is then pure white, and the rest lies halfway between the dark
             // fill and white. The circle's colour plays no part in erasing: black here, white in
             // the earlier scene.
             layer->setBlendMode(BlendMode::Layer);
             layer->addChild(box(0x2D3436, -50, -40, 100, 80));
             auto hole = circle(0, 0, 0, 20);
             hole->setBlendMode(BlendMode::Erase);
             layer->addChild(hole);
             parent->addChild(layer);
             st.addChild(parent);
         },
         {{120, 100, 0xFFFFFF}, {60, 100, 0x979A9B, 4}}},
    };
}

TEST(CompositorBlends, AModeTheRendererLacksSkipsTheObjectWithOneWarning) {
    Surface surface(Target::Software, 100, 100);
    // The test needs a renderer without custom blend modes; with them, the Screen box would be
    // drawn and turn the sky white at (30, 30).
    ASSERT_FALSE(surface.renderer().premultipliedBlending());
    int warnings = 0;
    log::setSink([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warn && line.find("blend mode") != std::string_view::npos)
            ++warnings;
    });
    auto stage = make<Stage>();
    stage->setColor(kSky);
    auto screen = box(0xFFFFFF, 10, 10, 40, 40);
    screen->setBlendMode(BlendMode::Screen);
    stage->addChild(screen);
    // An ordinary sibling added after the skipped object, to show that leaving one out does not
    // end the drawing of the rest.
    stage->addChild(box(0xE84A5F, 60, 60, 20, 20));
    // Two frames, because a warning repeated for each frame would show up as a count of 2.
    for (int i = 0; i < 2; ++i) {
        auto frame = frameOf(surface.renderer(), *stage);
        ASSERT_TRUE(frame);
        EXPECT_EQ(rgb(*frame, 30, 30), kSky);
        EXPECT_EQ(rgb(*frame, 70, 70), 0xE84A5Fu);
    }
    // The sink writes to the local counter by reference, so it must not outlive this test.
    log::setSink(nullptr);
    EXPECT_LE(warnings, 1);  // once per run (an earlier test may have had it)
}

// The parameters are the render target and an index into scenes().
class CompositorScenes : public ::testing::TestWithParam<std::tuple<Target, int>> {};

// Checks one frame in two ways. The samples hold fixed colours and so catch a mistake that
// compositor and tree painter might share; the comparison covers all the other pixels, where only
// agreement between the two can be tested.
TEST_P(CompositorScenes, FrameMatchesTheReferencePicture) {
    const auto [target, index] = GetParam();
    // Has to be a copy: the list is a temporary, and a reference to its element would dangle after
    // this statement.
    const Scene scene = scenes()[static_cast<size_t>(index)];
    Surface surface(target, kW, kH);
    // A non-empty text is the reason the target cannot be used here. The check must come before
    // the renderer is touched, and it reports the test as skipped, not failed.
    if (!surface.unavailable().empty()) GTEST_SKIP() << surface.unavailable();
    // Custom blend modes exist on GL renderers, not on the software one.
    EXPECT_EQ(surface.renderer().premultipliedBlending(), target == Target::Window);
    auto stage = make<Stage>();
    stage->setSize(kW, kH);  // as the window would
    stage->setColor(kSky);
    // Runs after the defaults so that a scene's own background colour wins.
    scene.build(*stage);
    auto frame = frameOf(surface.renderer(), *stage);
    ASSERT_TRUE(frame);
    // Painted from the same stage object as the frame, so a difference comes from the drawing and
    // not from the tree.
    auto expected = reference(*stage, kW, kH);
    for (const Sample& s : scene.samples) {
        const uint32_t got = rgb(*frame, s.x, s.y);
        EXPECT_NEAR(red(got), red(s.rgb), s.tolerance) << scene.name << " at " << s.x << "," << s.y;
        EXPECT_NEAR(green(got), green(s.rgb), s.tolerance)
            << scene.name << " at " << s.x << "," << s.y;
        EXPECT_NEAR(blue(got), blue(s.rgb), s.tolerance)
            << scene.name << " at " << s.x << "," << s.y;
    }
    // Edges drawn from cached pictures land within a pixel of the direct drawing, and
    // rotated quads on the software renderer are sampled without smoothing.
    const Comparison c = compare(*frame, *expected, 40, kW * kH / 300, testName());
    EXPECT_LE(c.badPixels, kW * kH / 300)
        << scene.name << ": worst " << c.worstDelta << "; " << c.report;
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique, so scene names must follow that rule. A result looks like Window_BlurSoftensEdges.
std::string sceneName(const ::testing::TestParamInfo<std::tuple<Target, int>>& info) {
    const Target t = std::get<0>(info.param);
    return std::string(t == Target::Software ? "Software_"
                       : t == Target::Window ? "Window_"
                                             : "WindowStraight_") +
           scenes()[static_cast<size_t>(std::get<1>(info.param))].name;
}

// The window targets join only when a display is asked for (SDL_VIDEODRIVER=x11).
std::vector<Target> targets() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // The dummy and offscreen drivers of SDL open no visible window, so they count as no display,
    // the same as an unset variable.
    if (driver && std::string(driver) != "dummy" && std::string(driver) != "offscreen") {
        return {Target::Software, Target::Window, Target::WindowStraight};
    }
    return {Target::Software};
}

// Pairs each target with each scene. Range leaves out its end value, so the last index is the size
// minus one.
INSTANTIATE_TEST_SUITE_P(All, CompositorScenes,
                         ::testing::Combine(::testing::ValuesIn(targets()),
                                            ::testing::Range(0, static_cast<int>(scenes().size()))),
                         sceneName);

}  // namespace
}  // namespace rendertest

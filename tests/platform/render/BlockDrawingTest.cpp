// On a GL renderer, pictures with blank or opaque parts go block by block: blank blocks are
// left out and opaque ones are copied without blending. Unturned, a picture goes block by
// block where that costs less than drawing it as one quad (each quad counted as a block of
// blended pixels), neighbouring blocks of a kind (across and down) as one quad; turned, only
// where most of it is blank (each turned block is a quad of its own). The frame must be the
// one drawn with every tile as one quad: no crack between blocks, no edge lost or darkened
// where filtering reads a neighbouring block, faded pictures still blended.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"

namespace rendertest {
namespace {

constexpr int kW = 320, kH = 240;

struct Case {
    const char* name;
    std::function<void(Stage&)> build;
    bool byBlocks = true;
};

SpritePtr turnedAboutItsMiddle(DisplayObjectPtr child, double x, double y, double degrees, double scale = 1) {
    auto s = make<Sprite>();
    s->addChild(std::move(child));
    s->setPosition(x, y);
    s->setRotation(degrees);
    s->setScale(scale);
    return s;
}

// Drawn 1:1 into its picture (one blank pixel of pad, blocks of 32): the second rectangle
// starts on a block's first pixel, after a blank block, and ends half a pixel into the next
// block, after an opaque one. A dot far from them leaves most of the picture blank.
SpritePtr seamShape(double height) {
    auto s = make<Sprite>();
    s->graphics().beginFill(0x6C5CE7);
    s->graphics().drawRect(0, 0, 10, height);
    s->graphics().drawRect(63, 0, 32.5, height);
    s->graphics().drawRect(180, height + 40, 3, 3);
    s->graphics().endFill();
    return s;
}

// Shapes drawn by `draw` in one fill, placed at `at` and scaled.
SpritePtr filled(uint32_t colour, double alpha, Point at, double scale, const std::function<void(Graphics&)>& draw) {
    auto s = make<Sprite>();
    s->graphics().beginFill(colour, alpha);
    draw(s->graphics());
    s->graphics().endFill();
    s->setPosition(at.x, at.y);
    s->setScale(scale);
    return s;
}

// A thin rim around a solid hub: mostly blank, with opaque, mixed and blank blocks.
SpritePtr hub() {
    auto s = make<Sprite>();
    s->graphics().lineStyle(5, 0x2D3436);
    s->graphics().drawCircle(0, 0, 150);
    s->graphics().noLine();
    s->graphics().beginFill(0xFECA57);
    s->graphics().drawRect(-45, -45, 90, 90);
    s->graphics().endFill();
    return s;
}

std::vector<Case> cases() {
    return {
        {"TurnedSolidBoxGoesWhole",
         [](Stage& st) { st.addChild(turnedAboutItsMiddle(box(0xE84A5F, -80, -50, 160, 100), 130, 100, 33)); },
         false},
        {"TurnedRing",
         [](Stage& st) { st.addChild(turnedAboutItsMiddle(hub(), 130, 100, 17, 1.25)); }},
        {"FadedTurnedRing",
         [](Stage& st) {
             // Its opaque blocks are blended all the same.
             auto faded = turnedAboutItsMiddle(hub(), 130, 100, -21, 1.2);
             faded->setAlpha(0.5);
             st.addChild(faded);
         }},
        {"ScaledUnturnedShapes",
         [](Stage& st) {
             // Unturned, a row's blocks of one kind go as one quad.
             st.addChild(filled(0xFECA57, 1, {10.3, 20.6}, 1.17, [](Graphics& g) {
                 g.drawRect(0, 0, 120, 170);
                 g.drawCircle(220, 40, 35);
             }));
         }},
        {"TallScaledShapes",
         [](Stage& st) {
             // Runs of blocks one under the other with the same ends are one quad.
             st.addChild(filled(0x1DD1A1, 1, {12.4, 10.3}, 0.92, [](Graphics& g) {
                 g.drawRect(0, 0, 96, 200);
                 g.drawRect(224, 0, 96, 200);
             }));
         }},
        {"MostlyMixedGoesWhole",
         // See-through all over: no block is blank or opaque enough to leave out or copy.
         [](Stage& st) {
             st.addChild(filled(0x2E86DE, 0.6, {20.5, 20.5}, 1.05, [](Graphics& g) { g.drawRect(0, 0, 200, 150); }));
         },
         false},
        {"EdgesOnBlockSeams",
         [](Stage& st) {
             // Filtering reads across both seams of the shape.
             st.addChild(turnedAboutItsMiddle(seamShape(90), 80, 40, 9, 1.3));
             auto flat = seamShape(60);
             flat->setPosition(120.4, 120.7);
             flat->setScale(1.15);
             st.addChild(flat);
         }},
        {"OverlappingTurnedRings",
         [](Stage& st) {
             st.addChild(turnedAboutItsMiddle(hub(), 100, 90, 40, 1.0));
             auto over = turnedAboutItsMiddle(hub(), 160, 110, -25, 1.15);
             over->setAlpha(0.7);
             st.addChild(over);
         }},
    };
}

struct Drawn {
    BitmapDataPtr frame;
    FrameStats stats;
};

Drawn draw(const Case& c, bool blocks) {
    RendererOptions o;
    o.blockDrawing = blocks;
    Surface surface(Target::Window, kW, kH, o);
    if (!surface.unavailable().empty()) {
        ADD_FAILURE() << "no window to draw in: " << surface.unavailable();
        return {};
    }
    auto stage = make<Stage>();
    stage->setColor(0x8FD3F4);
    c.build(*stage);
    auto frame = frameOf(surface.renderer(), *stage);
    return {frame, surface.renderer().stats().last};
}

class BlockDrawing : public ::testing::TestWithParam<int> {};

TEST_P(BlockDrawing, DrawsTheFrameOfWholeTiles) {
    const Case c = cases()[static_cast<size_t>(GetParam())];
    {
        Surface probe(Target::Window, 8, 8);
        if (!probe.unavailable().empty()) GTEST_SKIP() << probe.unavailable();
    }
    const Drawn whole = draw(c, false);
    const Drawn blocks = draw(c, true);
    ASSERT_TRUE(whole.frame && blocks.frame);
    if (c.byBlocks) {
        EXPECT_GT(blocks.stats.quads, whole.stats.quads) << c.name << ": not drawn by blocks";
    } else {
        EXPECT_EQ(blocks.stats.quads, whole.stats.quads) << c.name << ": drawn by blocks";
    }
    // Only the interpolation of texture places may differ (by rounding).
    const Comparison cmp = compare(*blocks.frame, *whole.frame, 2, 0, testName());
    EXPECT_EQ(cmp.badPixels, 0) << c.name << ": worst " << cmp.worstDelta << "; " << cmp.report;
    int differ = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) differ += rgb(*blocks.frame, x, y) != rgb(*whole.frame, x, y) ? 1 : 0;
    }
    EXPECT_LE(differ, kW * kH / 200) << c.name;
}

std::string caseName(const ::testing::TestParamInfo<int>& info) {
    return cases()[static_cast<size_t>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockDrawing, ::testing::Range(0, static_cast<int>(cases().size())), caseName);

}  // namespace
}  // namespace rendertest

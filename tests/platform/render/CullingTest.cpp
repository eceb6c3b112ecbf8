// Subtrees outside the window are skipped unvisited, by their cached paint bounds; a node
// that meets the window, by a pixel or by its blur, is never dropped.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"

namespace rendertest {
namespace {

constexpr int kW = 100, kH = 80;

struct Case {
    const char* name;
    std::function<void(Stage&)> build;
    bool seen;  // whether any of it reaches the window
    // Whether it leaves ink: a blurred shape wholly outside is flattened only from what
    // lies inside the window, so it is visited but shows nothing.
    bool ink = seen;
};

// A group holding one box, so that culling the group is what decides.
void grouped(Stage& st, double gx, double gy, double bx, double by, double w, double h,
             double rotation = 0, double scale = 1) {
    auto g = make<Sprite>();
    g->setPosition(gx, gy);
    g->setRotation(rotation);
    g->setScale(scale);
    g->addChild(box(0xE84A5F, bx, by, w, h));
    st.addChild(g);
}

std::vector<Case> cases() {
    return {
        {"one pixel in at the left", [](Stage& s) { grouped(s, -20, 10, 0, 0, 21, 20); }, true},
        {"one pixel in at the right", [](Stage& s) { grouped(s, kW - 1, 10, 0, 0, 20, 20); }, true},
        {"one pixel in at the top", [](Stage& s) { grouped(s, 10, -20, 0, 0, 20, 21); }, true},
        {"one pixel in at the bottom", [](Stage& s) { grouped(s, 10, kH - 1, 0, 0, 20, 20); }, true},
        {"a corner pixel", [](Stage& s) { grouped(s, kW - 1, kH - 1, 0, 0, 20, 20); }, true},
        {"the child far from its group's origin", [](Stage& s) { grouped(s, -500, -500, 540, 530, 10, 10); }, true},
        {"turned into the window", [](Stage& s) { grouped(s, -15, 40, 0, 0, 30, 6, -60); }, true},
        {"scaled into the window", [](Stage& s) { grouped(s, -40, 10, 0, 0, 30, 20, 0, 1.5); }, true},
        {"blur reaching in", [](Stage& s) {
             auto b = box(0xE84A5F, -10, 20, 6, 30);
             b->setFilters({BlurFilter{12, 12, 2}});
             s.addChild(b);
         }, true, false},
        {"scrolled into a clip", [](Stage& s) {
             auto clip = make<Sprite>();
             clip->setScrollRect(Rect{300, 0, 60, 60});
             clip->setPosition(20, 10);
             clip->addChild(box(0x2E86DE, 0, 0, 400, 20));
             clip->addChild(box(0xE84A5F, 330, 30, 10, 10));
             s.addChild(clip);
         }, true},
        {"beyond the right edge", [](Stage& s) { grouped(s, kW + 3, 10, 0, 0, 20, 20); }, false},
        {"above the window", [](Stage& s) { grouped(s, 10, -40, 0, 0, 20, 30); }, false},
        {"scrolled out of its clip", [](Stage& s) {
             auto clip = make<Sprite>();
             clip->setScrollRect(Rect{0, 0, 40, 40});
             clip->setPosition(20, 10);
             clip->addChild(box(0xE84A5F, 60, 0, 10, 10));
             s.addChild(clip);
         }, false},
    };
}

class Culling : public ::testing::TestWithParam<int> {};

TEST_P(Culling, ANodeThatMeetsTheWindowIsDrawnAndOneThatMissesIsNotVisited) {
    const Case c = cases()[static_cast<size_t>(GetParam())];
    RendererOptions o;
    o.present = false;
    Surface surface(Target::Software, kW, kH, o);
    auto stage = make<Stage>();
    stage->setSize(kW, kH);
    stage->setColor(0xFFFFFF);
    c.build(*stage);
    auto frame = frameOf(surface.renderer(), *stage);
    ASSERT_TRUE(frame);
    const Comparison cmp = compare(*frame, *reference(*stage, kW, kH), 40, 2, testName());
    EXPECT_LE(cmp.badPixels, 2) << c.name << ": worst " << cmp.worstDelta << "; " << cmp.report;
    int inked = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) inked += rgb(*frame, x, y) != 0xFFFFFFu;
    }
    const FrameStats& last = surface.renderer().stats().last;
    if (c.seen) {
        if (c.ink) {
            EXPECT_GT(inked, 0) << c.name;
        }
        EXPECT_GT(last.rasterised + last.flattened, 0) << c.name;
    } else {
        EXPECT_EQ(inked, 0) << c.name;
        EXPECT_EQ(last.rasterised + last.flattened, 0) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheEdges, Culling, ::testing::Range(0, static_cast<int>(cases().size())));

TEST(CullingBounds, AChildsChangeReachesItsAncestorsCachedBounds) {
    RendererOptions o;
    o.present = false;
    Surface surface(Target::Software, kW, kH, o);
    auto stage = make<Stage>();
    stage->setSize(kW, kH);
    stage->setColor(0xFFFFFF);
    auto outer = make<Sprite>();
    auto inner = make<Sprite>();
    auto leaf = box(0xE84A5F, 200, 10, 10, 10);  // off the window
    inner->addChild(leaf);
    outer->addChild(inner);
    stage->addChild(outer);
    ASSERT_TRUE(surface.renderer().render(*stage));
    EXPECT_EQ(surface.renderer().stats().last.rasterised, 0);
    // The group's bounds were cached off the window; a move of the leaf deep down must
    // bring it back in.
    leaf->setX(30);
    ASSERT_TRUE(surface.renderer().render(*stage));
    EXPECT_EQ(surface.renderer().stats().last.rasterised, 1);
    // So must new drawing of a child whose bounds grow into the window.
    auto shape = make<Sprite>();
    shape->setX(-100);
    inner->addChild(shape);
    ASSERT_FALSE(surface.renderer().render(*stage));
    shape->graphics().beginFill(0x2E86DE);
    shape->graphics().drawRect(0, 0, 150, 10);
    ASSERT_TRUE(surface.renderer().render(*stage));
    auto frame = frameOf(surface.renderer(), *stage);
    ASSERT_TRUE(frame);
    EXPECT_EQ(rgb(*frame, 20, 5), 0x2E86DEu);
    EXPECT_EQ(rgb(*frame, 35, 15), 0xE84A5Fu);
}

}  // namespace
}  // namespace rendertest

// Pictures on one page texture drawn in one frame, some sampled at the nearest pixel (asked
// for 1:1 pictures) and some filtered: each keeps its own sampling (a GL renderer sets a
// texture's sampling at once, also for the draws it still has queued).
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"

namespace rendertest {
namespace {

constexpr int kW = 200, kH = 160;

bool near(uint32_t a, uint32_t b) {
    return std::abs(red(a) - red(b)) <= 8 && std::abs(green(a) - green(b)) <= 8 && std::abs(blue(a) - blue(b)) <= 8;
}

TEST(ScaleModes, ATurnedPictureStaysFilteredBesideOneSampledAtTheNearestPixel) {
    RendererOptions o;
    o.nearestOneToOne = true;
    Surface surface(Target::Window, kW, kH, o);
    if (!surface.unavailable().empty()) GTEST_SKIP() << surface.unavailable();
    auto stage = make<Stage>();
    stage->setColor(0xFFFFFF);
    auto turned = box(0x2E86DE, -25, -25, 50, 50);
    turned->setPosition(60, 80);
    turned->setRotation(30);
    stage->addChild(turned);
    stage->addChild(box(0xE84A5F, 130, 60, 40, 40));  // 1:1 on whole pixels: nearest, drawn after
    auto frame = frameOf(surface.renderer(), *stage);
    ASSERT_TRUE(frame);
    EXPECT_GT(surface.renderer().stats().last.nearestQuads, 0);
    // Filtered, the turned box's edges blend into the white; sampled at the nearest pixel they
    // would be all blue or all white.
    int blended = 0;
    for (int y = 30; y < 130; ++y) {
        for (int x = 10; x < 110; ++x) {
            const uint32_t px = rgb(*frame, x, y);
            blended += !near(px, 0xFFFFFF) && !near(px, 0x2E86DE) ? 1 : 0;
        }
    }
    EXPECT_GT(blended, 60) << "the turned picture's edges are not filtered";
    EXPECT_EQ(rgb(*frame, 150, 80), 0xE84A5Fu);
}

}  // namespace
}  // namespace rendertest

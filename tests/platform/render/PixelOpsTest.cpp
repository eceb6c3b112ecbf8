/*
 * Feeds small hand-written ARGB arrays to the pixel helpers and compares whole words with results
 * worked out by hand, so a slip in a single channel or row shows. Un-premultiplying works in place
 * on packed pixels; the two copying helpers read a source whose stride is counted in pixels and
 * fill a vector passed in. The last test checks how a drawing scale becomes a whole step and back.
 */
#include "platform/render/PixelOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/ScaleBucket.h"

namespace {

using namespace platform::render;

TEST(PixelOps, UnpremultiplyGivesStraightColourAndBleedsIntoBlankNeighbours) {
    // A 3x1 row: blank, half-transparent red (premultiplied), opaque blue.
    std::vector<uint32_t> px = {0x00000000u, 0x80800000u, 0xFF0000FFu};
    unpremultiplyWithBleed(px, 3, 1);
    // Alpha and premultiplied red are both 128, so dividing gives 128 * 255 / 128 = 255: full red.
    EXPECT_EQ(px[1], 0x80FF0000u);
    EXPECT_EQ(px[2], 0xFF0000FFu);
    EXPECT_EQ(px[0], 0x00FF0000u);  // still invisible, but red for filtering
}

TEST(PixelOps, BlankPixelsAwayFromContentStayBlack) {
    std::vector<uint32_t> px(9, 0u);
    px[0] = 0xFF00FF00u;
    unpremultiplyWithBleed(px, 3, 3);
    EXPECT_EQ(px[1], 0x0000FF00u);
    EXPECT_EQ(px[3], 0x0000FF00u);
    EXPECT_EQ(px[4], 0u);  // diagonal: not a neighbour
    EXPECT_EQ(px[8], 0u);
}

TEST(PixelOps, CopyWithARingPadsWithBlank) {
    const uint32_t src[] = {1, 2, 99, 3, 4, 99};  // 2x2 with a stride of 3
    std::vector<uint32_t> out;
    copyImage(src, 3, 2, 2, true, out);
    const std::vector<uint32_t> expected = {0, 0, 0, 0,  //
                                            0, 1, 2, 0,  //
                                            0, 3, 4, 0,  //
                                            0, 0, 0, 0};
    EXPECT_EQ(out, expected);
    // The same vector goes in again: its 16 old pixels must be replaced, not added to.
    copyImage(src, 3, 2, 2, false, out);
    EXPECT_EQ(out, (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST(PixelOps, SwappingRedAndBlueKeepsGreenAndAlphaAndPacksTheRows) {
    // Rows of five pixels on a stride of six: a group of four and one left over.
    const uint32_t src[] = {0x80102030u, 0xFF0000FFu, 0x00FF0000u, 0x11223344u, 0xAABBCCDDu, 0u,
                            0x01020304u, 0xFFFFFFFFu, 0x7F00FF00u, 0x12345678u, 0x9ABCDEF0u, 0u};
    std::vector<uint32_t> out;
    copySwappingRedBlue(src, 6, 5, 2, out);
    // Red and blue trade places, so 0x80102030 becomes 0x80302010. The zero that pads each source
    // row must not appear, hence ten words and not twelve.
    const std::vector<uint32_t> want = {0x80302010u, 0xFFFF0000u, 0x000000FFu, 0x11443322u, 0xAADDCCBBu,
                                        0x01040302u, 0xFFFFFFFFu, 0x7F00FF00u, 0x12785634u, 0x9AF0DEBCu};
    EXPECT_EQ(out, want);
}

TEST(ScaleSteps, StepsAreQuarterOctavesRoundedToTheNearest) {
    struct Case {
        double scale;
        int step;
    };
    // A step is 4 * log2(scale), rounded: 1.09 gives 0.497 and so 0, 1.1 gives 0.55 and so 1, 3.0
    // gives 6.34 and so 6. Scales without a usable logarithm (zero, negative, NaN) land on the
    // smallest step.
    const Case cases[] = {{1.0, 0},
                          {2.0, 4},
                          {0.5, -4},
                          {1.09, 0},
                          {1.1, 1},
                          {0.92, 0},
                          {0.91, -1},
                          {3.0, 6},
                          {1e-9, kMinScaleStep},
                          {1e9, kMaxScaleStep},
                          {0.0, kMinScaleStep},
                          {-2.0, kMinScaleStep},
                          {std::numeric_limits<double>::quiet_NaN(), kMinScaleStep}};
    for (const Case& c : cases) EXPECT_EQ(scaleStep(c.scale), c.step) << c.scale;
    EXPECT_DOUBLE_EQ(stepScale(0), 1.0);
    EXPECT_DOUBLE_EQ(stepScale(8), 4.0);
    EXPECT_NEAR(stepScale(1), std::pow(2.0, 0.25), 1e-12);
}

}  // namespace

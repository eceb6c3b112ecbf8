// Screenshots: the composited frame as PNG, of a given stage or of the last one drawn.
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"

namespace rendertest {
namespace {

TEST(Screenshot, WritesTheCompositedFrameAsPng) {
    Surface surface(Target::Software, 64, 48);
    auto stage = make<Stage>();
    stage->setColor(0x8FD3F4);
    auto b = box(0xE84A5F, 10, 10, 20, 20, 0.5);
    stage->addChild(b);
    // The screenshot below names no stage, so it relies on this call having drawn one.
    ASSERT_TRUE(surface.renderer().render(*stage));
    const std::string path = ::testing::TempDir() + "/" + testName() + ".png";
    const Status shot = surface.renderer().screenshot(path);
    ASSERT_TRUE(shot) << shot.error();
    auto read = BitmapData::fromPng(path);
    ASSERT_TRUE(read) << read.error();
    const BitmapDataPtr& png = *read;
    EXPECT_EQ(png->width(), 64);
    EXPECT_EQ(png->height(), 48);
    EXPECT_EQ(png->getPixel32(40, 40), 0xFF8FD3F4u);  // opaque background
    const uint32_t half = rgb(*png, 20, 20);          // red at 0.5 over sky
    // Half of each colour: (232 + 143) / 2 = 187 for red, with two levels left for rounding.
    EXPECT_NEAR(red(half), (0xE8 + 0x8F) / 2, 2);
    EXPECT_NEAR(green(half), (0x4A + 0xD3) / 2, 2);
    EXPECT_NEAR(blue(half), (0x5F + 0xF4) / 2, 2);
    // A screenshot is not a change: the next frame draws nothing.
    EXPECT_FALSE(surface.renderer().render(*stage));
}

TEST(Screenshot, FailuresAreReportedNotFatal) {
    Surface surface(Target::Software, 32, 32);
    // Nothing has been rendered yet, so there is no last stage to fall back on.
    const Status none = surface.renderer().screenshot(::testing::TempDir() + "/never.png");
    EXPECT_FALSE(none);
    EXPECT_NE(none.error().find("no stage"), std::string::npos);

    auto stage = make<Stage>();
    // Naming the stage gets past the failure above, so here it is the writing that fails. The
    // message has to carry the path.
    const Status unwritable = surface.renderer().screenshot(*stage, "/nonexistent-dir/x/shot.png");
    EXPECT_FALSE(unwritable);
    EXPECT_NE(unwritable.error().find("/nonexistent-dir/x/shot.png"), std::string::npos);
    EXPECT_FALSE(BitmapData::fromPng("/nonexistent-dir/x/shot.png"));
}

TEST(Screenshot, ALostStageIsNotShot) {
    Surface surface(Target::Software, 32, 32);
    {
        // The inner block ends the test's hold on the stage after one good frame. The renderer
        // remembers that stage for later screenshots, but must notice that it is gone and answer
        // with a failed Status instead of reading it.
        auto stage = make<Stage>();
        ASSERT_TRUE(surface.renderer().render(*stage));
    }
    EXPECT_FALSE(surface.renderer().screenshot(::testing::TempDir() + "/lost.png"));
}

}  // namespace
}  // namespace rendertest

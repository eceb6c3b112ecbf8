/*
 * Checks the test stage that other tests build on: finding objects by dotted path, owning the
 * global clock, passing on touches and writing screenshots. Time moves only when a test calls
 * advance() or frames().
 */
#include "support/HeadlessStage.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <filesystem>

#include "platform/display/Sprite.h"
#include "platform/events/PointerEvent.h"

using namespace platform;
using testsupport::HeadlessStage;

namespace {

// Names the sprite and attaches it, the two things find() needs to reach it by path.
std::shared_ptr<Sprite> named(DisplayObjectContainer& parent, const std::string& name) {
    auto s = make<Sprite>();
    s->setName(name);
    parent.addChild(s);
    return s;
}

TEST(HeadlessStage, FindsObjectsByInstancePath) {
    HeadlessStage hs;
    auto scene = named(hs.stage(), "scene");
    auto drawer = named(*scene, "drawer");
    auto person = named(*drawer, "person3");
    EXPECT_EQ(hs.find("scene.drawer.person3"), person);
    EXPECT_EQ(hs.find<Sprite>("scene.drawer"), drawer);
    EXPECT_EQ(hs.find(""), hs.stagePtr());
    EXPECT_EQ(hs.find("scene.nobody.person3"), nullptr);
    // An empty segment matches no child and is not skipped; only a wholly empty path means the
    // stage.
    EXPECT_EQ(hs.find("scene..drawer"), nullptr);
    EXPECT_EQ(hs.find("scene.drawer.person3.hand"), nullptr);  // a leaf has no children
}

TEST(HeadlessStage, InstallsItsManualClockAndRestoresTheSystemOne) {
    {
        // The inner block ends the stage's life, so the last check sees which clock is installed
        // after its destructor.
        HeadlessStage hs;
        EXPECT_DOUBLE_EQ(platform::nowMs(), 0);
        hs.advance(250);
        EXPECT_DOUBLE_EQ(platform::nowMs(), 250);
        // The sixth frame was due at 250 ms and has run, so two more end on the eighth interval.
        hs.frames(2);  // to the frames due at 291.7 and 333.3
        EXPECT_NEAR(platform::nowMs(), 1000.0 / 24 * 8, 1e-9);
    }
    EXPECT_EQ(dynamic_cast<ManualClock*>(&platform::clock()), nullptr);
}

TEST(HeadlessStage, TouchModeGivesFingersTheirOwnIds) {
    HeadlessStage hs({.width = 800, .height = 600, .touch = true});
    std::vector<int> ids;
    hs.stage().addEventListener(TouchEvent::TOUCH_BEGIN, this, "ids", [&ids](Event& e) {
        ids.push_back(static_cast<TouchEvent&>(e).touchPointID);
    });
    hs.press(1, 10, 10);
    hs.press(2, 20, 20);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

TEST(HeadlessStage, ScreenshotWritesThePicture) {
    HeadlessStage hs({.width = 64, .height = 32});
    hs.stage().setColor(0x8FD3F4);
    auto box = named(hs.stage(), "box");
    box->graphics().beginFill(0xE84A5F);
    box->graphics().drawRect(0, 0, 16, 32);
    box->graphics().endFill();
    const auto path = std::filesystem::path(::testing::TempDir()) / "headless-shot.png";
    ASSERT_TRUE(hs.screenshot(path.string()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 64);
    EXPECT_EQ(cairo_image_surface_get_height(png), 32);
    const auto* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    auto pixel = [&](int x, int y) {
        // Rows are stride bytes apart, which may be more than width * 4. The mask drops the top
        // byte, which holds alpha or nothing, and leaves RGB.
        return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
    };
    // x = 4 lies in the 16 pixel wide box, x = 40 to the right of it on the stage colour.
    EXPECT_EQ(pixel(4, 16), 0xE84A5Fu);
    EXPECT_EQ(pixel(40, 16), 0x8FD3F4u);
    cairo_surface_destroy(png);
    std::string error;
    // A failed write returns false and fills the optional error text.
    EXPECT_FALSE(hs.screenshot("/nonexistent/dir/shot.png", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

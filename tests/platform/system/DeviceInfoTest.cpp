/*
 * Checks the device facts from three sources: the real system, values pinned through the setters,
 * and SDL once its video subsystem is up. The pinned values outlive a test, so the fixture takes
 * the OS, touch, dpi and screen-size settings back off after it. The headless case needs video to
 * be down when it starts, which is why the SDL case shuts the subsystem down again at its end.
 */
#include "platform/system/DeviceInfo.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

namespace sys = platform::system;

class DeviceInfoTest : public ::testing::Test {
protected:
    void TearDown() override {
        sys::setOsOverride("");
        sys::setTouchSetting(std::nullopt);
        sys::setDpiSetting(std::nullopt);
        sys::setScreenSizeSetting(std::nullopt);
    }
};

TEST_F(DeviceInfoTest, TheRealSystemIsNotAndroidNorWindows) {
    EXPECT_FALSE(sys::isAndroid());
    EXPECT_FALSE(sys::osDescription().empty());
    EXPECT_EQ(sys::osDescription().find("Windows"), std::string::npos);
    EXPECT_NE(sys::manufacturer().find("PC"), std::string::npos);
}

TEST_F(DeviceInfoTest, AnOsOverrideMakesTheAndroidPathsReachable) {
    const std::string realOs = sys::osDescription();
    sys::setOsOverride("Android 13");
    EXPECT_TRUE(sys::isAndroid());
    EXPECT_EQ(sys::osDescription(), "Android 13");
    // Without a second argument the manufacturer takes the OS text, so both calls give "Android
    // 13".
    EXPECT_EQ(sys::manufacturer(), "Android 13");

    sys::setOsOverride("Windows 10", "Microsoft PC");
    EXPECT_FALSE(sys::isAndroid());
    EXPECT_EQ(sys::osDescription(), "Windows 10");
    EXPECT_EQ(sys::manufacturer(), "Microsoft PC");

    // "Android" in the manufacturer alone is enough: the OS text "Linux 6" lacks it and
    // isAndroid() is still true.
    sys::setOsOverride("Linux 6", "Android Linux");
    EXPECT_TRUE(sys::isAndroid());

    sys::setOsOverride("");
    EXPECT_FALSE(sys::isAndroid());
    EXPECT_EQ(sys::osDescription(), realOs);
}

TEST_F(DeviceInfoTest, HeadlessDefaultsAndSettings) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(sys::touchSupported());
    EXPECT_EQ(sys::screenDpi(), sys::kDefaultDpi);
    EXPECT_EQ(sys::screenSize(), (sys::ScreenSize{1920, 1080}));

    sys::setTouchSetting(true);
    sys::setDpiSetting(326);
    sys::setScreenSizeSetting(sys::ScreenSize{2340, 1080});
    EXPECT_TRUE(sys::touchSupported());
    EXPECT_EQ(sys::screenDpi(), 326);
    EXPECT_EQ(sys::screenSize(), (sys::ScreenSize{2340, 1080}));

    // Nonsense settings are the same as none.
    sys::setDpiSetting(0);
    // One bad dimension discards the whole size: {0, 100} gives 1920x1080, not 1920x100.
    sys::setScreenSizeSetting(sys::ScreenSize{0, 100});
    EXPECT_EQ(sys::screenDpi(), sys::kDefaultDpi);
    EXPECT_EQ(sys::screenSize(), (sys::ScreenSize{1920, 1080}));
}

TEST_F(DeviceInfoTest, WithVideoUpTheFactsComeFromSdl) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_DisplayMode mode {};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
    EXPECT_EQ(sys::screenSize(), (sys::ScreenSize{mode.w, mode.h}));
    EXPECT_EQ(sys::touchSupported(), SDL_GetNumTouchDevices() > 0);
    // SDL can fail to report a dpi or leave it at 0; the expected value is then kDefaultDpi, so
    // the test holds on displays without a known dpi.
    float ddpi = 0;
    const double expectedDpi =
        SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 ? ddpi : sys::kDefaultDpi;
    EXPECT_EQ(sys::screenDpi(), expectedDpi);
    // A setting still wins.
    sys::setTouchSetting(true);
    EXPECT_TRUE(sys::touchSupported());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

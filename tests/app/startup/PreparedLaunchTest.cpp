// The start-up as a window run makes it: the clip library loaded and checked on the
// runner's worker, the root made there and its launch picture painted for the expected
// window, then shown whole on the first frame, the layers on the next.
#include <gtest/gtest.h>

#include "app/MainApplication.h"
#include "app/startup/StartupWorld.h"
#include "app/ui/LaunchScreen.h"
#include <filesystem>
#include <fstream>

#include "platform/core/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/system/Language.h"

namespace {

using app::MainApplication;
using Phase = MainApplication::Phase;
using startuptest::LogLines;

class PreparedLaunch : public startuptest::StartupWorld {
protected:
    PreparedLaunch() : StartupWorld(options()) {}
    ~PreparedLaunch() override {
        runner.stop();
        platform::system::setLanguageOverride(std::nullopt);
    }
    static testsupport::HeadlessStage::Options options() {
        testsupport::HeadlessStage::Options o;
        o.width = 1280;
        o.height = 720;
        return o;
    }
    // As a window run does: the library goes, and comes back on the runner's worker.
    void launch(int width, int height) {
        platform::library::domain().clear();
        runner.prepare(width, height);
        runner.awaitPrepared();
        runner.start(hs.stage());
        ASSERT_TRUE(root());
    }
    const std::shared_ptr<MainApplication>& root() const { return runner.root(); }
    std::vector<std::string> layers() const {
        std::vector<std::string> names;
        for (const auto& c : root()->children()) names.push_back(c->name());
        return names;
    }
    std::vector<std::string> shownLayers() const {
        std::vector<std::string> names;
        for (const auto& c : root()->children()) {
            if (c->visible()) names.push_back(c->name());
        }
        return names;
    }
    // The launch picture's parts painted as they stand now, the painted picture hidden.
    platform::BitmapDataPtr paintParts() {
        auto picture = root()->getChildByName("launchPicture");
        for (const auto& c : root()->children()) c->setVisible(c != picture);
        auto parts = std::make_shared<platform::BitmapData>(1280, 720, false, 0xFF000000u | hs.stage().color());
        parts->draw(*root());
        for (const auto& c : root()->children()) c->setVisible(c == picture);
        return parts;
    }

    app::MainApplicationRunner runner;
};

TEST_F(PreparedLaunch, TheFirstFrameShowsThePaintedPictureAloneAndTheLayersComeOnTheNext) {
    launch(1280, 720);
    ASSERT_TRUE(root()->showsLaunchPicture());
    EXPECT_EQ(shownLayers(), (std::vector<std::string>{"launchPicture"}));
    auto bitmap = root()->getChild<platform::Bitmap>("launchPicture");
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(bitmap->streamed()) << "shown 1:1 from a texture of its own";
    EXPECT_EQ(bitmap->bitmapData()->width(), 1280);
    EXPECT_EQ(bitmap->bitmapData()->height(), 720);
    hs.frames(1);
    EXPECT_EQ(root()->phase(), Phase::Launch);
    EXPECT_EQ(shownLayers(), (std::vector<std::string>{"launchPicture"}));
    hs.frames(1);
    EXPECT_EQ(root()->phase(), Phase::Loading);
    EXPECT_FALSE(root()->showsLaunchPicture());
    EXPECT_FALSE(root()->launchPicture());
    EXPECT_EQ(layers(), (std::vector<std::string>{"container", "hintLayer", "crossPromo", "externalRes", "vovaViro",
                                                  "riloAds", "wechatInfo", "watchVideo"}));
}

// Painted on the worker before the root was on the stage, the picture is what its parts,
// laid out on the stage and in the run's language, paint.
class PreparedLaunchInLanguage : public PreparedLaunch, public ::testing::WithParamInterface<const char*> {};

TEST_P(PreparedLaunchInLanguage, ThePaintedPictureIsWhatItsPartsPaintOnTheStage) {
    platform::system::setLanguageOverride(platform::system::parseLanguageTag(GetParam()));
    launch(1280, 720);
    auto screen = root()->getChild<app::ui::LaunchScreen>("launchScreen");
    ASSERT_TRUE(screen);
    auto title = screen->getChild<platform::MovieClip>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->currentFrame(), app::vo::GameData::lang);
    const platform::BitmapDataPtr painted = root()->launchPicture();
    ASSERT_TRUE(painted);
    const platform::BitmapDataPtr parts = paintParts();
    int differing = 0;
    for (int y = 0; y < 720; y += 2) {
        for (int x = 0; x < 1280; x += 2) differing += painted->getPixel32(x, y) != parts->getPixel32(x, y);
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, PreparedLaunchInLanguage, ::testing::Values("en", "zh-CN", "zh-TW"));

// Painted for another size than the stage turns out to have, or with the window resized
// before the layers come, the picture goes and the parts, laid out anew, are shown.
TEST_F(PreparedLaunch, AnotherWindowSizeShowsThePartsLaidOutForIt) {
    launch(1920, 1080);
    EXPECT_FALSE(root()->showsLaunchPicture());
    EXPECT_EQ(shownLayers(), (std::vector<std::string>{"launchScreen", "person3"}));
    hs.frames(1);
    EXPECT_EQ(root()->phase(), Phase::Loading) << "no frame is kept for a picture not shown";
}

TEST_F(PreparedLaunch, AResizeBeforeTheLayersComeShowsThePartsLaidOutForTheNewSize) {
    launch(1280, 720);
    ASSERT_TRUE(root()->showsLaunchPicture());
    hs.resize(1000, 800);
    EXPECT_FALSE(root()->showsLaunchPicture());
    EXPECT_EQ(shownLayers(), (std::vector<std::string>{"launchScreen", "person3"}));
    auto bg = root()->getChild<app::ui::LaunchScreen>("launchScreen")->getChildByName("bg");
    EXPECT_NEAR(bg->width(), 1000, 0.5);
    EXPECT_NEAR(bg->height(), 800, 0.5);
}

TEST_F(PreparedLaunch, WithoutAKnownWindowSizeNothingIsPaintedAhead) {
    launch(0, 0);
    EXPECT_FALSE(root()->launchPicture());
    EXPECT_EQ(shownLayers(), (std::vector<std::string>{"launchScreen", "person3"}));
}

// A library set that does not load, checked on the worker, is reported as the same errors a
// load on the frame thread gives, and the app ends; no root is made.
TEST_F(PreparedLaunch, ABrokenLibraryCheckedOnTheWorkerGivesTheSameErrorsAndEndsTheApp) {
    struct BrokenAssets {
        std::string saved = platform::assets::dir();
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("prepared-launch-" + std::to_string(::getpid()));
        BrokenAssets() {
            std::filesystem::create_directories(dir / "library");
            std::ofstream(dir / "library" / "a.json") << R"({"symbols": {"A": {"content": [{"circle": [0, 0, "5"]}]},
 "B": {"content": [{"symbol": "A", "x": "1"}]}}})";
            platform::assets::setDir(dir.string());
        }
        ~BrokenAssets() {
            platform::assets::setDir(saved);
            std::filesystem::remove_all(dir);
        }
    };
    auto broken = std::make_unique<BrokenAssets>();
    platform::library::domain().clear();
    std::vector<std::string> expected;
    for (const auto& e : platform::library::loadStartupLibraries()) expected.push_back("error: " + e.text());
    ASSERT_GE(expected.size(), 2u);
    LogLines log;
    runner.prepare(1280, 720);
    runner.awaitPrepared();
    runner.start(hs.stage());
    broken.reset();
    EXPECT_FALSE(root());
    EXPECT_TRUE(platform::system::exitRequested());
    EXPECT_EQ(platform::system::exitCode(), 1);
    for (const auto& e : expected) EXPECT_EQ(log.count(e.substr(7)), 1) << e;
    EXPECT_TRUE(log.has("the clip library does not load; the app ends"));
    EXPECT_TRUE(platform::library::domain().libraries().empty()) << "a broken set adds nothing";
    ASSERT_TRUE(platform::library::loadStartupLibraries().empty());
}

}  // namespace

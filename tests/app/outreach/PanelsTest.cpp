// The WeChat panel's long press, the rewarded-video prompt and the house-ad overlay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/startup/StartupWorld.h"
#include "app/vo/RiloAdsConfig.h"
#include "platform/storage/UserDirs.h"
#include "platform/system/OpenUrl.h"

namespace {

using testsupport::HeadlessStage;

// The fixture fixes the screen at 1920 by 1080, so that literal points such as (960, 580) land
// where the tests mean them to. Saved pictures go to a scratch folder and opened links go to
// `opened`, so no test touches the user's pictures or starts a browser. Folder and launcher are
// set through free functions, not held by the fixture, so the destructor has to undo both.
class Panels : public startuptest::StartupWorld {
protected:
    Panels() {
        app::controller::ScreenSolution::getInstance().init(1920, 1080);
        app::controller::ScreenSolution::getInstance().update(1920, 1080);
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Removing the folder first matters because an id can come round again with old
        // pictures still in it.
        pictures = std::filesystem::path(::testing::TempDir()) / ("pictures-" + std::to_string(::getpid()));
        std::filesystem::remove_all(pictures);
        std::filesystem::create_directories(pictures);
        platform::storage::setPicturesDir(pictures.string());
        platform::system::setUrlLauncher([this](const std::vector<std::string>& argv) {
            // Only the last argument is kept: that is where the address stands, and the tests
            // compare it alone.
            opened.push_back(argv.back());
            return true;
        });
    }
    ~Panels() override {
        platform::storage::setPicturesDir("");
        // The launcher's lambda holds `this`, so it must be gone before the fixture is.
        platform::system::setUrlLauncher(nullptr);
        std::filesystem::remove_all(pictures);
    }
    int savedPictures() const {
        int n = 0;
        // Each comparison adds 0 or 1. The file "plain-file" that one case writes here has no
        // extension and so is not counted.
        for (const auto& e : std::filesystem::directory_iterator(pictures)) n += e.path().extension() == ".png";
        return n;
    }
    std::filesystem::path pictures;
    std::vector<std::string> opened;
};

TEST_F(Panels, TheWechatPanelSavesAfterMoreThan1500msHeld) {
    struct Case {
        std::string name;
        double holdMs;       // the press on the code, then a release (or none: -1)
        bool picture;        // the QR picture loaded
        bool folderWritable;
        int saved;
    };
    // The first two rows sit on either side of the limit. With a frame each 1000/24 ms, the 36th
    // after the press falls at exactly 1500 ms, which is not yet enough, and the 37th at about
    // 1541.7 ms, inside the 1542 ms of the second row.
    const std::vector<Case> cases = {
        {"exactly 1500 ms", 1500, true, true, 0},
        {"the first frame after 1500 ms", 1542, true, true, 1},
        {"an early release", 600, true, true, 0},
        {"no picture", 2000, false, true, 0},
        {"a failed save", 2000, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new panel for each case. The last case expects saves() to be 0 although the second
        // case has saved once, so the count must not carry over.
        app::ui::WechatInfo::resetForTests();
        auto panel = app::ui::WechatInfo::getInstance();
        hs.stage().addChild(panel);
        hs.frames(2);  // wechat.png arrives
        if (!c.picture) panel->setPictureForTests("");
        ASSERT_EQ(panel->hasPicture(), c.picture);
        if (!c.folderWritable) {
            // A folder that cannot be made: its parent is a plain file.
            std::ofstream(pictures / "plain-file") << "x";
            platform::storage::setPicturesDir((pictures / "plain-file" / "album").string());
        }
        testsupport::LogLines log;
        // All cases share one folder, and the picture of the second case stays there. Only the
        // difference from this count belongs to the current case.
        const int before = savedPictures();
        panel->show();
        EXPECT_TRUE(panel->visible());
        const auto code = panel->getChildByName("wechat")->getBounds(&hs.stage());
        const double x = code.x + code.width / 2, y = code.y + code.height / 2;
        hs.press(HeadlessStage::kMouse, x, y);
        // Frames come every 1000/24 ms: the hold is measured on the frame event.
        hs.advance(c.holdMs);
        // Read before the release. Together with the count after it, this shows that the save
        // comes during the hold and that letting go adds no second one.
        const int atHold = savedPictures() - before;
        hs.release(HeadlessStage::kMouse, x, y);
        hs.frames(3);
        EXPECT_EQ(savedPictures() - before, c.saved);
        EXPECT_EQ(atHold, c.saved) << "saved while the finger is still down";
        EXPECT_TRUE(panel->visible()) << "a press on the code keeps the panel open";
        if (!c.folderWritable) {
            EXPECT_TRUE(log.has("[ui.WechatInfo] the picture was not saved"));
            EXPECT_EQ(panel->saves(), 0);
            // The two long presses after the loop save for real, so the folder must be usable
            // again.
            platform::storage::setPicturesDir(pictures.string());
        }
    }
    // Two long presses save twice; a press outside the code closes the panel and its sound.
    auto panel = app::ui::WechatInfo::getInstance();
    // No reset here: this is the panel of the last case, still on the stage and with its picture
    // loaded.
    panel->show();
    const int before = savedPictures();
    // Each round has its own press and release, so the hold is measured from zero twice. 1700 ms
    // is clear of the 1500 ms limit.
    for (int i = 0; i < 2; ++i) {
        hs.press(HeadlessStage::kMouse, 960, 580);
        hs.advance(1700);
        hs.release(HeadlessStage::kMouse, 960, 580);
    }
    EXPECT_EQ(savedPictures() - before, 2);
    // The sound plays once per show: five cases and the show above make six.
    EXPECT_EQ(played(app::ui::WechatInfo::SOUND), 6);
    hs.tap(HeadlessStage::kMouse, 100, 100);
    EXPECT_FALSE(panel->visible());
}

// No video runs here. The test calls onVideoEnd() itself, with the reward flag that a video would
// report, and counts how often the callback given to show() runs.
TEST_F(Panels, ThePromptCallsBackOnlyForAnEarnedReward) {
    becomeAndroid();
    auto prompt = app::ui::WatchVideo::getInstance();
    hs.stage().addChild(prompt);
    int called = 0;
    platform::Trackable owner;
    struct Case {
        std::string name;
        bool close;    // tap btnClose instead of the prompt
        bool reward;   // the video's reward flag
        int calls;
    };
    // The third row has its flag set, but the close path never reaches onVideoEnd(). It shows that
    // closing alone does not pay out.
    const std::vector<Case> cases = {
        {"earned", false, true, 1},
        {"closed before the reward", false, false, 0},
        {"the close button", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        called = 0;
        prompt->show([&] { ++called; }, &owner);
        EXPECT_TRUE(prompt->visible());
        if (c.close) {
            const auto b = prompt->getChildByName("btnClose")->getBounds(&hs.stage());
            hs.tap(HeadlessStage::kMouse, b.x + b.width / 2, b.y + b.height / 2);
            EXPECT_FALSE(prompt->visible());
        } else {
            hs.tap(HeadlessStage::kMouse, 960, 500);
            prompt->onVideoEnd(c.reward);
        }
        EXPECT_EQ(called, c.calls);
        EXPECT_FALSE(prompt->visible());
    }
    // A second show before any video replaces the request.
    int first = 0, second = 0;
    prompt->show([&] { ++first; }, &owner);
    prompt->show([&] { ++second; }, &owner);
    // The first end serves the second request and drops it. The repeated end then finds nothing to
    // call, so `second` stays at 1.
    prompt->onVideoEnd(true);
    prompt->onVideoEnd(true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "called once, then forgotten";
    // Three shows in the loop and two after it.
    EXPECT_EQ(played(app::ui::WatchVideo::SOUND), 5);
}

// Each case shows the overlay three times, which is enough to see the two pictures alternate and
// start over. The first show is left through the advertised link, the later ones through the close
// button, and both ways must run the callback.
TEST_F(Panels, HouseAdsAlternateAndCallBackAfterTheLink) {
    struct Case {
        int lang;
        bool android;
        std::vector<std::string> shown;  // two shows, then the row after
    };
    const std::vector<Case> cases = {
        {1, false, {"HOUSE_AD1_EN", "HOUSE_AD2_EN", "HOUSE_AD1_EN"}},
        {2, false, {"HOUSE_AD1_ZH", "HOUSE_AD2_ZH", "HOUSE_AD1_ZH"}},
        {3, true, {"HOUSE_AD1_ZH", "HOUSE_AD2_ZH", "HOUSE_AD1_ZH"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("lang " + std::to_string(c.lang) + (c.android ? " on Android" : ""));
        // The platform is switched before the overlay is created, because the download sign's
        // visibility is checked straight after that.
        if (c.android) becomeAndroid();
        app::vo::GameData::lang = c.lang;
        // The alternation runs on from show to show. After the three shows of one case the next
        // picture would be the second, so each case starts from a reset.
        app::ui::RiloAds::resetForTests();
        auto ads = app::ui::RiloAds::getInstance();
        hs.stage().addChild(ads);
        EXPECT_EQ(ads->downloadSign()->visible(), c.android);
        std::vector<std::string> shown;
        int closes = 0;
        platform::Trackable owner;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            opened.clear();
            ads->show([&] { ++closes; }, &owner);
            shown.push_back(ads->shownSymbol());
            // The new picture takes the place of the one before; they do not pile up.
            EXPECT_EQ(ads->pictures()->numChildren(), 1);
            // Time for the overlay to reach full alpha before it is tapped.
            hs.advance(600);
            EXPECT_DOUBLE_EQ(ads->content()->alpha(), 1);
            if (i == 0) {
                // The content action: the link, then the close (and its callback).
                if (c.android) {
                    const auto b = ads->downloadSign()->getBounds(&hs.stage());
                    hs.tap(HeadlessStage::kMouse, b.x + b.width / 2, b.y + b.height / 2);
                    // On Android the link goes through the store extension, whose recorded calls
                    // are read here. Elsewhere it goes to the launcher and ends up in `opened`.
                    auto store = extensions->context(app::huawei::Huawei::EXTENSION_ID);
                    EXPECT_EQ(store->callsOf("gotoMarket").back()[0], "market://details?id=org.riloworks.town.bakery.huawei");
                } else {
                    hs.tap(HeadlessStage::kMouse, 960, 540);
                    EXPECT_EQ(opened, std::vector<std::string>{"https://apps.example.org/app/org.riloworks.town.bakery"});
                }
            } else {
                const auto b = ads->closeButton()->getBounds(&hs.stage());
                hs.tap(HeadlessStage::kMouse, b.x + b.width / 2, b.y + b.height / 2);
            }
            EXPECT_FALSE(ads->visible());
            // `closes` is not cleared between shows, so it must equal the number of shows so far,
            // with no show calling back twice.
            EXPECT_EQ(closes, static_cast<int>(i) + 1);
        }
        EXPECT_EQ(shown, c.shown);
        // Undoes becomeAndroid(), so that neither the next case nor a later test still runs as
        // Android.
        platform::system::setOsOverride("");
        platform::native::useUnavailableExtensions();
    }
}

TEST_F(Panels, TheHouseAdTableKeepsOnlyWellFormedRows) {
    // One row of four survives. The others fall for an id with a semicolon and a space, an id that
    // is a number, and a def with a space. Of the three addresses only the https one is kept; the
    // javascript: one and the number are dropped.
    const auto t = app::vo::RiloAdsConfig::parse(R"({"config": [
        {"id": "org.example.a.huawei", "def": "AD_A_#LANG#"},
        {"id": "org.example.b; rm", "def": "AD_B"},
        {"id": 5, "def": "AD_C"},
        {"id": "org.example.d.huawei", "def": "AD D"}],
      "IDS": {"org.example.a": "https://apps.example.org/a", "org.example.b": "javascript:x", "org.example.c": 3}})");
    // An ASSERT, because the next line indexes the first row.
    ASSERT_EQ(t.config.size(), 1u);
    EXPECT_EQ(t.config[0].def, "AD_A_#LANG#");
    EXPECT_EQ(t.IDS.size(), 1u);
    // Text that does not parse gives an empty table, not an exception.
    EXPECT_TRUE(app::vo::RiloAdsConfig::parse("not json").config.empty());
}

}  // namespace

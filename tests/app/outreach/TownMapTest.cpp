// The town map: its file, signs by channel, the wrap of the two copies, the drag and the
// glide, taps on buildings and signs, this app's own building and the back button.
#include <gtest/gtest.h>

#include <cmath>

#include "app/core/TickVo.h"
#include "app/startup/StartupWorld.h"
#include "app/vo/TownMapTable.h"
#include "platform/library/MovieClip.h"
#include "platform/system/OpenUrl.h"

namespace {

using app::ui::VovaViro;
using testsupport::HeadlessStage;

// The map can be driven in two ways here. hs.frames() runs the Ticker through `clock`, while a
// direct onTick() with a tick from tick() gives a test exact control of the elapsed time. Links
// that go to the system are collected in `opened`.
class TownMap : public startuptest::StartupWorld {
protected:
    TownMap() {
        app::controller::ScreenSolution::getInstance().init(1920, 1080);
        app::controller::ScreenSolution::getInstance().update(1920, 1080);
        // The clock has to be on the stage to receive frames, since the Ticker takes its ticks
        // from it.
        hs.stage().addChild(clock);
        app::core::Ticker::getInstance().init(clock, 24);
        platform::system::setUrlLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    // The launcher's lambda holds `this` and must not outlive the fixture.
    ~TownMap() override { platform::system::setUrlLauncher(nullptr); }

    // The order counts: init() asks for the file, the frames let it arrive, and show() does
    // nothing before that. getInstance() returns an existing map, so a test that opens several
    // calls resetForTests() in between.
    std::shared_ptr<VovaViro> openMap(const std::string& channel = "huawei") {
        auto map = VovaViro::getInstance();
        hs.stage().addChild(map);
        map->init(VovaViro::ID_AMUSEMENT_PARK, channel);
        hs.frames(2);  // the file arrives on the next poll
        map->show();
        return map;
    }
    app::core::TickVo tick(uint32_t dt) {
        app::core::TickVo t;
        t.dt = dt;
        return t;
    }
    // The stage point of a part of copy `copy` (its bounds' centre).
    platform::Point centreOf(platform::MovieClip& copy, const std::string& part) {
        // Bounds are taken in stage coordinates, so a point is good only until the town moves.
        // Take it again after a drag or a glide.
        const auto b = copy.getChildByName(part)->getBounds(&hs.stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    std::vector<std::string> opened;
    std::shared_ptr<platform::Sprite> clock = platform::make<platform::Sprite>();  // the Ticker's frame source
};

TEST_F(TownMap, ShowBeforeTheFileLoadedDoesNothing) {
    auto map = VovaViro::getInstance();
    hs.stage().addChild(map);
    // init() has not been called, so there is no file that could have loaded.
    map->show();
    EXPECT_FALSE(map->visible());
}

TEST_F(TownMap, SignsShowTheChannelsAvailabilityAlikeInBothCopies) {
    struct Case {
        std::string channel;
        std::vector<int> comingSoon;
    };
    const std::vector<Case> cases = {{"huawei", {8, 11, 15}}, {"vivo", {8, 11, 13, 15, 16}}, {"android", {15}}};
    for (const auto& c : cases) {
        // Without the reset, openMap() would hand back the map of the channel before.
        VovaViro::resetForTests();
        auto map = openMap(c.channel);
        ASSERT_TRUE(map->loaded());
        for (auto* copy : {map->mapView().get(), map->mapView1().get()}) {
            for (int n = 1; n <= 16; ++n) {
                auto sign = copy->getChild<platform::MovieClip>("s" + std::to_string(n));
                const bool soon = std::find(c.comingSoon.begin(), c.comingSoon.end(), n) != c.comingSoon.end();
                // Frame 2 of a sign is the coming-soon picture, frame 1 the plain one. On huawei
                // s8, s11 and s15 must stand on frame 2, in both copies, because either may be the
                // one in the window.
                EXPECT_EQ(sign->currentFrame(), soon ? 2 : 1) << c.channel << " s" << n;
                // The buildings' zones are invisible. They are there for taps, as the drawing
                // already shows the houses.
                EXPECT_EQ(copy->getChildByName("b" + std::to_string(n))->alpha(), 0);
            }
        }
    }
}

TEST_F(TownMap, TheFirstLayoutPlacesTheCopiesAndTheBounds) {
    auto map = openMap();
    EXPECT_TRUE(map->visible());
    EXPECT_DOUBLE_EQ(map->mapView()->x(), -100);
    EXPECT_DOUBLE_EQ(map->mapView1()->x(), -100 + VovaViro::MAP_WIDTH);
    EXPECT_DOUBLE_EQ(map->maxX(), -100);
    // The left bound is one map width less one window width away from the right bound. MAP_WIDTH
    // is 5734 (a later test gives half of it as 2867), so the bound is -100 + 1920 - 5734 = -3914.
    EXPECT_DOUBLE_EQ(map->minX(), -100 + 1920 - VovaViro::MAP_WIDTH);
}

// Drags the map by `dx` over `frames` frames with the mouse from (900, 500).
void swipe(HeadlessStage& hs, double dx, int ms) {
    hs.press(HeadlessStage::kMouse, 900, 500);
    hs.move(HeadlessStage::kMouse, 900 + dx, 500, ms);
    // The release follows the move without a pause, so the town still has its speed and glides on.
    hs.release(HeadlessStage::kMouse, 900 + dx, 500);
}

TEST_F(TownMap, SpeedsAreCappedToTheRightOnlyAndTheGlideDecaysUntilItStops) {
    auto map = openMap();
    // Ticks by hand: a press, then moves of the finger between ticks.
    hs.press(HeadlessStage::kMouse, 900, 500);
    struct Case {
        double dx;
        uint32_t dt;
        double speed;
    };
    // Speed is distance over time. 600 in 40 ms is 15, cut to 10; the same way to the left stays
    // at -15; 80 in 40 ms is 2. In the last row 0 / 0 must not be worked out, so the 2 is kept.
    const std::vector<Case> cases = {
        {600, 40, 10},    // 15 units/ms to the right: capped
        {-600, 40, -15},  // 15 to the left: not capped
        {80, 40, 2},
        {0, 0, 2},  // a tick of no time keeps the speed
    };
    double x = 900;
    for (const auto& c : cases) {
        // move() takes a place, not a distance, so the steps are summed: 1500, 900, 980, 980.
        x += c.dx;
        hs.move(HeadlessStage::kMouse, x, 500);
        auto t = tick(c.dt);
        map->onTick(t);
        EXPECT_DOUBLE_EQ(map->speed(), c.speed) << c.dx;
    }
    hs.release(HeadlessStage::kMouse, x, 500);
    double v = map->speed();
    int ticks = 0;
    // The glide starts at 2 and loses a tenth per tick, so it falls below 0.05 on the 36th tick: 2
    // x 0.9^35 is about 0.0501 and 2 x 0.9^36 about 0.045. The limit of 200 only keeps a speed
    // that never falls from hanging the test.
    while (map->speed() != 0 && ticks < 200) {
        auto t = tick(40);
        map->onTick(t);
        v *= 0.9;
        EXPECT_NEAR(map->speed(), v, 1e-12);
        ++ticks;
        if (std::abs(v) < 0.05) break;
    }
    EXPECT_LT(std::abs(map->speed()), 0.05);
    // The speed may still be a little above zero here. What counts is that one more tick below
    // 0.05 does not shift the town.
    const double where = map->mapView()->x();
    auto t = tick(40);
    map->onTick(t);
    EXPECT_DOUBLE_EQ(map->mapView()->x(), where) << "the glide ended: no more moves";
}

TEST_F(TownMap, ALongFastSwipeNeverLeavesTheWindowWithoutTown) {
    auto map = openMap();
    // Both directions, and back again, so that the copies have to change sides more than once.
    // Each swipe is longer than the town can follow without wrapping after a few of them.
    for (double dx : {-1700.0, 1700.0, -1700.0}) {
        for (int k = 0; k < 3; ++k) swipe(hs, dx, 100);
        for (int f = 0; f < 120; ++f) {
            hs.frames(1);
            const double a = map->mapView()->x(), b = map->mapView1()->x(), w = map->mapWidth();
            // The window is covered if either copy spans it alone, or if the two together reach
            // from the left edge to the right one with no gap between them. The 1e-6 allows for
            // rounding where the copies just meet.
            const bool covered = (a <= 0 && a + w >= 1920) || (b <= 0 && b + w >= 1920) ||
                                 (std::min(a, b) <= 0 && std::max(a, b) + w >= 1920 && std::abs(a - b) <= w + 1e-6);
            ASSERT_TRUE(covered) << "frame " << f << " copies at " << a << " and " << b;
            auto* holder = map->mapView()->parent();
            auto* right = a > b ? map->mapView().get() : map->mapView1().get();
            auto* left = right == map->mapView().get() ? map->mapView1().get() : map->mapView().get();
            // A higher child index is drawn later. The order has to be put right each time the
            // copies change sides.
            ASSERT_GT(holder->getChildIndex(right), holder->getChildIndex(left)) << "the right copy on top";
        }
    }
}

TEST_F(TownMap, TapsOpenStorePagesOrSayComingSoonAndTheOwnBuildingCloses) {
    becomeAndroid();
    auto store = extensions->context(app::huawei::Huawei::EXTENSION_ID);
    auto map = openMap("huawei");
    // Plain taps do not move the town, so this copy stays in the window for the whole table.
    auto& copy = *map->mapView();
    testsupport::LogLines log;
    struct Case {
        std::string part;  // pressed and released at its centre
        int lang;
        std::string market;  // gotoMarket's address, or ""
        std::string sound;   // a coming-soon voice, or ""
    };
    // On huawei 8, 11 and 15 are coming soon, so they speak and open no page, while 2 and 3 open
    // theirs. Zones (b) and signs (s) are mixed because both answer on this channel. Language 1
    // speaks English, 2 and 3 Chinese.
    const std::vector<Case> cases = {
        {"b2", 1, "market://details?id=org.riloworks.town.aquarium.huawei", ""},  // the building, not only its sign
        {"s3", 1, "market://details?id=org.riloworks.town.garage.huawei", ""},
        {"b8", 1, "", "FX_COMING_SOON_EN"},
        {"s11", 2, "", "FX_COMING_SOON_ZH"},
        {"b15", 3, "", "FX_COMING_SOON_ZH"},
    };
    for (const auto& c : cases) {
        store->clearCalls();
        app::vo::GameData::lang = c.lang;
        // The Chinese voice is expected twice in the table, so each tap is judged by the increase.
        const int soundsBefore = c.sound.empty() ? 0 : played(c.sound);
        const auto p = centreOf(copy, c.part);
        hs.tap(HeadlessStage::kMouse, p.x, p.y);
        const auto calls = store->callsOf("gotoMarket");
        if (c.market.empty()) {
            EXPECT_TRUE(calls.empty()) << c.part;
            EXPECT_EQ(played(c.sound), soundsBefore + 1) << c.part;
        } else {
            ASSERT_EQ(calls.size(), 1u) << c.part;
            EXPECT_EQ(calls[0][0], c.market);
        }
    }
    EXPECT_TRUE(log.has("[LOG]地图海洋馆"));
    // A release 50 x scale or more from the press is a swipe: nothing opens.
    store->clearCalls();
    const auto p = centreOf(copy, "b2");
    // At scale 1 the limit is 50, and 60 is past it, so the release over the town counts as a
    // swipe.
    hs.drag(HeadlessStage::kMouse, p.x, p.y, p.x + 60, p.y, 100);
    EXPECT_TRUE(store->callsOf("gotoMarket").empty());
    // This app's own building: closes the map, logs nothing.
    hs.frames(60);
    // After the drag it is open which copy shows b4 in the window, so the copy whose centre lies
    // between 0 and 1920 is used.
    const auto own = centreOf(*map->mapView(), "b4").x > 0 && centreOf(*map->mapView(), "b4").x < 1920
                         ? centreOf(*map->mapView(), "b4")
                         : centreOf(*map->mapView1(), "b4");
    bool goGame = false;
    platform::Trackable owner;
    map->addEventListener(VovaViro::GO_GAME, &owner, "t", [&](platform::Event&) { goGame = true; });
    // The earlier taps have logged lines of this kind, so the own building is checked by an
    // unchanged count.
    const int logged = log.count("[LOG]地图");
    hs.tap(HeadlessStage::kMouse, own.x, own.y);
    EXPECT_TRUE(goGame);
    EXPECT_FALSE(map->visible());
    EXPECT_EQ(log.count("[LOG]地图"), logged);
    // The listener writes to a local variable, so it must not stay on the map after the test.
    map->removeListenersOf(&owner);
}

TEST_F(TownMap, OnAndroidOnlyTheSignsAnswerAndOtherChannelsOpenWithTheSystem) {
    // The channel is android but the platform was not switched, so a page opens through the
    // launcher and its address lacks the ".huawei" ending.
    auto map = openMap("android");
    auto& copy = *map->mapView();
    const auto zone = centreOf(copy, "b2");
    // The tap is moved 200 up from the zone's centre so that it meets the building but not the
    // sign, which does answer.
    hs.tap(HeadlessStage::kMouse, zone.x, zone.y - 200);  // the building, above its sign
    EXPECT_TRUE(opened.empty());
    const auto sign = centreOf(copy, "s2");
    hs.tap(HeadlessStage::kMouse, sign.x, sign.y);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=org.riloworks.town.aquarium"});
}

TEST_F(TownMap, APressMidGlideStopsItAndTheBackButtonKeepsThePlaceForTheNextShow) {
    auto map = openMap();
    // 900 to the left in 200 ms is a speed of about -4.5, so after two frames of decay it is still
    // well below -1.
    swipe(hs, -900, 200);
    hs.frames(2);
    EXPECT_LT(map->speed(), -1) << "gliding";
    hs.press(HeadlessStage::kMouse, 900, 500);
    // The press itself clears the speed; no tick is needed in between.
    EXPECT_EQ(map->speed(), 0);
    const double where = map->mapView()->x();
    hs.frames(3);
    EXPECT_DOUBLE_EQ(map->mapView()->x(), where) << "the held finger holds the town";
    hs.release(HeadlessStage::kMouse, 900, 500);
    const auto back = map->getChildByName("btnBack");
    // The button is not a direct child of the map but sits in its first child, the root of the
    // loaded picture.
    auto root = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(map->getChildAt(0));
    ASSERT_TRUE(root);
    auto button = root->getChildByName("btnBack");
    const auto b = button->getBounds(&hs.stage());
    hs.tap(HeadlessStage::kMouse, b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(map->visible());
    map->show();
    // Showing the map again does not repeat the first layout, which would put the town back at
    // -100.
    EXPECT_DOUBLE_EQ(map->mapView()->x(), where) << "the town shows where it was left";
    EXPECT_TRUE(platform::tweens().isTweening(*map->mapView()->getChildByName("s1"))) << "the signs pulse again";
}

TEST_F(TownMap, ARescaleRecomputesTheCopyWidthAndTheBounds) {
    auto map = openMap();
    hs.resize(1920, 540);
    app::controller::ScreenSolution::getInstance().update(1920, 540);
    // The new scale takes effect with show(), after both the stage and ScreenSolution know the new
    // size. 540 of 1080 gives 0.5, a copy width of 2867 and a left bound 947 below the right one.
    map->show();
    EXPECT_DOUBLE_EQ(map->lastScale(), 0.5);
    EXPECT_DOUBLE_EQ(map->mapWidth(), VovaViro::MAP_WIDTH * 0.5);
    EXPECT_DOUBLE_EQ(std::abs(map->mapView1()->x() - map->mapView()->x()), map->mapWidth());
    EXPECT_DOUBLE_EQ(map->minX(), map->maxX() + 1920 - map->mapWidth());
}

// The glide works with exact places; the copies are shown on whole pixels, meeting without
// a gap: six moves of a quarter unit are a move of 1.5 (not six moves of nothing).
TEST_F(TownMap, TheCopiesAreShownOnWholePixelsWhereTheExactMovesTakeThem) {
    auto map = openMap();
    hs.press(HeadlessStage::kMouse, 900, 500);
    double x = 900;
    for (int k = 0; k < 6; ++k) {
        // A quarter is exact in binary, so six steps sum to 1.5 with no rounding error to blur the
        // check below.
        x -= 0.25;
        hs.move(HeadlessStage::kMouse, x, 500);
        auto t = tick(40);
        map->onTick(t);
        const double a = map->mapView()->x(), b = map->mapView1()->x();
        // round() serves here only to test for a whole number; it does not say which way the map
        // rounds.
        EXPECT_EQ(a, std::round(a)) << "move " << k;
        EXPECT_DOUBLE_EQ(std::abs(b - a), VovaViro::MAP_WIDTH) << "move " << k << ": the copies meet";
    }
    // The exact place is -101.5, halfway between two pixels, and the half goes up to -101.
    // std::round would give -102, so it cannot simply replace the map's own rounding.
    EXPECT_DOUBLE_EQ(map->mapView()->x(), -101) << "-100 - 1.5, to the nearest pixel";
    hs.release(HeadlessStage::kMouse, x, 500);
}

// The layer under the town is drawn only where the copies leave the window bare; undrawn
// (alpha 0) it still takes presses.
TEST_F(TownMap, TheLayerUnderTheTownShowsOnlyWhereTheCopiesLeaveTheWindowBare) {
    struct Case {
        double height, placeHolder;
        bool shown;
        const char* what;
    };
    // The window is bare in two ways. At a height of 720 the scale is 2/3 and 5734 becomes
    // 3822.67, so copies on whole pixels cannot meet exactly. With a placeholder the town is
    // lowered and leaves a strip above it.
    const std::vector<Case> cases = {
        {1080, 0, false, "the copies cover the window"},
        {540, 0, false, "half the size: copies 2867 wide meet on whole pixels"},
        {720, 0, true, "copies 3822.67 wide meet between pixels"},
        {1080, 540, true, "a strip above the lowered town"},
        {1080, 120, true, "a banner's strip"},
    };
    for (const auto& c : cases) {
        VovaViro::resetForTests();
        auto& screen = app::controller::ScreenSolution::getInstance();
        // Every case opens the map at full size with no placeholder and only then changes the
        // screen, so what is checked is the second layout, not the first.
        screen.yPlaceHolder = 0;
        hs.resize(1920, 1080);
        screen.update(1920, 1080);
        auto map = openMap();
        hs.resize(1920, static_cast<int>(c.height));
        // Set before update() and show(), so that the new layout takes the strip into account.
        screen.yPlaceHolder = c.placeHolder;
        screen.update(1920, c.height);
        map->show();
        auto root = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(map->getChildAt(0));
        ASSERT_TRUE(root);
        const auto hook = root->getChildByName("hookLayer");
        ASSERT_TRUE(hook);
        // Always visible, since the layer must go on taking presses; only its alpha says whether
        // it is drawn.
        EXPECT_TRUE(hook->visible()) << c.what;
        EXPECT_EQ(hook->alpha(), c.shown ? 1 : 0) << c.what;
    }
    // ScreenSolution is a singleton, so the last placeholder would shift the layout of later
    // tests.
    app::controller::ScreenSolution::getInstance().yPlaceHolder = 0;
}

// Each copy's drawing is flattened; its zones and signs are not, nor inside anything that is,
// so the pulsing signs never paint the town again.
TEST_F(TownMap, OnlyTheDrawingOfEachCopyIsFlattened) {
    auto map = openMap();
    for (auto* copy : {map->mapView().get(), map->mapView1().get()}) {
        // Flattening the whole copy would take the signs in with it, and each pulse would repaint
        // the town.
        EXPECT_FALSE(copy->cacheAsBitmap());
        int flattened = 0;
        for (const auto& child : copy->children()) {
            const std::string& name = child->name();
            // Zones and signs are known by the first letter of their name. A child of any other
            // name, or of none, is expected to be flattened, and the count below then allows only
            // one such child.
            const bool zoneOrSign = !name.empty() && (name[0] == 'b' || name[0] == 's') && name != "drawing";
            EXPECT_EQ(child->cacheAsBitmap(), !zoneOrSign) << name;
            flattened += child->cacheAsBitmap();
        }
        EXPECT_EQ(flattened, 1) << "the drawing";
        EXPECT_TRUE(copy->getChildByName("drawing")->cacheAsBitmap());
    }
}

}  // namespace

// The sideways slide: the scene follows a finger on its background one to one, glides on
// after the lift with the damped speed of the last move, and stops at both bounds, outdoors
// and in a venue; taps, a second finger and the black cover start nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/core/Ticker.h"
#include "app/gamescene/SceneKit.h"

namespace gamescene {
namespace {

using Hs = testsupport::HeadlessStage;

// Notes every tick's dt and where the shown scene stands at it.
struct Watch : platform::Trackable {
    app::GameApp* game = nullptr;
    std::vector<uint32_t> dts;
    std::vector<double> xs;
    void onTick(app::core::TickVo& t) {
        dts.push_back(t.dt);
        xs.push_back(game->sceneX());
    }
};

class Slide : public SceneTest {
protected:
    void startWatching() {
        watch.game = scene.get();
        app::core::Ticker::getInstance().addListener(&Watch::onTick, &watch);
    }
    void TearDown() override {
        app::core::Ticker::getInstance().removeListener(&Watch::onTick, &watch);
        SceneTest::TearDown();
    }
    // Ticks until the glide has ended (at most `limit` frames).
    void untilStill(int limit = 200) {
        for (int i = 0; i < limit && (game().speed() != 0 || game().isSliding()); ++i) hs->frames(1);
    }
    Watch watch;
};

TEST_F(Slide, TheSceneFollowsTheFingerThenGlidesWithTheDampedSpeedOfItsLastMove) {
    start();
    startWatching();
    hs->press(Hs::kMouse, 1200, 500);
    hs->move(Hs::kMouse, 900, 500);
    EXPECT_DOUBLE_EQ(parkX(), -300) << "one to one";
    hs->move(Hs::kMouse, 800, 500);
    EXPECT_DOUBLE_EQ(parkX(), -400);
    EXPECT_TRUE(game().isSliding());
    const size_t before = watch.dts.size();
    hs->frames(2);
    ASSERT_EQ(watch.dts.size(), before + 2);
    // Each tick of the slide damps the last move by 0.95 and takes speed = it / dt.
    double curVal = -100;
    double speed = 0;
    for (size_t i = before; i < watch.dts.size(); ++i) {
        curVal *= 0.95;
        speed = std::clamp(curVal / watch.dts[i], -8.0, 8.0);
    }
    EXPECT_DOUBLE_EQ(game().speed(), speed);
    EXPECT_DOUBLE_EQ(parkX(), -400) << "a finger held still does not move the scene";
    hs->release(Hs::kMouse, 800, 500);
    const size_t lifted = watch.dts.size();
    untilStill();
    // The glide: x += speed x dt, then speed x 0.8, until |speed| < 0.1.
    double x = -400;
    size_t glideTicks = 0;
    for (size_t i = lifted; i < watch.dts.size() && speed != 0; ++i, ++glideTicks) {
        x += speed * watch.dts[i];
        speed *= 0.8;
        if (std::abs(speed) < 0.1) speed = 0;
    }
    EXPECT_EQ(speed, 0);
    EXPECT_GT(glideTicks, 5u);
    EXPECT_DOUBLE_EQ(parkX(), std::round(x)) << "at rest on the whole pixel nearest the glide's end";
    EXPECT_LT(parkX(), -400 - 100) << "the glide carries it on";
    EXPECT_EQ(game().speed(), 0);
    const double still = parkX();
    hs->frames(10);
    EXPECT_DOUBLE_EQ(parkX(), still) << "the glide has ended";
}

TEST_F(Slide, AFlingComesToRestOnAWholePixelOfTheWindow) {
    // Window heights that scale the scene by 1, 2/3 and 4/3; a venue as well as the park.
    struct Row {
        int w, h;
        bool venue;
    };
    for (const Row r : {Row{1920, 1080, false}, Row{1280, 720, false}, Row{2560, 1440, false}, Row{1280, 720, true}}) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h) + (r.venue ? " venue" : " park"));
        start(r.w, r.h);
        if (r.venue) showVenue("canting", 5303);
        const double y = r.h / 2.0;
        hs->press(Hs::kMouse, r.w * 0.8, y);
        hs->move(Hs::kMouse, r.w * 0.8 - 37, y);
        hs->move(Hs::kMouse, r.w * 0.8 - 111, y);
        hs->frames(1);
        hs->release(Hs::kMouse, r.w * 0.8 - 111, y);
        hs->frames(1);
        untilStill();
        ASSERT_EQ(game().speed(), 0);
        const double px = game().sceneX() * game().scaleX();  // the scene's x on the window
        EXPECT_LT(px, -111) << "it glided";
        EXPECT_NEAR(px, std::round(px), 1e-9) << "on a whole pixel";
        TearDown();
    }
}

TEST_F(Slide, ATapOnTheBackgroundLeavesTheSceneWhereItIs) {
    start();
    game().moveFloors(-5000);
    hs->tap(Hs::kMouse, 1000, 500);
    hs->frames(5);
    EXPECT_DOUBLE_EQ(parkX(), -5000);
    EXPECT_EQ(game().speed(), 0);
    EXPECT_FALSE(game().isSliding());
}

TEST_F(Slide, SlidingAndGlidingStopAtBothBoundsOutdoorsAndInAVenue) {
    struct Row {
        const char* where;
        double width;  // 0: the outdoor park
        double from;   // start this far inside the bound swiped towards
        double swipe;  // finger travel, over 120 ms
    };
    const Row rows[] = {
        {"outdoors, right swipe to the left end", 0, 100, 600},
        {"outdoors, left swipe to the right end", 0, 100, -600},
        {"outdoors, a slow swipe that glides into the bound", 0, 60, 40},
        {"restaurant, right swipe", 5303, 100, 600},
        {"restaurant, left swipe", 5303, 100, -600},
        {"a venue narrower than twice the window", 3000, 50, -900},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.where);
        start();
        double lo = game().minX(), hi = game().maxX();
        if (r.width > 0) {
            ASSERT_TRUE(showVenue("canting", r.width));
            lo = 1920 - r.width;
            hi = 0;
        }
        startWatching();
        // Put the scene `from` inside the bound the swipe heads for.
        game().moveFloors(r.swipe > 0 ? 1e6 : -1e6);
        game().moveFloors(r.swipe > 0 ? -r.from : r.from);
        hs->press(Hs::kMouse, 960, 500);
        hs->move(Hs::kMouse, 960 + r.swipe, 500, 120);
        hs->release(Hs::kMouse, 960 + r.swipe, 500);
        untilStill();
        EXPECT_DOUBLE_EQ(game().sceneX(), r.swipe > 0 ? hi : lo);
        for (double x : watch.xs) {
            EXPECT_GE(x, lo);
            EXPECT_LE(x, hi);
        }
        app::core::Ticker::getInstance().removeListener(&Watch::onTick, &watch);
        watch = Watch{};
        TearDown();
    }
}

TEST_F(Slide, ATouchDownDuringAGlideStopsItAndANewSwipeGlidesAfresh) {
    start();
    game().moveFloors(-8000);
    hs->press(Hs::kMouse, 1200, 500);
    hs->move(Hs::kMouse, 900, 500, 120);
    hs->release(Hs::kMouse, 900, 500);
    hs->frames(2);
    ASSERT_NE(game().speed(), 0) << "gliding";
    hs->press(Hs::kMouse, 900, 500);
    EXPECT_EQ(game().speed(), 0);
    const double caught = parkX();
    hs->frames(5);
    EXPECT_DOUBLE_EQ(parkX(), caught) << "held: the glide is over";
    hs->move(Hs::kMouse, 1300, 500, 120);
    hs->release(Hs::kMouse, 1300, 500);
    hs->frames(1);
    EXPECT_GT(game().speed(), 0) << "the new swipe's own direction";
    untilStill();
    EXPECT_GT(parkX(), caught + 400);
}

TEST_F(Slide, OnlyTheFingerThatStartedTheSlideMovesTheScene) {
    start(1920, 1080, true);
    hs->press(1, 1000, 500);
    hs->move(1, 900, 500);
    EXPECT_DOUBLE_EQ(parkX(), -100);
    hs->press(2, 1500, 500);
    hs->move(2, 1000, 500);
    EXPECT_DOUBLE_EQ(parkX(), -100) << "a second finger cannot take over";
    hs->release(2, 1000, 500);
    EXPECT_TRUE(game().isSliding()) << "nor end it";
    hs->move(1, 850, 500);
    EXPECT_DOUBLE_EQ(parkX(), -150);
    hs->release(1, 850, 500);
    EXPECT_FALSE(game().isSliding());
}

TEST_F(Slide, WhileTheBlackCoverShowsNoSlideStarts) {
    start();
    game().moveFloors(-3000);
    game().darkLayer()->setVisible(true);
    hs->press(Hs::kMouse, 1000, 500);
    hs->move(Hs::kMouse, 500, 500, 100);
    hs->release(Hs::kMouse, 500, 500);
    hs->frames(5);
    EXPECT_DOUBLE_EQ(parkX(), -3000);
    EXPECT_FALSE(game().isSliding());
}

}  // namespace
}  // namespace gamescene

// The speaking clock: the word rule in both languages, the hands, the first clock driving
// every clock, the tap with its reward, one spoken time at a time, and a cut speech.
#include "app/ui/common/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "platform/events/PointerEvent.h"
#include "app/engine/EngineKit.h"
#include "app/ui/RewardsCollection.h"
#include "app/vo/GameData.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::ui::common::Clock;
using Words = std::vector<std::string>;

// Local time h:m:s of a fixed day, in ms since the epoch.
double localMs(int h, int m, int s = 0) {
    // Years count from 1900 and months from 0. The -1 lets mktime decide on daylight saving, so
    // the hour stays the same local hour in any time zone.
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 12;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return static_cast<double>(std::mktime(&t)) * 1000;
}

// English gives the hour on a twelve hour dial, then the minutes, then am or pm. A full hour has
// no minute words, a minute below ten gets a leading 0, and other minutes are split into tens and
// ones: 37 is 30 and 7. Hour 0 is spoken as 12 pm and hour 12 as 12 am.
TEST(ClockWords, TheWordRuleInBothLanguages) {
    struct Row {
        int h, m;
        Words english, chinese;
    };
    // The Chinese lists keep the 24 hour count and build numbers from digits and ten: 21 is 2, 10,
    // 1, while 11 is just 10, 1. A minute below ten has no leading zero, and a full hour ends
    // after sd_dian.
    const Row rows[] = {
        {0, 0, {"en_sd_now", "en_sd_12", "en_sd_pm"}, {"sd_time", "sd_0", "sd_dian"}},
        {0, 5, {"en_sd_now", "en_sd_12", "en_sd_0", "en_sd_5", "en_sd_pm"}, {"sd_time", "sd_0", "sd_dian", "sd_5", "sd_fen"}},
        {9, 5, {"en_sd_now", "en_sd_9", "en_sd_0", "en_sd_5", "en_sd_am"}, {"sd_time", "sd_9", "sd_dian", "sd_5", "sd_fen"}},
        {9, 45, {"en_sd_now", "en_sd_9", "en_sd_40", "en_sd_5", "en_sd_am"},
         {"sd_time", "sd_9", "sd_dian", "sd_4", "sd_10", "sd_5", "sd_fen"}},
        {10, 10, {"en_sd_now", "en_sd_10", "en_sd_10", "en_sd_am"}, {"sd_time", "sd_10", "sd_dian", "sd_10", "sd_fen"}},
        {11, 20, {"en_sd_now", "en_sd_11", "en_sd_20", "en_sd_am"},
         {"sd_time", "sd_10", "sd_1", "sd_dian", "sd_2", "sd_10", "sd_fen"}},
        {12, 0, {"en_sd_now", "en_sd_12", "en_sd_am"}, {"sd_time", "sd_10", "sd_2", "sd_dian"}},
        {14, 5, {"en_sd_now", "en_sd_2", "en_sd_0", "en_sd_5", "en_sd_pm"},
         {"sd_time", "sd_10", "sd_4", "sd_dian", "sd_5", "sd_fen"}},
        {14, 37, {"en_sd_now", "en_sd_2", "en_sd_30", "en_sd_7", "en_sd_pm"},
         {"sd_time", "sd_10", "sd_4", "sd_dian", "sd_3", "sd_10", "sd_7", "sd_fen"}},
        {15, 0, {"en_sd_now", "en_sd_3", "en_sd_pm"}, {"sd_time", "sd_10", "sd_5", "sd_dian"}},
        {20, 0, {"en_sd_now", "en_sd_8", "en_sd_pm"}, {"sd_time", "sd_2", "sd_10", "sd_dian"}},
        {21, 37, {"en_sd_now", "en_sd_9", "en_sd_30", "en_sd_7", "en_sd_pm"},
         {"sd_time", "sd_2", "sd_10", "sd_1", "sd_dian", "sd_3", "sd_10", "sd_7", "sd_fen"}},
        {23, 59, {"en_sd_now", "en_sd_11", "en_sd_50", "en_sd_9", "en_sd_pm"},
         {"sd_time", "sd_2", "sd_10", "sd_3", "sd_dian", "sd_5", "sd_10", "sd_9", "sd_fen"}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Clock::spokenWords(r.h, r.m, 1), r.english) << r.h << ":" << r.m;
        EXPECT_EQ(Clock::spokenWords(r.h, r.m, 2), r.chinese) << r.h << ":" << r.m;
        // Language 3 has no words of its own and speaks the same list as language 2.
        EXPECT_EQ(Clock::spokenWords(r.h, r.m, 3), r.chinese) << r.h << ":" << r.m;
    }
}

TEST(ClockWords, TheHandsPointFromThreeOClockClockwise) {
    EXPECT_DOUBLE_EQ(Clock::hourRotation(3, 0), 0);
    EXPECT_DOUBLE_EQ(Clock::minuteRotation(0, 0), -90);
    // The hour hand moves 30 degrees an hour and half a degree a minute, with zero at three
    // o'clock: 9 * 30 + 15 - 90 = 195.
    EXPECT_DOUBLE_EQ(Clock::hourRotation(9, 30), 195);
    EXPECT_DOUBLE_EQ(Clock::minuteRotation(30, 0), 90);
    EXPECT_DOUBLE_EQ(Clock::hourRotation(15, 0), 0) << "the afternoon on the same dial";
    EXPECT_DOUBLE_EQ(Clock::hourRotation(0, 0), -90);
    // The minute hand creeps with the seconds at a tenth of a degree each: 30 s add 3 to -90.
    EXPECT_DOUBLE_EQ(Clock::minuteRotation(0, 30), -87);
}

class ClockTest : public enginekit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::vo::GameData::lang = 1;
    }
    // The driver, the count of tapped clocks and the speaking flag are shared by all clocks, so
    // they are cleared before the base takes the stage down.
    void TearDown() override {
        Clock::resetForTests();
        EngineTest::TearDown();
    }
    // The first clock added after a reset becomes the driver, so the order of these calls matters
    // in a test with several clocks.
    std::shared_ptr<Clock> clockAt(double x, double y) {
        auto c = library::create<Clock>("Clock");
        c->setPosition(x, y);
        hs.stage().addChild(c);
        return c;
    }
    // Plays of the spoken words, in order.
    Words spoken() const {
        Words w;
        for (const auto& id : played()) {
            // Both prefixes are needed, since an English id does not start with sd_. Clicks and
            // reward sounds are left out.
            if (id.rfind("en_sd_", 0) == 0 || id.rfind("sd_", 0) == 0) w.push_back(id);
        }
        return w;
    }
    static double rot(const Clock& c, const char* hand) { return c.getChildByName(hand)->rotation(); }
};

TEST_F(ClockTest, TheFirstClockShownDrivesEveryClockFromTheDeviceTimeOnTheFrameClock) {
    Clock::setWallClock([] { return localMs(9, 30); });
    auto a = clockAt(300, 300);
    auto b = clockAt(800, 300);
    hs.frames(1);
    for (const auto& c : {a, b}) {
        EXPECT_EQ(c->hour(), 9);
        EXPECT_EQ(c->minute(), 30);
        // A rotation of 195 may be reported as -165. Adding 360 and taking the remainder gives 195
        // for either form.
        EXPECT_DOUBLE_EQ(std::fmod(rot(*c, "hView") + 360, 360), 195);
        EXPECT_DOUBLE_EQ(rot(*c, "mView"), 90);
    }
    // From then on the frame time counts, not the device clock.
    Clock::setWallClock([] { return localMs(3, 0); });
    hs.advance(60000);
    EXPECT_EQ(b->minute(), 31);
    a->removeFromParent();
    hs.advance(60000);
    EXPECT_EQ(b->minute(), 32) << "the driver drives on for the run";
    // Time in the background does not count: the clock falls behind.
    app::core::Ticker::getInstance().setPaused(true);
    // Two minutes pass while paused. If they counted, the minute below would be 34.
    hs.advance(120000);
    app::core::Ticker::getInstance().setPaused(false);
    hs.frames(1);
    EXPECT_EQ(b->minute(), 32);
}

TEST_F(ClockTest, ATapBeforeTheFirstTickSaysMidnightAsTwelvePm) {
    auto c = clockAt(500, 500);
    // No frame has run yet, so the clock has not read the device time and still stands at 0:00.
    hs.tap(hs.kMouse, 500, 500);
    hs.advance(10000);
    EXPECT_EQ(spoken(), (Words{"en_sd_now", "en_sd_12", "en_sd_pm"}));
    recorder->clear();
    c->removeFromParent();
    // Clears the shared state so that the next clock starts at 0:00 again and is not held back by
    // the first one's speech.
    Clock::resetForTests();
    app::vo::GameData::lang = 2;
    auto d = clockAt(500, 500);
    hs.tap(hs.kMouse, 500, 500);
    hs.advance(10000);
    EXPECT_EQ(spoken(), (Words{"sd_time", "sd_0", "sd_dian"}));
}

TEST_F(ClockTest, ATapSpeaksTheShownTimeOnceAndATapWhileSpeakingAddsNothing) {
    Clock::setWallClock([] { return localMs(14, 37); });
    auto c = clockAt(500, 500);
    hs.frames(1);
    hs.tap(hs.kMouse, 500, 500);
    EXPECT_TRUE(Clock::isShowing());
    // The second and third taps come 300 and 600 ms after the first, well inside a speech of five
    // words. The long wait afterwards lets it finish.
    hs.advance(300);
    hs.tap(hs.kMouse, 500, 500);
    hs.advance(300);
    hs.tap(hs.kMouse, 500, 500);
    hs.advance(15000);
    EXPECT_EQ(spoken(), (Words{"en_sd_now", "en_sd_2", "en_sd_30", "en_sd_7", "en_sd_pm"}));
    EXPECT_FALSE(Clock::isShowing());
    hs.tap(hs.kMouse, 500, 500);
    hs.advance(15000);
    // The recorder was not cleared in between, so two full speeches of five words add up to 10.
    EXPECT_EQ(spoken().size(), 10u) << "after the end, a tap speaks again";
}

TEST_F(ClockTest, ACutSpeechFreesTheClocksForTheNextTap) {
    Clock::setWallClock([] { return localMs(14, 37); });
    auto c = clockAt(500, 500);
    hs.tap(hs.kMouse, 500, 500);
    ASSERT_TRUE(Clock::isShowing());
    // Starting another queue cuts the speech. If the cut did not report an end, the speaking flag
    // would stay set and every later tap would be ignored.
    app::controller::sound::SoundCtrller::getInstance().playQueen({"FX_CLICK"});
    EXPECT_FALSE(Clock::isShowing()) << "the cut queue reports its end";
    hs.advance(5000);
    // Drops the words of the cut speech, so that only the next tap is compared.
    recorder->clear();
    hs.tap(hs.kMouse, 500, 500);
    hs.advance(10000);
    EXPECT_EQ(spoken(), (Words{"en_sd_now", "en_sd_2", "en_sd_30", "en_sd_7", "en_sd_pm"}));
}

TEST_F(ClockTest, ThreeDifferentClocksAwardRewardTwentyOnce) {
    auto rewards = app::ui::RewardsCollection::getInstance();
    std::vector<std::shared_ptr<Clock>> clocks{clockAt(300, 300), clockAt(700, 300), clockAt(1100, 300),
                                               clockAt(1500, 300)};
    auto tap = [&](int i) {
        hs.tap(hs.kMouse, clocks[i]->x(), clocks[i]->y());
        // Waits for the speech to end, because a tap made while a clock is speaking is ignored and
        // would not count.
        hs.advance(10000);
    };
    tap(0);
    tap(0);
    tap(0);
    EXPECT_EQ(Clock::clickedCount(), 1u) << "one clock tapped three times counts once";
    tap(1);
    EXPECT_TRUE(rewards->rewardGot().empty());
    tap(2);
    EXPECT_EQ(rewards->rewardGot(), (std::vector<int>{20}));
    // The count goes back to zero with the reward. It stays there in the taps below, which would
    // again make three different clocks.
    EXPECT_EQ(Clock::clickedCount(), 0u);
    tap(3);
    tap(0);
    tap(1);
    EXPECT_EQ(rewards->rewardGot(), (std::vector<int>{20})) << "once got, taps no longer count";
    EXPECT_EQ(Clock::clickedCount(), 0u);
}

TEST_F(ClockTest, ThePressGoesNoFurther) {
    auto c = clockAt(500, 500);
    int heard = 0;
    struct Ear : platform::Trackable {
        int* n;
        void on(platform::Event&) { ++*n; }
    } ear;
    ear.n = &heard;
    hs.stage().addEventListener(platform::MouseEvent::MOUSE_DOWN, &ear, &Ear::on);
    hs.tap(hs.kMouse, 500, 500);
    EXPECT_EQ(heard, 0);
    // A press on the empty stage does arrive, which proves that the listener works and that the
    // zero above was the clock's doing.
    hs.tap(hs.kMouse, 1500, 900);
    EXPECT_EQ(heard, 1);
    // The ear is local to the test while the stage belongs to the fixture, so it is taken off
    // before it goes out of scope.
    hs.stage().removeListenersOf(&ear);
}

}  // namespace

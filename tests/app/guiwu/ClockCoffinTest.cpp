// The grandfather clock (its time from the device clock and the ticks, its hands, the ghost,
// one speech at a time by the shared word rule) and the coffin's turns of four.
#include <algorithm>
#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/guiwu/GuiWuKit.h"
#include "app/ui/guiwu/DeviceTime.h"
#include "app/ui/guiwu/GuanCai.h"
#include "app/ui/guiwu/GuZhong.h"
#include "app/vo/GameData.h"
#include "platform/library/Domain.h"

namespace guiwu {
namespace {

using app::controller::CaiDanController;
using app::ui::guiwu::DeviceTime;
using app::ui::guiwu::GuanCai;
using app::ui::guiwu::GuZhong;
using Words = std::vector<std::string>;

// The difference of two angles in degrees, in [0, 180].
double turn(double a, double b) {
    // The smaller way round the circle: 350 and 10 differ by 340, which gives 20, while -90 and
    // 270 differ by 360, which gives 0.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// Milliseconds for a time of day on day 20000: 14:05 adds 845 minutes, or 50,700,000 ms, to the
// start of that day. The leading double keeps the product out of int range trouble.
double at(int h, int m, int s = 0) { return 86400000.0 * 20000 + ((h * 60 + m) * 60 + s) * 1000.0; }

class GrandfatherClock : public GuiWuTest {
protected:
    void SetUp() override {
        GuiWuTest::SetUp();
        // The source reads `now` afresh on each call, so a test can move the device clock just by
        // assigning to it.
        DeviceTime::set([this] { return now; }, 0);
    }
    void TearDown() override {
        // The language is global and the speech test changes it, so it goes back to 1 for the
        // tests that follow.
        app::vo::GameData::lang = 1;
        GuiWuTest::TearDown();
    }
    // `now` must be set before the clock is made, so that the clock starts from it. The recorder
    // is emptied last, which leaves just the sounds of what the test does next.
    std::shared_ptr<GuZhong> clockAt(int h, int m, int s = 0) {
        now = at(h, m, s);
        auto c = show<GuZhong>("guiwu.GuZhong", 500);
        c->setY(900);
        hs->frames(1);
        recorder->clear();
        return c;
    }
    void tap(const std::shared_ptr<GuZhong>& c) {
        const auto p = pressPointOf(c->getChild<platform::DisplayObject>("view"));
        ASSERT_TRUE(p);
        hs->tap(testsupport::HeadlessStage::kMouse, p->x, p->y);
    }
    Words spoken() const {
        Words out;
        for (const auto& id : played()) {
            // rfind with position 0 tests for a prefix, so effects such as FX_CLICK are dropped
            // and the words keep their order.
            if (id.rfind("en_sd_", 0) == 0 || id.rfind("sd_", 0) == 0) out.push_back(id);
        }
        return out;
    }
    double now = 0;
};

TEST_F(GrandfatherClock, ATapSpeaksTheTimeByTheSharedRuleInTheAppsLanguage) {
    struct Case {
        // Language 1 says the hour on twelve, then the minutes as tens and units, then the half of
        // the day: 14:05 is 2, 0, 5, pm. Languages 2 and 3 use the 24-hour value and build tens
        // with a separate word: 21:37 is 2, 10, 1 and 3, 10, 7. A leading one is not spoken (15 is
        // 10, 5), and at full hours the minutes are left out.
        int lang, h, m;
        Words words;
    } cases[] = {
        {1, 14, 5, {"en_sd_now", "en_sd_2", "en_sd_0", "en_sd_5", "en_sd_pm"}},
        {1, 9, 45, {"en_sd_now", "en_sd_9", "en_sd_40", "en_sd_5", "en_sd_am"}},
        {2, 21, 37, {"sd_time", "sd_2", "sd_10", "sd_1", "sd_dian", "sd_3", "sd_10", "sd_7", "sd_fen"}},
        {2, 15, 0, {"sd_time", "sd_10", "sd_5", "sd_dian"}},
        {3, 0, 5, {"sd_time", "sd_0", "sd_dian", "sd_5", "sd_fen"}},
        {1, 12, 0, {"en_sd_now", "en_sd_12", "en_sd_am"}},
        {1, 0, 0, {"en_sd_now", "en_sd_12", "en_sd_pm"}},
        {1, 23, 20, {"en_sd_now", "en_sd_11", "en_sd_20", "en_sd_pm"}},
        {1, 1, 30, {"en_sd_now", "en_sd_1", "en_sd_30", "en_sd_am"}},
        {2, 11, 10, {"sd_time", "sd_10", "sd_1", "sd_dian", "sd_10", "sd_fen"}},
        {2, 20, 0, {"sd_time", "sd_2", "sd_10", "sd_dian"}},
    };
    for (const auto& c : cases) {
        app::vo::GameData::lang = c.lang;
        auto clock = clockAt(c.h, c.m);
        tap(clock);
        EXPECT_TRUE(GuZhong::isSpeaking());
        hs->advance(15000);
        EXPECT_EQ(spoken(), c.words) << c.h << ":" << c.m << " lang " << c.lang;
        EXPECT_FALSE(GuZhong::isSpeaking()) << "freed at the end";
        // Each round shows its clock at the same place, so the old one has to go before the next
        // is tapped.
        clock->removeFromParent();
    }
}

TEST_F(GrandfatherClock, ATapWhileSpeakingSendsTheGhostButSpeaksNothingAndACutFreesTheNextSpeech) {
    auto clock = clockAt(9, 45);
    auto ghost = clock->getChild<platform::MovieClip>("ani");
    tap(clock);
    const auto first = played();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "FX_CLICK");
    EXPECT_TRUE(ghost->isPlaying());
    EXPECT_EQ(std::count(first.begin(), first.end(), std::string("FX_XIAO_YOU_LING")), 1);
    // Time for the whole animation at 24 frames a second plus a margin: 48 frames would wait 2100
    // ms.
    hs->advance(ghost->totalFrames() * 1000.0 / 24 + 100);
    EXPECT_EQ(ghost->currentFrame(), 1) << "home, stopped";
    EXPECT_FALSE(ghost->isPlaying());
    // Without this, spoken() would still find the words of the first tap.
    recorder->clear();
    tap(clock);
    EXPECT_TRUE(ghost->isPlaying()) << "the ghost goes out again";
    EXPECT_TRUE(spoken().empty()) << "no second speech";
    // another sequence cuts the speech: the clock may speak again
    app::controller::sound::SoundCtrller::getInstance().playQueen({"FX_CLICK"});
    EXPECT_FALSE(GuZhong::isSpeaking());
    hs->advance(3000);
    recorder->clear();
    tap(clock);
    hs->advance(15000);
    EXPECT_EQ(spoken(), (Words{"en_sd_now", "en_sd_9", "en_sd_40", "en_sd_5", "en_sd_am"}));
}

TEST_F(GrandfatherClock, TheHandsShowTheTimeAndTheClockRunsOnTheTicks) {
    struct Case {
        int h, m;
        double hour, minute;
    } cases[] = {{3, 0, 0, -90}, {12, 30, 285, 90}, {15, 0, 0, -90}};
    for (const auto& c : cases) {
        auto clock = clockAt(c.h, c.m);
        const auto view = clock->getChild<platform::DisplayObjectContainer>("view");
        ASSERT_TRUE(view);
        const auto hour = view->getChild<platform::DisplayObject>("hUI");
        const auto minute = view->getChild<platform::DisplayObject>("mUI");
        ASSERT_TRUE(hour && minute);
        EXPECT_NEAR(turn(hour->rotation(), c.hour), 0, 0.2) << c.h << ":" << c.m;
        EXPECT_NEAR(turn(minute->rotation(), c.minute), 0, 0.2) << c.h << ":" << c.m;
        clock->removeFromParent();
    }
    // ten minutes in the background: the ticks do not count them
    auto clock = clockAt(14, 5);
    // The device clock jumps while no frame runs. A clock that read it again would show 14:15
    // after the next second.
    now += 10 * 60 * 1000;
    hs->advance(1000);
    EXPECT_EQ(clock->hour(), 14);
    EXPECT_EQ(clock->minute(), 5);
    // The tolerance covers the frame that clockAt() ran after setting the time.
    EXPECT_NEAR(*clock->time(), at(14, 5) + 1000, 100);
    hs->advance(60 * 1000);
    EXPECT_EQ(clock->minute(), 6) << "a minute of ticks";
}

class Coffin : public GuiWuTest {};

TEST_F(Coffin, ThreeTapsBringBatsTheFourthTheVampireEachReportingEggEightAndTapsWhileOpenDoNotCount) {
    auto coffin = obj<GuanCai>("guanCai");
    ASSERT_TRUE(coffin);
    const auto p = pressPointOf(coffin);
    ASSERT_TRUE(p);
    auto& eggs = CaiDanController::getInstance();
    const auto eight = [&eggs] {
        // Counts repeats: the controller lists the egg once more for each report, so the number
        // tells how often the coffin has reported it.
        return std::count(eggs.ownedCaidan().begin(), eggs.ownedCaidan().end(), CaiDanController::CAI_DAN_VAMPIRE_COFFIN);
    };
    // Frame 3 is the coffin with bats, 2 with the vampire and 1 closed. The fifth entry shows that
    // a new round starts with bats.
    const int frames[] = {3, 3, 3, 2, 3};
    const char* sounds[] = {"FX_BAT_FLY", "FX_BAT_FLY", "FX_BAT_FLY", "FX_XI_XUE_GUI", "FX_BAT_FLY"};
    for (int i = 0; i < 5; ++i) {
        recorder->clear();
        hs->tap(testsupport::HeadlessStage::kMouse, p->x, p->y);
        EXPECT_EQ(coffin->currentFrame(), frames[i]) << "tap " << i + 1;
        const auto ids = played();
        EXPECT_NE(std::find(ids.begin(), ids.end(), sounds[i]), ids.end()) << "tap " << i + 1;
        EXPECT_EQ(eight(), i + 1);
        const auto ani = coffin->curAni();
        ASSERT_TRUE(ani);
        EXPECT_EQ(coffin->getChildAt(1), ani);
        // Two frames are far fewer than the animation has, so the next tap meets an open coffin.
        hs->frames(2);
        recorder->clear();
        hs->tap(testsupport::HeadlessStage::kMouse, p->x, p->y);
        EXPECT_EQ(played(), std::vector<std::string>{"FX_CLICK"}) << "a tap while open only clicks";
        EXPECT_EQ(eight(), i + 1);
        hs->frames(ani->totalFrames());
        EXPECT_EQ(coffin->currentFrame(), 1) << "closed again";
    }
    // Of the ten taps, five met an open coffin and did not count. The fourth counted one ended the
    // round, and the fifth is the first of the next.
    EXPECT_EQ(coffin->count(), 1);
}

}  // namespace
}  // namespace guiwu

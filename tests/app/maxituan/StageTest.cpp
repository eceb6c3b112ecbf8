// The circus stage and its spotlight: the standing line, who is taken, the show while
// anything stands there (also a character the drawer put away), one spotlight cycle at a time.
#include "app/maxituan/CircusKit.h"
#include "app/ui/maxituan/StageLight.h"
#include "app/ui/maxituan/WuTai.h"

namespace circus {
namespace {

using app::ui::maxituan::StageLight;
using app::ui::maxituan::WuTai;

// The stage tests drop toys and characters on the circus stage and follow two things that a drop
// sets off. The show depends on what stands there: it runs until the last object has gone
// elsewhere, and survives the circus being left. The spotlight runs through phases 1, 2 and 3 once
// and then rests, whatever else is dropped meanwhile. Feet are measured in the stage container's
// coordinates, and the spotlight is read once a tick, so a whole cycle can be checked afterwards.
class Stage : public CircusTest {
protected:
    void SetUp() override {
        CircusTest::SetUp();
        centreOn(3045);
        stage = obj<WuTai>("wuTai");
        ASSERT_TRUE(stage);
        light = scene->getChild<StageLight>("stageLight");
        ASSERT_TRUE(light);
    }
    double footOf(const app::ui::base::InteractiveObj& o) const { return o.getValidRect(*stage->container()).bottom(); }
    // Ticks until the spotlight rests again; the phases it went through, one a tick.
    std::vector<int> runCycle(int limit = 400) {
        // The phase is noted before each tick, so the list begins with the current phase and ends
        // with the last one before rest. The limit keeps a spotlight that doesn't stop from
        // hanging the test.
        std::vector<int> seen;
        while (light->isRunning() && limit-- > 0) {
            seen.push_back(light->phase());
            hs->frames(1);
        }
        return seen;
    }
    std::shared_ptr<WuTai> stage;
    std::shared_ptr<StageLight> light;
};

// The standing line is at 245. A foot at 200 or 244 sinks to it, while 300 and 405 are already
// below and stay as they are. The drop must change only the height, so x is noted before the toy
// settles.
TEST_F(Stage, AToyAboveTheStandingLineSinksOntoItAndOneBelowStays) {
    struct Case {
        double bottom, settled;
    } cases[] = {{200, 245}, {244, 245}, {300, 300}, {405, 405}};
    for (const auto& c : cases) {
        auto t = venues::toy(60, 40);
        footAt(t, *stage, 0, c.bottom);
        drop(t);
        ASSERT_EQ(t->parent(), stage->container().get()) << c.bottom;
        const double x = t->x();
        hs->advance(1500);
        EXPECT_NEAR(footOf(*t), c.settled, 0.5) << c.bottom;
        EXPECT_NEAR(t->x(), x, 0.5) << "no sideways move";
        // The toy is moved away so that the next row starts with an empty stage.
        root->addChild(t);
    }
}

// The height limit holds for characters only: one is refused at y = 30 and taken at 40, while a
// toy is taken even at -200. The bottom and the two ends are tested with toys.
TEST_F(Stage, TheStageTakesWhatFitsAndNoCharacterAboveY37) {
    struct Case {
        const char* what;
        int skin;  // 0: a toy
        Point at;  // the origin, in the stage's coordinates
        bool taken;
    } cases[] = {
        {"a character at y 30", 4, {0, 30}, false},
        {"a character at y 40", 4, {0, 40}, true},
        {"a toy high above", 0, {0, -200}, true},
        {"a toy at the bottom edge", 0, {0, 406}, false},
        {"a toy past the left end", 0, {-470, 300}, false},
        {"a toy past the right end", 0, {460, 300}, false},
    };
    for (const auto& c : cases) {
        // The character is cast to the base type so that both branches of the choice have a common
        // type.
        std::shared_ptr<app::ui::base::InteractiveObj> o = c.skin ? std::static_pointer_cast<app::ui::base::InteractiveObj>(person(c.skin))
                                                                  : venues::toy(60, 40);
        placeAt(o, *stage, c.at);
        EXPECT_EQ(takes(*stage, o), c.taken) << c.what;
        o->removeFromParent();
    }
}

// Two toys are needed to show that the first one's departure doesn't end the show. The stage isn't
// told of either move; it has to find within a tick that nothing is left on it.
TEST_F(Stage, TheShowRunsWhileAnythingStandsOnTheStageAndStopsWithinAFrameOfTheLast) {
    ASSERT_TRUE(stage->ani());
    EXPECT_FALSE(stage->ani()->visible());
    auto a = venues::toy(60, 40);
    auto b = venues::toy(60, 40);
    footAt(a, *stage, -100, 300);
    drop(a);
    footAt(b, *stage, 100, 300);
    drop(b);
    hs->frames(3);
    EXPECT_TRUE(stage->ani()->visible());
    EXPECT_TRUE(stage->ani()->isPlaying());
    root->addChild(a);  // taken away
    hs->frames(3);
    EXPECT_TRUE(stage->showing()) << "one is still there";
    EXPECT_TRUE(stage->ani()->isPlaying());
    root->addChild(b);
    hs->frames(1);
    EXPECT_FALSE(stage->showing());
    EXPECT_FALSE(stage->ani()->visible());
    EXPECT_FALSE(stage->ani()->isPlaying());
}

TEST_F(Stage, ACharacterThePutAwayDrawerLiftedOutKeepsTheShowUntilItStandsElsewhere) {
    auto p = person(5);
    placeAt(p, *stage, {0, 300});
    drop(p);
    ASSERT_EQ(p->parent(), stage->container().get());
    // Without a parent the character counts as put away, not as moved. The show ends only at the
    // later step, where it gets a different parent.
    p->removeFromParent();  // the circus is left: the drawer lifts the character out
    hs->advance(2000);
    EXPECT_TRUE(stage->showing()) << "the show goes on while the circus is hidden";
    stage->container()->addChild(p);  // the child comes back
    hs->frames(2);
    EXPECT_TRUE(stage->showing());
    EXPECT_TRUE(stage->ani()->isPlaying());
    root->addChild(p);  // dragged away
    hs->frames(1);
    EXPECT_FALSE(stage->showing());
}

TEST_F(Stage, ACharacterInTheParksArrangementWhileTheCircusIsAwayKeepsTheShowForItsReturn) {
    auto p = person(5);
    placeAt(p, *stage, {0, 300});
    drop(p);
    ASSERT_EQ(p->parent(), stage->container().get());
    // The character now stands under another parent, which alone would end the show. It must not
    // count while the circus is away, so that the show is still on at the return; the same kind of
    // move ends it once the circus is shown.
    leaveCircus({p});
    hs->advance(2000);
    EXPECT_TRUE(stage->showing()) << "standing in the park's drawer meanwhile";
    enterCircus();
    ASSERT_EQ(p->parent(), stage->container().get());
    hs->frames(2);
    EXPECT_TRUE(stage->showing()) << "the show is on when the child comes back";
    EXPECT_TRUE(stage->ani()->visible());
    EXPECT_TRUE(stage->ani()->isPlaying());
    root->addChild(p);  // dragged away while the circus is shown
    hs->frames(1);
    EXPECT_FALSE(stage->showing());
}

TEST_F(Stage, QuickDropsGiveOneSpotlightCycleAndADropAfterItStartsAnother) {
    EXPECT_FALSE(light->isRunning());
    ASSERT_TRUE(light->curAni());
    EXPECT_EQ(light->curAni()->currentFrame(), 1);
    // The three drops are one tick apart, so the second and third fall within the cycle that the
    // first one started.
    for (double x : {-200.0, 0.0, 200.0}) {
        auto t = venues::toy(40, 40);
        footAt(t, *stage, x, 300);
        drop(t);
        hs->frames(1);
    }
    const std::vector<int> seen = runCycle();
    ASSERT_FALSE(seen.empty());
    int cycles = 0;
    // A cycle is counted where phase 1 begins, not for each tick spent in it: 1, 1, 2, 3 counts
    // one, and 1, 2, 3, 1 counts two.
    for (size_t i = 0; i < seen.size(); ++i) cycles += (seen[i] == 1 && (i == 0 || seen[i - 1] != 1));
    EXPECT_EQ(cycles, 1) << "the drops during the cycle neither restart nor extend it";
    EXPECT_EQ(seen.back(), 3);
    EXPECT_EQ(light->currentFrame(), StageLight::FRAME_OFF);
    EXPECT_EQ(light->curAni()->currentFrame(), light->curAni()->totalFrames()) << "resting dark";
    // The three toys are still standing there, so the spotlight's rest must not end the show, and
    // the next drop must start a cycle although the stage isn't empty.
    EXPECT_TRUE(stage->showing()) << "the stage never became empty";
    auto late = venues::toy(40, 40);
    footAt(late, *stage, 300, 300);
    drop(late);
    EXPECT_TRUE(light->isRunning());
    EXPECT_EQ(light->phase(), 1);
}

// Two rates separate what is counted in ticks from what is counted in time. The beam moves one
// image a tick at either rate, while the lit phase must last equally long in milliseconds.
TEST_F(Stage, TheBeamStepsAnImageATickAndStaysLitFiveSecondsAtAnyTickRate) {
    for (double rate : {24.0, 60.0}) {
        hs->stage().setFrameRate(rate);
        hs->frames(2);
        light->show();
        ASSERT_EQ(light->phase(), 1);
        const int images = light->curAni()->totalFrames();
        // With 10 images the loop makes 8 ticks and sees images 2 to 9. The tick after it must end
        // phase 1.
        for (int k = 1; k < images - 1; ++k) {
            hs->frames(1);
            EXPECT_EQ(light->curAni()->currentFrame(), 1 + k) << rate;
        }
        hs->frames(1);
        ASSERT_EQ(light->phase(), 2) << rate;
        // This keeps the last time read while the beam was lit. It must be below the limit, and
        // one more tick must reach it, with 1 ms allowed for rounding. A tick is about 41.7 ms at
        // 24 a second and 16.7 ms at 60.
        uint32_t before = 0;
        while (light->phase() == 2) {
            before = light->times();
            hs->frames(1);
        }
        const double frameMs = 1000 / rate;
        EXPECT_LT(before, StageLight::LIT_MS) << rate;
        EXPECT_GE(before + frameMs + 1, StageLight::LIT_MS) << rate;
        // The cycle is run to its end so that the next rate starts from a resting spotlight.
        runCycle();
        EXPECT_FALSE(light->isRunning());
    }
}

}  // namespace
}  // namespace circus

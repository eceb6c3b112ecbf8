// The slot machine: the outcome rule, the reel's run and rest, presses during a spin, the
// spin frozen off the stage, and the fifteen prizes in their shuffled order.
#include <algorithm>
#include <set>

#include "app/ui/toystore/RewardItem.h"
#include "app/ui/youleshi/ChouJiangFruit.h"
#include "app/ui/youleshi/ChouJiangJi.h"
#include "app/vo/Constant.h"
#include "app/youleshi/GameRoomKit.h"
#include "platform/core/Random.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/Domain.h"
#include "support/Must.h"

using testsupport::must;

namespace gameroom {
namespace {

using app::ui::youleshi::ChouJiangFruit;
using app::ui::youleshi::ChouJiangJi;

// The uniform number that draws symbol s (1 to 5).
double drawOf(int s) { return (s - 1) / 5.0 + 0.1; }

// Scripted numbers stand in for chance, in the order they are drawn. With prizes left, the first
// is the win roll, which wins above 0.5; a win then needs one number for the shared symbol, a loss
// three, one per reel. `drawOf` aims at the middle of a symbol's fifth: symbol 3 is 0.5, well away
// from 0.4 and 0.6. A losing triple moves its third symbol on by one, with 5 wrapping to 1.
TEST(SlotOutcome, LosingTriplesTurnTheirThirdAndWinsShareOneSymbol) {
    struct Case {
        const char* what;
        bool prizesLeft;
        std::vector<double> script;
        std::array<int, 3> targets;
        bool win;
    } cases[] = {
        {"2, 2, 2 loses as 2, 2, 3", true, {0.4, drawOf(2), drawOf(2), drawOf(2)}, {2, 2, 3}, false},
        {"5, 5, 5 loses as 5, 5, 1", true, {0.2, drawOf(5), drawOf(5), drawOf(5)}, {5, 5, 1}, false},
        {"1, 1, 2 stays as drawn", true, {0.0, drawOf(1), drawOf(1), drawOf(2)}, {1, 1, 2}, false},
        {"exactly 0.5 is no win", true, {0.5, drawOf(3), drawOf(4), drawOf(3)}, {3, 4, 3}, false},
        {"above 0.5 wins on one symbol", true, {0.51, drawOf(4)}, {4, 4, 4}, true},
        {"no prize left: no win roll, and a triple still turns", false, {drawOf(3), drawOf(3), drawOf(3)}, {3, 3, 4}, false},
        {"no prize left: a high first number is a reel's draw", false, {0.99, drawOf(1), drawOf(2)}, {5, 1, 2}, false},
    };
    for (const auto& c : cases) {
        // A new generator for each case, so that numbers left over from a failed one can't reach
        // the next.
        platform::setRng(std::make_shared<platform::Random>(1));
        platform::rng().script(c.script);
        const auto o = ChouJiangJi::decide(c.prizesLeft);
        EXPECT_EQ(o.targets, c.targets) << c.what;
        EXPECT_EQ(o.win, c.win) << c.what;
        // Also fixes how many draws are made: a decision that skipped one would leave a number
        // behind.
        EXPECT_EQ(platform::rng().scriptedLeft(), 0u) << c.what << ": every scripted number is used";
    }
    // This test has no fixture whose teardown would put the generator back.
    platform::setRng(nullptr);
}

class SlotMachine : public GameRoomTest {
protected:
    void SetUp() override {
        GameRoomTest::SetUp();
        slot = sceneChild<ChouJiangJi>("chouJiangJi");
        ASSERT_TRUE(slot);
        btn = slot->getChildByName("btn");
        ASSERT_TRUE(btn);
    }
    // The numbers are scripted right before the press because the press is what draws the outcome;
    // any other draw in between would use them up.
    void spin(std::vector<double> script) {
        platform::rng().script(std::move(script));
        pressOn(btn);
    }
    // Runs frames until the spin is over (at most `limitMs`); the time it took.
    double runSpin(double limitMs = 15000) {
        // Counts in steps of 100 ms, so the result may exceed the true time by up to one step. The
        // limit keeps a stuck spin from hanging the test; callers check `isRunning` afterwards.
        double t = 0;
        while (slot->isRunning() && t < limitMs) {
            hs->advance(100);
            t += 100;
        }
        return t;
    }
    std::shared_ptr<ChouJiangJi> slot;
    std::shared_ptr<platform::DisplayObject> btn;
};

// Drives one reel by hand, without a stage. Phase 1 is the blurred run, in which the reel moves
// down and jumps back to the top; phase 2 is the landing, with the target face already showing.
TEST(SlotReel, RunsUnderBlurToItsTargetAtTheFirstWrapAfterThreeSecondsAndRestsOnTheLine) {
    venues::prepare();
    // A frame at 24 a second lasts 41.67 ms, so whole-millisecond ticks are 41 or 42; the landing
    // must be exact with both.
    for (uint32_t dt : {41u, 42u}) {
        auto reel = platform::library::create<ChouJiangFruit>("youleshi.ChouJiangFruit");
        ASSERT_TRUE(reel);
        EXPECT_EQ(reel->currentFrame(), ChouJiangFruit::START_FACE);
        reel->init(4);
        EXPECT_EQ(reel->y(), ChouJiangFruit::MIN_Y);
        ASSERT_EQ(reel->filters().size(), 1u) << "blurred from the start";
        EXPECT_EQ(std::get<platform::BlurFilter>(reel->filters()[0]).blurX, 30);
        bool wrapped = false;
        int ms = 0;
        while (reel->phase() == 1 && ms < 10000) {
            const double before = reel->y();
            reel->doTick(tickOf(dt));
            ms += static_cast<int>(dt);
            // The reel moves downwards, so a smaller y than before means that it has wrapped to
            // the top.
            if (reel->y() < before) {
                if (!wrapped) wrapped = true;
            } else if (!wrapped) {
                EXPECT_EQ(reel->currentFrame(), ChouJiangFruit::START_FACE) << "dt " << dt << ": the face until the first wrap";
            }
            EXPECT_GE(reel->speed(), ChouJiangFruit::MIN_SPEED);
        }
        ASSERT_EQ(reel->phase(), 2) << "dt " << dt;
        EXPECT_GE(reel->times(), 3000) << "dt " << dt << ": the target comes only after 3000 ms";
        // The change of face waits for a wrap, which hides it; the allowance of 300 ms is the time
        // for one more pass.
        EXPECT_LT(reel->times() - 3000, 300) << "dt " << dt << ": at the first wrap after them";
        EXPECT_EQ(reel->currentFrame(), 4) << "dt " << dt;
        EXPECT_EQ(reel->y(), ChouJiangFruit::MIN_Y);
        EXPECT_TRUE(reel->filters().empty()) << "dt " << dt << ": no blur while landing";
        const double landingSpeed = reel->speed();
        while (!reel->isComplete() && ms < 10000) {
            reel->doTick(tickOf(dt));
            ms += static_cast<int>(dt);
            EXPECT_TRUE(reel->filters().empty());
            if (!reel->isComplete()) {
                EXPECT_EQ(reel->speed(), landingSpeed) << "the speed holds while landing";
            }
        }
        EXPECT_TRUE(reel->isComplete());
        EXPECT_EQ(reel->y(), ChouJiangFruit::STOP_Y) << "dt " << dt;
        EXPECT_EQ(reel->currentFrame(), 4);
        // The whole run is the 3000 ms, the rest of that pass and the landing.
        EXPECT_GT(ms, 3300) << "dt " << dt;
        EXPECT_LT(ms, 3700) << "dt " << dt;
        reel->doTick(tickOf(dt));
        EXPECT_EQ(reel->y(), ChouJiangFruit::STOP_Y) << "a complete reel does nothing";
    }
}

// A winning spin of symbol 2. The reels run one after another, and a second press halfway through
// must leave the outcome already drawn untouched.
TEST_F(SlotMachine, ReelsTurnInTurnAndAPressDuringTheSpinIsConsumedAndChangesNothing) {
    bool behind = false;
    scene->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, "behind", [&](platform::Event&) { behind = true; });
    // A copy, so that it keeps the size from before the prize is taken.
    const auto before = slot->rewardArr();
    spin({0.9, drawOf(2)});
    ASSERT_TRUE(slot->isRunning());
    EXPECT_EQ(played(), std::vector<std::string>{"FX_LAO_HU_JI_RUN"});
    EXPECT_EQ(slot->curFruitIdx(), 1);
    EXPECT_TRUE(must(slot->getChild<platform::MovieClip>("lights"))->isPlaying());
    hs->advance(1000);
    EXPECT_EQ(slot->fruit(2)->y(), ChouJiangFruit::MIN_Y) << "a waiting reel stays at the top";
    EXPECT_EQ(slot->fruit(2)->currentFrame(), ChouJiangFruit::START_FACE);
    // Bait for the second press: a losing roll and three fives. If that press drew an outcome,
    // fewer than four numbers would be left and the third reel's target would no longer be 2.
    platform::rng().script({0.1, drawOf(5), drawOf(5), drawOf(5)});
    pressOn(btn);
    EXPECT_FALSE(behind) << "the press goes no further";
    EXPECT_EQ(platform::rng().scriptedLeft(), 4u) << "no new outcome is drawn";
    EXPECT_EQ(slot->fruit(3)->target(), 2);
    // Takes the unused bait away, so that nothing later in the spin can draw from it.
    platform::rng().script({});
    runSpin();
    EXPECT_FALSE(slot->isRunning());
    EXPECT_FALSE(must(slot->getChild<platform::MovieClip>("lights"))->isPlaying());
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(slot->fruit(n)->currentFrame(), 2);
        EXPECT_EQ(slot->fruit(n)->y(), ChouJiangFruit::STOP_Y);
    }
    const auto sounds = played();
    // The running sound plays once for each reel, and the prize sound comes after all three.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "FX_LAO_HU_JI_RUN"), 3);
    EXPECT_EQ(sounds.back(), "FX_LAO_HU_JI_JIANG_PIN");
    EXPECT_EQ(slot->rewardArr().size(), before.size() - 1);
}

TEST_F(SlotMachine, TheSpinFreezesOffTheStageAndGoesOnWhenShownAgain) {
    spin({0.1, drawOf(1), drawOf(2), drawOf(3)});
    // Well short of the 3000 ms a reel needs, so the first one is still in its run.
    hs->advance(800);
    const double y = slot->fruit(1)->y();
    const int times = slot->fruit(1)->times();
    scene->removeFromParent();
    // Longer than a reel's whole run: if time away counted, the first reel would have come to
    // rest.
    hs->advance(5000);
    EXPECT_EQ(slot->fruit(1)->y(), y);
    EXPECT_EQ(slot->fruit(1)->times(), times) << "time away is not counted";
    EXPECT_TRUE(slot->isRunning());
    root->addChild(scene);
    hs->advance(200);
    EXPECT_GT(slot->fruit(1)->times(), times);
    const double t = runSpin();
    // Three reels in turn at about 3.3 to 3.7 s each, less the second or so already run, leave
    // roughly 9 to 10 s.
    EXPECT_GT(t, 9000);
    EXPECT_FALSE(slot->isRunning());
    const std::array<int, 3> shown{slot->fruit(1)->currentFrame(), slot->fruit(2)->currentFrame(),
                                   slot->fruit(3)->currentFrame()};
    EXPECT_EQ(shown, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(slot->getChild<platform::DisplayObjectContainer>("container")->numChildren(), 0) << "a loss drops nothing";
}

// Wins until the prizes run out, then spins five more times. The list is shuffled beforehand and
// used up from its back, so the order is known before the first spin.
TEST_F(SlotMachine, FifteenWinsGiveEveryPrizeOnceInTheShuffledOrderAndThenNoTripleShows) {
    const auto order = slot->rewardArr();
    ASSERT_EQ(order.size(), 15u);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 15u);
    std::vector<int> prizes;
    auto tray = slot->getChild<platform::DisplayObjectContainer>("container");
    for (int k = 0; k < 15; ++k) {
        // The winning symbol cycles from 1 to 5, with k = 5 giving 1 again; which prize drops does
        // not depend on it.
        spin({0.9, drawOf(1 + k % 5)});
        runSpin();
        ASSERT_FALSE(slot->isRunning());
        const auto prize = slot->lastPrize();
        ASSERT_TRUE(prize);
        EXPECT_TRUE(std::dynamic_pointer_cast<app::ui::toystore::RewardItem>(prize));
        EXPECT_EQ(prize->type, app::vo::Constant::TYPE_REWARD_ITEM);
        EXPECT_EQ(prize->parent(), tray.get());
        EXPECT_EQ(tray->getChildIndex(prize.get()), tray->numChildren() - 1) << "in front of the earlier ones";
        // The number starts after the first six characters of the symbol's name.
        prizes.push_back(std::stoi(prize->symbolName().substr(6)));
        // Gives the prize time to come to rest before its position is read.
        hs->advance(1500);
        const double half = prize->getBounds(prize.get()).height / 2;
        // The prize's origin is taken as its middle, so one 40 high stands on the line at y = -20.
        EXPECT_NEAR(prize->y(), -half, 1e-6) << "stands on the tray's line";
    }
    // Compared back to front: an order ending in 7, 3 gives 3 first and then 7.
    EXPECT_EQ(prizes, std::vector<int>(order.rbegin(), order.rend()));
    EXPECT_TRUE(slot->rewardArr().empty());
    for (int k = 0; k < 5; ++k) {
        // Three numbers and no win roll, since no prize is left. Each script draws a triple, whose
        // third symbol must turn: 5, 5, 5 shows 5, 5, 1.
        spin({drawOf(1 + k), drawOf(1 + k), drawOf(1 + k)});
        runSpin();
        EXPECT_NE(slot->fruit(3)->currentFrame(), slot->fruit(1)->currentFrame()) << "no triple once the prizes are out";
    }
    // The extra spins have added nothing, and all earlier prizes are still in the tray.
    EXPECT_EQ(tray->numChildren(), 15);
}

}  // namespace
}  // namespace gameroom

// The witch's potion game: the spell queue's rule, brewing (the sink, the egg and the crystal
// ball once a run, the trip home), the kiss and the spell stepped a frame a tick, the fire
// switch and its shared sound entry, and the cauldron's and the shelf's edges.
#include <algorithm>

#include "app/controller/CaiDanController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/sound/ViewAndSound.h"
#include "app/guiwu/GuiWuKit.h"
#include "app/ui/guiwu/MagicPan.h"
#include "app/ui/guiwu/Witress.h"
#include "app/ui/guiwu/YaoCai.h"
#include "app/ui/guiwu/YaoCaiJia.h"
#include "app/vo/Constant.h"
#include "platform/events/PointerEvent.h"

namespace guiwu {
namespace {

using app::controller::CaiDanController;
using app::ui::guiwu::MagicPan;
using app::ui::guiwu::Witress;
using app::ui::guiwu::YaoCai;
using app::ui::guiwu::YaoCaiJia;
using Queue = std::vector<int>;

// One row of the queue table: the witch's frame and the spell's frame when brew n lands, the queue
// before and after, and whether the landing must start a new spell.
struct QueueCase {
    const char* what;
    int witchFrame, spellFrame;
    Queue before;
    int n;
    Queue after;
    bool starts;
};

// Witch frames 1 and 2 are idle and kissing, and there the queue becomes just the new brew and a
// spell starts. In frame 3, the spell, a landing changes only the queue: up to and including spell
// frame 12 it takes the first place, after 12 the second. So {1, 2} with 4 landing gives {4, 2} at
// frame 12 but {1, 4} at frame 24, and in these rows the queue holds two at most.
TEST(SpellQueue, ALandedBrewIsQueuedByTheWitchsFrameAndTheSpellsFrame) {
    const QueueCase cases[] = {
        {"idle", 1, 0, {}, 4, {4}, true},
        {"kissing: the kiss is cut off", 2, 7, {}, 4, {4}, true},
        {"before 12, none queued", 3, 5, {}, 4, {4}, false},
        {"before 12, one queued: replaced", 3, 5, {1}, 4, {4}, false},
        {"before 12, two queued: the first replaced", 3, 11, {1, 2}, 4, {4, 2}, false},
        {"at 12, one queued: replaced", 3, 12, {1}, 4, {4}, false},
        {"at 12, none queued", 3, 12, {}, 4, {4}, false},
        {"at 12, two queued: the first replaced", 3, 12, {1, 2}, 4, {4, 2}, false},
        {"after 12, none queued: waits", 3, 13, {}, 4, {4}, false},
        {"after 12, one queued: appended", 3, 20, {1}, 4, {1, 4}, false},
        {"after 12, two queued: replaces the second", 3, 24, {1, 2}, 4, {1, 4}, false},
    };
    for (const auto& c : cases) {
        // The flag starts as the opposite of the expected value, so a call that leaves it
        // unwritten fails the check below.
        bool starts = !c.starts;
        EXPECT_EQ(Witress::queueAfterLanding(c.witchFrame, c.spellFrame, c.before, c.n, &starts), c.after) << c.what;
        EXPECT_EQ(starts, c.starts) << c.what;
    }
}

// The result is fed back in as the next queue. With the spell at frame 15 it goes {1}, then {1,
// 2}, then {1, 3}: the third brew overwrites the second, and the first keeps its place.
TEST(SpellQueue, ThreeBrewsAfterFrameTwelveShowTheFirstAndTheThird) {
    Queue q;
    for (int n : {1, 2, 3}) q = Witress::queueAfterLanding(3, 15, q, n);
    EXPECT_EQ(q, (Queue{1, 3}));
    // a waiting, b queued; c lands before frame 12 of the next spell: it shows c, then b
    EXPECT_EQ(Witress::queueAfterLanding(3, 6, {5, 2}, 6), (Queue{6, 2}));
}

// The limits are strict: the left side must be greater than -223, the right less than 180 and the
// bottom less than 167. Each failing row puts one side exactly on its limit and keeps the other
// two within theirs.
TEST(PotionEdges, TheCauldronTakesAFootprintOnlyOverThePot) {
    struct Case {
        Rect r;
        bool takes;
    } cases[] = {
        {{-222, -400, 100, 100}, true},   // left just inside; no test on the top
        {{-223, 0, 100, 100}, false},      // left on the edge
        {{79, 0, 100, 166}, true},         // right 179, bottom 166
        {{80, 0, 100, 100}, false},        // right on the edge
        {{0, 67, 50, 100}, false},         // bottom on the edge
    };
    for (const auto& c : cases) EXPECT_EQ(MagicPan::overPot(c.r), c.takes) << c.r.x << "," << c.r.y;
}

// A slot is found from the footprint's horizontal centre and its bottom. For slot 1 the centre may
// be from -491 to -411, both ends included, and the bottom from 41 up to but not including 164.
TEST(PotionEdges, TheShelfFindsTheFirstSlotUnderAFootprint) {
    struct Case {
        double cx, bottom;
        // Counted from 0, while the row notes count slots from 1, so 3 here means slot 4. An empty
        // value means that no slot takes the footprint.
        std::optional<size_t> slot;
    } cases[] = {
        {-491, 41, 0},          // slot 1's left edge and top
        {-411, 163.9, 0},       // its right edge, just above its bottom + 100
        {-451, 164, std::nullopt},
        {-451, 40.9, std::nullopt},
        {150, 30, 3},           // slots 4 and 5 overlap: 4 is tested first
        {150, 126, 4},          // below slot 4's bottom + 100: slot 5
        {516, 0, 5},
        {517, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        // Builds a 20 by 20 footprint from the centre and bottom: -491 and 41 give left -501 and
        // top 21, so its middle is at -491 and its bottom at 41 again.
        EXPECT_EQ(YaoCaiJia::slotFor({c.cx - 10, c.bottom - 20, 20, 20}), c.slot) << c.cx << "," << c.bottom;
    }
}

// Finds the witch, the cauldron, the shelf and the six ingredients in the scene that the base
// fixture sets up. Ingredient n is items[n - 1], and brew does that conversion for the tests.
class PotionGame : public GuiWuTest {
protected:
    void SetUp() override {
        GuiWuTest::SetUp();
        witress = scene->getChild<Witress>("witress");
        pan = obj<MagicPan>("magicPan");
        shelf = obj<YaoCaiJia>("yaoCaiJia");
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // these pointers without checking them again.
        ASSERT_TRUE(witress && pan && shelf);
        for (int i = 1; i <= 6; ++i) {
            items.push_back(shelf->inner()->getChild<YaoCai>("yaocai" + std::to_string(i)));
            ASSERT_TRUE(items.back()) << i;
            // Called while the ingredient still stands in its place on the shelf, before a test
            // moves it.
            items.back()->createBornInfo();
        }
    }
    // Drops ingredient n over the middle of the cauldron.
    void brew(int n) { dropCentreAt(items[n - 1], *pan, {-20, 60}); }
    // Counts the crystal balls among the views dropped again. The cast gives null for other kinds
    // of view, and each comparison adds 0 or 1. Nothing here clears the list, so the count covers
    // the test so far.
    int balls() const {
        int k = 0;
        for (const auto& v : redrops) k += std::dynamic_pointer_cast<app::ui::guiwu::CrystalBall>(v) != nullptr;
        return k;
    }
    // Counts entries instead of asking whether the id is there, so a second report of the same egg
    // would show as 2.
    int eggs(int id) const {
        const auto& owned = CaiDanController::getInstance().ownedCaidan();
        return static_cast<int>(std::count(owned.begin(), owned.end(), id));
    }
    // The witch's clip doubles as her state: idle, kiss and spell are each one frame of it. How
    // far a kiss or a spell has come is read from curAni instead.
    int witchFrame() const { return witress->part("witress")->currentFrame(); }
    // The soap clip's frame is the number of the brew it shows, so after brew 4 has been shown
    // this gives 4.
    int soapFrame() const { return witress->part("soap")->currentFrame(); }

    std::shared_ptr<Witress> witress;
    std::shared_ptr<MagicPan> pan;
    std::shared_ptr<YaoCaiJia> shelf;
    std::vector<std::shared_ptr<YaoCai>> items;
};

// The drop point is at -451 across, the middle of slot 1's stretch, where an ingredient could find
// a slot. Ingredients on the shelf are children of inner(), so that is the parent to compare with.
TEST_F(PotionGame, TheSixShelfIngredientsAreNumberedOneToSixAndTheShelfRefusesCharacters) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(items[i]->number(), i + 1);
    auto p = person();
    dropCentreAt(p, *shelf, {-451, 40});
    EXPECT_NE(p->parent(), shelf->inner().get()) << "a character falls through the shelf";
}

// Follows one ingredient along its whole path: into the witch's container for the sink, hidden
// once it has brewed, then back under the shelf at its old position. The checks come at 470, 520
// and 3020 milliseconds after the drop.
TEST_F(PotionGame, ADroppedIngredientSinksToY141InHalfASecondThenBrewsAndIsHomeAfterOneAndAHalf) {
    // Read before the drop, because the drop gives the ingredient a new parent and new
    // coordinates.
    const Point home{items[2]->x(), items[2]->y()};
    brew(3);
    EXPECT_EQ(items[2]->parent(), witress->part("container").get());
    // Read after the drop, since x is now measured in the container and can't be compared with the
    // shelf's x.
    const double x = items[2]->x();
    // 470 milliseconds is just short of the half second, so the ingredient is almost down. That is
    // why the check of its top allows 3 either way.
    hs->advance(470);
    EXPECT_EQ(items[2]->parent(), witress->part("container").get()) << "still sinking";
    EXPECT_NEAR(items[2]->getValidRect(*witress).top(), 141, 3) << "sinking until its top is at 141";
    EXPECT_EQ(items[2]->x(), x) << "only y changes";
    // At 520 milliseconds the sink is over, and its effects can be checked together: the sound,
    // the spell, the recorded number and the hidden ingredient.
    hs->advance(50);
    const auto sounds = played();
    // Searches the list instead of comparing it whole, so other sounds played since the drop don't
    // matter.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "FX_MAGIC_ITEM_IN_PAN"), sounds.end());
    EXPECT_EQ(witchFrame(), Witress::FRAME_SPELL);
    EXPECT_EQ(witress->addedItems(), (std::vector<int>{3}));
    EXPECT_FALSE(items[2]->visible()) << "waiting to come home";
    hs->advance(2500);
    EXPECT_EQ(items[2]->parent(), shelf->inner().get());
    EXPECT_TRUE(items[2]->visible());
    EXPECT_NEAR(items[2]->x(), home.x, 0.5);
    EXPECT_NEAR(items[2]->y(), home.y, 0.5);
}

// The ingredient refuses presses both while it sinks and while it waits to come home, and takes
// them again once it is back on the shelf.
TEST_F(PotionGame, AnIngredientTakesNoPressFromItsDropUntilItIsHome) {
    brew(2);
    hs->frames(3);
    // Asked for after the three frames, because the ingredient is moving and the press has to hit
    // it where it is now.
    const auto at = stagePointOf(*items[1]);
    hs->press(testsupport::HeadlessStage::kMouse, at.x, at.y - 5);
    hs->release(testsupport::HeadlessStage::kMouse, at.x, at.y - 5);
    EXPECT_TRUE(drags.empty()) << "pressed while sinking";
    // An empty drag list alone could also mean that the press missed, so the flag is checked as
    // well.
    EXPECT_FALSE(items[1]->takesPresses());
    hs->advance(2500);
    EXPECT_TRUE(items[1]->takesPresses()) << "home again";
}

// A repeated ingredient doesn't count twice: 5, 2, 2, 6, 1, 3 are six brews but five different
// ones, so the egg and the ball must wait for 4. The recorded list keeps the order of first use,
// without the second 2.
TEST_F(PotionGame, SixDifferentBrewsInAnyOrderReportEggSevenAndDropOneBallOnce) {
    for (int n : {5, 2, 2, 6, 1, 3}) {
        brew(n);
        // 600 milliseconds outlast the half-second sink, so each brew has landed before the next
        // is dropped.
        hs->advance(600);
    }
    EXPECT_EQ(eggs(CaiDanController::CAI_DAN_CRYSTAL_BALL), 0) << "five different so far";
    EXPECT_EQ(balls(), 0);
    brew(4);
    hs->advance(600);
    EXPECT_EQ(eggs(CaiDanController::CAI_DAN_CRYSTAL_BALL), 1);
    EXPECT_EQ(balls(), 1);
    EXPECT_EQ(witress->addedItems(), (std::vector<int>{5, 2, 6, 1, 3, 4}));
    // Gives the ingredients time to get home before the second round, which brews all six again.
    hs->advance(3000);
    for (int n = 1; n <= 6; ++n) {
        brew(n);
        // Two seconds cover the sink and the trip home. They also let the last spell get far
        // enough to show brew 6, which the soap check at the end relies on.
        hs->advance(2000);
    }
    EXPECT_EQ(eggs(CaiDanController::CAI_DAN_CRYSTAL_BALL), 1) << "no second egg report in the run";
    EXPECT_EQ(balls(), 1) << "no second ball";
    EXPECT_EQ(soapFrame(), 6) << "brewing goes on";
}

// Counts single ticks along one spell: the sound at frame 8, the brew shown at frame 12, and idle
// again at the last frame.
TEST_F(PotionGame, TheSpellStepsAFrameATickShowingTheBrewAtTwelveAndEndsIdle) {
    brew(4);
    // Steps tick by tick so that the spell is caught near its start. The limit of 20 ends the loop
    // if no spell begins, and the assertion below then reports it.
    for (int i = 0; i < 20 && witchFrame() != Witress::FRAME_SPELL; ++i) hs->frames(1);
    ASSERT_EQ(witchFrame(), Witress::FRAME_SPELL);
    // Kept in a local, because the witch's own curAni is empty once the spell ends.
    const auto ani = witress->curAni();
    ASSERT_TRUE(ani);
    // Frame 2 is allowed too, since the spell may already have stepped once in the tick in which
    // it was noticed.
    EXPECT_LE(ani->currentFrame(), 2) << "from its first frame";
    EXPECT_FALSE(ani->isPlaying()) << "stepped, not played";
    while (ani->currentFrame() < 7) hs->frames(1);
    // Cleared at frame 7, so the list checked below holds only what the step to frame 8 plays.
    recorder->clear();
    hs->frames(1);
    EXPECT_EQ(ani->currentFrame(), 8) << "one frame a tick";
    EXPECT_EQ(played(), std::vector<std::string>{"FX_SHOW_MAGIC"});
    // Three ticks lead from frame 8 to 11, where the soap still shows its first frame. The next
    // tick is frame 12, which shows the brew and takes it out of the queue.
    hs->frames(3);
    EXPECT_EQ(soapFrame(), 1);
    hs->frames(1);
    EXPECT_EQ(soapFrame(), 4) << "frame 12";
    EXPECT_TRUE(witress->idxQueue().empty());
    // From frame 12 this many ticks reach exactly the last frame, so the witch must be idle on
    // arriving there, not a tick later.
    hs->frames(ani->totalFrames() - 12);
    EXPECT_EQ(witchFrame(), Witress::FRAME_IDLE);
    EXPECT_FALSE(witress->curAni());
}

// The press puts the kiss on frame 1 at once, so nine ticks bring it to frame 10 and its sound. If
// the second press restarted the kiss, its frame would be 1 again.
TEST_F(PotionGame, TheKissPlaysItsSoundAtTenAndAPressDuringItDoesNothing) {
    pressOn(witress->part("witress"));
    EXPECT_EQ(witchFrame(), Witress::FRAME_KISS);
    const auto ani = witress->curAni();
    ASSERT_TRUE(ani);
    EXPECT_EQ(ani->currentFrame(), 1);
    hs->frames(9);
    EXPECT_EQ(played(), std::vector<std::string>{"FX_WITRESS_KISS"});
    pressOn(witress->part("witress"));
    EXPECT_EQ(ani->currentFrame(), 10) << "a press during the kiss does nothing";
    hs->frames(ani->totalFrames() - 10);
    EXPECT_EQ(witchFrame(), Witress::FRAME_IDLE);
}

// The kiss begins 300 milliseconds into the half-second sink, and the landing comes while it still
// plays. The queue still holds 1 at the end, because the new spell hasn't reached frame 12.
TEST_F(PotionGame, AnIngredientLandingDuringAKissCutsItOffWithASpell) {
    brew(1);
    hs->advance(300);
    pressOn(witress->part("witress"));
    EXPECT_EQ(witchFrame(), Witress::FRAME_KISS);
    hs->advance(300);
    EXPECT_EQ(witchFrame(), Witress::FRAME_SPELL);
    EXPECT_EQ(witress->idxQueue(), (std::vector<int>{1}));
}

// The firewood is a toggle: the first press lights the fire, shows and plays the bubbles and
// enters two sounds, and the second undoes all of it.
TEST_F(PotionGame, TheFirewoodSwitchesFireAndBubblesAndPassesThePressOn) {
    int heard = 0;
    // Counts the mouse presses that arrive at the scene, above the firewood in the tree. The
    // handler would stay silent if the firewood stopped the event.
    scene->addEventListener(app::controller::MouseTouch::eventName(platform::MouseEvent::MOUSE_DOWN), this, "heard",
                            [&heard](platform::Event&) { ++heard; });
    auto& sounds = app::controller::sound::ViewAndSound::getInstance();
    pressOn(witress->part("muCai"));
    EXPECT_TRUE(witress->fireOn());
    EXPECT_TRUE(witress->part("paopao2")->visible());
    EXPECT_TRUE(witress->part("paopao")->isPlaying());
    EXPECT_EQ(heard, 1) << "the press goes on up the tree";
    ASSERT_TRUE(sounds.list().count("FX_FIRE"));
    // The sound list keeps a weak reference to its view, so the view has to be locked before it
    // can be compared.
    EXPECT_EQ(sounds.list().at("FX_FIRE").view.lock(), witress);
    EXPECT_TRUE(sounds.list().count("FX_MO_YAO_PAO"));
    // a burner takes the shared entry over; putting the cauldron out still ends it
    auto burner = platform::make<platform::Sprite>();
    root->addChild(burner);
    // The list has one entry per sound name, so adding the same name again changes its view from
    // the witch to the burner.
    sounds.addItem(burner, "FX_FIRE");
    pressOn(witress->part("muCai"));
    EXPECT_FALSE(witress->fireOn());
    EXPECT_FALSE(witress->part("paopao2")->visible());
    EXPECT_EQ(witress->part("paopao")->currentFrame(), 1);
    EXPECT_FALSE(witress->part("paopao")->isPlaying());
    EXPECT_FALSE(sounds.list().count("FX_FIRE"));
    EXPECT_FALSE(sounds.list().count("FX_MO_YAO_PAO"));
}

// Uses the same drop point as brew, so the toy is turned away for what it is and not for where it
// falls.
TEST_F(PotionGame, TheCauldronRefusesAnythingButIngredients) {
    auto t = venues::toy(40, 40);
    dropCentreAt(t, *pan, {-20, 60});
    EXPECT_NE(t->parent(), witress->part("container").get());
    EXPECT_TRUE(witress->addedItems().empty());
}

}  // namespace
}  // namespace guiwu

// The lion stool and the lion act: who sits, the act and egg 6 for character 12, presses on
// the act before and from its frame 11, and a restart.
#include "app/controller/CaiDanController.h"
#include "app/maxituan/CircusKit.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/maxituan/LionPlay.h"
#include "app/ui/maxituan/YuanDeng.h"
#include "app/core/Resets.h"
#include "platform/display/Sprite.h"
#include "platform/events/PointerEvent.h"

#include <algorithm>

namespace circus {
namespace {

using app::controller::CaiDanController;
using app::ui::RewardsCollection;
using app::ui::maxituan::LionPlay;
using app::ui::maxituan::YuanDeng;

// Two fixtures test the lion's seat and the lion's act apart from each other. The stool tests drop
// characters onto the seat and read the outcome from its sitter and from the recorded lists
// `shows` and `redrops`, so they don't depend on the act's frames. The act tests need no stool:
// they put the act on the root over a full-window sprite that counts presses, and tick it frame by
// frame. Both rely on the base setup having run before they touch the scene.
class Stool : public CircusTest {
protected:
    void SetUp() override {
        CircusTest::SetUp();
        centreOn(834);
        stool = obj<YuanDeng>("yuanDeng");
        ASSERT_TRUE(stool);
    }
    void seat(const std::shared_ptr<app::ui::base::InteractiveObj>& p) {
        placeAt(p, *stool->container(), {0, -40});
        drop(p);
    }
    std::shared_ptr<YuanDeng> stool;
};

// The limits are tested in pairs a tenth apart: x = -141 is refused and -140.9 taken, y = 15 is
// refused and 14.9 taken. The accepted origins thus lie strictly between -141 and 142 across and
// between -93 and 15 down. The last two rows lie well outside.
TEST_F(Stool, TheSeatTakesACharacterStrictlyInsideItsBoundsAndNothingElse) {
    struct Case {
        Point at;
        bool taken;
    } cases[] = {{{0, -40}, true},   {{-141, -40}, false}, {{-140.9, -40}, true}, {{142, -40}, false},
                 {{141.9, -40}, true}, {{0, -93}, false},  {{0, -92.9}, true},    {{0, 15}, false},
                 {{0, 14.9}, true},   {{0, -100}, false},  {{150, -40}, false}};
    for (const auto& c : cases) {
        auto p = person(3);
        placeAt(p, *stool->container(), c.at);
        EXPECT_EQ(takes(*stool, p), c.taken) << c.at.x << ", " << c.at.y;
        // The character was asked about but not dropped, so taking it out leaves nothing behind
        // for the next row.
        p->removeFromParent();
    }
    auto t = venues::toy(40, 40);
    placeAt(t, *stool->container(), {0, -40});
    EXPECT_FALSE(takes(*stool, t)) << "only characters";
}

TEST_F(Stool, CharacterTwelvePlaysTheActEveryTimeAndRecordsEggSixOnceWithoutItsSound) {
    auto lion = person(12);
    seat(lion);
    ASSERT_EQ(stool->sitter(), lion);
    // The seat position is reached over time, so it is checked after 1500 ms and within half a
    // unit.
    hs->advance(1500);
    EXPECT_NEAR(lion->x(), YuanDeng::SEAT_X, 0.5);
    EXPECT_NEAR(lion->y(), YuanDeng::SEAT_Y, 0.5);
    // Moving the character to the root empties the stool, which makes the next seating a new
    // arrival that must ask for the act again.
    root->addChild(lion);
    seat(lion);
    ASSERT_EQ(shows.size(), 2u) << "two acts";
    for (const auto& s : shows) EXPECT_EQ(s.animation, "LionPlay");
    const auto& eggs = RewardsCollection::getInstance()->eggGot();
    // Two acts have been asked for by now, so a count of one proves that the second seating added
    // no duplicate egg.
    EXPECT_EQ(std::count(eggs.begin(), eggs.end(), CaiDanController::CAI_DAN_LION_PLAY_FIRE), 1);
    for (const auto& id : played()) EXPECT_NE(id, "FX_CAI_DAN") << "no egg sound";
    auto other = person(4);
    seat(other);
    EXPECT_EQ(shows.size(), 2u) << "only character 12";
}

// The first character stands inside the bounds the stool accepts, so dropping it again in place
// could seat it once more. The parent check rules that out, and the single act shows that only the
// newcomer asked for one.
TEST_F(Stool, ANewcomerPushesTheSitterOffNeverBackOntoTheStool) {
    auto first = person(4);
    seat(first);
    hs->advance(1500);
    auto lion = person(12);
    seat(lion);
    ASSERT_EQ(redrops.size(), 1u);
    EXPECT_EQ(redrops[0], first) << "dropped again where it stood";
    EXPECT_NE(first->parent(), stool->container().get());
    EXPECT_EQ(stool->sitter(), lion);
    EXPECT_EQ(shows.size(), 1u) << "then the act";
}

class Act : public venues::VenueTest {
protected:
    void SetUp() override {
        start();
        under = platform::make<platform::Sprite>();
        // The fill gives the sprite an area to hit across the whole 1920 by 1080 window.
        under->graphics().beginFill(0x7CC576);
        under->graphics().drawRect(0, 0, 1920, 1080);
        under->graphics().endFill();
        // This goes in before the act, which each test adds later, so the act lies on top and
        // decides whether a press gets through.
        root->addChild(under);
        under->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &Act::onUnder);
        act = LionPlay::getInstance();
        ASSERT_TRUE(act);
    }
    // The act comes from getInstance() and can outlive a test. The fixture drops its own
    // references first, lets the base tear down, and resets the shared state last, so that the
    // next test starts afresh.
    void TearDown() override {
        act.reset();
        under.reset();
        VenueTest::TearDown();
        app::core::Resets::resetAll();
    }
    void onUnder(platform::Event&) { ++reached; }
    // A press in the middle of the window; true when it reached what lies under the act.
    bool pressReaches() {
        const int before = reached;
        hs->press(testsupport::HeadlessStage::kMouse, 960, 540);
        hs->release(testsupport::HeadlessStage::kMouse, 960, 540);
        return reached > before;
    }
    std::shared_ptr<platform::Sprite> under;
    std::shared_ptr<LionPlay> act;
    int reached = 0;
};

TEST_F(Act, ItRestsFinishedSwallowsPressesFromFrameElevenAndLeavesAtTheEnd) {
    EXPECT_EQ(act->currentFrame(), act->totalFrames()) << "resting on its last frame";
    EXPECT_FALSE(act->parent());
    EXPECT_GE(act->totalFrames(), 11);
    root->addChild(act);
    act->show();
    EXPECT_EQ(act->currentFrame(), 1);
    EXPECT_NEAR(act->x(), 0, 1e-9);
    EXPECT_NEAR(act->y(), 0, 1e-9);
    // The limit of 20 ticks makes an act that doesn't advance fail at the next assertion instead
    // of looping for ever.
    for (int k = 0; k < 20 && act->currentFrame() < 10; ++k) hs->frames(1);
    ASSERT_EQ(act->currentFrame(), 10);
    EXPECT_TRUE(pressReaches()) << "frame 10";
    hs->frames(1);
    ASSERT_EQ(act->currentFrame(), 11);
    EXPECT_FALSE(pressReaches()) << "frame 11";
    // From frame 11, totalFrames - 12 ticks lead to the frame before the last: with 40 frames, 28
    // ticks end on 39. The one tick after that must reach the end and remove the act.
    hs->frames(act->totalFrames() - 12);
    EXPECT_FALSE(pressReaches()) << "the frame before the last";
    hs->frames(1);
    EXPECT_FALSE(act->parent()) << "it took itself out";
    EXPECT_FALSE(act->swallowing());
    EXPECT_EQ(act->currentFrame(), act->totalFrames());
    hs->frames(5);
    EXPECT_EQ(act->currentFrame(), act->totalFrames()) << "it rests";
}

TEST_F(Act, ARestartLetsPressesThroughAgainUntilFrameEleven) {
    root->addChild(act);
    act->show();
    hs->frames(20);
    ASSERT_TRUE(act->swallowing());
    // Calling show() on an act that is already swallowing has to reset the swallowing as well as
    // the frame, or the first ten frames would block presses.
    act->show();
    EXPECT_EQ(act->currentFrame(), 1);
    EXPECT_TRUE(pressReaches()) << "a restarted act is back in its first ten frames";
    for (int k = 0; k < 20 && act->currentFrame() < 11; ++k) hs->frames(1);
    EXPECT_FALSE(pressReaches());
}

TEST_F(Act, TheDesignFrameIsCentredInTheWindowAsItsParentSeesIt) {
    resize(2400, 1080);  // wider than the design frame: the stage is centred with 240 either side
    root->addChild(act);
    act->show();
    // The corner is measured in window coordinates because the parent may itself be shifted. The
    // extra width is 2400 - 1920 = 480, half of it on each side.
    const Point topLeft = act->localToGlobal({0, 0});
    EXPECT_NEAR(topLeft.x, 240, 1);
    EXPECT_NEAR(topLeft.y, 0, 1);
}

}  // namespace
}  // namespace circus

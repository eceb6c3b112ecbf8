// The switch between the outdoor park and the venues behind the black cover, on the real game
// scene with the real drawer and the real venue scenes of the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/gamescene/SceneKit.h"
#include "app/ui/CrossPromo.h"
#include "app/ui/PersonPanel.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/BalloonBomb.h"
#include "app/ui/base/BaseLamp.h"
#include "app/ui/maxituan/LionPlay.h"
#include "app/ui/base/DarkLayer.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/shiwai/MHT.h"
#include "support/LogLines.h"

namespace gamescene {
namespace {

using app::ui::PersonPanel;
using app::ui::base::SmallPerson;

// Requests go in through events or back2Hall, and time moves only when a test advances it, so each
// expectation sits at a known moment of the switch: swap at 500 ms, fade back from 800 ms, end at
// 1300 ms.
class VenueSwitch : public SceneTest {
protected:
    void startReal() {
        start(1920, 1080, false, false, true);
        hs->frames(2);  // the drawer lays out its row
    }
    PersonPanel& panel() { return *PersonPanel::getInstance(); }
    std::shared_ptr<SmallPerson> person(int n) { return panel().getPerson(n); }
    // Compares the direct parent with the drawer's list, so a character standing in a venue,
    // standing outdoors or detached from everything counts as not in the row.
    bool inRow(int n) { return person(n)->parent() == panel().personList().get(); }
    // "EnterStore" as a door sends it, from inside the park.
    void doorTap(const std::string& key) {
        app::events::ExEvent e(app::GameApp::ENTER_STORE, app::events::EnterStoreData{key}, true);
        park().objects()->dispatchEvent(e);
    }
    void dropInDoor(int n, const std::string& key) {
        app::events::ExEvent e(app::GameApp::PERSON_IN_DOOR, app::events::PersonInDoorData{person(n), key}, true);
        // Both door helpers send from the park's own object layer. The tests call them before the
        // swap, which takes the park out of the view.
        park().objects()->dispatchEvent(e);
    }
    // A whole switch: 0.5 s to black, 0.3 s black, 0.5 s back, and a frame to spare.
    void wholeSwitch() { hs->advance(1400); }
    // Expects to begin outdoors and returns once the fade back is over. Tests that look at a
    // moment inside the switch call doorTap and advance the time themselves.
    void enter(const std::string& key) {
        doorTap(key);
        wholeSwitch();
    }
    void leave() {
        game().back2Hall();
        wholeSwitch();
    }
};

TEST_F(VenueSwitch, FirstEntryBuildsTheVenueSecondReusesItCentredOnItsEntrance) {
    startReal();
    // The row is the venue's lasting record: def builds the scene, and dark holds its night
    // overlay, which is read below only after the first swap.
    auto* row = game().storeInfo("guiwu");
    ASSERT_TRUE(row->def) << "the venue scenes are in the library";
    doorTap("guiwu");
    // The flag and the cover are up as soon as the event returns, before a frame has run.
    EXPECT_TRUE(game().isEnterStoreStarted());
    EXPECT_TRUE(game().darkLayer()->visible());
    hs->advance(250);
    EXPECT_NEAR(game().darkLayer()->alpha(), 0.5, 0.06) << "a linear fade";
    EXPECT_FALSE(game().curStore()) << "nothing swaps before the cover is black";
    hs->advance(300);
    ASSERT_TRUE(game().curStore());
    // The flag falls at the swap, about 500 ms in, not when the cover has gone. A request made
    // during the black pause therefore has to raise it again.
    EXPECT_FALSE(game().isEnterStoreStarted());
    auto venue = game().curStore();
    auto dark = row->dark;
    ASSERT_TRUE(std::dynamic_pointer_cast<app::ui::base::DarkLayer>(dark));
    EXPECT_EQ(dark->parent(), game().storeDarkLayer().get());
    EXPECT_FALSE(game().view()->visible());
    EXPECT_FALSE(game().viewDarkLayer()->visible());
    EXPECT_EQ(park().parent(), nullptr) << "the outdoor floor leaves the view";
    EXPECT_TRUE(app::ui::CrossPromo::getInstance()->partVisible("btnBack"));
    EXPECT_FALSE(app::ui::CrossPromo::getInstance()->partVisible("btnMap"));
    // Half the 1920 window less the entrance's x: 960 - 1612 = -652, which puts the entrance in
    // the middle of the window.
    EXPECT_DOUBLE_EQ(venue->x(), 960 - 1612);
    EXPECT_TRUE(game().darkLayer()->visible()) << "black for 0.3 s";
    hs->advance(300);
    // 850 ms after the request the fade back has had at most 50 of its 500 ms, so the cover has
    // lost no more than a tenth.
    EXPECT_GT(game().darkLayer()->alpha(), 0.9);
    hs->advance(600);
    EXPECT_FALSE(game().darkLayer()->visible());

    // Moves the floor off -652. Without this the check after the second entry would pass even if
    // nothing centred the venue again.
    game().moveFloors(-700);
    leave();
    EXPECT_FALSE(game().curStore());
    EXPECT_EQ(park().parent(), game().view().get());
    EXPECT_TRUE(game().view()->visible());
    EXPECT_EQ(venue->parent(), nullptr);
    EXPECT_EQ(dark->parent(), nullptr);
    EXPECT_FALSE(app::ui::CrossPromo::getInstance()->partVisible("btnBack"));

    enter("guiwu");
    // The local pointers kept both objects alive while they were detached, so equality here means
    // reuse and not a new object at an old address.
    EXPECT_EQ(game().curStore(), venue) << "the same scene";
    EXPECT_EQ(row->dark, dark);
    EXPECT_DOUBLE_EQ(venue->x(), 960 - 1612) << "re-centred on the entrance";
    // The overlay sits in a separate layer from the venue, so it has to be moved by the same
    // amount or its holes would not lie over the lamps.
    EXPECT_DOUBLE_EQ(dark->x(), venue->x());
}

TEST_F(VenueSwitch, EveryRequestAsksForAnAdAndLogsTheVenue) {
    startReal();
    // Opened after the start, so only the lines of this one entry and this one return are counted:
    // two requests, hence two ad lines.
    testsupport::LogLines log;
    enter("canting");
    leave();
    EXPECT_EQ(log.count("这里出插屏广告"), 2);
    EXPECT_EQ(log.count("进入"), 1);
    EXPECT_EQ(log.count("退出"), 1);
    const std::string name = game().storeInfo("canting")->name;
    EXPECT_TRUE(log.has(name + "进入"));
    EXPECT_TRUE(log.has(name + "退出"));
}

TEST_F(VenueSwitch, ACharacterLeftInAVenueIsThereOnTheNextVisitAndNotOutdoors) {
    startReal();
    enter("canting");
    auto venue = game().curStore();
    auto p = person(3);
    ASSERT_TRUE(inRow(3)) << "every character starts in the drawer";
    // Carried out of the drawer and set down in the restaurant.
    p->setPosition(1500, 1000);
    // A display object has one parent, so adding it here also takes it out of the drawer. Its
    // position is read in the venue's object layer.
    venue->objects()->addChild(p);
    leave();
    // Places are kept separately for outdoors and for the venue. Leaving puts the outdoor
    // arrangement back, and the venue's own is applied again on the next entry.
    EXPECT_FALSE(venue->contains(p.get()));
    EXPECT_TRUE(inRow(3)) << "outdoors it is where the park's arrangement had it: in the drawer";
    enter("canting");
    EXPECT_EQ(p->parent(), venue->objects().get());
    EXPECT_DOUBLE_EQ(p->x(), 1500);
    EXPECT_DOUBLE_EQ(p->y(), 1000);
    // And one left outdoors is outdoors again.
    leave();
    auto q = person(4);
    q->setPosition(3000, 900);
    park().objects()->addChild(q);
    // A venue not yet visited in this test, so its first entry must also clear the park of
    // characters and still remember where they stood.
    enter("youleshi");
    EXPECT_FALSE(park().contains(q.get()));
    leave();
    EXPECT_EQ(q->parent(), park().objects().get());
}

TEST_F(VenueSwitch, TwoDoorwayCharactersInOneFadeStandSideBySideAtTheFirstVenuesEntrance) {
    // The first round places the characters while the venue is being built, the second in a venue
    // that already exists and has an arrangement to restore.
    for (bool visitedBefore : {false, true}) {
        SCOPED_TRACE(visitedBefore ? "visited before" : "first visit");
        startReal();
        if (visitedBefore) {
            enter("canting");
            leave();
        }
        dropInDoor(2, "canting");
        hs->advance(100);
        // Sent 100 ms into the first fade, before the swap. The second character joins the queue,
        // but its own door's venue is ignored because the first request has chosen one.
        dropInDoor(5, "guiwu");
        EXPECT_EQ(game().personInDoors().size(), 2u);
        wholeSwitch();
        EXPECT_EQ(game().storeName(), "canting");
        auto objects = game().curStore()->objects();
        ASSERT_EQ(person(2)->parent(), objects.get());
        ASSERT_EQ(person(5)->parent(), objects.get());
        EXPECT_DOUBLE_EQ(person(2)->x(), 2535);
        EXPECT_DOUBLE_EQ(person(2)->y(), 728);
        // The second stands one width of the first to the right: if person 2 were 60 wide, person
        // 5 would be at 2595.
        EXPECT_DOUBLE_EQ(person(5)->x(), 2535 + person(2)->width());
        EXPECT_DOUBLE_EQ(person(5)->y(), 728);
        EXPECT_FALSE(inRow(2));
        EXPECT_FALSE(inRow(5));
        // The swap must empty the queue, or a later entry would put the same two at an entrance
        // again.
        EXPECT_TRUE(game().personInDoors().empty());
        for (int n : {1, 3, 13}) EXPECT_TRUE(inRow(n)) << n;
        leave();
        EXPECT_TRUE(inRow(2)) << "back outdoors they are in the drawer";
        EXPECT_TRUE(inRow(5));
        enter("canting");
        EXPECT_EQ(person(2)->parent(), objects.get()) << "and inside again where they stood";
        // Called by hand so that the next round starts a new scene. The test framework calls it
        // once more after the test, so it has to bear a second call.
        TearDown();
    }
}

TEST_F(VenueSwitch, TwoQuickBackTapsMakeOneSwap) {
    startReal();
    enter("maxituan");
    testsupport::LogLines log;
    game().back2Hall();
    hs->advance(200);
    game().back2Hall();
    // No time has passed since the call, so the request itself resets the cover, which had reached
    // about 0.4 after 200 ms.
    EXPECT_LT(game().darkLayer()->alpha(), 0.05) << "the cover starts again from 0";
    // Now 600 ms after the first tap but only 400 ms after the second. A surviving first timer
    // would have swapped at 500; the second is due 100 ms from here.
    hs->advance(400);
    EXPECT_TRUE(game().curStore()) << "the first request's swap never runs";
    hs->advance(150);
    EXPECT_FALSE(game().curStore());
    hs->advance(900);
    EXPECT_FALSE(game().darkLayer()->visible());
    EXPECT_FALSE(game().isEnterStoreStarted());
    EXPECT_EQ(log.count("退出"), 2) << "each tap is a request";
}

TEST_F(VenueSwitch, ARequestInTheBlackPauseEndsInOneSwapAndAClearedFlag) {
    startReal();
    doorTap("jinianpin");
    hs->advance(600);  // swapped; black for 0.3 s
    ASSERT_EQ(game().storeName(), "jinianpin");
    ASSERT_TRUE(game().curStore());
    game().back2Hall();
    EXPECT_TRUE(game().isEnterStoreStarted());
    // The new cover is 350 ms into its 500 ms, near 0.7, and the venue is still in place. The swap
    // falls in the next 200 ms.
    hs->advance(350);
    EXPECT_GT(game().darkLayer()->alpha(), 0.5) << "the earlier fade back does not run";
    EXPECT_TRUE(game().curStore());
    hs->advance(200);
    EXPECT_FALSE(game().curStore());
    EXPECT_FALSE(game().isEnterStoreStarted());
    hs->advance(900);
    EXPECT_FALSE(game().darkLayer()->visible());
}

TEST_F(VenueSwitch, TheShoppingMedalComesAtTheEndOfTheFadeIntoTheFifthDistinctVenue) {
    startReal();
    auto collection = app::ui::RewardsCollection::getInstance();
    const int medal = app::ui::RewardsCollection::MEDAL_SHOPPING;
    // Repeats one venue so that a count of visits would reach five while the set of distinct
    // venues stays at one.
    for (int i = 0; i < 5; ++i) {
        enter("canting");
        leave();
    }
    EXPECT_FALSE(collection->hasGot(medal)) << "five entries into one venue";
    EXPECT_EQ(game().enteredStores().size(), 1u);
    for (const char* key : {"guiwu", "jinianpin", "maxituan"}) {
        enter(key);
        leave();
    }
    EXPECT_FALSE(collection->hasGot(medal));
    doorTap("youleshi");
    // 50 ms short of the 1300 ms switch. The next 150 ms carry it past the end, so the medal is
    // tied to the end of the fade and not to the swap.
    hs->advance(1250);
    EXPECT_FALSE(collection->hasGot(medal)) << "not before the fade ends";
    hs->advance(150);
    EXPECT_TRUE(collection->hasGot(medal));
    EXPECT_EQ(game().enteredStores().size(), 5u);
}

TEST_F(VenueSwitch, TheSouvenirShopKeepsOneAndSixOutOfTheDrawerOnlyWhenItPlacedThem) {
    for (bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "the shop's counters place them" : "counters emptied before the entry");
        startReal();
        auto* row = game().storeInfo("jinianpin");
        if (!placed) {
            // The capture copies the old builder before the row is overwritten. Calling row->def
            // inside the lambda instead would make it call itself without end. The characters are
            // taken off as soon as the shop is built, before the entry code goes on.
            row->def = [make = row->def]() {
                auto shop = make();
                for (int n : {1, 6}) {
                    if (auto p = app::ui::PersonPanel::getInstance()->getPerson(n)) p->removeFromParent();
                }
                return shop;
            };
        }
        dropInDoor(9, "jinianpin");
        wholeSwitch();
        ASSERT_EQ(game().storeName(), "jinianpin");
        EXPECT_FALSE(inRow(9));
        for (int n = 1; n <= 13; ++n) {
            if (n == 9) continue;
            const bool counter = n == 1 || n == 6;
            // Numbers 1 and 6 are missing from the row only in the round where the counters keep
            // them. With the counters emptied they must be in the drawer like the rest, so the
            // rule follows where they stand, not their numbers.
            EXPECT_EQ(inRow(n), !(placed && counter)) << n;
        }
        if (placed) {
            EXPECT_TRUE(game().curStore()->contains(person(1).get())) << "the clerk at the checkout";
            EXPECT_TRUE(game().curStore()->contains(person(6).get())) << "the barista at the coffee bar";
        }
        TearDown();
    }
}

TEST_F(VenueSwitch, ALampChangesOnlyTheOverlayOfTheSceneShown) {
    startReal();
    enter("canting");
    auto canting = std::dynamic_pointer_cast<app::ui::base::DarkLayer>(game().storeInfo("canting")->dark);
    ASSERT_TRUE(canting);
    // Both the restaurant's and the park's overlays have a hole called lamp1, so the name alone
    // cannot choose one; the scene shown decides.
    app::events::ExEvent lamp(app::GameApp::LAMP, app::ui::base::LampEventData{"lamp1", true}, true);
    game().curStore()->dispatchEvent(lamp);
    ASSERT_TRUE(canting->hole("lamp1"));
    ASSERT_TRUE(game().outdoorDark() && game().outdoorDark()->hole("lamp1"));
    EXPECT_TRUE(canting->hole("lamp1")->visible());
    EXPECT_FALSE(game().outdoorDark()->hole("lamp1")->visible());
    app::events::ExEvent none(app::GameApp::LAMP, app::ui::base::LampEventData{"lamp99", true}, true);
    game().curStore()->dispatchEvent(none);  // a name the overlay has not: nothing
    leave();
    enter("guiwu");
    auto guiwu = std::dynamic_pointer_cast<app::ui::base::DarkLayer>(game().storeInfo("guiwu")->dark);
    ASSERT_TRUE(guiwu && guiwu->hole("lamp1") && guiwu->hole("lamp7"));
    EXPECT_FALSE(guiwu->hole("lamp1")->visible());
    EXPECT_TRUE(guiwu->hole("lamp7")->visible()) << "the haunted house starts with 6 to 11 open";
    leave();
    // The same event again, now from the park: this time the outdoor hole opens, and the
    // restaurant's stays as it was left.
    park().dispatchEvent(lamp);
    EXPECT_TRUE(game().outdoorDark()->hole("lamp1")->visible());
    EXPECT_TRUE(canting->hole("lamp1")->visible()) << "a hole keeps its state across visits";
}

}  // namespace
}  // namespace gamescene

namespace gamescene {
namespace {

// These tests send effects from the park's objects or call the game directly, then look at what
// lands on the effect layer, where it stands and whether it goes away.
class SceneEffects : public SceneTest {};

TEST_F(SceneEffects, TwoBurstsAtOnceEachGoAtItsOwnEnd) {
    start();
    testsupport::LogLines log;
    const app::events::BalloonBombedData a{3, {400, 300}}, b{5, {900, 500}};
    for (const auto& d : {a, b}) {
        app::events::ExEvent e(app::GameApp::BALLOON_BOMBED, d, true);
        park().objects()->dispatchEvent(e);
    }
    // Both bursts are on the layer before a frame runs, so they overlap in time and neither may
    // replace the other.
    ASSERT_EQ(game().effectLayer()->numChildren(), 2);
    auto first = std::dynamic_pointer_cast<app::ui::base::BalloonBomb>(game().effectLayer()->children()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->colorId, 3);
    EXPECT_DOUBLE_EQ(first->x(), 400) << "window points at scale 1 are scene units";
    EXPECT_EQ(log.count("FX_BALLOON_BOMB_1") + log.count("FX_BALLOON_BOMB_2"), 2) << "one of the two pops each";
    hs->advance(2000);
    // The pointer keeps the burst alive after it leaves the layer, so its last frame can still be
    // read.
    EXPECT_EQ(first->currentFrame(), first->totalFrames());
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(game().effectLayer()->numChildren(), 0);
}

TEST_F(SceneEffects, TheSmokeStaysOnItsLastFrameAtTwoThirdsSize) {
    start(1280, 720);
    app::events::ExEvent e(app::GameApp::SHOW_SMOKE, app::events::ShowSmokeData{{640, 360}}, true);
    park().objects()->dispatchEvent(e);
    ASSERT_EQ(game().effectLayer()->numChildren(), 1);
    auto smoke = std::dynamic_pointer_cast<platform::MovieClip>(game().effectLayer()->children()[0]);
    ASSERT_TRUE(smoke);
    EXPECT_DOUBLE_EQ(smoke->scaleX(), 0.65);
    // A 1280 window shows the 1920-wide scene at 2/3, so window x 640 becomes 640 / (2/3) = 960.
    // The division is not exact in floating point, hence the tolerance.
    EXPECT_NEAR(smoke->x(), 960, 1e-9) << "the window's middle in scene units";
    hs->advance(3000);
    EXPECT_EQ(smoke->currentFrame(), smoke->totalFrames());
    // Unlike a balloon burst, the clip is still on the layer after it has stopped.
    EXPECT_EQ(smoke->parent(), game().effectLayer().get());
}

TEST_F(SceneEffects, OtherEggsAndAnimationsChangeNothing) {
    start();
    testsupport::LogLines log;
    // Taken before the calls, so anything added straight to the game and not to a layer would show
    // as a changed count.
    const int layers = game().numChildren();
    game().showEgg("xyz");
    game().playAnimation("dance", {});
    EXPECT_EQ(game().effectLayer()->numChildren(), 0);
    EXPECT_EQ(game().numChildren(), layers) << "nothing added above the layers";
    game().playAnimation("LionPlay", {});
    ASSERT_EQ(game().effectLayer()->numChildren(), 1) << "the lion act plays on the effect layer";
    EXPECT_EQ(game().effectLayer()->children()[0], app::ui::maxituan::LionPlay::getInstance());
    game().playAnimation("mouse", {});
    ASSERT_EQ(game().effectLayer()->numChildren(), 2) << "the whack-a-mole finale opens on the effect layer";
    EXPECT_EQ(game().effectLayer()->getChildAt(1)->className(), "ui.youleshi.MousePlay");
    // The log has been open since before "dance", so this also shows that the unknown name is
    // passed over without that line.
    EXPECT_EQ(log.count("there is no such show to play"), 0);
    game().playAnimation("TreasureMap", {300, 300});
    EXPECT_EQ(game().effectLayer()->numChildren(), 3) << "the map opens on the effect layer";
}

TEST_F(SceneEffects, TheCottonCandyEggDropsTheSpecialCandyIntoTheScene) {
    start(1280, 720);
    // Searches the whole tree below the game, since the park and not the test decides the candy's
    // parent. It gathers afresh at each call, so later candies are counted too.
    const auto candies = [&] {
        std::vector<std::shared_ptr<app::ui::shiwai::SpecialMHT>> found;
        std::function<void(const platform::DisplayObjectContainer&)> walk = [&](const platform::DisplayObjectContainer& c) {
            for (const auto& child : c.children()) {
                if (auto m = std::dynamic_pointer_cast<app::ui::shiwai::SpecialMHT>(child)) found.push_back(m);
                if (auto cc = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) walk(*cc);
            }
        };
        walk(game());
        return found;
    };
    const int layers = game().numChildren();
    app::events::ExEvent e(app::GameApp::SHOW_EGG, app::events::ShowEggData{"mht"}, true);
    park().objects()->dispatchEvent(e);
    auto found = candies();
    ASSERT_EQ(found.size(), 1u);
    auto candy = found.front();
    EXPECT_NE(candy->parent(), &game()) << "dropped 100 lower, the park placed it";
    EXPECT_TRUE(park().contains(candy.get()));
    EXPECT_EQ(game().numChildren(), layers);
    // Mapped back to window points, the candy's origin is at half of 1280 whatever the scene's
    // scale and scroll.
    EXPECT_NEAR(candy->localToGlobal({0, 0}).x, 640, 1e-6) << "under the window's middle";
    EXPECT_EQ(candy->type, 0);
    game().showEgg("mht");
    // The first candy is still in the scene, so a second egg gives two. An egg does not replace or
    // reuse the earlier candy.
    EXPECT_EQ(candies().size(), 2u) << "every egg drops another";
}

}  // namespace
}  // namespace gamescene

// The collection's screens: opening and closing, the award show of a medal, two awards in a
// row, the hints of the slots.
#include "app/rewards/RewardsKit.h"

namespace rewardstest {
namespace {

// Each test drives the one panel that collection() returns and checks the outcome in the display
// tree, the saved JSON record and the counts of sounds and log lines. The record is read right
// after show(id), before time moves on; the medal's growth, flight and return are then sampled
// with hs.advance or finishShows. A medal under way is a direct child of the panel and one at rest
// is a child of items, so the path that finds it also tells which stage the show has reached.
class AwardShow : public RewardsTest {
protected:
    std::shared_ptr<RewardsCollection> panel = collection();
    bool shown(const std::string& path) { return part(path) ? part(path)->visible() : false; }
    // Looks only among the panel's direct children and accepts a display object of whatever type,
    // whereas part() follows a dotted path and gives null for what is not a MovieClip.
    std::shared_ptr<platform::DisplayObject> any(const std::string& name) { return panel->getChildByName(name); }
};

TEST_F(AwardShow, MedalsAreStoredInAwardOrderAtOnce) {
    panel->show(7);
    EXPECT_EQ(savedRecord()["rewards"].get<std::vector<int>>(), (std::vector<int>{7}));
    finishShows();
    panel->show(3);
    EXPECT_EQ(savedRecord()["rewards"].get<std::vector<int>>(), (std::vector<int>{7, 3}));
    EXPECT_TRUE(panel->hasGot(7));
    // isGot takes the word reward plus the number; the slot's name x3 is refused below although
    // medal 3 is held.
    EXPECT_TRUE(panel->isGot("reward3"));
    EXPECT_FALSE(panel->isGot("reward4"));
    EXPECT_FALSE(panel->isGot("x3"));
}

TEST_F(AwardShow, TheMedalGrowsInTheMiddleFliesBackWithTwoTurnsAndTheBackButtonDropsIn) {
    // The pointer is kept because items.x7 finds nothing once the show has moved the medal out of
    // items. The slot's place is read now, to compare with after the flight.
    auto medal = part("items.x7");
    ASSERT_TRUE(medal);
    const double slotX = medal->x(), slotY = medal->y();
    panel->show(7);
    EXPECT_EQ(played(RewardsCollection::FX_REWARD), 1);
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(panel->canClick());
    EXPECT_FALSE(any("bg")->visible());
    EXPECT_FALSE(any("items")->visible());
    EXPECT_FALSE(any("btnBack")->visible());
    EXPECT_EQ(medal->parent(), panel.get()) << "out of the grid, on top of the panel";
    EXPECT_EQ(medal->currentFrame(), 2);
    EXPECT_EQ(panel->getChildAt(panel->numChildren() - 1), medal);
    EXPECT_DOUBLE_EQ(medal->x(), 960);
    EXPECT_DOUBLE_EQ(medal->y(), 540);
    EXPECT_TRUE(part("effectMc")->isPlaying());

    hs.advance(500);
    EXPECT_NEAR(medal->scaleX(), 3, 0.01) << "grown in 0.5 s";
    hs.advance(600);  // the burst (24 frames) is over: the flight began
    EXPECT_TRUE(any("bg")->visible());
    EXPECT_TRUE(any("items")->visible());
    EXPECT_LT(medal->scaleX(), 3);
    hs.advance(600);
    EXPECT_EQ(medal->parent(), part("items").get()) << "back in the grid";
    EXPECT_DOUBLE_EQ(medal->x(), slotX);
    EXPECT_DOUBLE_EQ(medal->y(), slotY);
    EXPECT_DOUBLE_EQ(medal->scaleX(), 1);
    // fmod keeps the sign of its first argument, so 360 is added before reducing: rotations of
    // 720, 0 and -360 all come out as 0.
    EXPECT_NEAR(std::fmod(medal->rotation() + 360, 360), 0, 1e-6);
    EXPECT_TRUE(any("btnBack")->visible());
    EXPECT_TRUE(panel->canClick());
    EXPECT_FALSE(panel->awarding());
    hs.advance(1200);
    EXPECT_NEAR(any("btnBack")->y(), 100, 1e-6) << "dropped to 100 units below the window's top";
}

TEST_F(AwardShow, TwoAwardsInARowAreBothSavedAtOnceAndShownOneAfterTheOther) {
    panel->show(7);
    hs.advance(200);
    panel->show(3);
    EXPECT_EQ(savedRecord()["rewards"].get<std::vector<int>>(), (std::vector<int>{7, 3}));
    EXPECT_EQ(played(RewardsCollection::FX_REWARD), 2);
    EXPECT_TRUE(part("items.x3")) << "7's show runs; 3 waits in its slot";
    // 200 + 1500 ms make 1700 ms since 7's show began, the moment at which the test above finds
    // its medal home (500 + 600 + 600).
    hs.advance(1500);  // 7 is back
    auto three = panel->getChildByName("x3");
    ASSERT_TRUE(three) << "3's show follows";
    EXPECT_FALSE(any("btnBack")->visible());
    finishShows();
    EXPECT_EQ(frameOf("items.x7"), 2);
    EXPECT_EQ(frameOf("items.x3"), 2);
    EXPECT_FALSE(panel->awarding());
    EXPECT_TRUE(any("btnBack")->visible());
    tapPart("btnBack");
    EXPECT_FALSE(panel->visible()) << "the panel can be closed";
}

TEST_F(AwardShow, AMedalWithoutASlotIsRecordedAndThePanelStillOpens) {
    panel->show(42);
    EXPECT_EQ(savedRecord()["rewards"].get<std::vector<int>>(), (std::vector<int>{42}));
    finishShows();
    EXPECT_TRUE(any("bg")->visible());
    EXPECT_TRUE(any("btnBack")->visible());
    EXPECT_FALSE(panel->awarding());
}

TEST_F(AwardShow, OpeningAHintAndClosing) {
    panel->show(0);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(analytics(RewardsCollection::EVENT_OPEN), 1);
    EXPECT_EQ(played(RewardsCollection::FX_OPEN), 1);
    finishShows();

    tapPart("items.egg3");
    EXPECT_TRUE(shown("hintView"));
    // Medals and eggs share one hint clip: x4 shows frame 4, while egg3 shows frame 15, which is
    // 12 + 3.
    EXPECT_EQ(part("hintView.content")->currentFrame(), 15);
    tapPart("hintView.btnClose");
    EXPECT_FALSE(shown("hintView"));
    tapPart("items.x4");
    EXPECT_EQ(part("hintView.content")->currentFrame(), 4);
    tapPart("hintView.btnClose");

    // Only the difference is checked, so requests logged before the closing do not matter.
    const int ads = adRequests();
    tapPart("btnBack");
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(analytics(RewardsCollection::EVENT_CLOSE), 1);
    EXPECT_EQ(adRequests(), ads + 1);
    EXPECT_EQ(played(RewardsCollection::FX_CLOSE), 1);
}

TEST_F(AwardShow, ATapDuringAnAwardShowsNoHint) {
    panel->show(0);
    finishShows();
    panel->show(6);
    hs.advance(1100);  // the grid is back, the medal still flying
    ASSERT_TRUE(panel->awarding());
    tapPart("items.egg3");
    EXPECT_FALSE(shown("hintView"));
    finishShows();
    tapPart("items.egg3");
    EXPECT_TRUE(shown("hintView"));
}

}  // namespace
}  // namespace rewardstest

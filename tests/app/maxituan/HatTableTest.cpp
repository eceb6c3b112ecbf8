// The magic-hat table: where objects settle on its round top, and the hat's tricks and medal.
#include <algorithm>
#include <cmath>

#include "app/maxituan/CircusKit.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/maxituan/MagicHat.h"
#include "app/ui/maxituan/YuanZhuo.h"

namespace circus {
namespace {

using app::ui::RewardsCollection;
using app::ui::maxituan::MagicHat;
using app::ui::maxituan::YuanZhuo;

// Each case gives a footprint's centre x, width and bottom, and the bottom expected after adding
// landingOffset. The ellipse used has its centre at (2, 90) and half-axes 237 and 61. At centre x
// -150 its edges are about 43.2 and 136.8, so a bottom of 80 stays; at 245 the distance 243
// exceeds 237, so there is no edge to settle on.
TEST(HatTable, AnObjectSettlesOnTheFrontLineOverTheMiddleElseWithinTheTopsEllipse) {
    struct Case {
        const char* what;
        double cx, width, bottom, settled;
    } cases[] = {
        {"60 wide over the middle, bottom 60", 0, 60, 60, 126},
        {"over the middle, bottom 126 stays", 0, 60, 126, 126},
        {"over the middle, bottom 140 stays", 0, 60, 140, 140},
        {"touching the band from the left", -120, 60, 40, 126},  // right edge -90 > -95
        {"far left, bottom 35: onto the top's back edge", -200, 60, 35, 90 - 61 * std::sqrt(1 - std::pow(202.0 / 237, 2))},
        {"far left, bottom 80: between the edges, stays", -150, 60, 80, 80},
        {"far right, bottom 160: onto the front edge", 200, 60, 160, 90 + 61 * std::sqrt(1 - std::pow(198.0 / 237, 2))},
        {"beyond the ellipse's end: stays", 245, 10, 50, 50},
    };
    for (const auto& c : cases) {
        // The rectangle is built back from its bottom edge: centre -200 and width 60 give left
        // -230, and bottom 35 with height 30 gives top 5.
        const platform::Rect r{c.cx - c.width / 2, c.bottom - 30, c.width, 30};
        EXPECT_NEAR(c.bottom + YuanZhuo::landingOffset(r), c.settled, 1e-9) << c.what;
    }
    EXPECT_NEAR(90 - 61 * std::sqrt(1 - std::pow(202.0 / 237, 2)), 58.1, 0.05) << "the worked example";
}

class Table : public CircusTest {
protected:
    void SetUp() override {
        CircusTest::SetUp();
        // Scrolls the table into the window before any test presses the hat or drops on it.
        centreOn(1744);
        table = obj<YuanZhuo>("yuanZhuo");
        ASSERT_TRUE(table);
        hat = table->hat();
        ASSERT_TRUE(hat);
        tricks.clear();
        // Replaces the hat's choice with a queue read at call time, so a test can fill tricks
        // after SetUp. Each choice uses up the front entry, and an empty queue gives 3.
        hat->chooseTrick = [this] {
            const int t = tricks.empty() ? 3 : tricks.front();
            if (!tricks.empty()) tricks.erase(tricks.begin());
            return t;
        };
    }
    // Taps the idle hat and runs the performance to its end; the frames it showed, a tick each.
    std::vector<int> perform() {
        pressOn(hat);
        std::vector<int> frames;
        // The frame is stored before the tick, so the first entry is what the press itself brought
        // up. A press that starts nothing returns an empty list, and the cap of 200 ticks stops a
        // performance that never ends from hanging the test.
        for (int k = 0; k < 200 && hat->performing(); ++k) {
            frames.push_back(hat->currentFrame());
            hs->frames(1);
        }
        return frames;
    }
    int medals() const {
        const auto& got = RewardsCollection::getInstance()->rewardGot();
        // Counting entries, rather than looking for one, makes a second award show up as 2.
        return static_cast<int>(std::count(got.begin(), got.end(), RewardsCollection::MEDAL_MAGICIAN));
    }
    std::shared_ptr<YuanZhuo> table;
    std::shared_ptr<MagicHat> hat;
    std::vector<int> tricks;
};

TEST_F(Table, TheHatStandsWithTheObjectsOnTheTopAndCharactersAreRefused) {
    EXPECT_EQ(hat->parent(), table->container().get());
    auto t = venues::toy(60, 40);
    footAt(t, *table->container(), 0, 60);
    drop(t);
    ASSERT_EQ(t->parent(), table->container().get());
    // Time must pass before the bottom is read: the toy is released at 60 and has to come down 66
    // to reach 126.
    hs->advance(1500);
    EXPECT_NEAR(t->getValidRect(*table->container()).bottom(), 126, 0.5);
    EXPECT_GT(table->container()->getChildIndex(t.get()), table->container()->getChildIndex(hat.get()))
        << "in front of the hat, whose foot is further back";
    auto p = person(6);
    footAt(p, *table->container(), 0, 60);
    // Only asks the table for its handler; the character is not dropped.
    EXPECT_FALSE(takes(*table, p));
}

TEST_F(Table, TheMagicianMedalComesAtTheEndOfTheThirdDistinctTrickAndOnlyOnce) {
    // The first three performances use 3, 3 and 4, which leaves two distinct tricks and no medal.
    // The fourth takes 5, the third distinct one, and the last repeats 4.
    tricks = {3, 3, 4, 5, 4};
    for (int n = 1; n <= 3; ++n) {
        const auto frames = perform();
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.front(), MagicHat::FRAME_PREPARE);
        EXPECT_EQ(hat->currentFrame(), MagicHat::FRAME_IDLE);
        EXPECT_EQ(medals(), 0) << "after performance " << n;
    }
    EXPECT_EQ(hat->showed(), (std::vector<int>{3, 4}));
    // Pressed directly instead of through perform, because the test has to stop at the moment
    // trick 5 begins and check the medal count there.
    pressOn(hat);
    while (hat->currentFrame() != 5 && hat->performing()) hs->frames(1);
    ASSERT_EQ(hat->currentFrame(), 5);
    EXPECT_EQ(medals(), 0) << "not when the third trick starts";
    while (hat->performing()) hs->frames(1);
    EXPECT_EQ(medals(), 1) << "at its end";
    perform();
    EXPECT_EQ(medals(), 1) << "later tricks award nothing";
    const auto ids = played();
    // A search from position 0 backwards can match only at the start, so this is a prefix test.
    EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), [](const std::string& s) { return s.rfind("FX_MAGIC_", 0) == 0; }));
}

TEST_F(Table, APressDuringAPerformanceStartsNoSecondOneAndGoesThrough) {
    const int before = rootPresses;
    pressOn(hat);
    EXPECT_EQ(rootPresses, before) << "the idle hat keeps its press";
    ASSERT_EQ(hat->currentFrame(), MagicHat::FRAME_PREPARE);
    hs->frames(3);
    // Taken after three ticks and compared with no tick in between, so an unchanged image shows
    // that the second press left the running animation alone.
    const int image = hat->curAni()->currentFrame();
    pressOn(hat);
    EXPECT_EQ(hat->currentFrame(), MagicHat::FRAME_PREPARE);
    EXPECT_EQ(hat->curAni()->currentFrame(), image) << "the preparation was not started over";
    EXPECT_EQ(rootPresses, before + 1) << "the press went on to what lies under the hat";
}

}  // namespace
}  // namespace circus

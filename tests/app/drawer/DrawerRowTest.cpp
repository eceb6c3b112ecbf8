// The drawer's row and its motions: eleven characters centred over the window, sunk while
// closed and raised while open; the button's frames; the sounds, analytics and the scene's
// raise; one full-screen ad every fifth press; the scene closing an untouched drawer.
#include <gtest/gtest.h>

#include "app/drawer/DrawerKit.h"
#include "app/events/ExEvent.h"

namespace drawertest {
namespace {

// Adds nothing to DrawerTest; it only gives these tests a suite name of their own.
class DrawerRow : public DrawerTest {};

TEST_F(DrawerRow, TheFirstRowHoldsElevenCharactersCentredSoThatTheyOverhangBothEdgesEqually) {
    // The last two sizes share the 4:3 ratio at different scales. Both must give the same width,
    // 1440, which shows that the row depends on the window's shape and not on its pixel count.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {1440, 1080}, {1280, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        startDrawer(w, h);
        EXPECT_EQ(rowSkins(), (std::vector<int>{2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}));
        // The scene is always 1080 units high, so the width in units follows from the ratio: 1920
        // for 1920x1080, and 1080 * 1280 / 960 = 1440 for the last size.
        const double W = 1080.0 * w / h;
        EXPECT_NEAR(panel().screenWidth(), W, 1e-9);
        EXPECT_NEAR(panel().leftX(), -1175, 1e-9) << "the window's left edge in the drawer";
        EXPECT_NEAR(panel().personList()->x(), panel().leftX(), 1e-9);
        EXPECT_DOUBLE_EQ(panel().personWidths(), 11 * 240);
        // slotX is a slot's centre and a slot is 240 wide, hence the 120. Eleven slots span 2640
        // units: at width 1920 each side overhangs by (2640 - 1920) / 2 = 360, which puts the
        // first centre at -240; at 1440 each side overhangs by 600.
        const double leftOver = 0 - (slotX(0) - 120);
        const double rightOver = (slotX(10) + 120) - W;
        EXPECT_GT(leftOver, 0);
        EXPECT_NEAR(leftOver, rightOver, 1e-9);
        for (size_t i = 0; i < 11; ++i) {
            EXPECT_DOUBLE_EQ(slotX(i) - slotX(0), 240.0 * static_cast<double>(i));
            EXPECT_DOUBLE_EQ(targetX(i), slotX(i));
            EXPECT_DOUBLE_EQ(slotView(i)->y(), 352 + slotView(i)->height()) << "sunk while closed";
        }
        EXPECT_TRUE(panel().personList()->visible());
        EXPECT_DOUBLE_EQ(panel().y(), 1200);
        EXPECT_EQ(panel().btn()->currentFrame(), 1);
        ASSERT_TRUE(panel().getPerson(1)->parent()) << "1 is the ticket booth's clerk";
        EXPECT_EQ(panel().getPerson(1)->parent()->name(), "personContainer");
        ASSERT_TRUE(panel().getPerson(8)->parent()) << "8 is the cotton-candy stall's vendor";
        EXPECT_EQ(panel().getPerson(8)->parent()->name(), "personContainerB");
        // GoogleTest runs these two only once around the whole test, so they are called by hand to
        // give each size a new stage. Ending on SetUp leaves a live fixture for the framework's
        // own closing TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(DrawerRow, OpeningRaisesDrawerCharactersAndSceneAndClosingLowersThem) {
    startDrawer();
    std::vector<double> moves;
    // Registered before the first press so that the opening event is caught too. An ASSERT in the
    // lambda leaves only the lambda; a missing value then shows up as a short moves list below.
    panel().addEventListener(app::GameApp::PERSON_PANEL_MOVE, this, "watch", [&](platform::Event& e) {
        auto& ex = static_cast<app::events::ExEvent&>(e);
        const int* dir = ex.dataAs<int>();
        ASSERT_TRUE(dir) << "the data is a plain number";
        moves.push_back(static_cast<double>(*dir));
        EXPECT_FALSE(e.bubbles());
    });
    pressButton();
    EXPECT_EQ(moves, (std::vector<double>{-1}));
    EXPECT_EQ(logged("[LOG]人物版式打开"), 1);
    hs->advance(50);
    EXPECT_EQ(panel().btn()->currentFrame(), 1) << "the button turns only at the end of the motion";
    hs->advance(450);
    EXPECT_DOUBLE_EQ(panel().y(), 1087);
    EXPECT_EQ(panel().btn()->currentFrame(), 2);
    for (size_t i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(slotView(i)->y(), 352);
    // The scene rises by exactly the drawer's own travel, 1200 - 1087 = 113, so the two move as
    // one.
    EXPECT_DOUBLE_EQ(game().view()->y(), -113);

    pressButton();
    EXPECT_EQ(moves, (std::vector<double>{-1, 1}));
    EXPECT_EQ(logged("[LOG]人物版式关闭"), 1);
    hs->advance(600);
    EXPECT_DOUBLE_EQ(panel().y(), 1200);
    EXPECT_EQ(panel().btn()->currentFrame(), 1);
    for (size_t i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(slotView(i)->y(), 352 + slotView(i)->height());
    EXPECT_DOUBLE_EQ(game().view()->y(), 0);
    const auto played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "FX_OPEN_PANEL"), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), "FX_CLOSE_PANEL"), 1);
}

TEST_F(DrawerRow, ASecondPressDuringTheMotionRepeatsTheSameDirectionFromWhereTheDrawerIs) {
    startDrawer();
    pressButton();
    hs->advance(50);
    const double partWay = panel().y();
    // These two bounds prove that the second press falls inside the motion and neither before nor
    // after it.
    EXPECT_LT(partWay, 1200);
    EXPECT_GT(partWay, 1087);
    pressButton();
    hs->advance(50);
    EXPECT_LT(panel().y(), partWay) << "still opening";
    hs->advance(400);
    EXPECT_DOUBLE_EQ(panel().y(), 1087);
    EXPECT_EQ(panel().btn()->currentFrame(), 2);
    // Two opening lines and no closing in between: the direction is taken from a state that
    // changes only when the motion has ended, so a press in mid-motion counts as another opening.
    EXPECT_EQ(logged("[LOG]人物版式打开"), 2);
}

TEST_F(DrawerRow, EveryFifthPressOpeningOrClosingAsksForOneFullScreenAd) {
    startDrawer();
    const std::string ad = "这里出插屏广告";
    for (int press = 1; press <= 10; ++press) {
        pressButton();
        // 600 ms lets each motion end. Without it a press would repeat the last direction, and
        // opening and closing would no longer alternate.
        hs->advance(600);
        // Integer division gives 0 for presses 1 to 4, 1 for 5 to 9 and 2 at 10. Press 5 opens and
        // press 10 closes, so both directions are seen to ask for the ad, while the counter wraps
        // to 0 at each.
        EXPECT_EQ(logged(ad), press / 5) << "after press " << press;
        EXPECT_EQ(panel().clickCount(), press % 5);
    }
    EXPECT_FALSE(panel().isOpen()) << "odd presses open, even ones close";
}

TEST_F(DrawerRow, AnOpenDrawerLeftUntouchedForTenSecondsIsClosedByTheSceneAndPutBacksDoNotCount) {
    startDrawer();
    open();
    // A character handed back after five seconds is no touch.
    hs->advance(5000);
    auto one = panel().getPerson(1);
    // Puts the character into the drag layer by hand, as if a finger had carried it there, so that
    // handlePerson can take it back without any press on the drawer.
    one->setPosition(900, 1030);
    game().dragLayer()->addChild(one);
    ASSERT_TRUE(panel().handlePerson(one));
    hs->advance(4000);
    EXPECT_TRUE(panel().isOpen());
    EXPECT_FALSE(panel().isIdle());
    // The waits add up to 5000 + 4000 + 1500 = 10500 ms. Had the put-back at 5000 restarted the
    // count, the drawer would stay open until about 15000 and the next check would fail.
    hs->advance(1500);
    EXPECT_FALSE(panel().isOpen()) << "closed about ten seconds after the opening press";
    EXPECT_DOUBLE_EQ(panel().y(), 1200);
    EXPECT_DOUBLE_EQ(game().view()->y(), 0);
}

TEST_F(DrawerRow, APressOnTheDrawerIsTheDrawersAndDoesNotSlideTheScene) {
    startDrawer();
    open();
    const Point p = between(4);
    hs->press(testsupport::HeadlessStage::kMouse, p.x, p.y);
    EXPECT_FALSE(game().isSliding());
    EXPECT_EQ(panel().touchedArr().size(), 1u);
    EXPECT_EQ(panel().slideItem(), panel().touchedArr().front()) << "beside the characters: the slide finger at once";
    hs->release(testsupport::HeadlessStage::kMouse, p.x, p.y);
    EXPECT_TRUE(panel().touchedArr().empty());
    EXPECT_FALSE(panel().slideItem());
    const auto played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "FX_CLICK"), 2) << "the button's press is the drawer's too";
}

}  // namespace
}  // namespace drawertest

// Characters leaving and joining the row: the gap closing after a pull-out (a row that fits
// is re-centred; an overhanging one keeps its ends on their 20-unit margins), the put-back
// limit, the gap opening for a character handed back, the glides and the group photo.
#include <gtest/gtest.h>

#include "app/controller/CaiDanController.h"
#include "app/drawer/DrawerKit.h"

namespace drawertest {
namespace {

using testsupport::HeadlessStage;
constexpr int kMouse = HeadlessStage::kMouse;

class DrawerGap : public DrawerTest {
protected:
    // Pulls row character i out and drops it at window point (x, y).
    void pullOut(size_t i, double x = 900, double y = 600) {
        const Point p = onPerson(i);
        hs->press(kMouse, p.x, p.y);
        hs->move(kMouse, p.x, p.y - 100);
        hs->move(kMouse, x, y);
        hs->release(kMouse, x, y);
    }
    // Slides the row by dx with a finger beside the characters.
    void slide(double dx) {
        const Point p = between(4);
        hs->press(kMouse, p.x, p.y);
        hs->move(kMouse, p.x + dx, p.y);
        hs->release(kMouse, p.x + dx, p.y);
    }
    // Roster character n, out of the row, held in the drag layer with its origin at drawer
    // point (x, y).
    std::shared_ptr<SmallPerson> held(int n, double x, double y) {
        auto p = panel().getPerson(n);
        const Point at = game().dragLayer()->globalToLocal(onWindow(x, y));
        p->setPosition(at.x, at.y);
        game().dragLayer()->addChild(p);
        return p;
    }
    double rowXOf(const std::shared_ptr<platform::DisplayObject>& p) {
        for (const auto& s : panel().persons()) {
            if (s.view == p) return s.view->x();
        }
        ADD_FAILURE() << p->name() << " is not in the row";
        return 0;
    }
};

TEST_F(DrawerGap, PutBackLimitAndTheClosedDrawer) {
    struct Case {
        double y;
        bool open, force, taken;
    };
    const Case cases[] = {
        {-80, true, false, true},  {-80.5, true, false, false}, {-80.5, true, true, true},
        {-400, true, true, true},  {0, false, false, false},    {0, false, true, true},
        {60, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y) + (c.open ? " open" : " closed") + (c.force ? " forced" : ""));
        startDrawer();
        if (c.open) open();
        auto one = held(1, 100, c.y);
        const auto parentBefore = one->parent();
        EXPECT_EQ(panel().handlePerson(one, c.force), c.taken);
        EXPECT_EQ(one->parent() == panel().personList().get(), c.taken);
        EXPECT_EQ(panel().persons().size(), c.taken ? 12u : 11u);
        if (c.taken) {
            EXPECT_DOUBLE_EQ(one->y(), 352);
        } else {
            EXPECT_EQ(one->parent(), parentBefore) << "a refusal changes nothing";
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DrawerGap, AFittingRowIsRecentredWhenACharacterLeavesOrJoins) {
    startDrawer();
    keepOnly({3, 5, 7});
    open();
    expectRowAt({720, 960, 1200});
    const auto five = slotView(1);
    pullOut(1);
    settle();
    EXPECT_EQ(rowSkins(), (std::vector<int>{3, 7}));
    expectRowAt({840, 1080});
    // Dropped back over the middle of the open drawer: between the two.
    auto one = held(1, panel().personList()->x() + 1000, -40);
    ASSERT_TRUE(panel().handlePerson(one));
    settle();
    EXPECT_EQ(rowSkins(), (std::vector<int>{3, 1, 7}));
    expectRowAt({720, 960, 1200});
}

TEST_F(DrawerGap, AfterASlideACharacterPutBackBetweenTwoComesToRestExactlyBetweenThem) {
    startDrawer();
    open();
    slide(100);
    settle();
    const double a = slotX(2), b = slotX(3);
    ASSERT_DOUBLE_EQ(b - a, 240);
    auto one = held(1, panel().personList()->x() + a + 60, -40);
    ASSERT_TRUE(panel().handlePerson(one));
    settle();
    ASSERT_EQ(panel().persons().size(), 12u);
    EXPECT_EQ(slotView(3), one);
    EXPECT_NEAR(slotX(3), (a - 120 + b + 120) / 2, 1e-6) << "midway between its neighbours";
    std::vector<double> xs;
    for (int i = 0; i < 12; ++i) xs.push_back(a - 120 + 240 * (i - 2));
    expectRowAt(xs);
}

TEST_F(DrawerGap, PutBackAtTheEndsOfAnOverhangingRow) {
    startDrawer();
    open();
    const double first = slotX(0), last = slotX(10);
    auto one = held(1, panel().personList()->x() + last + 300, -40);
    ASSERT_TRUE(panel().handlePerson(one));
    auto eight = held(8, panel().personList()->x() + first - 300, -40);
    ASSERT_TRUE(panel().handlePerson(eight));
    settle();
    ASSERT_EQ(panel().persons().size(), 13u);
    EXPECT_EQ(slotView(12), one);
    EXPECT_EQ(slotView(0), eight);
    std::vector<double> xs;
    for (int i = 0; i < 13; ++i) xs.push_back(first + 240 * (i - 1));
    // The old first went left 120 for the one and right 120 for the eight.
    expectRowAt(xs);
}

TEST_F(DrawerGap, PullingOutOfAnOverhangingRowKeepsTheEndsOnTheirMargins) {
    struct Case {
        const char* what;
        double slideBy;
        size_t out;
        // Expected left edge of the first and right edge of the last character afterwards.
        double left, right;
    };
    // The eleven stand from -360 to 2280 on a 1920 window.
    const Case cases[] = {
        {"middle of a centred row: both ends give way by half a slot", 0, 5, -360 + 120, 2280 - 120},
        {"the last, with 80 left beyond the right margin", -300, 10, -660 + 160, 1900},
        {"the first, with 80 left beyond the left margin", 300, 0, 20, 2580 - 160},
        {"the middle, with 80 beyond the left margin", 300, 5, 20, 2580 - 160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startDrawer();
        open();
        if (c.slideBy != 0) slide(c.slideBy);
        const auto out = slotView(c.out);
        pullOut(c.out);
        EXPECT_EQ(out->parent() == panel().personList().get(), false);
        settle();
        ASSERT_EQ(panel().persons().size(), 10u);
        EXPECT_NEAR(c.right - c.left, 2400, 1e-9) << "the case itself";
        std::vector<double> xs;
        for (int i = 0; i < 10; ++i) xs.push_back(c.left + 120 + 240 * i);
        expectRowAt(xs);
        TearDown();
        SetUp();
    }
}

TEST_F(DrawerGap, TheLastCharacterOutEmptiesTheRowAndTheFirstOneBackStandsInTheMiddle) {
    startDrawer();
    keepOnly({6});
    open();
    auto six = slotView(0);
    expectRowAt({960});
    pullOut(0, 400, 600);
    settle();
    EXPECT_TRUE(panel().isEmpty());
    EXPECT_DOUBLE_EQ(panel().personWidths(), 0);
    auto one = held(1, panel().personList()->x() + 200, -40);
    ASSERT_TRUE(panel().handlePerson(one));
    EXPECT_FALSE(panel().isEmpty());
    EXPECT_DOUBLE_EQ(slotX(0), 200) << "it lands where it was dropped";
    hs->advance(100);
    EXPECT_GT(slotX(0), 200);
    EXPECT_LT(slotX(0), 960);
    settle();
    expectRowAt({960});
}

TEST_F(DrawerGap, GlidesRunAtNineTenthsOfAUnitPerMillisecond) {
    startDrawer();
    keepOnly({6});
    open();
    pullOut(0, 400, 600);
    auto one = held(1, panel().personList()->x() + 60, -40);
    ASSERT_TRUE(panel().handlePerson(one));
    ASSERT_EQ(panel().movedArr().size(), 1u);
    EXPECT_DOUBLE_EQ(panel().movedArr()[0].dx, 900);
    const double t0 = hs->nowMs();
    while (!panel().movedArr().empty()) hs->frames(1);
    const double took = hs->nowMs() - t0;
    EXPECT_NEAR(took, 1000, 45) << "900 units at 0.9 a millisecond";
    EXPECT_NEAR(slotX(0), 960, 1e-6);
}

TEST_F(DrawerGap, DroppingAPulledOutCharacterBackOnTheOpenDrawerPutsItIntoTheRow) {
    startDrawer();
    open();
    const auto person = slotView(4);
    const Point p = onPerson(4);
    hs->press(kMouse, p.x, p.y);
    hs->move(kMouse, p.x, p.y - 200, 200);
    ASSERT_EQ(person->parent(), game().dragLayer().get());
    settle();
    const Point over = onWindow(panel().personList()->x() + slotX(6) + 100, 20);
    hs->move(kMouse, over.x, over.y - 40, 200);
    hs->release(kMouse, over.x, over.y - 40);
    EXPECT_EQ(person->parent(), panel().personList().get());
    settle();
    EXPECT_EQ(slotView(7), person);
    EXPECT_DOUBLE_EQ(person->y(), 352);
}

TEST_F(DrawerGap, ACharacterPulledOutBeforeTheRowHasRisenOrSunkStaysUnderTheFingerAndWhereItIsDropped) {
    // The row's characters rise and sink with the drawer each after a delay of up to 200 ms:
    // one pulled out before its turn is no longer the row's to move.
    for (bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opening" : "closing");
        TearDown();
        SetUp();
        startDrawer();
        if (!opening) open();
        pressButton();
        const auto person = slotView(3);
        const Point p = onPerson(3);
        hs->press(kMouse, p.x, p.y);
        hs->move(kMouse, p.x, p.y - 100);
        hs->move(kMouse, 900, 500);
        ASSERT_EQ(person->parent(), game().dragLayer().get());
        const Point carried = person->localToGlobal({0, 0});
        hs->advance(500);
        EXPECT_DOUBLE_EQ(person->localToGlobal({0, 0}).x, carried.x);
        EXPECT_DOUBLE_EQ(person->localToGlobal({0, 0}).y, carried.y);
        hs->release(kMouse, 900, 500);
        ASSERT_NE(person->parent(), panel().personList().get());
        settle();
        const Point landed = person->localToGlobal({0, 0});
        hs->advance(1000);
        EXPECT_DOUBLE_EQ(person->localToGlobal({0, 0}).y, landed.y);
        // Where the scene laid it: within a step of the drop, not down at the row's height.
        EXPECT_NEAR(landed.y, carried.y, 120);
    }
}

TEST_F(DrawerGap, TakingTheLastCharacterOutIntoTheSceneFindsTheGroupPhotoOnce) {
    using app::controller::CaiDanController;
    startDrawer();
    hideTicketBooth();
    keepOnly({6});
    open();
    pullOut(0, 900, 500);
    EXPECT_TRUE(CaiDanController::getInstance().isGot(CaiDanController::CAI_DAN_BIG_PHOTO));
    // The group photo plays over the scene until a touch after its end.
    const auto photos = [this] {
        int n = 0;
        for (int i = 0; i < game().numChildren(); ++i) n += game().getChildAt(i)->className() == "ui.caidan.DaHeZhao";
        return n;
    };
    EXPECT_EQ(photos(), 1);
    auto six = panel().getPerson(6);
    EXPECT_NE(six->parent(), panel().personList().get());

    // Back in, out again: the photo was found already.
    panel().addPerson(six);
    settle();
    pullOut(0, 900, 500);
    EXPECT_TRUE(panel().isEmpty());
    EXPECT_EQ(photos(), 1);
}

}  // namespace
}  // namespace drawertest

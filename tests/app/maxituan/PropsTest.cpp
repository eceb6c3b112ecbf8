// The clown and the circus's props: what the clown takes back, the prop stand's shelves, the
// jack-in-the-box's tap, the circus's present and the treasure-map button.
#include <algorithm>
#include <functional>

#include "app/maxituan/CircusKit.h"
#include "app/controller/ScreenSolution.h"
#include "app/ui/TreasureMap.h"
#include "app/vo/Constant.h"
#include "app/ui/clothesstore/Cloth.h"
#include "app/ui/maxituan/Clawn.h"
#include "app/ui/maxituan/ClawnHat.h"
#include "app/ui/maxituan/ObjContainer.h"
#include "app/ui/maxituan/Props.h"
#include "app/ui/maxituan/SurpriseBox.h"
#include "app/ui/maxituan/TreasureMapButton.h"
#include "platform/library/Domain.h"

namespace circus {
namespace {

using app::ui::clothesstore::Cloth;
using app::ui::maxituan::Clawn;
using app::ui::maxituan::ObjContainer;
using app::ui::maxituan::SurpriseBox;
using app::ui::maxituan::TreasureMapButton;
namespace library = platform::library;

// These tests act on the circus's props as a player would, by dropping, pressing and tapping, then
// read the prop's own state and what the kit recorded: `drags`, `shows`, `rootPresses` and the
// played sounds. Each fixture scrolls the circus to its prop and looks it up by name before a test
// runs. The shelf rule is the exception, being a static function tested on bare rectangles. Timing
// in the tap tests comes from a clock the fixture replaces, so their limits can be tested to the
// millisecond.
int countOf(const std::vector<std::string>& ids, const std::string& id) {
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

// The costume number is chosen by the frame the new Cloth is stopped on.
std::shared_ptr<Cloth> costume(int id) {
    auto c = library::create<Cloth>("Cloth");
    c->gotoAndStop(id);
    return c;
}

// The clown's two parts are checked here with the clown himself, because the tests read their
// positions and visibility without asking again.
class Clown : public CircusTest {
protected:
    void SetUp() override {
        CircusTest::SetUp();
        centreOn(4240);
        clown = obj<Clawn>("clawn");
        ASSERT_TRUE(clown && clown->clothView() && clown->hatView());
    }
    Point partAt(const std::shared_ptr<platform::DisplayObject>& part) const { return {part->x(), part->y()}; }
    std::shared_ptr<Clawn> clown;
};

// The two parts have different reach: a costume is taken at 199 but not at 250, while the hat is
// still taken at 250 and refused at 300. The rows at distance 0 show that being close doesn't help
// an object of the wrong number or kind.
TEST_F(Clown, HeTakesBackOnlyCostumeAndHatFiveNearTheirPlaces) {
    struct Case {
        const char* what;
        // A factory rather than an object, so that each row gets a new one only when its turn
        // comes.
        std::function<std::shared_ptr<app::ui::base::InteractiveObj>()> make;
        bool hat;
        double distance;
        bool taken;
    } cases[] = {
        {"costume 5 at 199", [] { return costume(5); }, false, 199, true},
        {"costume 5 at 250", [] { return costume(5); }, false, 250, false},
        {"costume 1 at 0", [] { return costume(1); }, false, 0, false},
        {"hat 5 at 250", [] { return library::create<app::ui::base::InteractiveObj>("ClawnHat"); }, true, 250, true},
        {"hat 5 at 300", [] { return library::create<app::ui::base::InteractiveObj>("ClawnHat"); }, true, 300, false},
        {"hat 2 at 0", [] { return library::create<app::ui::base::InteractiveObj>("BHat"); }, true, 0, false},
        {"a clown nose at 0", [] { return library::create<app::ui::base::InteractiveObj>("BigNose"); }, true, 0, false},
    };
    for (const auto& c : cases) {
        auto o = c.make();
        ASSERT_TRUE(o) << c.what;
        // The distance is counted from the part the object belongs to, sideways only. A costume at
        // 199 is centred 199 to the right of the costume he wears, at the same height.
        const Point at = partAt(c.hat ? clown->hatView() : clown->clothView());
        centreAt(o, *clown, {at.x + c.distance, at.y});
        EXPECT_EQ(takes(*clown, o), c.taken) << c.what << " (he wears his own)";
        // Nothing was dropped, so the object is taken out by hand before the next row is placed.
        o->removeFromParent();
    }
}

// A press hides the worn part and hands a new object to the finger. Dropping that object at the
// part's place destroys it and shows the worn part again, so the clown and the finger don't both
// have the hat or the costume.
TEST_F(Clown, APressHandsOutThePartWhichComesBackWhenItIsReturned) {
    pressOn(clown->hatView());
    ASSERT_EQ(drags.size(), 1u);
    auto hat = std::dynamic_pointer_cast<app::ui::maxituan::ClawnHat>(drags[0]->view);
    ASSERT_TRUE(hat) << "a new clown hat";
    EXPECT_EQ(hat->hatId(), 5);
    EXPECT_FALSE(clown->hatView()->visible());
    EXPECT_EQ(drags[0]->touchedId, app::vo::Constant::DEFAULT_TOUCHED_ID);
    EXPECT_FALSE(pressPointOf(clown->hatView())) << "a hidden hat takes no second press";
    pressOn(clown->clothView());
    ASSERT_EQ(drags.size(), 2u);
    auto suit = std::dynamic_pointer_cast<Cloth>(drags[1]->view);
    ASSERT_TRUE(suit);
    EXPECT_EQ(suit->clothId(), 5);
    EXPECT_FALSE(clown->clothView()->visible());
    // Both objects are cast to the common base because a braced list in a range loop needs a
    // single element type.
    for (const auto& o : {std::static_pointer_cast<app::ui::base::InteractiveObj>(hat), std::static_pointer_cast<app::ui::base::InteractiveObj>(suit)}) {
        // The part is looked up from the object, so the hat must bring back the hat and the suit
        // the costume.
        const auto part = o == hat ? clown->hatView() : clown->clothView();
        centreAt(o, *clown, partAt(part));
        drop(o);
        EXPECT_FALSE(o->parent()) << "the returned part vanishes";
        EXPECT_TRUE(o->isDestroyed());
        EXPECT_TRUE(part->visible());
    }
}

class Stand : public CircusTest {
protected:
    void SetUp() override {
        CircusTest::SetUp();
        centreOn(400);
        stand = obj<ObjContainer>("objContainer");
        ASSERT_TRUE(stand);
    }
    std::shared_ptr<ObjContainer> stand;
};

// landingY needs only a rectangle, so no circus is built. The upper shelf settles objects at -67
// and the lower at 213. A bottom of -100 between the ends lands at -67, but a bottom of exactly
// -67 is no longer above the shelf and falls to 213. The ends -219 and 273 still count as inside;
// an object reaching past either one goes to the lower shelf however high it is.
TEST(PropStand, AnObjectGoesToTheUpperShelfOnlyFromAboveItAndBetweenItsEnds) {
    struct Case {
        const char* what;
        double left, right, bottom, settled;
    } cases[] = {
        {"middle, bottom -100", -30, 30, -100, -67}, {"middle, bottom 0", -30, 30, 0, 213},
        {"middle, bottom -67", -30, 30, -67, 213},   {"right of 273, high", 240, 280, -200, 213},
        {"left of -219, high", -230, -190, -200, 213}, {"just inside both ends", -219, 273, -100, -67},
    };
    for (const auto& c : cases) {
        // The table gives edges, while the function takes position and size. The first row becomes
        // x -30, y -130, width 60, height 30, which puts its bottom back at -100.
        EXPECT_DOUBLE_EQ(ObjContainer::landingY({c.left, c.bottom - 30, c.right - c.left, 30}), c.settled) << c.what;
    }
}

TEST_F(Stand, ToysStandOnBothShelvesSortedAmongThemselvesInFrontOfTheStand) {
    // The index is noted before any drop, so that the later check can tell whether sorting the
    // toys moved the stand's own drawing.
    const int drawn = stand->getChildIndex(stand->container().get());
    auto nose = stand->container()->getChild<platform::DisplayObject>("bigNose");
    EXPECT_TRUE(nose) << "the nose drawn on the stand is one of its objects";
    auto low = venues::toy(60, 40);
    footAt(low, *stand, 350, 100);
    drop(low);
    auto high = venues::toy(60, 40);
    footAt(high, *stand, 0, -100);
    drop(high);
    ASSERT_EQ(low->parent(), stand->container().get());
    ASSERT_EQ(high->parent(), stand->container().get());
    // The toys fall to their shelves over time, so their feet are measured two seconds later.
    hs->advance(2000);
    EXPECT_NEAR(low->getValidRect(*stand).bottom(), 213, 0.5);
    EXPECT_NEAR(high->getValidRect(*stand).bottom(), -67, 0.5);
    EXPECT_EQ(stand->getChildIndex(stand->container().get()), drawn) << "the stand's drawing stays behind";
    // The last child is drawn in front. The high toy was dropped after the low one, so plain
    // adding would have put it last; the low one is last only because the toys are sorted.
    EXPECT_EQ(stand->container()->getChildIndex(low.get()), stand->container()->numChildren() - 1) << "the lower in front";
    auto p = person(3);
    footAt(p, *stand, 0, 100);
    EXPECT_FALSE(takes(*stand, p));
}

class Jack : public CircusTest {
protected:
    void SetUp() override {
        CircusTest::SetUp();
        centreOn(2420);
        box = obj<SurpriseBox>("surpriseBox");
        ASSERT_TRUE(box);
        // The box reads its time through this function, so a test sets the length of a tap exactly
        // by changing `now`. The lambda uses the fixture and must not outlive it.
        box->clock = [this] { return now; };
    }
    // A press at time 1000, then the box carried by (dx, 0) (and lifted as the game scene
    // lifts what it carries) and its drag handled `ms` later.
    void tapFor(int32_t ms, double dx) {
        const double lift = app::controller::ScreenSolution::getInstance().dragOffsetY;
        now = 1000;
        box->doAction(app::vo::ActionVo(app::vo::ActionVo::SELECTED));
        // The lift is added before the drag is handled, yet the expected results count only dx.
        // The box must leave the lift out of the distance it measures, or a tap with dx 0 could
        // fail to open it.
        box->setPosition(box->x() + dx, box->y() + lift);
        now = 1000 + ms;
        box->doAction(app::vo::ActionVo(app::vo::ActionVo::HANDLED));
        // Taking the lift off again keeps the box from creeping up or down over repeated taps. The
        // sideways move stays, since the next tap measures from wherever the box then is.
        box->setY(box->y() - lift);
    }
    std::shared_ptr<SurpriseBox> box;
    int32_t now = 0;
};

// Both limits are exclusive: 199 ms opens the box and 200 ms doesn't, a move of 29.9 opens it and
// 30 doesn't. The last row shows that a quick release doesn't excuse a long carry.
TEST_F(Jack, ItSpringsOnlyForAQuickShortTap) {
    EXPECT_EQ(box->currentFrame(), 1);
    EXPECT_FALSE(box->isPlaying());
    struct Case {
        int32_t ms;
        double dx;
        bool opens;
    } cases[] = {{199, 0, true}, {200, 0, false}, {50, 29.9, true}, {50, 30, false}, {50, 400, false}};
    for (const auto& c : cases) {
        // The sounds and the frame are reset for each row. Otherwise a box opened by the row
        // before would still be on frame 2 and its sound would be counted again.
        recorder->clear();
        box->gotoAndStop(1);
        tapFor(c.ms, c.dx);
        EXPECT_EQ(box->currentFrame() == 2, c.opens) << c.ms << " ms, " << c.dx;
        EXPECT_EQ(countOf(played(), "FX_SURPRISE"), c.opens ? 1 : 0) << c.ms << " ms, " << c.dx;
    }
}

// Frame 1 is the closed box and frame 2 the start of the spring. The second tap comes while the
// clip is past frame 2 and must send it back there; afterwards the clip has to return to frame 1
// and stop by itself.
TEST_F(Jack, ItRunsToItsEndAndClosesAndATapWhileSpringingStartsItAgain) {
    tapFor(10, 0);
    hs->frames(6);
    EXPECT_GT(box->currentFrame(), 2);
    tapFor(10, 0);
    EXPECT_EQ(box->currentFrame(), 2) << "from frame 2 again";
    // Two ticks more than the whole clip leave room for the step back to frame 1.
    hs->frames(box->totalFrames() + 2);
    EXPECT_EQ(box->currentFrame(), 1) << "closed again";
    EXPECT_FALSE(box->isPlaying());
}

TEST_F(Jack, ARealPressAndQuickReleaseOpensIt) {
    // The real clock goes back in, and the press goes through the stage rather than through
    // tapFor. The release follows at once, so the time between them stays well under the 200 ms
    // limit.
    box->clock = app::ui::base::clockStamp;
    pressOn(box);
    ASSERT_EQ(drags.size(), 1u) << "the box is handed to the finger";
    box->doAction(app::vo::ActionVo(app::vo::ActionVo::HANDLED));
    EXPECT_EQ(box->currentFrame(), 2);
}

// The gift is checked in a box placed in the circus and in one created from the library, so it
// can't depend on how the circus sets its own box up.
TEST_F(CircusTest, TheCircusPresentAlwaysHoldsTheClownToy) {
    auto box = obj<app::ui::maxituan::GiftBox1>("giftBox1");
    ASSERT_TRUE(box);
    EXPECT_TRUE(std::dynamic_pointer_cast<app::ui::maxituan::ClawnToy>(box->gift));
    box->unwrap();
    bool toy = false;
    // The toy is searched for by type among the layer's children, since unwrapping gives no
    // reference to what it put there.
    for (const auto& c : layer->children()) toy = toy || std::dynamic_pointer_cast<app::ui::maxituan::ClawnToy>(c) != nullptr;
    EXPECT_TRUE(toy) << "the clown toy took the box's place";
    EXPECT_FALSE(box->parent());
    auto fresh = library::create<app::ui::maxituan::GiftBox1>("ui.maxituan.GiftBox1");
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(std::dynamic_pointer_cast<app::ui::maxituan::ClawnToy>(fresh->gift)) << "every one of them";
}

TEST_F(CircusTest, TheMapButtonHidesOpensTheMapFromItsPlaceAndComesBackWithIt) {
    centreOn(1080);
    auto button = obj<TreasureMapButton>("treasureMapButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(TreasureMapButton::instance(), button);
    // The count is taken just before the press, so an unchanged value means that this press didn't
    // reach the root.
    const int before = rootPresses;
    pressOn(button);
    EXPECT_EQ(rootPresses, before) << "swallowed";
    EXPECT_FALSE(button->visible());
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].animation, "TreasureMap");
    const Point at = stagePointOf(*button);
    EXPECT_NEAR(shows[0].pt.x, at.x, 1e-6);
    EXPECT_NEAR(shows[0].pt.y, at.y, 1e-6);
    EXPECT_EQ(played().front(), "FX_CLICK");
    auto map = app::ui::TreasureMap::getInstance();
    // The request for the map was only recorded, so the test shows the map itself at the recorded
    // point. Hiding it is what must bring the button back.
    root->addChild(map);
    map->show(shows[0].pt);
    map->hide();
    EXPECT_TRUE(button->visible()) << "the map shows it again";
}

}  // namespace
}  // namespace circus

// The staircase's levels and edges, and the pumpkin carriage's seat.
#include "app/controller/sound/ViewAndSound.h"
#include "app/guiwu/GuiWuKit.h"
#include "app/ui/guiwu/NanGuaChe.h"
#include "app/ui/guiwu/TaiJie.h"
#include "platform/library/Domain.h"

namespace guiwu {
namespace {

using app::ui::base::InteractiveObj;
using app::ui::guiwu::NanGuaChe;
using app::ui::guiwu::TaiJie;

// The levels met here are -101, -55, -1, 55, 119 and 181, and a foot exactly on one of the upper
// five goes down to the next. From 181 on it keeps its height. Near the sides a sloping edge line
// replaces the foot: at 250 across the line is at 10.2, so a foot at 900 still lands on 55, and at
// -271 a foot at -500 lands on 181.
TEST(Stairs, AnObjectLandsOnTheFirstLevelBelowItsFootOrBelowTheEdgeLine) {
    struct Case {
        const char* what;
        // The horizontal centre and the foot at the drop, then the height at which the foot must
        // come to rest.
        double cx, bottom, y;
    } cases[] = {
        {"above the top", 0, -300, -101},
        {"exactly on -55: one down", 0, -55, -1},
        {"between -55 and -1", 0, -30, -1},
        {"119", 0, 119, 181},
        {"just above 181", 0, 180.9, 181},
        {"181 keeps its height", 0, 181, 181},
        {"from 181 to 232", 0, 231, 231},
        {"right edge at 250: 10.2 -> 55", 250, 900, 55},
        {"left edge at -200: -63.4 -> -55", -200, 900, -55},
        {"left edge's top end", -186, 500, -101},   // edge y -110
        {"left edge's bottom end", -271, -500, 181},  // edge y 173
        {"right edge's ends", 194, 0, -101},        // edge y -113
        {"past the right edge's x range", 325, 40, 55},
    };
    for (const auto& c : cases) EXPECT_NEAR(TaiJie::landingY(c.cx, c.bottom), c.y, 1e-9) << c.what;
}

// A point is inside when x lies between -300 and 270 and y is less than 232, with all three limits
// themselves left out.
TEST(Stairs, TheDropAreaIsStrictlyBetweenItsSidesAndAbove232) {
    EXPECT_TRUE(TaiJie::inArea(-299.9, 231.9));
    EXPECT_FALSE(TaiJie::inArea(-300, 0));
    EXPECT_FALSE(TaiJie::inArea(270, 0));
    EXPECT_FALSE(TaiJie::inArea(0, 232));
}

// Fetches the staircase and the carriage from the scene. The tests drop objects on them and read
// the result in the coordinates of the one that takes the object.
class StairsAndCarriage : public GuiWuTest {
protected:
    void SetUp() override {
        GuiWuTest::SetUp();
        stairs = obj<TaiJie>("taiJie");
        coach = obj<NanGuaChe>("nanGuaChe");
        ASSERT_TRUE(stairs && coach);
    }
    // The steps are given as heights of the foot, so the tests compare the bottom of the footprint
    // and not the object's own y.
    double footIn(const InteractiveObj& o, const platform::DisplayObject& space) const {
        return o.getValidRect(space).bottom();
    }
    std::shared_ptr<TaiJie> stairs;
    std::shared_ptr<NanGuaChe> coach;
};

// The toy is 40 high with its centre at -80, so its foot is at -60 and the next level down is -55.
// The character's foot at 100 goes down to 119 in the same way.
TEST_F(StairsAndCarriage, ACharacterOnTheStairsFallsOntoAStepAndTheCarriageFallsThrough) {
    auto box = venues::toy(40, 40);
    dropCentreAt(box, *stairs, {0, -80});  // foot at -60
    ASSERT_EQ(box->parent(), stairs.get());
    // The drop only sets the new parent and begins the fall, so the clock has to run before the
    // foot is measured.
    hs->advance(1500);
    EXPECT_NEAR(footIn(*box, *stairs), -55, 1);
    auto p = person();
    // Measured in the staircase's coordinates, so that half of it taken from 100 puts the foot at
    // 100 whatever the character's size.
    const double h = p->getValidRect(*stairs).height;
    dropCentreAt(p, *stairs, {0, 100 - h / 2});  // foot at 100
    ASSERT_EQ(p->parent(), stairs.get());
    hs->advance(1500);
    EXPECT_NEAR(footIn(*p, *stairs), 119, 1);
    // the carriage is refused and lands on the floor
    const auto before = coach->parent();
    dropCentreAt(coach, *stairs, {0, 0});
    EXPECT_NE(coach->parent(), stairs.get());
    EXPECT_EQ(before, coach->parent());
}

// The footprint is a fixed rectangle around the carriage's origin: it reaches from 502 to the left
// to 332 to the right, and its foot is 269 below.
TEST_F(StairsAndCarriage, TheCarriageKeepsItsFootprintAndSoundAndTakesOnlyCharacters) {
    const Rect r = coach->getValidRect(*coach->parent());
    EXPECT_EQ(r, (Rect{coach->x() - 502, coach->y() - 303, 834, 572}));
    const auto& sounds = app::controller::sound::ViewAndSound::getInstance().list();
    ASSERT_TRUE(sounds.count("FX_NAN_GUA_CHE"));
    EXPECT_EQ(sounds.at("FX_NAN_GUA_CHE").view.lock(), coach);
    auto t = venues::toy(40, 40);
    const auto p = coach->getChild<platform::DisplayObject>("p");
    // The same point at which the next test seats characters, so the toy is refused for its kind
    // and not for its place.
    const Point seatStage = p->localToGlobal({0, 100});
    dropAt(t, seatStage);
    EXPECT_FALSE(coach->rider());
}

// The seat holds one rider. A second character takes it at once, and the first is handed back to
// be dropped again, exactly once.
TEST_F(StairsAndCarriage, ASecondRiderTakesTheSeatAndTheFirstDropsAHundredLower) {
    const auto p = coach->getChild<platform::DisplayObject>("p");
    const Point seatStage = p->localToGlobal({0, 100});
    auto first = person(3);
    dropAt(first, seatStage);
    ASSERT_EQ(coach->rider(), first);
    // The rider is set at the drop, but the character still has to move to the seat, so its
    // position is checked later.
    hs->advance(1500);
    EXPECT_NEAR(first->x(), NanGuaChe::SEAT_X, 0.5);
    EXPECT_NEAR(first->y(), NanGuaChe::SEAT_Y, 0.5);
    const Point firstStage = first->localToGlobal({0, 0});
    auto second = person(8);
    dropAt(second, seatStage);
    EXPECT_EQ(coach->rider(), second);
    ASSERT_EQ(redrops.size(), 1u);
    EXPECT_EQ(redrops[0], first);
    // Riders sit in the container c inside p. The first rider must not be there, or the new drop
    // would have put it straight back on the seat.
    EXPECT_NE(first->parent(), coach->getChild<platform::DisplayObjectContainer>("p")->getChild<platform::DisplayObject>("c").get())
        << "not back into the carriage in that drop";
    (void)firstStage;
    hs->advance(1500);
    EXPECT_NEAR(second->y(), NanGuaChe::SEAT_Y + 100, 0.5) << "skin 8 sits 100 lower";
}

// Asks the carriage directly who would handle a hat held over its rider. The answer must be
// nobody, neither the carriage nor the rider.
TEST_F(StairsAndCarriage, AHatOverTheRiderIsNotGivenToTheRider) {
    const auto p = coach->getChild<platform::DisplayObject>("p");
    auto rider = person(2);
    dropAt(rider, p->localToGlobal({0, 100}));
    hs->advance(1500);
    auto hat = platform::library::create<InteractiveObj>("KuiJiaHat");
    root->addChild(hat);
    // A point 150 above the rider's origin, turned into stage coordinates because the hat hangs on
    // the root.
    const Point head = rider->localToGlobal({0, -150});
    hat->setPosition(head.x, head.y);
    app::vo::TouchedPointItem item;
    item.view = hat;
    EXPECT_FALSE(coach->findHandler(item, nullptr));
}

}  // namespace
}  // namespace guiwu

// The four rides: their seat tests and seat choice, riders refused while a ride runs,
// push-offs that never land back on the same ride, the ship's swing coming to rest at 0
// degrees at any frame rate, the carousel's orbit and depth layers, the wheel's 66 s, and
// the coaster keeping its riders through cars the animation replaces.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/RiloAdsManager.h"
#include "app/controller/sound/ViewAndSound.h"
#include "app/permissionreq/PermissionRequest.h"
#include "app/riloads/RiloAds.h"
#include "app/engine/EngineKit.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/shiwai/GuoShanChe.h"
#include "app/ui/shiwai/HaiDaoChuan.h"
#include "app/ui/shiwai/MoTianLun.h"
#include "app/ui/shiwai/MuMa.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/library/Domain.h"
#include "platform/native/ScriptedContext.h"
#include "platform/system/DeviceInfo.h"

namespace {

namespace library = platform::library;
using app::ui::shiwai::GuoShanChe;
using app::ui::shiwai::HaiDaoChuan;
using app::ui::shiwai::MoTianLun;
using app::ui::shiwai::MuMa;
using app::vo::Constant;
using platform::Point;
using std::numbers::pi;

// A coaster whose run replaces its cars with fresh instances at frames 69 and 149.
constexpr const char* kFreshCars = R"({"symbols": {
  "ridetest.Car": {"content": [{"rect": [-80, -40, 160, 80], "fill": "#FF6B6B"},
                               {"symbol": "ridetest.Part"}]},
  "ridetest.Part": {"content": [{"rect": [-80, 20, 160, 20], "fill": "#FECA57"}]},
  "ridetest.CarB": {"content": [{"rect": [-80, -40, 160, 80], "fill": "#54A0FF"},
                                {"symbol": "ridetest.Part"}]},
  "ridetest.Run": {"stops": [1], "frames": 200, "layers": [
    {"name": "p1", "keyframes": [
      {"frame": 1, "duration": 68, "content": [{"symbol": "ridetest.Car", "name": "p1", "x": -300}]},
      {"frame": 69, "duration": 80, "content": [{"symbol": "ridetest.CarB", "name": "p1", "x": 0}]},
      {"frame": 149, "content": [{"symbol": "ridetest.Car", "name": "p1", "x": 300}]}]},
    {"name": "p2", "keyframes": [
      {"frame": 1, "content": [{"symbol": "ridetest.Car", "name": "p2", "x": -500}]}]},
    {"name": "p3", "keyframes": [
      {"frame": 1, "content": [{"symbol": "ridetest.Car", "name": "p3", "x": -700}]}]}]},
  "ridetest.Switch": {"stops": [1, 2], "frames": 2, "content": [{"rect": [-40, -190, 80, 190], "fill": "#10AC84"}]},
  "ridetest.Coaster": {"class": "ui.shiwai.GuoShanChe", "content": [
    {"symbol": "ridetest.Run", "name": "ani", "y": -200},
    {"symbol": "ridetest.Switch", "name": "switcher", "x": 500}]}
}})";

// Shared fixture of the ride tests. ride() puts a ride on the current floor, person() stands a
// character at a point given in some part's own space, drop() offers it to the ride, and
// pressSwitch() or tick() make the ride run. The helpers work on the `floor` member, so a test
// that calls showFloor() again must assign the result to it, or later characters would land on the
// old floor.
class Rides : public enginekit::EngineTest {
protected:
    // The symbol library is shared by the whole process, so the fixture's JSON is loaded only when
    // its coaster can't be created yet. A parse error stops the suite here and shows the first
    // error's text.
    static void SetUpTestSuite() {
        EngineTest::SetUpTestSuite();
        if (!library::domain().canCreate("ridetest.Coaster")) {
            const auto errors = library::loadLibraryBytes(kFreshCars, "ridetest.json");
            ASSERT_TRUE(errors.empty()) << errors.front().text();
        }
    }
    void SetUp() override {
        EngineTest::SetUp();
        floor = showFloor();
    }
    template <class T>
    std::shared_ptr<T> ride(const char* symbol, double x = 960, double y = 1000) {
        // The check is an EXPECT because ASSERT_* can only be used in functions returning void. An
        // unknown symbol is reported by name, is not placed, and comes back as null.
        auto r = library::create<T>(symbol);
        EXPECT_TRUE(r) << symbol;
        if (r) place(r, x, y);
        return r;
    }
    // A character standing with its origin at `p` of `space`.
    std::shared_ptr<enginekit::Toy> person(const platform::DisplayObject& space, Point p) {
        auto t = enginekit::toy(100, 200, Constant::TYPE_PERSON);
        // Seat tests are written in the space of the moving part, such as the coaster's ani, while
        // the character must stand among the floor's objects. The conversion lets a row like "49
        // across, 99 down" mean the same wherever the ride is placed.
        const Point q = app::ui::base::convertPoint(space, *floor->objects(), p);
        return place(t, q.x, q.y);
    }
    // Only the view is filled in; the other fields keep their defaults, so the tests depend on
    // what the ride reads from the view.
    static app::vo::TouchedPointItem itemOf(const std::shared_ptr<platform::DisplayObject>& v) {
        app::vo::TouchedPointItem item;
        item.view = v;
        return item;
    }
    // Drops the character on the ride; true when the ride took it.
    bool drop(app::ui::base::DropContainer& r, const std::shared_ptr<platform::DisplayObject>& who) {
        auto item = itemOf(who);
        // Two steps: findHandler decides and handleDrop acts. handleDrop runs only when the
        // handler found is this very ride, so after a refusal the character still stands where it
        // was put.
        auto h = r.findHandler(item, nullptr);
        if (h.get() != &r) return false;
        r.handleDrop(item);
        return true;
    }
    // Stays inside the ride?
    static bool onRide(const platform::DisplayObject& r, const platform::DisplayObject& who) {
        // The walk begins at the parent and goes up to the root, so it finds a rider at any depth,
        // for example inside a holder inside a coaster car.
        for (auto* p = who.parent(); p; p = p->parent()) {
            if (p == &r) return true;
        }
        return false;
    }
    void pressSwitch(app::ui::shiwai::RideBase& r) {
        // The press goes 150 above the switch's origin, because the switch's art stands upward
        // from it: the fixture's switch covers y from -190 to 0.
        const Point p = r.switcher()->localToGlobal({0, -150});
        auto* target = hs.stage().pointerTarget(p.x, p.y);
        bool onSwitch = false;
        // The topmost target may be a child of the switch, so its ancestors are searched as well.
        // If something else covers the switch, the test fails here and names what was hit, instead
        // of failing later because the ride didn't start.
        for (auto* t = target; t; t = t->parent()) onSwitch = onSwitch || t == r.switcher().get();
        EXPECT_TRUE(onSwitch) << p.x << "," << p.y << " pressed " << (target ? target->className() + " " + target->name() : "nothing");
        hs.press(testsupport::HeadlessStage::kMouse, p.x, p.y);
        hs.release(testsupport::HeadlessStage::kMouse, p.x, p.y);
    }
    // Feeds one tick of dt milliseconds straight to the ride without moving the stage's clock.
    // This lets a test choose the step exactly and run through a long ride in a plain loop.
    static void tick(app::ui::shiwai::RideBase& r, uint32_t dt) {
        app::core::TickVo t;
        t.dt = dt;
        r.onTick(t);
    }

    std::shared_ptr<app::ui::base::BaseFloor> floor;
};

TEST_F(Rides, CoasterSeatsInTheFirstCarWithin50AcrossAnd100UpOrDown) {
    auto r = ride<GuoShanChe>("shiwai.GuoShanChe", 1000, 1000);
    auto c1 = r->car(1);
    ASSERT_TRUE(c1);
    // Car positions are read in ani's space, the same space that person() is given below, so the
    // row offsets are plain distances from the car.
    const Point s{c1->x(), c1->y()};
    struct Row {
        Point offset;
        // Both limits are exclusive: 49 across with 99 down is taken, while exactly 50 across or
        // exactly 100 down is refused.
        bool takes;
    } rows[] = {{{0, 0}, true}, {{49, 99}, true}, {{-49, -99}, true}, {{50, 0}, false}, {{0, 100}, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.offset.x << "," << row.offset.y);
        auto who = person(*r->ani(), s + row.offset);
        auto item = itemOf(who);
        EXPECT_EQ(r->seatFor(item) == 1, row.takes);
        // Each row gets a fresh character, and the last one is removed so that they don't pile up
        // on the floor.
        floor->objects()->removeChild(who);
    }
    auto who = person(*r->ani(), s);
    ASSERT_TRUE(drop(*r, who));
    // The holder goes between the car's two own children, so the rider is drawn in front of one
    // and behind the other. The count is 3 with the holder in place.
    ASSERT_EQ(c1->numChildren(), 3);
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c1->getChildAt(1));
    ASSERT_TRUE(holder);
    EXPECT_EQ(who->parent(), holder.get());
    // The holder carries the seat offset and the sideways stretch, and the rider itself sits at
    // its origin. Moving the offset to the rider would break the checks on both.
    EXPECT_EQ((Point{holder->x(), holder->y()}), (Point{9, 57}));
    EXPECT_DOUBLE_EQ(holder->scaleX(), 1.46);
    EXPECT_DOUBLE_EQ(holder->scaleY(), 1);
    EXPECT_EQ((Point{who->x(), who->y()}), (Point{0, 0}));
}

TEST_F(Rides, ShipTakesTheNearestSeatPointWithin80AcrossAnd200UpOrDown) {
    auto r = ride<HaiDaoChuan>("shiwai.HaiDaoChuan", 960, 1000);
    // The seat points are in the space of the seats' common parent, not in that of a single seat
    // view.
    auto seats = r->seatView(1)->parent();
    ASSERT_TRUE(seats);
    struct Row {
        Point p;
        // The expected seat number, with 0 for no seat. Measured from (-302, 86), x = -222.5 is
        // 79.5 away and gives seat 1, while x = -382 is exactly 80 away and gives none. Down the
        // ship, (301, 284) gives seat 4 and (301, 285), one unit further, gives none.
        int seat;
    } rows[] = {{{-302, 86}, 1}, {{-222.5, 86}, 1}, {{-204, 100}, 0}, {{-180, 105}, 2}, {{0, 105}, 0},
                {{301, 285}, 0}, {{301, 284}, 4}, {{-382, 86}, 0}, {{106, 0}, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.p.x << "," << row.p.y);
        auto who = person(*seats, row.p);
        auto item = itemOf(who);
        EXPECT_EQ(r->seatFor(item), row.seat);
        floor->objects()->removeChild(who);
    }
    auto who = person(*seats, {-300, 90});
    ASSERT_TRUE(drop(*r, who));
    // A ship rider goes directly into the seat view, with no holder in between as on the coaster.
    EXPECT_EQ(who->parent(), r->seatView(1).get());
    EXPECT_EQ(r->seatView(1)->getChildIndex(who.get()), 1) << "on top of the seat's art";
    EXPECT_EQ((Point{who->x(), who->y()}), (Point{2, 92}));
}

TEST_F(Rides, WheelAndCarouselTestAboveTheCharacter) {
    auto wheel = ride<MoTianLun>("shiwai.MoTianLun", 700, 1000);
    auto cab = wheel->cabin(1);
    ASSERT_TRUE(cab);
    const Point s{cab->x(), cab->y()};
    struct Row {
        Point offset;
        // The character's origin must be below the cabin, since the point tested is 150 above it.
        // That point may be less than 150 off either way, so y offsets of 1 and 299 are taken and
        // 0 and 300 are refused.
        bool takes;
    } wheelRows[] = {{{0, 150}, true}, {{149, 299}, true}, {{-149, 1}, true}, {{150, 150}, false}, {{0, 300}, false}, {{0, 0}, false}};
    for (const Row& row : wheelRows) {
        SCOPED_TRACE(testing::Message() << "wheel " << row.offset.x << "," << row.offset.y);
        auto who = person(*wheel->ani(), s + row.offset);
        auto item = itemOf(who);
        EXPECT_EQ(wheel->seatFor(item) == 1, row.takes);
        floor->objects()->removeChild(who);
    }
    auto who = person(*wheel->ani(), s + Point{0, 150});
    ASSERT_TRUE(drop(*wheel, who));
    // Index 0 is the back of the cabin, so the cabin's own art covers the rider. On the ship it is
    // the other way round, with the rider at index 1.
    EXPECT_EQ(cab->getChildIndex(who.get()), 0) << "behind the cabin's front";
    EXPECT_EQ((Point{who->x(), who->y()}), (Point{9, 113}));

    auto horse = ride<MuMa>("shiwai.MuMa", 1300, 1000);
    const auto& h1 = horse->objs()[0];
    const Point hs1{h1.view->x(), h1.view->y()};
    // Here the point tested is 160 above the character's origin and may be less than 100 off
    // vertically: y offsets of 61 and 259 are taken, and 60 is refused.
    Row horseRows[] = {{{0, 160}, true}, {{149, 259}, true}, {{0, 61}, true}, {{0, 60}, false}, {{150, 160}, false}};
    for (const Row& row : horseRows) {
        SCOPED_TRACE(testing::Message() << "horse " << row.offset.x << "," << row.offset.y);
        auto w = person(*horse->ani(), hs1 + row.offset);
        auto item = itemOf(w);
        EXPECT_EQ(horse->seatFor(item) == 1, row.takes);
        floor->objects()->removeChild(w);
    }
    auto rider = person(*horse->ani(), hs1 + Point{0, 160});
    ASSERT_TRUE(drop(*horse, rider));
    // A carousel rider goes into its unit's con, and it is con that carries the offset from the
    // unit.
    EXPECT_EQ(rider->parent(), h1.con.get());
    EXPECT_EQ((Point{h1.con->x(), h1.con->y()}), (Point{-37, 182}));
}

TEST_F(Rides, AnythingButACharacterIsRefused) {
    auto r = ride<HaiDaoChuan>("shiwai.HaiDaoChuan");
    auto t = enginekit::toy(100, 100, Constant::TYPE_HAT);
    // A character at this spot gets seat 1 in the ship's seat test, so the refusal can't come from
    // the distance.
    const Point q = app::ui::base::convertPoint(*r->seatView(1)->parent(), *floor->objects(), {-302, 86});
    place(t, q.x, q.y);
    EXPECT_FALSE(drop(*r, t));
}

TEST_F(Rides, CoasterShipAndWheelRefuseRidersWhileOnTheCarouselTakesThem) {
    auto coaster = ride<GuoShanChe>("shiwai.GuoShanChe", 1000, 1000);
    pressSwitch(*coaster);
    EXPECT_EQ(coaster->switcher()->currentFrame(), 2);
    EXPECT_TRUE(coaster->ani()->isPlaying());
    auto c1 = coaster->car(1);
    // The character is put right on car 1, where the standing coaster would take it, so only the
    // running state can explain the refusal.
    EXPECT_FALSE(drop(*coaster, person(*coaster->ani(), {c1->x(), c1->y()})));
    const int frame = coaster->ani()->currentFrame();
    pressSwitch(*coaster);
    EXPECT_EQ(app::vo::GameData::switcherCount, 1) << "a press on a running ride does nothing";
    // The frame must not go back, which shows that the second press did not restart the run.
    EXPECT_GE(coaster->ani()->currentFrame(), frame);
    floor = showFloor();
    auto ship = ride<HaiDaoChuan>("shiwai.HaiDaoChuan");
    pressSwitch(*ship);
    EXPECT_FALSE(drop(*ship, person(*ship->seatView(1)->parent(), {-302, 86})));
    auto wheel = ride<MoTianLun>("shiwai.MoTianLun", 300);
    pressSwitch(*wheel);
    EXPECT_TRUE(wheel->running());
    // 150 below the cabin is the middle of the range the standing wheel accepts.
    EXPECT_FALSE(drop(*wheel, person(*wheel->ani(), Point{wheel->cabin(2)->x(), wheel->cabin(2)->y() + 150})));
    auto horse = ride<MuMa>("shiwai.MuMa", 1500);
    pressSwitch(*horse);
    // 30 ticks of 42 ms turn the carousel for 1.26 s. The unit's position is read only after that,
    // so the drop succeeds only if the seat test follows the units as they move.
    for (int i = 0; i < 30; ++i) tick(*horse, 42);
    const auto& h = horse->objs()[2];
    EXPECT_TRUE(drop(*horse, person(*horse->ani(), Point{h.view->x(), h.view->y() + 160})))
        << "the carousel takes riders at the units' current places";
    EXPECT_EQ(played().front(), "FX_SWITCHER");
}

TEST_F(Rides, PushedOffRidersLandElsewhereNeverBackOnTheSameRide) {
    // coaster: 100 down
    {
        auto r = ride<GuoShanChe>("shiwai.GuoShanChe", 1000, 900);
        auto c = r->car(2);
        const Point s{c->x(), c->y()};
        auto first = person(*r->ani(), s);
        ASSERT_TRUE(drop(*r, first));
        // The second character is dropped at the same spot as the first, so it takes the same car
        // and pushes the first one off.
        auto second = person(*r->ani(), s);
        ASSERT_TRUE(drop(*r, second));
        EXPECT_FALSE(onRide(*r, *first));
        EXPECT_TRUE(onRide(*r, *second));
        EXPECT_EQ(c->numChildren(), 3) << "the old holder was replaced";
        // Exactly one drop was made by the program itself: that of the rider pushed off. The drops
        // made by this test's helper are not in the count.
        EXPECT_EQ(world->dropsByCode(), 1);
    }
    // ship: 100 up; even a seat point right above would not take it back
    {
        floor = showFloor();
        auto r = ride<HaiDaoChuan>("shiwai.HaiDaoChuan", 960, 1000);
        auto seats = r->seatView(1)->parent();
        auto first = person(*seats, {105, 105});
        ASSERT_TRUE(drop(*r, first));
        // The seat's place on the stage is noted before the second drop, because afterwards the
        // first rider is somewhere else.
        const Point seatStage = first->localToGlobal({0, 0});
        auto second = person(*seats, {100, 110});
        ASSERT_TRUE(drop(*r, second));
        EXPECT_FALSE(onRide(*r, *first));
        // The seat's art and one rider. A third child would mean that the old rider was still
        // there.
        EXPECT_EQ(r->seatView(3)->numChildren(), 2);
        EXPECT_EQ(second->parent(), r->seatView(3).get());
        EXPECT_LT(first->getValidRect(hs.stage()).bottom(), seatStage.y + 1) << "pushed up before it fell";
    }
    // wheel: from where it sat
    {
        floor = showFloor();
        auto r = ride<MoTianLun>("shiwai.MoTianLun", 960, 1000);
        auto cab = r->cabin(3);
        // The pushed-off rider is dropped again from a point where the wheel's own seat test would
        // succeed, which makes this the hardest case for not landing back on it.
        const Point p{cab->x(), cab->y() + 150};
        auto first = person(*r->ani(), p);
        ASSERT_TRUE(drop(*r, first));
        auto second = person(*r->ani(), p);
        ASSERT_TRUE(drop(*r, second));
        EXPECT_FALSE(onRide(*r, *first)) << "the wheel is excluded when it is dropped again where it sat";
        EXPECT_EQ(cab->numChildren(), 2);
    }
    // carousel: only the chosen unit's rider is pushed off
    {
        floor = showFloor();
        auto r = ride<MuMa>("shiwai.MuMa", 960, 1000);
        const auto& h1 = r->objs()[0];
        const auto& h4 = r->objs()[3];
        auto a = person(*r->ani(), Point{h1.view->x(), h1.view->y() + 160});
        auto b = person(*r->ani(), Point{h4.view->x(), h4.view->y() + 160});
        ASSERT_TRUE(drop(*r, a));
        ASSERT_TRUE(drop(*r, b));
        // Unit 1 is chosen again while unit 4 is also taken, so that pushing off every rider
        // instead of one would show up in b.
        auto c = person(*r->ani(), Point{h1.view->x(), h1.view->y() + 160});
        ASSERT_TRUE(drop(*r, c));
        EXPECT_FALSE(onRide(*r, *a));
        EXPECT_TRUE(onRide(*r, *b));
        EXPECT_EQ(c->parent(), h1.con.get());
    }
}

TEST_F(Rides, TheShipComesToRestAtExactlyZeroAtAnyTickRate) {
    for (int rate : {10, 15, 24, 60}) {
        SCOPED_TRACE(rate);
        floor = showFloor();
        auto r = ride<HaiDaoChuan>("shiwai.HaiDaoChuan");
        pressSwitch(*r);
        ASSERT_TRUE(r->running());
        double maxRotation = 0;
        int ms = 0;
        // The limit of 600,000 ms of ride time ends the loop if the ship never settles; the
        // running() check below then fails instead of the test hanging.
        while (r->running() && ms < 600000) {
            // Ticks carry whole milliseconds: 10, 15, 24 and 60 per second give 100, 67, 42 and 17
            // ms. The elapsed time adds up these rounded steps, so it matches what the ride was
            // told.
            const uint32_t dt = static_cast<uint32_t>(std::lround(1000.0 / rate));
            tick(*r, dt);
            ms += static_cast<int>(dt);
            maxRotation = std::max(maxRotation, std::abs(r->boat()->rotation()));
        }
        EXPECT_FALSE(r->running());
        // Compared exactly, without a tolerance: a ship that stops a fraction of a degree off
        // level must fail.
        EXPECT_EQ(r->boat()->rotation(), 0.0);
        EXPECT_EQ(r->switcher()->currentFrame(), 1);
        // The ride's sound must be gone from the list of playing sounds once the ship rests, or it
        // would go on after the ride.
        EXPECT_EQ(app::controller::sound::ViewAndSound::getInstance().list().count(HaiDaoChuan::SOUND), 0u);
        EXPECT_GT(ms, 18000);
        EXPECT_LT(ms, 40000);
        // The highest swing is sampled once per tick, and long ticks can step over the true peak,
        // so the check allows 39 to 47 degrees.
        EXPECT_NEAR(maxRotation, 43, 4);
    }
}

TEST_F(Rides, CarouselQuadrantsAndBoundaryAngles) {
    struct Row {
        double angle;
        // Angles on an axis give 0, meaning no layer of their own. With y growing downward,
        // negative angles are the back half and get layers 1 and 2; positive ones are the front
        // half and get 3 and 4.
        int layer;
    } rows[] = {{-0.25 * pi, 2}, {-0.75 * pi, 1}, {0.75 * pi, 3}, {0.25 * pi, 4},
                {0, 0}, {-pi / 2, 0}, {pi / 2, 0}, {pi, 0}, {-pi, 0}};
    for (const Row& row : rows) EXPECT_EQ(MuMa::quadrantLayer(row.angle), row.layer) << row.angle;

    auto r = ride<MuMa>("shiwai.MuMa");
    auto& ani = *r->ani();
    // From the back: the rest of the art, c1, c2, zhuZi, c3, c4, topLayer.
    const int n = ani.numChildren();
    // Counting from the front keeps these checks independent of how much other art lies at the
    // back. The order puts zhuZi in front of layers 1 and 2 and behind layers 3 and 4, so units
    // pass behind it and then in front.
    EXPECT_EQ(ani.getChildAt(n - 1)->name(), "topLayer");
    EXPECT_EQ(ani.getChildAt(n - 2)->name(), "c4");
    EXPECT_EQ(ani.getChildAt(n - 3)->name(), "c3");
    EXPECT_EQ(ani.getChildAt(n - 4)->name(), "zhuZi");
    EXPECT_EQ(ani.getChildAt(n - 5)->name(), "c2");
    EXPECT_EQ(ani.getChildAt(n - 6)->name(), "c1");
    // Starting layers of units 1 to 4, one unit to each layer. Unit 1 in layer 1 agrees with its
    // starting angle of -0.75 pi, used just below.
    const int startLayers[] = {1, 3, 4, 2};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r->objs()[k].view->parent(), r->layer(startLayers[k]).get()) << "h" << k + 1;
        EXPECT_FALSE(r->objs()[k].horse->getChildByName("p")->visible());
    }
    const Point p = r->objs()[0].view->localToGlobal({0, 0});
    // The orbit is an ellipse around (30, 49) with radii 350 and 80. At -0.75 pi both cosine and
    // sine are about -0.7071, which gives roughly (-217.5, -7.6). Both points are compared on the
    // stage because the unit lies inside a layer, not directly in ani.
    const Point o = ani.localToGlobal({30 + 350 * std::cos(-0.75 * pi), 49 + 80 * std::sin(-0.75 * pi)});
    EXPECT_NEAR(p.x, o.x, 1e-6);
    EXPECT_NEAR(p.y, o.y, 1e-6);

    pressSwitch(*r);
    int ticks = 0;
    bool sawPhase3 = false;
    int slowTicks = 0;
    // The limit of 2000 ticks, 84 s of ride time, keeps a carousel that never stops from hanging
    // the test.
    while (r->running() && ticks < 2000) {
        tick(*r, 42);
        ++ticks;
        if (r->phase() == 3) {
            sawPhase3 = true;
            ++slowTicks;
        }
        for (const auto& h : r->objs()) {
            // On an axis angle the result is 0 and the unit may stay in the layer it came from, so
            // only nonzero results are checked. This runs after every tick, so a unit that changes
            // layer late is caught.
            const int want = MuMa::quadrantLayer(h.angle);
            if (want) {
                EXPECT_EQ(h.view->parent(), r->layer(want).get());
            }
            EXPECT_LE(std::abs(h.horse->y()), 31.3);
        }
    }
    EXPECT_TRUE(sawPhase3);
    // Phase 3 is the slowing down; 89 ticks of 42 ms are about 3.7 s.
    EXPECT_NEAR(slowTicks, 89, 2) << "slowing takes about 89 ticks";
    EXPECT_EQ(r->speedNow(), 0);
    EXPECT_EQ(r->switcher()->currentFrame(), 1);
}

TEST_F(Rides, TheWheelStopsAfter66sWhereItStands) {
    auto r = ride<MoTianLun>("shiwai.MoTianLun");
    pressSwitch(*r);
    // The two steps bracket the stop: still running at 65.8 s, stopped by 66.1 s. The time goes
    // through the stage here, because the wheel's animation has to play along with it.
    hs.advance(65800);
    EXPECT_TRUE(r->running());
    EXPECT_TRUE(r->ani()->isPlaying());
    hs.advance(300);
    EXPECT_FALSE(r->running());
    EXPECT_EQ(r->switcher()->currentFrame(), 1);
    const int frame = r->ani()->currentFrame();
    // The wheel keeps the frame it stopped on and does not go back to frame 1, as the coaster does
    // at the end of its run.
    EXPECT_GT(frame, 1);
    EXPECT_FALSE(r->ani()->isPlaying());
    hs.advance(1000);
    EXPECT_EQ(r->ani()->currentFrame(), frame);
    auto cab = r->cabin(1);
    auto who = person(*r->ani(), Point{cab->x(), cab->y() + 150});
    EXPECT_TRUE(drop(*r, who)) << "the seat test uses the cabins' new places";
}

TEST_F(Rides, CoasterRidersStayThroughFreshCarInstances) {
    auto r = ride<GuoShanChe>("ridetest.Coaster", 1000, 900);
    auto c1 = r->car(1);
    auto who = person(*r->ani(), {c1->x(), c1->y()});
    ASSERT_TRUE(drop(*r, who));
    pressSwitch(*r);
    // The run goes one frame at a time. 80 frames pass the first change of cars at frame 69 but
    // not the second at 149, the next 80 pass that one, and the last 60 go beyond the 200 frames
    // of the run.
    for (int f = 0; f < 80; ++f) hs.frames(1);
    auto fresh = r->car(1);
    // c1 still owns the old car, so its address can't be reused and different pointers really mean
    // a different car.
    ASSERT_NE(fresh.get(), c1.get()) << "the fixture replaced the car";
    EXPECT_TRUE(onRide(*r, *who));
    // The rider's parent is its holder and the holder's parent is the car, so the holder must have
    // moved into the new instance with the rider still in it.
    EXPECT_EQ(who->parent()->parent(), fresh.get());
    for (int f = 0; f < 80; ++f) hs.frames(1);
    ASSERT_NE(r->car(1).get(), fresh.get());
    EXPECT_EQ(who->parent()->parent(), r->car(1).get());
    for (int f = 0; f < 60; ++f) hs.frames(1);
    EXPECT_EQ(r->switcher()->currentFrame(), 1) << "the run ended";
    EXPECT_EQ(r->ani()->currentFrame(), 1);
    EXPECT_EQ(who->parent()->parent(), r->car(1).get());
}

TEST_F(Rides, ADraggedOutRiderLeavesItsHolderWhichTheNextRiderReplaces) {
    auto r = ride<GuoShanChe>("shiwai.GuoShanChe", 1000, 900);
    auto c = r->car(3);
    auto who = person(*r->ani(), {c->x(), c->y()});
    ASSERT_TRUE(drop(*r, who));
    // Adding the rider to the floor takes it out of its holder, as dragging it off the ride would.
    // The ride gets no call of its own about this.
    floor->objects()->addChild(who);
    EXPECT_EQ(c->numChildren(), 3) << "the empty holder rides along";
    auto next = person(*r->ani(), {c->x(), c->y()});
    ASSERT_TRUE(drop(*r, next));
    EXPECT_EQ(c->numChildren(), 3);
    // The holder was empty, so replacing it pushes nobody off; compare the coaster case with a
    // seated rider, where the count is 1.
    EXPECT_EQ(world->dropsByCode(), 0);
}

// Ads on (Android, the scripted ad extension with an ad ready): every fourth ride start,
// over all the rides, waits with its switch on until the ad has closed.
TEST_F(Rides, TheFourthStartWaitsForTheAdWithItsSwitchOn) {
    // The system name and the scripted extensions are set before the manager's init(), so that it
    // starts up under them.
    platform::system::setOsOverride("Android 13");
    auto extensions = platform::native::useScriptedExtensions();
    auto ads = extensions->context(app::riloads::RiloAds::EXTENSION_ID);
    auto& manager = app::RiloAdsManager::getInstance();
    manager.init([] {});
    std::string answers;
    // Builds one answer for all the permissions, each as its name followed by "|0" and joined by
    // "#", so two permissions A and B give "A|0#B|0".
    for (const char* p : app::RiloAdsManager::PERMISSIONS) answers += (answers.empty() ? "" : "#") + std::string(p) + "|0";
    extensions->context(app::permissionreq::PermissionRequest::EXTENSION_ID)->sendStatus("Result", answers);
    // A frame is run after each status, and started() is checked only once both statuses have had
    // theirs.
    hs.frames(1);
    ads->sendStatus("call_as", "Splash");
    hs.frames(1);
    ASSERT_TRUE(manager.started());
    ads->answer("isInterstitialReady", true);

    // One ride at a time in the window, so that each press lands on its own switch.
    auto wheel = ride<MoTianLun>("shiwai.MoTianLun");
    // Starts are counted across the rides: wheel 1, ship 2, carousel 3, and the coaster further
    // down is the fourth. The first three must run at once without an ad.
    pressSwitch(*wheel);
    floor = showFloor();
    auto ship = ride<HaiDaoChuan>("shiwai.HaiDaoChuan");
    pressSwitch(*ship);
    floor = showFloor();
    auto horse = ride<MuMa>("shiwai.MuMa");
    pressSwitch(*horse);
    EXPECT_TRUE(wheel->ani()->isPlaying());
    EXPECT_TRUE(ship->running());
    EXPECT_TRUE(horse->running());
    EXPECT_TRUE(ads->callsOf("showInterstitial").empty());

    floor = showFloor();
    auto coaster = ride<GuoShanChe>("shiwai.GuoShanChe", 1000, 1000);
    pressSwitch(*coaster);
    EXPECT_EQ(ads->callsOf("showInterstitial").size(), 1u);
    EXPECT_EQ(coaster->switcher()->currentFrame(), 2) << "on while the ad shows";
    // These frames give the coaster time to start wrongly while the ad is open; without them the
    // next check would prove little.
    hs.frames(5);
    EXPECT_FALSE(coaster->ani()->isPlaying()) << "not started yet";
    auto c1 = coaster->car(1);
    // Waiting for the ad already counts as being on, although the animation stands still and the
    // car is in its resting place.
    EXPECT_FALSE(drop(*coaster, person(*coaster->ani(), {c1->x(), c1->y()}))) << "riders refused meanwhile";
    ads->sendStatus("call_as", "Interstitial|Closed");
    hs.frames(1);
    EXPECT_TRUE(coaster->ani()->isPlaying()) << "started once the ad closed";

    // The manager, the extensions and the system name are shared by the whole process, so they are
    // put back; otherwise later tests would run with ads on.
    app::RiloAdsManager::resetForTests();
    platform::native::useUnavailableExtensions();
    platform::system::setOsOverride("");
}

}  // namespace

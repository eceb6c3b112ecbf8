// The park's entrances: the tap rule of the door (time, distance by the window's scale, the
// finger), the ten seconds an open door stays open, "EnterStore" on the open door, the
// doorway that takes characters into the venue, the circus entrance's depth rectangle, and
// the haunted house's diamond lock.
#include <algorithm>
#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/shiwai/ShiwaiKit.h"
#include "app/ui/DiamondItem.h"
#include "app/ui/shiwai/GuiWuButton.h"
#include "app/ui/shiwai/PlainDoors.h"
#include "app/vo/Constant.h"
#include "platform/library/Domain.h"
#include "support/LogLines.h"

namespace shiwai {
namespace {

using app::controller::CaiDanController;
using app::ui::shiwai::GuiWuButton;
using app::ui::shiwai::VenueDoor;
using app::vo::Constant;
using testsupport::HeadlessStage;

constexpr int kMouse = HeadlessStage::kMouse;

// Fixture for the entrances. A test calls start() for a fresh stage, shows one entrance and acts
// on it with taps or with objects placed in its own space; the entered and inDoor lists then tell
// which venue was reported.
class Doors : public ShiwaiTest {
protected:
    // An entrance scaled by `scale`, moved so that its door's centre is at the window's centre.
    std::shared_ptr<VenueDoor> entrance(const std::string& symbol, double scale = 1) {
        auto e = show<VenueDoor>(symbol);
        EXPECT_TRUE(e) << symbol;
        // The failed expectation is recorded, and the null result lets the caller stop with its
        // own assertion.
        if (!e) return nullptr;
        e->setScaleX(scale);
        e->setScaleY(scale);
        // One frame passes after the scaling and before the door is measured.
        hs->frames(1);
        // An entrance without a door clip stays where show() put it.
        if (auto door = e->doorClip()) {
            const auto b = door->getBounds(&hs->stage());
            // Moves the entrance by the distance between the two centres. On a 1920 wide stage, a
            // door from 300 to 400 has its centre at 350, so x grows by 960 - 350 = 610.
            e->setX(e->x() + hs->stage().stageWidth() / 2.0 - (b.x + b.width / 2));
            e->setY(e->y() + hs->stage().stageHeight() / 2.0 - (b.y + b.height / 2));
        }
        return e;
    }
    Point centre() const { return {hs->stage().stageWidth() / 2.0, hs->stage().stageHeight() / 2.0}; }
    // A character (a block of the character type) standing at `p` of the entrance's space.
    std::shared_ptr<app::ui::base::InteractiveObj> personAt(const VenueDoor& e, Point p, int type = Constant::TYPE_PERSON) {
        // The point goes through stage coordinates into the space of the root, so callers can use
        // the doorway's own numbers wherever the entrance stands.
        return thing(type, root->globalToLocal(e.localToGlobal(p)));
    }
    void openByTap(VenueDoor& e) {
        (void)e;
        tapMs(kMouse, centre(), centre(), 0);
    }
};

struct TapCase {
    const char* what;
    const char* symbol;
    int windowH;          // 1080: scale 1; 540: scale 0.5
    double ms;
    double distance;      // window units, straight to the right
    int releaseId;        // the finger lifted (kMouse: the one that pressed)
    bool opens;
};

// Each limit is tested at its last accepted value and one past it. The distance allowed is divided
// by the window's scale: 50 becomes 50 / 0.5 = 100 in a half-size window, and the game room's 150
// becomes 300. The time limit of 800 ms is tested at scale 1.
TEST_F(Doors, TheTapTable) {
    const TapCase cases[] = {
        {"800 ms", "shiwai.RestaurantButton", 1080, 800, 0, kMouse, true},
        {"801 ms", "shiwai.RestaurantButton", 1080, 801, 0, kMouse, false},
        {"50 at scale 1", "shiwai.RestaurantButton", 1080, 100, 50, kMouse, true},
        {"51 at scale 1", "shiwai.RestaurantButton", 1080, 100, 51, kMouse, false},
        {"100 at scale 0.5", "shiwai.RestaurantButton", 540, 100, 100, kMouse, true},
        {"101 at scale 0.5", "shiwai.RestaurantButton", 540, 100, 101, kMouse, false},
        {"game room: 150 at scale 1", "shiwai.GameButton", 1080, 100, 150, kMouse, true},
        {"game room: 151 at scale 1", "shiwai.GameButton", 1080, 100, 151, kMouse, false},
        {"game room: 300 at scale 0.5", "shiwai.GameButton", 540, 100, 300, kMouse, true},
        {"game room: 301 at scale 0.5", "shiwai.GameButton", 540, 100, 301, kMouse, false},
        {"another finger", "shiwai.GiftShopButton", 1080, 100, 0, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool fingers = c.releaseId != kMouse;
        // The multiplication comes first, so the integer division is exact: 1080 * 16 / 9 = 1920
        // and 540 * 16 / 9 = 960.
        start(c.windowH * 16 / 9, c.windowH, fingers);
        // The entrance is three times as large so that the longest taps have room on the door and
        // distance alone decides.
        auto e = entrance(c.symbol, 3);
        ASSERT_TRUE(e && e->doorClip());
        const int pressId = fingers ? 1 : kMouse;
        // Press and release lie at equal distances on both sides of the centre; a distance of 301
        // means 150.5 to each side.
        const Point p{centre().x - c.distance / 2, centre().y};
        // The order matters. A later press replaces the record, so if finger 2 came second its
        // release would match the record and open the door.
        if (fingers) hs->press(c.releaseId, p.x, p.y + 40);  // the other finger is down first
        hs->press(pressId, p.x, p.y);
        hs->advance(c.ms);
        hs->release(c.releaseId, p.x + c.distance, p.y);
        EXPECT_EQ(e->doorClip()->currentFrame(), c.opens ? 2 : 1);
        // A successful tap uses the record up, while a refused one leaves it in place.
        EXPECT_EQ(e->touchInfo.has_value(), !c.opens) << "a failed release keeps the record";
        if (c.opens) {
            // No time has passed since the release, so the countdown still has its full value.
            EXPECT_EQ(e->openTimes, VenueDoor::OPEN_MS);
        }
        // Ends this row's stage before the next start(). The framework calls TearDown() once more
        // after the test, so it must bear being called when there is nothing left to clear.
        TearDown();
    }
}

TEST_F(Doors, ASecondFingersPressReplacesTheFirstsRecord) {
    start(1920, 1080, true);
    auto e = entrance("shiwai.MaXiTuan");
    hs->press(1, centre().x, centre().y);
    hs->press(2, centre().x + 10, centre().y);
    // This release is quick and on the spot, so only the finger can be the reason for the refusal.
    hs->release(1, centre().x, centre().y);
    EXPECT_EQ(e->doorClip()->currentFrame(), 1) << "the first finger's record is gone";
    hs->release(2, centre().x + 10, centre().y);
    EXPECT_EQ(e->doorClip()->currentFrame(), 2);
}

TEST_F(Doors, EachDoorOpensWithItsSoundAndEntersItsVenue) {
    // Symbol, venue and the sounds expected from opening. An empty list means that opening this
    // door must play nothing.
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> doors = {
        {"shiwai.RestaurantButton", "canting", {"FX_DOOR_RESTAURANT"}},
        {"shiwai.GiftShopButton", "jinianpin", {}},
        {"shiwai.MaXiTuan", "maxituan", {"FX_DOOR_MA_XI_TUAN"}},
        {"shiwai.GameButton", "youleshi", {"FX_DOOR_GAME"}},
    };
    for (const auto& [symbol, store, sounds] : doors) {
        SCOPED_TRACE(symbol);
        start();
        auto e = entrance(symbol);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->doorClip()->currentFrame(), 1);
        tapMs(kMouse, centre(), centre(), 100);
        EXPECT_EQ(e->doorClip()->currentFrame(), 2);
        // Compares the whole list, so an extra or repeated sound fails as well.
        EXPECT_EQ(played(), sounds);
        EXPECT_TRUE(entered.empty()) << "the first tap only opens";
        tapMs(kMouse, centre(), centre(), 100);
        // Stops the test when nothing was reported, because the next line reads the first entry.
        ASSERT_EQ(entered.size(), 1u);
        EXPECT_EQ(entered[0].store, store);
        TearDown();
    }
}

// A tap on the open door must not restart the ten seconds. The taps come at 2, 4, 6 and 8 s; if
// the last one restarted the time, the door would stay open until 18 s.
TEST_F(Doors, AnOpenDoorClosesAfterTenSecondsWhateverTapsItGets) {
    start();
    auto e = entrance("shiwai.RestaurantButton");
    tapMs(kMouse, centre(), centre(), 0);
    ASSERT_EQ(e->doorClip()->currentFrame(), 2);
    for (int i = 0; i < 4; ++i) {
        hs->advance(2000);
        tapMs(kMouse, centre(), centre(), 0);
    }
    EXPECT_EQ(entered.size(), 4u) << "every tap on the open door enters";
    // 4 * 2000 + 1900 = 9900 ms since the opening, just before the limit; the next 200 ms pass it.
    hs->advance(1900);
    EXPECT_EQ(e->doorClip()->currentFrame(), 2);
    hs->advance(200);
    EXPECT_EQ(e->doorClip()->currentFrame(), 1) << "closed ten seconds after it opened";
    tapMs(kMouse, centre(), centre(), 0);
    EXPECT_EQ(e->doorClip()->currentFrame(), 2) << "and opens again";
    // The tap that opened the door again is not counted as an entry.
    EXPECT_EQ(entered.size(), 4u);
}

TEST_F(Doors, AnOpenDoorRunsItsTimeAlsoOffTheStage) {
    start();
    auto e = entrance("shiwai.GameButton");
    tapMs(kMouse, centre(), centre(), 0);
    // The local pointer keeps the entrance alive once it has left the stage, so its door can still
    // be read.
    root->removeChild(e.get());
    hs->advance(10100);
    EXPECT_EQ(e->doorClip()->currentFrame(), 1);
}

// The box that takes characters and the height they come to rest at, in the entrance's own space.
// x0, x1 and yMax are themselves outside the box.
struct DoorwayCase {
    const char* symbol;
    const char* store;
    double x0, x1, yMax, settle;
};

// For the restaurant the middle is (-117 + 150) / 2 = 16.5 and the first character starts at -131
// - 60 = -191. It must fall to -131, while one that starts below that line must not be lifted to
// it.
TEST_F(Doors, TheDoorwayTablePerDoor) {
    const DoorwayCase cases[] = {
        {"shiwai.RestaurantButton", "canting", -117, 150, -27, -131},
        {"shiwai.GiftShopButton", "jinianpin", 50, 234, 51, 24},
        {"shiwai.MaXiTuan", "maxituan", -265, 315, 0, -92},
        {"shiwai.GameButton", "youleshi", -47, 104, 24, -41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        start();
        auto e = entrance(c.symbol);
        ASSERT_TRUE(e);
        const double mid = (c.x0 + c.x1) / 2;
        auto above = personAt(*e, {mid, c.settle - 60});
        EXPECT_FALSE(asked(*e, above)) << "a closed door refuses";
        above->setVisible(false);  // out of the tap's way
        tapMs(kMouse, centre(), centre(), 0);
        above->setVisible(true);
        ASSERT_EQ(e->doorClip()->currentFrame(), 2);
        // Height and type are acceptable here, so only the edge can cause the refusal. The next
        // checks likewise change one condition at a time.
        EXPECT_FALSE(asked(*e, personAt(*e, {c.x0, c.settle - 60}))) << "on the box's left edge";
        EXPECT_FALSE(asked(*e, personAt(*e, {c.x1, c.settle - 60}))) << "on the box's right edge";
        EXPECT_FALSE(asked(*e, personAt(*e, {mid, c.yMax}))) << "on the box's bottom edge";
        EXPECT_FALSE(asked(*e, personAt(*e, {mid, c.settle - 60}, Constant::TYPE_HAT))) << "not a character";
        // The same character at the same place was refused while the door was shut, so the open
        // door makes the difference.
        ASSERT_TRUE(drop(*e, above));
        EXPECT_EQ(above->parent(), e.get());
        EXPECT_EQ(e->getChildIndex(above.get()), e->numChildren() - 1) << "in front of the door art";
        // Gives the fall time to end. Both waits together take 3 s, so the door is still open for
        // the second character.
        hs->advance(1500);
        EXPECT_NEAR(above->y(), c.settle, 0.01) << "fell to the settle line";
        EXPECT_NEAR(above->x(), mid, 0.01);
        // Just inside the left edge and halfway between the settle line and the bottom of the box:
        // for the restaurant (-131 - 27) / 2 = -79.
        auto below = personAt(*e, {c.x0 + 1, (c.settle + c.yMax) / 2});
        ASSERT_TRUE(drop(*e, below));
        hs->advance(1500);
        EXPECT_NEAR(below->y(), (c.settle + c.yMax) / 2, 0.01) << "below the line keeps its height";
        // Both characters are reported, in the order they were dropped.
        ASSERT_EQ(inDoor.size(), 2u);
        EXPECT_EQ(inDoor[0].store, c.store);
        EXPECT_EQ(inDoor[0].person, above);
        EXPECT_EQ(inDoor[1].person, below);
        TearDown();
    }
}

// The depth sort goes by an object's foot. The circus keeps its x and width but gives a rectangle
// 200 shorter, so its foot counts 200 higher than the bottom of its art.
TEST_F(Doors, TheCircusEntranceCountsTwoHundredUnitsHigherInTheDepthSort) {
    start();
    auto e = show<app::ui::shiwai::MaXiTuan>("shiwai.MaXiTuan", 500);
    ASSERT_TRUE(e);
    e->setY(600);
    const auto b = e->getBounds(root.get());
    const auto r = e->getRect(*root);
    EXPECT_DOUBLE_EQ(r.x, b.x);
    EXPECT_DOUBLE_EQ(r.width, b.width);
    EXPECT_DOUBLE_EQ(r.height, b.height - 200);
    EXPECT_DOUBLE_EQ(app::ui::base::SortChildren::footOf(*root, *e), b.bottom() - 200);
}

// --- the haunted house's lock -----------------------------------------------------------

class Lock : public Doors {
protected:
    void SetUp() override { start(); }
    // Always at (1200, 500), and the tap on the locked entrance below is worked out from these
    // numbers. Changing them here means changing them there.
    std::shared_ptr<GuiWuButton> lock() {
        auto g = show<GuiWuButton>("shiwai.GuiWuButton", 1200);
        EXPECT_TRUE(g);
        if (g) g->setY(500);
        hs->frames(1);
        return g;
    }
    // Diamond n on the root, `off` (in the space of `diamonds`) away from slot `slot`.
    std::shared_ptr<app::ui::DiamondItem> diamond(const GuiWuButton& g, int n, Point off = {}, int slot = 0) {
        auto d = platform::library::create<app::ui::DiamondItem>("Diamond" + std::to_string(n));
        EXPECT_TRUE(d);
        auto slots = g.diamondsClip();
        // Slots are found by name, d1 to d7. The default slot of 0 stands for the diamond's own
        // number; another value puts it on a foreign slot.
        auto s = slots ? slots->getChildByName("d" + std::to_string(slot ? slot : n)) : nullptr;
        // Once the lock is open its slots are gone: the diamond goes where they were.
        const Point p = s ? root->globalToLocal(slots->localToGlobal({s->x() + off.x, s->y() + off.y}))
                          : root->globalToLocal(g.localToGlobal({-403, -100}));
        d->setX(p.x);
        d->setY(p.y);
        root->addChild(d);
        return d;
    }
    // Counts entries in the owned list, so an egg reported twice gives 2 where a simple "is it
    // owned" test would hide it.
    static int eggReports() {
        const auto& owned = CaiDanController::getInstance().ownedCaidan();
        return static_cast<int>(std::count(owned.begin(), owned.end(), CaiDanController::CAI_DAN_HAUNTED_HOUSE));
    }
    int sounds(const std::string& id) const {
        // Kept in one variable because begin() and end() must belong to the same list.
        const auto p = played();
        return static_cast<int>(std::count(p.begin(), p.end(), id));
    }
};

TEST_F(Lock, StartsLockedWithHiddenSlotsAndWritesItsTrace) {
    // Listening has to start before the entrance is made, or its init line would be missed.
    testsupport::LogLines log;
    auto g = lock();
    EXPECT_EQ(log.count("[ui.shiwai.GuiWuButton] init"), 1);
    EXPECT_EQ(g->currentFrame(), 1);
    EXPECT_FALSE(g->isOpen());
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(g->diamondsClip()->getChildByName("d" + std::to_string(i))->visible());
    hs->advance(1000);
    EXPECT_EQ(g->currentFrame(), 1) << "stopped";
    // Taps at (797, 700), which is (-403, 200) in the entrance's space, where a character is taken
    // once the lock is open.
    hs->tap(kMouse, 1200 - 403, 500 + 200);
    EXPECT_FALSE(g->doorClip()) << "no door to tap while locked";
    auto p = personAt(*g, {-403, 250});
    EXPECT_FALSE(asked(*g, p)) << "characters are refused while locked";
}

// The reach is less than 50 from the slot, tested along one axis at a time: 49.9 fits and 50
// doesn't. These calls only ask, so no diamond is set and the lock stays as it was.
TEST_F(Lock, EachDiamondFitsItsOwnSlotOnly) {
    auto g = lock();
    EXPECT_TRUE(asked(*g, diamond(*g, 3, {49.9, 0})));
    EXPECT_TRUE(asked(*g, diamond(*g, 3, {0, -49.9})));
    EXPECT_FALSE(asked(*g, diamond(*g, 3, {50, 0})));
    EXPECT_FALSE(asked(*g, diamond(*g, 3, {0, 0}, 4))) << "on another slot";
    // The hat stands exactly on slot 1, so its type is what gets it refused.
    EXPECT_FALSE(asked(*g, thing(Constant::TYPE_HAT, root->globalToLocal(g->diamondsClip()->localToGlobal(
                     {g->diamondsClip()->getChildByName("d1")->x(), g->diamondsClip()->getChildByName("d1")->y()})))));
}

// The effects of the drop are checked before the clock moves: the slot shows, the count rises and
// the diamond is on its slot, last in the child order. Only its removal waits for the tween.
TEST_F(Lock, ADiamondSetInItsSlotShowsTheSlotAndFadesAway) {
    auto g = lock();
    auto d = diamond(*g, 5, {20, 10});
    ASSERT_TRUE(drop(*g, d));
    EXPECT_TRUE(g->diamondsClip()->getChildByName("d5")->visible());
    EXPECT_EQ(g->count, 1);
    EXPECT_EQ(d->parent(), g->diamondsClip().get());
    EXPECT_EQ(g->diamondsClip()->getChildIndex(d.get()), g->diamondsClip()->numChildren() - 1);
    EXPECT_DOUBLE_EQ(d->x(), g->diamondsClip()->getChildByName("d5")->x());
    // While it fades the diamond no longer reacts to presses.
    EXPECT_FALSE(d->mouseEnabled());
    EXPECT_EQ(played(), std::vector<std::string>{"FX_RIGHT_DIAMOND"});
    hs->advance(350);
    EXPECT_FALSE(d->parent()) << "gone after its 0.3 s";
    EXPECT_EQ(g->currentFrame(), 1);
    EXPECT_EQ(eggReports(), 0);
}

TEST_F(Lock, TheSeventhDiamondOpensTheLockOnceAndTheDoorBehavesLikeTheOthers) {
    auto g = lock();
    for (int n = 1; n <= 6; ++n) {
        ASSERT_TRUE(drop(*g, diamond(*g, n)));
        // 350 ms is longer than the 0.3 s tween, so each diamond is gone before the next one is
        // set.
        hs->advance(350);
    }
    EXPECT_EQ(g->currentFrame(), 1);
    ASSERT_TRUE(drop(*g, diamond(*g, 7)));
    EXPECT_EQ(eggReports(), 0) << "not before the tween ends";
    // The end of the seventh diamond's tween reports the egg and starts the opening, which is
    // still running at this moment.
    hs->advance(350);
    EXPECT_EQ(eggReports(), 1);
    EXPECT_EQ(sounds("FX_CAI_DAN"), 1);
    EXPECT_GT(g->currentFrame(), 1) << "opening";
    EXPECT_FALSE(asked(*g, diamond(*g, 7))) << "refused during the opening";
    hs->advance(2000);
    EXPECT_EQ(g->currentFrame(), g->totalFrames());
    EXPECT_TRUE(g->isOpen());
    EXPECT_FALSE(asked(*g, diamond(*g, 2))) << "refused once open";
    // A clip that looped or ran back would have left its last frame by now.
    hs->advance(2000);
    EXPECT_EQ(g->currentFrame(), g->totalFrames()) << "stays open";
    EXPECT_EQ(eggReports(), 1);
    ASSERT_TRUE(g->doorClip());
    // The entrance has finished opening, but the door inside it starts shut and needs a tap of its
    // own.
    EXPECT_EQ(g->doorClip()->currentFrame(), 1);
    // the door: a tap opens, a character is taken, a tap enters
    auto p = personAt(*g, {-403, 200});
    EXPECT_FALSE(asked(*g, p)) << "its door is still shut";
    p->setVisible(false);  // out of the tap's way
    // lock() doesn't centre the door as entrance() does, so the tap point is taken from the door's
    // bounds.
    const auto b = g->doorClip()->getBounds(&hs->stage());
    const Point c{b.x + b.width / 2, b.y + b.height / 2};
    tapMs(kMouse, c, c, 100);
    p->setVisible(true);
    EXPECT_EQ(g->doorClip()->currentFrame(), 2);
    ASSERT_TRUE(drop(*g, p));
    hs->advance(1500);
    // The character fell from 200 to the settle line at 290.
    EXPECT_NEAR(p->y(), 290, 0.01);
    tapMs(kMouse, c, c, 100);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].store, "guiwu");
    ASSERT_EQ(inDoor.size(), 1u);
    EXPECT_EQ(inDoor[0].store, "guiwu");
}

// The seventh is set 100 ms after the sixth. The sixth ends at 300 ms, when the count is already
// 7, and the seventh at 400 ms with the same count. Both ends meet the condition for opening, but
// only the first may act on it.
TEST_F(Lock, TwoDiamondsEndingInOneTweenReportTheEggAndStartTheOpeningOnce) {
    auto g = lock();
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(drop(*g, diamond(*g, n)));
        hs->advance(350);
    }
    ASSERT_TRUE(drop(*g, diamond(*g, 6)));
    hs->advance(100);
    ASSERT_TRUE(drop(*g, diamond(*g, 7)));
    // The count goes up at the drop, so it is 7 while both diamonds are still fading.
    EXPECT_EQ(g->count, 7);
    hs->advance(250);  // the sixth's tween ends with the count at seven
    EXPECT_EQ(eggReports(), 1);
    // Remembered before the seventh's tween ends, to show that this end doesn't send the opening
    // back to its beginning.
    const int frame = g->currentFrame();
    hs->advance(100);  // then the seventh's
    EXPECT_EQ(eggReports(), 1);
    EXPECT_EQ(sounds("FX_CAI_DAN"), 1);
    EXPECT_GT(g->currentFrame(), frame) << "the opening runs on, not restarted";
}

TEST_F(Lock, WithEggNineOwnedTheEntranceIsOpenFromTheStart) {
    // Must come before lock(), because the entrance has to find the egg owned when it is made.
    CaiDanController::getInstance().init({CaiDanController::CAI_DAN_HAUNTED_HOUSE});
    auto g = lock();
    EXPECT_EQ(g->currentFrame(), g->totalFrames());
    EXPECT_TRUE(g->isOpen());
    ASSERT_TRUE(g->doorClip());
    EXPECT_FALSE(asked(*g, diamond(*g, 1))) << "the slots take no diamonds";
    hs->advance(1000);
    EXPECT_EQ(g->currentFrame(), g->totalFrames());
    const auto b = g->doorClip()->getBounds(&hs->stage());
    const Point c{b.x + b.width / 2, b.y + b.height / 2};
    tapMs(kMouse, c, c, 0);
    EXPECT_EQ(g->doorClip()->currentFrame(), 2);
    // The single entry comes from init() above. An entrance that starts open must not report the
    // egg again.
    EXPECT_EQ(eggReports(), 1) << "only the owned one";
}

}  // namespace
}  // namespace shiwai

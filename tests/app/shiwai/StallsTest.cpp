// The ice-cream truck (taps, the cone stack, the two holders split at x -164, the pop, cones
// used up once eaten or thrown away) and the cotton-candy stall (the vendor and the customer
// spots, the counter and shelf lines, the machine zone and its sound, the candy's growth, the
// colour bag, egg 2 at each third distinct colour, the hand placement, the reset).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/characters/CharacterKit.h"
#include "app/controller/CaiDanController.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/ui/PersonPanel.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/RubbishBin.h"
#include "app/ui/shiwai/IceCream.h"
#include "app/ui/shiwai/IceCreamTruck.h"
#include "app/ui/shiwai/MHT.h"
#include "app/ui/shiwai/MianHuaTang.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "platform/core/Random.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::controller::CaiDanController;
using app::ui::shiwai::IceCream;
using app::ui::shiwai::IceCreamTruck;
using app::ui::shiwai::MHT;
using app::ui::shiwai::MianHuaTang;
using app::vo::ActionVo;
using app::vo::Constant;
using platform::Point;
using platform::Rect;
using platform::audio::SoundEvent;

// Many tests here place an object in the drag layer and offer it to the stall without a pointer.
// hold and drop do the two halves, and hold has to come first because the stall judges the object
// by where it lies.
class Stalls : public charkit::CharacterTest {
protected:
    // PersonPanel and MHT keep shared state, such as the characters, the colour bag and the
    // colours eaten, that would reach into the next test. They are reset after the world is gone,
    // since its objects may still use them.
    void TearDown() override {
        CharacterTest::TearDown();
        app::ui::PersonPanel::resetForTests();
        MHT::resetForTests();
    }
    int count(const std::string& id, SoundEvent::Kind kind = SoundEvent::Kind::Play) const {
        const auto ev = recorder->ofKind(kind);
        return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const SoundEvent& e) { return e.id == id; }));
    }
    // The stage point of `p` in `space`.
    static Point stageOf(const platform::DisplayObject& space, Point p) { return space.localToGlobal(p); }
    // Puts `obj` into the drag layer with its origin at `p` of `space`.
    void hold(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, const platform::DisplayObject& space, Point p) {
        // The point is converted because the object becomes a child of the drag layer, and its x
        // and y are then read in that layer's space.
        const Point q = app::ui::base::convertPoint(space, *world->dragLayer(), p);
        obj->setPosition(q.x, q.y);
        world->dragLayer()->addChild(obj);
    }
    static bool drop(app::ui::base::DropContainer& h, const std::shared_ptr<platform::DisplayObject>& v) {
        app::vo::TouchedPointItem item;
        item.view = v;
        auto found = h.findHandler(item, nullptr);
        // A handler may name another object as the taker. Here that counts as a refusal and
        // nothing is dropped, so true means that h itself took it.
        if (found.get() != &h) return false;
        h.handleDrop(item);
        return true;
    }
};

// --- ice cream ---------------------------------------------------------------------------------

class Truck : public Stalls {
protected:
    void SetUp() override {
        Stalls::SetUp();
        truck = library::create<IceCreamTruck>("shiwai.IceCreamTruck");
        ASSERT_TRUE(truck);
        place(truck, 900, 950);
    }
    void pressPart(const char* part) {
        const Rect b = truck->getChildByName(part)->getBounds(nullptr);
        // The bounds are in stage coordinates, so the point can go straight to the mouse. It lies
        // in the middle across and 30% down: a part 100 high with its top at 400 is pressed at
        // 430.
        const Point p{b.x + b.width / 2, b.y + b.height * 0.3};
        hs.press(testsupport::HeadlessStage::kMouse, p.x, p.y);
        hs.release(testsupport::HeadlessStage::kMouse, p.x, p.y);
    }
    std::shared_ptr<IceCream> cone() { return library::create<IceCream>("shiwai.IceCream"); }
    std::shared_ptr<IceCreamTruck> truck;
};

TEST_F(Truck, ConesStartEmptyInTheirHolders) {
    for (int n = 1; n <= 2; ++n) {
        auto c = truck->coneIn(n);
        ASSERT_TRUE(c) << n;
        EXPECT_EQ(c->parent(), truck->holder(n).get());
        EXPECT_TRUE(c->isEmpty());
        EXPECT_EQ(c->type, Constant::TYPE_ICECREAM);
        EXPECT_TRUE(Constant::isEatable(c->type));
    }
    EXPECT_EQ(truck->getChildAt(truck->numChildren() - 1), truck->holder(2)) << "the holders lie on top";
}

TEST_F(Truck, ATapFillsTheConeUnderItWithAPopASecondPressOnlySounds) {
    pressPart("switcher1");
    auto c = truck->coneIn(1);
    EXPECT_EQ(c->flavour(), 1);
    // The pop starts at scale 0 and POP_FROM_Y and ends at scale 1 and SCOOP_Y. At 200 ms it is
    // past half its size, and at 200 + 250 = 450 ms it is over.
    EXPECT_DOUBLE_EQ(c->view()->scaleX(), 0);
    EXPECT_DOUBLE_EQ(c->view()->y(), IceCream::POP_FROM_Y);
    EXPECT_EQ(count("FX_CLICK"), 1);
    EXPECT_EQ(count("FX_MAKE_ICECREAM"), 1);
    hs.advance(200);
    EXPECT_GT(c->view()->scaleX(), 0.5);
    hs.advance(250);
    EXPECT_DOUBLE_EQ(c->view()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(c->view()->y(), IceCream::SCOOP_Y);
    pressPart("switcher1");
    EXPECT_EQ(c->flavour(), 1) << "a full cone keeps its scoop";
    // Scale 1 right after the press shows that the pop was not started again; a restart would give
    // 0.
    EXPECT_DOUBLE_EQ(c->view()->scaleX(), 1);
    EXPECT_EQ(count("FX_MAKE_ICECREAM"), 2) << "the sound plays all the same";
    pressPart("switcher2");
    EXPECT_EQ(truck->coneIn(2)->flavour(), 2);
    EXPECT_TRUE(world->drags().empty()) << "the taps hand nothing to the finger";
}

TEST_F(Truck, ATapWithNoConeUnderItOnlyClicks) {
    // With the holder emptied the tap has nothing to fill. The making sound stays away because it
    // goes with a cone being there, full or not.
    truck->holder(1)->removeChildren();
    pressPart("switcher1");
    EXPECT_EQ(count("FX_CLICK"), 1);
    EXPECT_EQ(count("FX_MAKE_ICECREAM"), 0);
}

TEST_F(Truck, TheStackHandsANewEmptyConeToTheFinger50Higher) {
    const Rect b = truck->getChildByName("icecreams")->getBounds(nullptr);
    const Point p{b.x + b.width / 2, b.y + b.height / 2};
    hs.press(testsupport::HeadlessStage::kMouse, p.x, p.y);
    ASSERT_EQ(world->drags().size(), 1u);
    auto c = std::dynamic_pointer_cast<IceCream>(world->drags().front()->view);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->isEmpty());
    EXPECT_NEAR(c->localToGlobal({0, 0}).y, p.y - 50, 1e-6);
    EXPECT_NEAR(c->localToGlobal({0, 0}).x, p.x, 1e-6);
    hs.advance(300);
    EXPECT_NEAR(c->scaleX(), 1.2, 1e-9) << "selected";
    hs.release(testsupport::HeadlessStage::kMouse, p.x, p.y);
    hs.press(testsupport::HeadlessStage::kMouse, p.x, p.y);
    ASSERT_EQ(world->drags().size(), 1u);
    EXPECT_NE(world->drags().front()->view, c) << "a new cone every time, without limit";
}

// The accepted strip lies above y -460 and between x -267 and 1: -266 and 0.5 are taken, -267 and
// 1 are not, and -461 is taken where -460 is not. Inside it x -164 belongs to holder 2 and -165 to
// holder 1.
TEST_F(Truck, ConesSetAboveTheCounterGoToTheHolderOfTheirSide) {
    struct Row {
        Point at;
        bool takes;
        int holder;
    } rows[] = {{{-165, -500}, true, 1}, {{-164, -500}, true, 2}, {{-266, -461}, true, 1},
                {{0.5, -600}, true, 2},  {{-267, -500}, false, 0}, {{1, -500}, false, 0},
                {{-100, -460}, false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.at.x << "," << row.at.y);
        // Both holders are emptied for each row, so that no earlier cone is pushed out and the
        // rows stay independent.
        truck->holder(1)->removeChildren();
        truck->holder(2)->removeChildren();
        auto c = cone();
        hold(c, *truck, row.at);
        const bool took = drop(*truck, c);
        EXPECT_EQ(took, row.takes);
        if (!took) continue;
        EXPECT_EQ(truck->coneIn(row.holder), c);
        EXPECT_EQ(c->flavour(), row.holder) << "an empty cone set under a tap fills at once";
        // The cone fills at the drop but reaches its slot afterwards, and 1500 ms is enough for
        // that. SLOT_X counts from 0 and the holders from 1, hence holder 2 reads SLOT_X[1].
        hs.advance(1500);
        EXPECT_NEAR(c->x(), IceCreamTruck::SLOT_X[static_cast<size_t>(row.holder - 1)], 1e-6);
        EXPECT_NEAR(c->y(), IceCreamTruck::SLOT_Y, 1e-6);
    }
    // The toy has the type of a cone but not its class, so the truck has to go by the class.
    auto notACone = enginekit::toy(40, 40, Constant::TYPE_ICECREAM);
    hold(notACone, *truck, {-100, -500});
    EXPECT_FALSE(drop(*truck, notACone)) << "only cones";
}

TEST_F(Truck, ASecondConePushesTheFirst10DownAndItIsDroppedElsewhere) {
    auto first = truck->coneIn(2);
    const Point before = first->localToGlobal({0, 0});
    auto second = cone();
    // x -80 is right of the split at -164, so this cone goes to holder 2, which is already taken.
    hold(second, *truck, {-80, -520});
    const int drops = world->dropsByCode();
    ASSERT_TRUE(drop(*truck, second));
    EXPECT_EQ(truck->coneIn(2), second);
    EXPECT_NE(first->parent(), truck->holder(2).get());
    EXPECT_EQ(world->dropsByCode(), drops + 1);
    EXPECT_NEAR(first->localToGlobal({0, 0}).y - before.y, 10, 1e-6) << "jumped 10 down, then dropped";
}

TEST_F(Truck, AConeEatenAtAMouthOrThrownAwayIsGoneForGood) {
    const Rect b = truck->getChildByName("icecreams")->getBounds(nullptr);
    hs.press(testsupport::HeadlessStage::kMouse, b.x + b.width / 2, b.y + b.height / 2);
    auto fresh = std::dynamic_pointer_cast<IceCream>(world->drags().front()->view);
    ASSERT_TRUE(fresh);
    auto p = person("person3", 400, 900);
    world->road().releaseAll();
    dropCentreAt(fresh, *p, p->mouthPoint());
    EXPECT_EQ(count("FX_EAT"), 1) << "an empty cone from the stack is eaten too";
    EXPECT_EQ(fresh->parent(), nullptr);
    EXPECT_TRUE(fresh->isDestroyed());

    auto bin = library::create<app::ui::base::RubbishBin>("shiwai.RubbishBin");
    place(bin, 1500, 900);
    auto c = truck->coneIn(1);
    // Notes where the cone belongs while it is still in its holder; hold then takes it away. The
    // bin sends an object back to the noted place, and a cone must vanish on that way instead of
    // returning to the holder.
    c->createBornInfo();
    hold(c, *bin, {15, -150});
    ASSERT_TRUE(drop(*bin, c));
    hs.advance(2000);
    EXPECT_EQ(c->parent(), nullptr) << "a cone sent back vanishes";
}

// --- cotton candy ------------------------------------------------------------------------------

class Candy : public Stalls {
protected:
    void SetUp() override {
        Stalls::SetUp();
        // A fixed seed, set before the stall is made, keeps the order of the colours repeatable.
        // The tests still read the next colour from MHT::skins() instead of assuming it.
        platform::setRng(std::make_unique<platform::Random>(7));
        stall = library::create<MianHuaTang>("shiwai.MianHuaTang");
        ASSERT_TRUE(stall);
        place(stall, 960, 1050);
    }
    std::shared_ptr<MHT> stick(int n) { return stall->getChild<MHT>("mht" + std::to_string(n)); }
    std::shared_ptr<MHT> fromStall(int n) {
        auto s = stall->objContainer()->getChild<MHT>("mht" + std::to_string(n));
        EXPECT_TRUE(s) << n;
        return s;
    }
    // Drags the stick to `p` of the stall's space (its origin there).
    void dragTo(const std::shared_ptr<MHT>& s, Point p) {
        hold(s, *stall, p);
        // Setting a position does not tell the stick that it was dragged; the action does, and
        // with it the stick looks again at the machine zone.
        s->doAction(ActionVo(ActionVo::DRAG_MOVE));
    }
    // Drags the stick so that the centre of its footprint lies on the character's mouth.
    void toMouth(const std::shared_ptr<MHT>& s, const app::ui::base::Person& who) {
        world->dragLayer()->addChild(s);
        // At position 0, 0 the footprint's centre equals its offset from the stick's origin. With
        // a footprint from x -10, 40 wide, the centre is at 10, and for a mouth at x 300 the stick
        // goes to 290. The drag action that follows is what lets the mouth take the candy.
        s->setPosition(0, 0);
        const Rect r = s->getValidRect(*world->dragLayer());
        const Point want = app::ui::base::convertPoint(who, *world->dragLayer(), who.mouthPoint());
        s->setPosition(want.x - (r.x + r.width / 2), want.y - (r.y + r.height / 2));
        s->doAction(ActionVo(ActionVo::DRAG_MOVE));
    }
    int eggsHeard() const { return eggs; }
    void listenEggs() { hs.stage().addEventListener("ShowEgg", this, &Candy::onEgg); }
    void onEgg(platform::Event& e) {
        const auto* ex = dynamic_cast<app::events::ExEvent*>(&e);
        ASSERT_TRUE(ex);
        const auto* d = ex->dataAs<app::events::ShowEggData>();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->egg, "mht");
        ++eggs;
    }

    std::shared_ptr<MianHuaTang> stall;
    int eggs = 0;
};

TEST_F(Candy, TheStallIsBuiltWithItsVendorLayersAndSticks) {
    auto vendor = app::ui::PersonPanel::getInstance()->getPerson(8);
    ASSERT_TRUE(vendor);
    EXPECT_EQ(vendor->parent(), stall->vendorPlace().get());
    EXPECT_EQ((Point{vendor->x(), vendor->y()}), MianHuaTang::VENDOR);
    // Later children are drawn in front. The vendor's place is near the back at index 1, while the
    // container with the sticks and then the two spots close the list.
    EXPECT_EQ(stall->getChildIndex(stall->vendorPlace().get()), 1);
    const int n = stall->numChildren();
    EXPECT_EQ(stall->getChildAt(n - 1), stall->spot(2));
    EXPECT_EQ(stall->getChildAt(n - 2), stall->spot(1));
    EXPECT_EQ(stall->getChildAt(n - 3), stall->objContainer());
    std::vector<std::string> order;
    for (const auto& c : stall->objContainer()->children()) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"mht1", "mht2", "mht3", "mht6", "mht5", "mht4"}));
    for (int k = 1; k <= 6; ++k) {
        auto s = fromStall(k);
        SCOPED_TRACE(k);
        // Sticks 1 to 3 are ready, with their number as colour and as picture frame. Sticks 4 to 6
        // are empty, where colour 0 goes with the frame NO_CANDY.
        EXPECT_EQ(s->isProduct(), k <= 3);
        EXPECT_EQ(s->skinId(), k <= 3 ? k : 0);
        EXPECT_EQ(s->sugar()->currentFrame(), k <= 3 ? k : MHT::NO_CANDY);
        EXPECT_DOUBLE_EQ(s->candy(), k <= 3 ? 1 : 0);
        EXPECT_EQ(s->type, Constant::TYPE_MIAN_HUA_TANG);
        EXPECT_FALSE(Constant::isEatable(s->type)) << "eaten only on the food channel";
    }
    EXPECT_DOUBLE_EQ(fromStall(1)->sugar()->y(), MHT::TARGET_Y);
    EXPECT_FALSE(stall->isSoundOn());
}

// The vendor's place takes x between -149 and 88, both excluded, and y less than -258: -148, 87
// and -259 pass, while -149, 88 and -258 do not. For spot 2 at x 345 the lower limit shows between
// y -70.5, taken, and -70, refused.
TEST_F(Candy, CharactersGoToTheSpotTheyAreNearOrToTheVendorsPlace) {
    struct Row {
        Point at;
        int layer;  // 1, 2 the spots, 3 the vendor's place, 0 refused
        Point stands;
    } rows[] = {{{-274, -144}, 1, MianHuaTang::SPOT1}, {{-200, -100}, 1, MianHuaTang::SPOT1},
                {{345, -70.5}, 2, MianHuaTang::SPOT2}, {{345, -70}, 0, {}},
                {{0, -260}, 3, MianHuaTang::VENDOR},   {{87, -300}, 3, MianHuaTang::VENDOR},
                {{88, -300}, 0, {}},                   {{-148, -259}, 3, MianHuaTang::VENDOR},
                {{-149, -300}, 0, {}},                 {{0, -258}, 0, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.at.x << "," << row.at.y);
        auto who = enginekit::toy(100, 200, Constant::TYPE_PERSON);
        hold(who, *stall, row.at);
        const bool took = drop(*stall, who);
        EXPECT_EQ(took, row.layer != 0);
        if (!took) continue;
        const auto& layer = row.layer == 3 ? stall->vendorPlace() : stall->spot(row.layer);
        EXPECT_EQ(who->parent(), layer.get());
        EXPECT_EQ(layer->getChildAt(layer->numChildren() - 1), who) << "in front";
        hs.advance(2500);
        EXPECT_NEAR(who->x(), row.stands.x, 1e-6);
        EXPECT_NEAR(who->y(), row.stands.y, 1e-6);
        // The place is cleared for the next row; otherwise the next character would push this one
        // aside.
        who->removeFromParent();
    }
}

TEST_F(Candy, ACharacterOnAnOccupiedSpotSendsTheOther50ToTheSideAnd100Down) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const Point spot = n == 1 ? MianHuaTang::SPOT1 : MianHuaTang::SPOT2;
        auto first = enginekit::toy(100, 200, Constant::TYPE_PERSON);
        hold(first, *stall, spot);
        ASSERT_TRUE(drop(*stall, first));
        // The first character must have arrived before its place is noted, or the rest of its way
        // would be mixed into the difference.
        hs.advance(2500);
        const Point was = first->localToGlobal({0, 0});
        auto second = enginekit::toy(100, 200, Constant::TYPE_PERSON);
        hold(second, *stall, spot + Point{10, 10});
        const int drops = world->dropsByCode();
        ASSERT_TRUE(drop(*stall, second));
        EXPECT_EQ(world->dropsByCode(), drops + 1);
        EXPECT_NE(first->parent(), stall->spot(n).get());
        const Point now = first->localToGlobal({0, 0});
        EXPECT_NEAR(now.x - was.x, n == 1 ? -50 : 50, 1e-6);
        EXPECT_NEAR(now.y - was.y, 100, 1e-6);
    }
}

TEST_F(Candy, ObjectsSettleBetweenTheCounterOrShelfLines) {
    // The worked lines, by hand: the counter at x -54 runs from y -350 (upper) to -242 (lower).
    struct Case {
        Rect r;
        // How far down the object has to go, negative for up. The lines are read at the
        // rectangle's centre, so {-298, -600, 40, 40} is judged at x -278 with its bottom at -560.
        // That is not less than -560, so the shelf is passed over. The counter's upper line falls
        // 32 over the 126 after x -352, giving -446 + 32 * 74 / 126, about -427.2, and a shift of
        // about 132.8.
        double shift;
    } cases[] = {
        {{-74, -440, 40, 40}, 50},          // bottom -400 above -350: down 50
        {{-74, -340, 40, 40}, 0},           // bottom -300 between: stays
        {{-74, -280, 40, 40}, -2},          // bottom -240 below -242: up 2
        {{-372, -486, 40, 40}, 0},          // centre -352, bottom -446 on the upper line: stays
        {{-372, -520, 40, 40}, 34},         // centre -352, 34 above the upper line
        {{-298, -680, 40, 40}, 30},         // shelf at -278: upper -610, bottom -640: down 30
        {{-298, -600, 40, 40}, -446 + 32.0 * 74 / 126 + 560},  // bottom -560 is not < -560: the counter's
        {{-298, -606, 40, 40}, -2},         // shelf: bottom -566 below lower -568: up 2
        {{-480, -400, 40, 40}, 0},          // centre -460: no segment, keeps its height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.x << "," << c.r.y);
        EXPECT_NEAR(MianHuaTang::settleShift(c.r), c.shift, 1e-9);
    }
}

TEST_F(Candy, AnObjectDroppedOnTheCounterJoinsItAndMovesByTheShift) {
    auto block = enginekit::toy(40, 40);
    hold(block, *stall, {-300, -480});
    ASSERT_TRUE(drop(*stall, block));
    EXPECT_EQ(block->parent(), stall->objContainer().get());
    hs.advance(2000);
    // The block's centre is at x -300, 52 from -352, so the line lies at about -432.8 there.
    EXPECT_NEAR(block->getValidRect(*stall).bottom(), -446 + 32.0 * 52 / 126, 1e-6) << "on the counter's upper line";
    // The foot may lie from x -443 to 225 and has to be above y -244. One unit further to either
    // side, or on -244 itself, the stall refuses.
    struct Row {
        Point foot;
        bool takes;
    } rows[] = {{{-443, -300}, true}, {{-444, -300}, false}, {{225, -300}, true}, {{226, -300}, false},
                {{-300, -244.5}, true}, {{-300, -244}, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.foot.x << "," << row.foot.y);
        auto t = enginekit::toy(40, 40);
        hold(t, *stall, row.foot);
        EXPECT_EQ(drop(*stall, t), row.takes);
    }
}

TEST_F(Candy, TheStallsFootLineIs300AboveTheBottomOfItsPictures) {
    const Rect all = stall->getBounds(stall.get());
    const Rect r = stall->getRect(*stall);
    // The bottom edge is raised by 300 and the top stays, so the rectangle becomes shorter and is
    // not moved.
    EXPECT_NEAR(r.bottom(), all.bottom() - 300, 1e-9);
    EXPECT_NEAR(r.top(), all.top(), 1e-9);
}

TEST_F(Candy, TheMachineSoundStartsInTheZoneAndStopsOutsideOrWhenLetGo) {
    auto s = fromStall(4);
    dragTo(s, {200, -380});
    EXPECT_TRUE(s->isInZone());
    EXPECT_TRUE(stall->isSoundOn());
    EXPECT_EQ(count("FX_MHT_MACHINE"), 1);
    dragTo(s, {210, -380});
    EXPECT_EQ(count("FX_MHT_MACHINE"), 1) << "once while on";
    dragTo(s, {333, -380});
    EXPECT_FALSE(s->isInZone()) << "the zone's edges are outside";
    EXPECT_FALSE(stall->isSoundOn());
    EXPECT_EQ(count("FX_MHT_MACHINE", SoundEvent::Kind::Stop), 1);
    dragTo(s, {200, -300.5});
    EXPECT_TRUE(stall->isSoundOn());
    // A release brings no further move, so DRAG_STOP has to end the zone and the sound; without it
    // the machine would run on with nobody holding the stick.
    s->doAction(ActionVo(ActionVo::DRAG_STOP));
    EXPECT_FALSE(s->isInZone());
    EXPECT_FALSE(stall->isSoundOn()) << "let go inside";
    EXPECT_EQ(count("FX_MHT_MACHINE", SoundEvent::Kind::Stop), 2);
}

TEST_F(Candy, CandyIsHalfAt1sEdibleAfter0_6sAndFullAt2s) {
    auto s = fromStall(5);
    // Read before the drag, because entering the zone takes the colour out of the bag.
    const int next = MHT::skins().back();
    dragTo(s, {200, -380});
    EXPECT_EQ(s->skinId(), next) << "the bag's last colour";
    EXPECT_EQ(s->sugar()->currentFrame(), next);
    // 550 ms is short of 600, 550 + 100 = 650 is past it, and 350 more make 1000 ms, half of the 2
    // s that a full candy takes.
    hs.advance(550);
    EXPECT_FALSE(s->canEat());
    hs.advance(100);
    EXPECT_TRUE(s->canEat());
    hs.advance(350);
    EXPECT_NEAR(s->candy(), 0.5, 0.03);
    dragTo(s, {0, -380});
    hs.advance(1000);
    EXPECT_NEAR(s->candy(), 0.5, 0.03) << "out of the machine it keeps its size";
    dragTo(s, {200, -380});
    EXPECT_EQ(s->skinId(), next) << "and its colour";
    // Half was left, which takes 1000 ms, so 1200 completes it; starting over would take 2000.
    hs.advance(1200);
    EXPECT_DOUBLE_EQ(s->candy(), 1);
}

TEST_F(Candy, EatenColours1_1_2_3FindTheEggAtTheThirdAndTheNextSetFindsItAgain) {
    listenEggs();
    auto p = person("person2", 400, 900);
    // Each bite uses a new stick with a set colour, so the bag plays no part. Moving over the
    // mouth is enough for the candy to be eaten, without a release.
    const auto eat = [&](int colour) {
        auto s = library::create<MHT>("shiwai.MHT");
        s->setAsProduct(colour);
        toMouth(s, *p);
        EXPECT_DOUBLE_EQ(s->candy(), 0) << "eaten";
        EXPECT_EQ(s->skinId(), 0);
        EXPECT_FALSE(s->isEated()) << "left under the finger";
    };
    auto& caiDan = CaiDanController::getInstance();
    // A colour eaten twice counts once: 1, 1, 2 leaves {1, 2}. The 3 completes the set, finds the
    // egg and empties the list, so the next 3 and 2 begin a new set and the last 1 completes it.
    // Seven bites give seven sounds and two eggs.
    eat(1);
    eat(1);
    eat(2);
    EXPECT_EQ(eggsHeard(), 0);
    EXPECT_EQ(MHT::eatted(), (std::vector<int>{1, 2}));
    eat(3);
    EXPECT_EQ(eggsHeard(), 1);
    EXPECT_TRUE(caiDan.isGot(CaiDanController::CAI_DAN_MIAN_HUA_TANG));
    EXPECT_TRUE(MHT::eatted().empty());
    eat(3);
    eat(2);
    EXPECT_EQ(eggsHeard(), 1);
    eat(1);
    EXPECT_EQ(eggsHeard(), 2) << "every set of three";
    EXPECT_EQ(count("FX_EAT"), 7);
}

TEST_F(Candy, TheThreeReadySticksFindTheEggAndAnEatenStickRefillsWithTheNextColour) {
    listenEggs();
    auto p = person("person5", 400, 900);
    for (int k = 1; k <= 3; ++k) toMouth(fromStall(k), *p);
    EXPECT_EQ(eggsHeard(), 1);
    EXPECT_FALSE(stall->objContainer()->getChildByName("mht1")) << "under the finger";
    // The eaten stick has left the stall but stays in the drag layer, where it can be found by
    // name and filled again.
    auto empty = std::dynamic_pointer_cast<MHT>(world->dragLayer()->getChildByName("mht1"));
    ASSERT_TRUE(empty);
    const int next = MHT::skins().back();
    dragTo(empty, {200, -380});
    EXPECT_EQ(empty->skinId(), next);
    hs.advance(2100);
    EXPECT_DOUBLE_EQ(empty->candy(), 1);
}

TEST_F(Candy, TheColourBagGivesEachColourOnceThenRefills) {
    std::vector<int> given;
    for (int k = 0; k < 6; ++k) {
        auto s = library::create<MHT>("shiwai.MHT");
        place(s, 0, 0);
        s->setInZone(true);
        given.push_back(s->skinId());
        s->setInZone(false);
    }
    for (int round = 0; round < 2; ++round) {
        // Draws 1 to 3 and 4 to 6 are looked at apart and sorted, since the order within a bag is
        // random but its contents are not.
        std::vector<int> set(given.begin() + round * 3, given.begin() + round * 3 + 3);
        std::sort(set.begin(), set.end());
        EXPECT_EQ(set, (std::vector<int>{1, 2, 3})) << round;
    }
}

TEST_F(Candy, InAHandTheGripSitsOnTheHandPoint) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left);
        auto body = platform::make<platform::Sprite>();
        place(body, 500, 500);
        auto hand = platform::make<platform::Sprite>();
        // The sign of the hand's x tells the stick which side it is on: -30 is the left hand, and
        // the grip then belongs at -24 instead of 24.
        hand->setX(left ? -30 : 30);
        body->addChild(hand);
        auto s = fromStall(left ? 4 : 5);
        hand->addChild(s);
        s->doAction(ActionVo(ActionVo::IN_HAND));
        const auto holder = s->getChildByName("holder");
        // The child "holder" marks the grip. Converting its point into the hand's space takes in
        // the stick's own position and scale.
        const Point grip = app::ui::base::convertPoint(*s, *hand, {holder->x(), holder->y()});
        EXPECT_NEAR(grip.x, left ? -24 : 24, 1e-9);
        EXPECT_NEAR(grip.y, 37, 1e-9);
        EXPECT_LE(std::max(std::abs(s->getValidRect(*s).width) * s->scaleX(), 0.0), 100.0 + 1e-9);
    }
}

TEST_F(Candy, AResetShowsAReadySticksCandyOrAnEmptyStickNeverAFrameZero) {
    struct Row {
        const char* what;
        int stick;
        bool eatFirst;
        int frame;
        double scale, y;
    } rows[] = {
        {"a ready stick", 2, false, 2, 1, MHT::TARGET_Y},
        {"a ready stick whose candy was eaten", 3, true, MHT::NO_CANDY, 0, MHT::INIT_Y},
        {"an empty stick", 6, false, MHT::NO_CANDY, 0, MHT::INIT_Y},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto s = fromStall(row.stick);
        if (row.eatFirst) {
            s->doEat();
        } else {
            // Puts the stick in the machine first, so that reset has this to undo as well: the
            // colour an empty stick draws there and the growth that has begun.
            s->setInZone(true);
        }
        s->reset();
        EXPECT_FALSE(s->isInZone());
        EXPECT_EQ(s->sugar()->currentFrame(), row.frame);
        EXPECT_DOUBLE_EQ(s->candy(), row.scale);
        EXPECT_DOUBLE_EQ(s->sugar()->y(), row.y);
        hs.advance(500);
        // A growth left running would have brought the empty stick to about 0.25 by now, 500 of
        // 2000 ms.
        EXPECT_DOUBLE_EQ(s->candy(), row.scale) << "no growing after the reset";
    }
}

}  // namespace

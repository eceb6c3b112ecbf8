// The ticket booth (its clerk, its counter and where characters and objects settle), the
// till's price and its taps while it plays, and the gate: its slot, one ticket at a time, the
// gaming medal once across runs, the ticket's way back to the counter, door and lamp playing
// once, the characters' line at x 8 and the gate's depth rectangle.
#include <algorithm>

#include "app/shiwai/ShiwaiKit.h"
#include "app/ui/PersonPanel.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/base/SortChildren.h"
#include "app/ui/shiwai/ShouPiaoTing.h"
#include "app/ui/shiwai/Ticket.h"
#include "app/ui/shiwai/TicketCounter.h"
#include "app/ui/shiwai/YanPiaoJi.h"
#include "app/vo/Constant.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"

namespace shiwai {
namespace {

using app::ui::RewardsCollection;
using app::ui::shiwai::ShouPiaoTing;
using app::ui::shiwai::TicketCounter;
using app::ui::shiwai::YanPiaoJi;
using app::vo::Constant;
using testsupport::HeadlessStage;

// Puts single pieces on a headless stage, taps them or drops objects on them, and checks the
// sounds, parents, positions and frames that follow. Points are given in a piece's own space and
// converted through global to root space, so a case reads the same wherever the piece stands. A
// drop changes the parent at once, while the movement into place needs the stage clock to advance
// before positions are checked. The gate's fixture also builds a booth, because a swallowed ticket
// travels back to the counter it was picked up from.
class Tickets : public ShiwaiTest {
protected:
    void SetUp() override { start(); }
    template <class T>
    std::shared_ptr<T> piece(const std::string& symbol, Point at) {
        // Only x is handed over when the piece is made, so y is set afterwards, and one frame runs
        // before a test looks at the piece.
        auto p = show<T>(symbol, at.x);
        // An ASSERT cannot be used in a function that returns a value, so a failed build is
        // reported here and null goes back to the caller.
        EXPECT_TRUE(p) << symbol;
        if (p) p->setY(at.y);
        hs->frames(1);
        return p;
    }
    // A block of `type` with its foot at `p` of `space`.
    std::shared_ptr<app::ui::base::InteractiveObj> at(const platform::DisplayObject& space, Point p,
                                                     int type = Constant::TYPE_PERSON) {
        return thing(type, root->globalToLocal(space.localToGlobal(p)));
    }
    // The object's origin goes through global space, so the answer is in `space` whichever
    // container holds the object.
    static Point posIn(const platform::DisplayObject& space, const platform::DisplayObject& obj) {
        return space.globalToLocal(obj.localToGlobal({0, 0}));
    }
    int count(const std::string& id) const {
        // Held in a local so that begin and end belong to the same sequence.
        const auto p = played();
        return static_cast<int>(std::count(p.begin(), p.end(), id));
    }
};

// --- the booth ------------------------------------------------------------------------------

TEST_F(Tickets, ABoothBuiltBeforeTheDrawerStillHasItsClerk) {
    // The park is made before the scene asks for the drawer.
    ASSERT_FALSE(app::ui::PersonPanel::hasInstance());
    auto booth = piece<ShouPiaoTing>("shiwai.ShouPiaoTing", {700, 900});
    ASSERT_TRUE(app::ui::PersonPanel::hasInstance()) << "the booth made the drawer";
    auto clerk = app::ui::PersonPanel::getInstance()->getPerson(1);
    ASSERT_TRUE(clerk);
    EXPECT_EQ(clerk->parent(), booth->personContainer().get());
    EXPECT_DOUBLE_EQ(clerk->x(), 130);
    EXPECT_DOUBLE_EQ(clerk->y(), -213);
}

TEST_F(Tickets, TheBoothsClerkIsTheDrawersFirstCharacterAtThePlaceholder) {
    auto drawer = app::ui::PersonPanel::getInstance();
    ASSERT_TRUE(drawer);
    // The clerk is fetched before the booth exists, so the parent check below shows that the booth
    // took over this very character and did not make its own.
    auto clerk = drawer->getPerson(1);
    ASSERT_TRUE(clerk);
    auto booth = piece<ShouPiaoTing>("shiwai.ShouPiaoTing", {700, 900});
    EXPECT_FALSE(booth->getChildByName("person1")) << "the placeholder goes";
    EXPECT_EQ(clerk->parent(), booth->personContainer().get());
    EXPECT_DOUBLE_EQ(clerk->x(), 130);
    EXPECT_DOUBLE_EQ(clerk->y(), -213);
    EXPECT_LT(booth->getChildIndex(booth->personContainer().get()), booth->numChildren() - 1)
        << "the clerk stands behind the counter's front";
    // The last child is drawn in front, so objects on the counter cover the clerk.
    EXPECT_EQ(booth->getChildIndex(booth->objContainer().get()), booth->numChildren() - 1);
    for (int i = 1; i <= 4; ++i) {
        auto t = booth->objContainer()->getChildByName("ticket" + std::to_string(i));
        ASSERT_TRUE(t) << i;
        EXPECT_DOUBLE_EQ(t->y(), -247) << "on the counter";
        EXPECT_TRUE(std::dynamic_pointer_cast<app::ui::shiwai::Ticket>(t));
    }
    // an object dropped onto the clerk is offered to the clerk first
    auto hat = at(*clerk, {0, -60}, Constant::TYPE_HAT);
    // This rules out the booth itself as the one that answers. The cast brings both sides to the
    // same interface pointer.
    EXPECT_NE(asked(*booth, hat).get(), static_cast<app::ui::base::IDropHandler*>(booth.get()));
}

// Characters settle on the line y -213 from either side, while objects fall to -247 or keep a
// height between that and -187. A character dropped at (100, -150) ends at (100, -213), and a hat
// at (0, -220) stays where it is. Heights of exactly -128 for a character and -187 for an object
// are already refused.
TEST_F(Tickets, TheBoothsSettlingTable) {
    struct Case {
        const char* what;
        int type;
        Point at;
        bool taken;
        // Height in the booth's space after settling. Refused cases hold 0 and leave the loop
        // before it is compared.
        double endY;
    };
    const Case cases[] = {
        {"a character above the line falls to it", Constant::TYPE_PERSON, {100, -300}, true, -213},
        {"a character below the line moves up to it", Constant::TYPE_PERSON, {100, -150}, true, -213},
        {"a character at x 35", Constant::TYPE_PERSON, {35, -150}, false, 0},
        {"a character at x 229", Constant::TYPE_PERSON, {229, -150}, false, 0},
        {"a character at y -128", Constant::TYPE_PERSON, {100, -128}, false, 0},
        {"an object above the counter falls onto it", Constant::TYPE_HAT, {0, -300}, true, -247},
        {"an object between -247 and -187 keeps its height", Constant::TYPE_HAT, {0, -220}, true, -220},
        {"an object at -187", Constant::TYPE_HAT, {0, -187}, false, 0},
        {"an object over the left edge", Constant::TYPE_HAT, {-173, -220}, false, 0},
        {"an object over the right edge", Constant::TYPE_HAT, {243, -220}, false, 0},
        {"a cart", Constant::TYPE_CART, {0, -220}, false, 0},
    };
    auto booth = piece<ShouPiaoTing>("shiwai.ShouPiaoTing", {700, 900});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto obj = at(*booth, c.at, c.type);  // 60 wide: left at x - 30
        const bool taken = drop(*booth, obj);
        EXPECT_EQ(taken, c.taken);
        if (!taken) continue;
        EXPECT_EQ(obj->parent(), c.type == Constant::TYPE_PERSON ? booth->personContainer().get()
                                                                 : booth->objContainer().get());
        // Settling runs over time, so the end point is read after 1500 ms. The x must come out as
        // it went in, because the movement is vertical.
        hs->advance(1500);
        EXPECT_NEAR(posIn(*booth, *obj).y, c.endY, 0.01);
        EXPECT_NEAR(posIn(*booth, *obj).x, c.at.x, 0.01);
    }
}

// --- the till --------------------------------------------------------------------------------

TEST_F(Tickets, TheTillsPriceLiesBetweenTwentyAndNinetyNine) {
    auto till = piece<TicketCounter>("shiwai.TicketCounter", {500, 900});
    EXPECT_EQ(till->currentFrame(), 1);
    EXPECT_FALSE(till->isPlaying());
    // The two rolls are the ends of the range. They fit 20 plus the whole part of roll times 80:
    // 0.99999 times 80 is 79.9992, which gives 99 and not 100. The second round also shows that
    // the till takes a new price once it is back at rest.
    for (const auto& [roll, price] : std::vector<std::pair<double, int>>{{0.0, 20}, {0.99999, 99}}) {
        platform::rng().script({roll});
        // Emptied so that the list below holds the sounds of this tap alone, in order.
        recorder->clear();
        hs->tap(HeadlessStage::kMouse, 500, 700);
        EXPECT_EQ(till->money, price);
        EXPECT_EQ(played(), (std::vector<std::string>{"FX_CLICK", "FX_CLICK_CASH_MACHINE"}));
        EXPECT_TRUE(till->isPlaying());
        // Three frames put the second tap in the middle of the till's play, where it still clicks
        // but sets no price and does not sound the cash machine.
        hs->frames(3);
        recorder->clear();
        hs->tap(HeadlessStage::kMouse, 500, 700);
        EXPECT_EQ(till->money, price) << "a tap while it plays changes nothing";
        EXPECT_EQ(played(), std::vector<std::string>{"FX_CLICK"});
        // Forty frames are enough for the play to end; otherwise the next round's tap would fall
        // into it and be ignored.
        hs->frames(40);
        EXPECT_EQ(till->currentFrame(), 1) << "back at rest";
        EXPECT_FALSE(till->isPlaying());
    }
}

TEST_F(Tickets, TheTillsCashDisplayShowsThePrice) {
    auto till = piece<TicketCounter>("shiwai.TicketCounter", {500, 900});
    platform::rng().script({0.5});
    hs->tap(HeadlessStage::kMouse, 500, 700);
    hs->frames(2);
    auto display = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(till->getChildByName("cashDisplay"));
    ASSERT_TRUE(display);
    auto txt = display->getChild<platform::TextField>("_txt");
    ASSERT_TRUE(txt);
    // Compared with the till's own money and not with a number, so the test holds for whatever
    // price the roll gives.
    EXPECT_EQ(txt->text(), std::to_string(till->money));
}

// --- the gate --------------------------------------------------------------------------------

class Gate : public Tickets {
protected:
    // The base has to start the stage before a piece can be shown. The booth is built for its four
    // tickets, which then have a real counter to return to.
    void SetUp() override {
        Tickets::SetUp();
        gate = piece<YanPiaoJi>("shiwai.YanPiaoJi", {1300, 1000});
        booth = piece<ShouPiaoTing>("shiwai.ShouPiaoTing", {500, 1000});
        for (int n = 1; n <= 4; ++n) {
            tickets.push_back(std::dynamic_pointer_cast<app::ui::base::InteractiveObj>(
                booth->objContainer()->getChildByName("ticket" + std::to_string(n))));
            // A fatal failure in SetUp keeps the test body from running, so the tests use the
            // tickets without checking them again.
            ASSERT_TRUE(tickets.back());
        }
    }
    // Ticket n of the booth, picked up (its born place noted) and put at `p` of the gate.
    std::shared_ptr<app::ui::base::InteractiveObj> ticketAt(int n, Point p) {
        auto t = tickets.at(n - 1);
        // The born place has to be noted while the ticket still lies on the counter, because the
        // gate sends it back to the place recorded here. Noted after the move, it would be a point
        // of the root.
        t->createBornInfo();
        const Point s = root->globalToLocal(gate->localToGlobal(p));
        t->setX(s.x);
        t->setY(s.y);
        root->addChild(t);
        return t;
    }
    // A point well inside the slot, which the bounds test finds to run from -387 to -86 in x and
    // from -352 to -197 in y.
    static constexpr Point kSlot{-300, -300};
    std::shared_ptr<YanPiaoJi> gate;
    std::shared_ptr<ShouPiaoTing> booth;
    // In order of their numbers, so ticket n is at index n - 1.
    std::vector<std::shared_ptr<app::ui::base::InteractiveObj>> tickets;
};

TEST_F(Gate, TheSlotsBounds) {
    const std::pair<Point, bool> cases[] = {
        {{-387, -300}, true}, {{-86, -300}, true}, {{-300, -352}, true}, {{-300, -197}, true},
        {{-388, -300}, false}, {{-85, -300}, false}, {{-300, -353}, false}, {{-300, -196}, false},
    };
    // Asking does not start the gate, so the same ticket can be asked about eight times in a row.
    // The points come in pairs one unit apart, such as x -387 taken and x -388 refused, which pins
    // down each edge.
    for (const auto& [p, taken] : cases) {
        auto t = ticketAt(1, p);
        EXPECT_EQ(asked(*gate, t) != nullptr, taken) << p.x << ", " << p.y;
    }
    EXPECT_FALSE(asked(*gate, at(*gate, kSlot, Constant::TYPE_HAT))) << "only tickets and characters";
}

TEST_F(Gate, ATicketIsSwallowedAwardsTheMedalAndGoesBackToTheCounter) {
    auto t = ticketAt(2, kSlot);
    // Copied before the drop, to be compared with the ticket's position after its return.
    const double bornX = t->born()->props.x, bornY = t->born()->props.y;
    ASSERT_TRUE(drop(*gate, t));
    EXPECT_EQ(t->parent(), gate.get());
    EXPECT_FALSE(t->visible());
    EXPECT_TRUE(gate->isAnimating);
    EXPECT_EQ(count("FX_INSERT_TICKET"), 1);
    EXPECT_TRUE(RewardsCollection::getInstance()->hasGot(RewardsCollection::MEDAL_GAMING));
    EXPECT_EQ(count("FX_REWARD"), 1);
    EXPECT_FALSE(asked(*gate, ticketAt(3, kSlot))) << "one ticket at a time";
    // The cap of 40 keeps a gate that does not finish from hanging the test. Going from the first
    // of twenty frames to the last takes 19 steps.
    int frames = 0;
    while (gate->isAnimating && frames < 40) {
        hs->frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 19) << "the swallowing's twenty frames";
    EXPECT_FALSE(gate->isAnimating);
    EXPECT_FALSE(gate->ticket);
    EXPECT_EQ(count("FX_DOOR_OPEN"), 1);
    EXPECT_EQ(t->parent(), booth->objContainer().get()) << "back where it was picked up";
    EXPECT_FALSE(t->visible());
    auto door = std::dynamic_pointer_cast<platform::MovieClip>(gate->getChildByName("door"));
    auto lamp = std::dynamic_pointer_cast<platform::MovieClip>(gate->getChildByName("lamp"));
    EXPECT_TRUE(door->isPlaying());
    EXPECT_TRUE(lamp->isPlaying());
    // Two checks enclose the hiding time: at 950 ms the ticket is still invisible, and at 1050 ms
    // it has been falling for about 50 ms, which is why its height is given 15 units of room.
    hs->advance(950);
    EXPECT_FALSE(t->visible()) << "hidden for 1000 ms";
    hs->advance(100);
    EXPECT_TRUE(t->visible());
    EXPECT_NEAR(t->y(), bornY - 100, 15) << "falling in from 100 units above";
    hs->advance(1500);
    EXPECT_NEAR(t->x(), bornX, 0.01);
    EXPECT_NEAR(t->y(), bornY, 0.01);
    EXPECT_EQ(door->currentFrame(), 1);
    EXPECT_FALSE(door->isPlaying()) << "played once";
    EXPECT_EQ(lamp->currentFrame(), 1);
    EXPECT_FALSE(lamp->isPlaying());
    // a second ticket: swallowed, no second medal
    ASSERT_TRUE(drop(*gate, ticketAt(3, kSlot)));
    // The recorder was not cleared in between, so the counts add up over both tickets: two
    // insertions, one reward.
    EXPECT_EQ(count("FX_INSERT_TICKET"), 2);
    EXPECT_EQ(count("FX_REWARD"), 1);
}

TEST_F(Gate, TheGamingMedalIsNotAwardedAgainInALaterRun) {
    ASSERT_TRUE(drop(*gate, ticketAt(1, kSlot)));
    ASSERT_EQ(count("FX_REWARD"), 1);
    // The gate refuses a ticket while it is animating, so the first one is given 3000 ms to go
    // through.
    hs->advance(3000);
    RewardsCollection::resetForTests();  // a new run on the same record
    recorder->clear();
    ASSERT_TRUE(drop(*gate, ticketAt(2, kSlot)));
    EXPECT_EQ(count("FX_INSERT_TICKET"), 1);
    EXPECT_EQ(count("FX_REWARD"), 0);
    // The list is counted because a second entry of the medal would go unnoticed in a plain check
    // for having it.
    const auto& got = RewardsCollection::getInstance()->rewardGot();
    EXPECT_EQ(std::count(got.begin(), got.end(), RewardsCollection::MEDAL_GAMING), 1);
}

TEST_F(Gate, CharactersLineUpAtXEightBehindTheGatesArt) {
    // A character above y -254 comes down to it and one below keeps its height: (-200, -300) ends
    // at -254, (200, -100) stays at -100.
    const std::pair<Point, double> cases[] = {
        {{-200, -300}, -254}, {{200, -100}, -100}, {{0, -254}, -254}, {{100, -80}, -80},
    };
    for (const auto& [p, endY] : cases) {
        auto c = at(*gate, p);
        ASSERT_TRUE(drop(*gate, c)) << p.x;
        EXPECT_EQ(c->parent(), gate->personContainer().get());
    }
    EXPECT_FALSE(asked(*gate, at(*gate, {-224, -100}))) << "the passage's left edge";
    EXPECT_FALSE(asked(*gate, at(*gate, {0, -74}))) << "the passage's bottom";
    hs->advance(2000);
    std::vector<double> ys;
    for (const auto& c : gate->personContainer()->children()) {
        EXPECT_NEAR(c->x(), 8, 0.01);
        // Read in child order and not sorted here. The characters were dropped to end at -254,
        // -100, -254 and -80, so the comparison below shows that the container orders them itself.
        ys.push_back(c->y());
    }
    EXPECT_EQ(ys, (std::vector<double>{-254, -254, -100, -80})) << "in depth order of their feet";
    // Index 0 is drawn first, so the rest of the gate covers the characters.
    EXPECT_EQ(gate->getChildIndex(gate->personContainer().get()), 0);
}

TEST_F(Gate, TheGateCountsFiveHundredUnitsHigherInTheDepthSort) {
    // Taking 500 off the height lifts the foot used for sorting. With a lower edge at 1000 the
    // foot counts as 500, so a character standing at 600 sorts after the gate and is drawn in
    // front of it.
    const auto b = gate->getBounds(root.get());
    EXPECT_DOUBLE_EQ(gate->getRect(*root).height, b.height - 500);
    EXPECT_DOUBLE_EQ(app::ui::base::SortChildren::footOf(*root, *gate), b.bottom() - 500);
}

}  // namespace
}  // namespace shiwai

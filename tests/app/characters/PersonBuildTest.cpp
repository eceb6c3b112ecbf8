// Building a character from its name, its faces and timed statuses, the limb swing while it
// is carried and the reach towards objects dragged past it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/characters/CharacterKit.h"
#include "app/core/BroadcastVo.h"
#include "app/core/TickVo.h"
#include "app/core/Listener.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/library/Domain.h"

namespace {

using app::vo::ActionVo;
using charkit::frameOf;
using charkit::Person;
using charkit::rotationOf;
using platform::Point;

class PersonBuild : public charkit::CharacterTest {};

// One row of the build table: the name given to a character and what the build must make of it.
// The glasses view is checked against the same point, rotation and scale as the hat view, and the
// one scale holds for both axes.
struct BuildCase {
    const char* name;
    int skin;
    int cloth;
    Point mouth;
    Point eat;  // the chewing mouth view
    Point head;
    Point hat;
    double hatRotation;
    double hatScale;
};

// The eating point and the drawn mouth are separate things: the tests bring food to mouthPoint(),
// while the chewing view has to cover the mouth that the faces draw. On this skin the two lie
// apart, so moving one to match the other breaks one half of this test.
TEST_F(PersonBuild, TheHedgehogChewsUnderItsSnoutWhereItsFacesDrawTheirMouth) {
    const auto hog = person("person6");
    // The chewing mouth drawn in the hedgehog's space, and where its faces put their mouth
    // (under the snout of its tilted head, head space (0, 100)).
    const platform::Rect chew = hog->eatPart()->getBounds(hog.get());
    // Going through the hat view brings in the tilt and scale of the head. With the hat at (4,
    // -132), turned 32 degrees clockwise and scaled by 0.77, head point (0, 100) lands near (-37,
    // -67). That is about 49 units from (1, -98), which is why the distance below must exceed 40.
    const Point faceMouth = app::ui::base::convertPoint(*hog->hatPart(), *hog, {0, 100});
    EXPECT_NEAR(chew.x + chew.width / 2, faceMouth.x, 6);
    EXPECT_NEAR(chew.y + chew.height / 2, faceMouth.y, 6);
    EXPECT_EQ(hog->mouthPoint(), (Point{1, -98})) << "the eating point stays";
    EXPECT_GT(Point::distance(faceMouth, hog->mouthPoint()), 40) << "away from the shared point, on its eye";
}

// A name personN with N from 1 to 13 gives skin N and outfit N + 10, so person8 wears 18 and
// person13 wears 23. The other names tested, the empty one included, give skin 1 with outfit 25,
// which tells them from person1 with its outfit 11. In this table skins 6, 8 and 13 have
// placements of their own and the other rows share one set.
TEST_F(PersonBuild, TheInstanceNameChoosesSkinOutfitAndPlacement) {
    const BuildCase cases[] = {
        {"person8", 8, 18, {0, -251}, {1, -380}, {0, -349}, {0.6, -328}, 0, 0.768},
        {"person6", 6, 16, {1, -98}, {15.8, -150.9}, {-3, -160}, {4, -132}, 32, 0.77},
        {"person1", 1, 11, {1, -98}, {1, -227}, {1, -222}, {2, -196}, 0, 1},
        {"person13", 13, 23, {1, -98}, {1, -227}, {-6, -241}, {3, -232}, 0, 1},
        {"", 1, 25, {1, -98}, {1, -227}, {1, -222}, {2, -196}, 0, 1},
        // Names that give no skin from 1 to 13 keep the plain character.
        {"person14", 1, 25, {1, -98}, {1, -227}, {1, -222}, {2, -196}, 0, 1},
        {"person0", 1, 25, {1, -98}, {1, -227}, {1, -222}, {2, -196}, 0, 1},
        {"personX", 1, 25, {1, -98}, {1, -227}, {1, -222}, {2, -196}, 0, 1},
        {"person7b", 1, 25, {1, -98}, {1, -227}, {1, -222}, {2, -196}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = person(c.name);
        // The checks below reach into parts that come with the build, so a failure here leaves the
        // whole test, not just this row.
        ASSERT_TRUE(p->isBuilt());
        EXPECT_EQ(p->skin(), c.skin);
        EXPECT_EQ(p->cloth(), c.cloth);
        EXPECT_EQ(p->mouthPoint(), c.mouth);
        EXPECT_EQ((Point{p->eatPart()->x(), p->eatPart()->y()}), c.eat);
        EXPECT_EQ((Point{p->getTopContainer()->x(), p->getTopContainer()->y()}), c.head);
        // Hat and glasses must stay aligned with each other, so both go through the same checks.
        for (const auto& view : {p->hatPart(), p->glassesPart()}) {
            EXPECT_EQ((Point{view->x(), view->y()}), c.hat);
            EXPECT_NEAR(view->rotation(), c.hatRotation, 1e-9);
            EXPECT_DOUBLE_EQ(view->scaleX(), c.hatScale);
            EXPECT_DOUBLE_EQ(view->scaleY(), c.hatScale);
            // The last frame of these two views is the bare one, which is why the expected frame
            // is the frame count and not a fixed number.
            EXPECT_EQ(view->currentFrame(), view->totalFrames()) << "nothing worn";
        }
        // Body parts and faces have one frame per skin, and the frame number is the skin itself:
        // person8 shows frame 8 in each part listed here.
        for (const char* part : {"body.body", "body.leftArm", "body.rightArm", "body.leftLeg", "body.rightLeg",
                                 "body.tail", "happy", "normal", "sleep", "talk"}) {
            EXPECT_EQ(frameOf(*p, part), c.skin) << part;
        }
        // Clothes run on their own numbering: the frame is the outfit, so person8 shows skin frame
        // 8 under clothes frame 18.
        for (const char* part : {"clothes.clothes", "clothes.leftArm", "clothes.rightArm", "clothes.leftLeg",
                                 "clothes.rightLeg"}) {
            EXPECT_EQ(frameOf(*p, part), c.cloth) << part;
        }
        EXPECT_EQ(p->status(), Person::NORMAL);
        // The next row starts without this character on the stage.
        p->removeFromParent();
    }
}

// Later children are drawn in front, so the child order decides what covers what: left hand, right
// hand, then the head holder as the very last child. A part added after the holders would fail the
// index checks and cover held objects.
TEST_F(PersonBuild, HoldersSitOnTopAtTheArmPivotsAndRefuseCharacters) {
    const auto p = person("person3");
    const int n = p->numChildren();
    ASSERT_GE(n, 3);
    EXPECT_EQ(p->getChildAt(n - 3), p->getLeftHand());
    EXPECT_EQ(p->getChildAt(n - 2), p->getRightHand());
    EXPECT_EQ(p->getChildAt(n - 1), p->getTopContainer()) << "the head holder is in front of both hands";
    // Finds an arm's pivot in the character's space by adding the body's own offset. The plain sum
    // is right only as long as the body view is neither turned nor scaled.
    const auto arm = [&](const char* name) {
        const auto a = p->bodyPart()->getChildByName(name);
        return Point{p->bodyPart()->x() + a->x(), p->bodyPart()->y() + a->y()};
    };
    EXPECT_EQ((Point{p->getLeftHand()->x(), p->getLeftHand()->y()}), arm("leftArm"));
    EXPECT_EQ((Point{p->getRightHand()->x(), p->getRightHand()->y()}), arm("rightArm"));
    // Another character, and the two types after it, must not end up inside a character's holders,
    // while an ordinary object such as an apple may.
    EXPECT_FALSE(p->listAccepts(app::vo::Constant::TYPE_PERSON));
    EXPECT_FALSE(p->listAccepts(app::vo::Constant::TYPE_NAN_GUA_CHE));
    EXPECT_FALSE(p->listAccepts(app::vo::Constant::TYPE_CART));
    EXPECT_TRUE(p->listAccepts(app::vo::Constant::TYPE_APPLE));
}

// The build waits for the stage because the name, which decides skin and outfit, is set after
// creation. Until then the character is unbuilt and its status is 0.
TEST_F(PersonBuild, ACharacterMadeOffStageIsBuiltWithTheNameItHasWhenItArrives) {
    auto p = platform::library::create<charkit::SmallPerson>("SmallPerson");
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->isBuilt());
    EXPECT_EQ(p->status(), 0);
    // Set between creation and arrival: had the build run on creation, the character would have
    // the skin of an unnamed one, 1 with outfit 25, and not 9 with outfit 19.
    p->setName("person9");
    auto box = platform::make<platform::Sprite>();
    box->addChild(p);
    EXPECT_FALSE(p->isBuilt()) << "a parent off the stage is not enough";
    floor->objects()->addChild(box);
    ASSERT_TRUE(p->isBuilt());
    EXPECT_EQ(p->skin(), 9);
    EXPECT_EQ(p->cloth(), 19);
    // Leaving and coming back is a second arrival on the stage. Were the build repeated, the child
    // count below would rise above 9 + 3 = 12.
    floor->objects()->removeChild(box);
    floor->objects()->addChild(box);
    EXPECT_EQ(p->numChildren(), 12) << "built once: nine parts and three holders";
}

// Which views show for each status.
TEST_F(PersonBuild, FacesFollowTheStatus) {
    const auto p = person("person2");
    struct Row {
        int status;
        bool normal, happy, talk, eat, sleep;
    };
    // The rows run on one character with no reset between them, so each one also proves that the
    // view of the row before was hidden again. EAT is the one status with two views: the talking
    // face with the chewing mouth over it.
    const Row rows[] = {
        {Person::HAPPY, false, true, false, false, false}, {Person::EAT, false, false, true, true, false},
        {Person::TALK, false, false, true, false, false},  {Person::SLEEP, false, false, false, false, true},
        {Person::NORMAL, true, false, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.status);
        p->setStatus(r.status);
        EXPECT_EQ(p->facePart(Person::NORMAL)->visible(), r.normal);
        EXPECT_EQ(p->facePart(Person::HAPPY)->visible(), r.happy);
        EXPECT_EQ(p->facePart(Person::TALK)->visible(), r.talk);
        EXPECT_EQ(p->eatPart()->visible(), r.eat);
        EXPECT_EQ(p->facePart(Person::SLEEP)->visible(), r.sleep);
    }
}

// The timed statuses fall back to NORMAL 2000 ms after they were entered; the frame clock
// counts whole frames, so each check allows one frame either way.
TEST_F(PersonBuild, StatusTiming) {
    // One moment of a case: the clock is moved to atMs, the status is set if there is one to set,
    // and then the status is read.
    struct Step {
        double atMs;  // since the start of the case
        int set;      // 0: set nothing
        int expect;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // The expiry counts from entering a status, not from the last call. EAT at 0 and again at 1000
    // still ends at 2000, so 2100 reads NORMAL. EAT at 1000 after HAPPY is a new status and ends
    // at 3000, hence the checks at 2900 and 3100. In the last case the HAPPY entered at 0 would
    // have run out at 2000; its clock must not wake the sleeper, so SLEEP is still read at 3000.
    const Case cases[] = {
        {"happy falls back", {{0, Person::HAPPY, Person::HAPPY}, {1900, 0, Person::HAPPY}, {2100, 0, Person::NORMAL}}},
        {"talk falls back", {{0, Person::TALK, Person::TALK}, {1900, 0, Person::TALK}, {2100, 0, Person::NORMAL}}},
        {"a second eat does not lengthen it",
         {{0, Person::EAT, Person::EAT}, {1000, Person::EAT, Person::EAT}, {2100, 0, Person::NORMAL}}},
        {"eat after happy restarts the time",
         {{0, Person::HAPPY, Person::HAPPY}, {1000, Person::EAT, Person::EAT}, {2900, 0, Person::EAT},
          {3100, 0, Person::NORMAL}}},
        {"sleep lasts", {{0, Person::SLEEP, Person::SLEEP}, {6000, 0, Person::SLEEP}}},
        {"normal stops the clock", {{0, Person::HAPPY, Person::HAPPY}, {500, Person::NORMAL, Person::NORMAL},
                                    {600, Person::SLEEP, Person::SLEEP}, {3000, 0, Person::SLEEP}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = person("person4");
        double now = 0;
        for (const auto& s : c.steps) {
            // Step times are absolute while advance() takes a span, so the steps of a case have to
            // be listed in rising order.
            hs.advance(s.atMs - now);
            now = s.atMs;
            // A status is set after the clock has moved and read back at once, so the row also
            // shows that the change needs no further frame.
            if (s.set) p->setStatus(s.set);
            EXPECT_EQ(p->status(), s.expect) << "at " << s.atMs << " ms";
        }
        p->removeFromParent();
    }
}

// The number in the name picks the sound: person12 plays FX_ANIMAL_12. The whole list of sounds is
// compared, so a second sound would fail too.
TEST_F(PersonBuild, IntroSelfTalksWithTheCharactersOwnCall) {
    const auto p = person("person12");
    p->introSelf();
    EXPECT_EQ(p->status(), Person::TALK);
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_ANIMAL_12"}));
}

// No frame runs between the action and the check: both actions have to change the status inside
// doAction itself, without waiting for the 2000 ms of HAPPY.
TEST_F(PersonBuild, SelectedAndReleasedTurnHappyAndBackAtOnce) {
    const auto p = person("person5");
    p->doAction(ActionVo(ActionVo::SELECTED));
    EXPECT_EQ(p->status(), Person::HAPPY);
    p->doAction(ActionVo(ActionVo::RELEASED));
    EXPECT_EQ(p->status(), Person::NORMAL);
}

// The limb swing while carried, one frame step of dt ms at the given speed (units per ms),
// from a pose of left arm 10, right arm -10, legs 7.
TEST_F(PersonBuild, LimbSwing) {
    struct Case {
        const char* what;
        Point v;
        uint32_t dt;
        double leftArm, rightArm, legs;
    };
    // The swing is 50 degrees per unit/ms, limited to 45: 0.6 gives 30, 0.5 gives 25 and 2 would
    // give 100, cut to 45. Sideways, the legs and one arm swing (left arm when going right, right
    // arm when going left) while the other arm goes to 0. Downwards, both arms spread and the legs
    // go to 0. At 0.04 the formula would give 2 degrees, but so slow a move leaves the pose alone.
    // A frame of 0 ms has no speed to divide out.
    const Case cases[] = {
        {"right at 2 px/ms: clamped", {2, 0}, 10, 45, 0, 45},
        {"left at 0.6 px/ms", {-0.6, 0}, 10, 0, -30, -30},
        {"left fast: clamped", {-3, 0}, 10, 0, -45, -45},
        {"sideways wins over vertical", {0.5, 2}, 10, 25, 0, 25},
        {"down at 0.5 px/ms", {0, 0.5}, 10, 25, -25, 0},
        {"down fast: clamped", {0, 1.5}, 10, 45, -45, 0},
        {"up: arms keep their pose", {0, -0.5}, 10, 10, -10, 0},
        {"40 px/s sideways changes nothing", {0.04, 0}, 10, 10, -10, 7},
        {"40 px/s down changes nothing", {0, 0.04}, 10, 10, -10, 7},
        {"a frame of 0 ms changes nothing", {5, 5}, 0, 10, -10, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = exposedPerson("person1", 500, 900);
        // The drag starts at (500, 900), before the pose is set, so the move below is the only one
        // the check can measure.
        p->doAction(ActionVo(ActionVo::DRAG_START));
        p->setLeftArmRotation(10);
        p->setRightArmRotation(-10);
        p->setLeftLegRotation(7);
        p->setRightLegRotation(7);
        // The distance is speed times frame time, so dividing by dt gives the speed back: -0.6
        // over 10 ms moves from 500 to 494.
        p->setPosition(500 + c.v.x * c.dt, 900 + c.v.y * c.dt);
        app::core::TickVo tick;
        tick.dt = c.dt;
        // Called directly with a tick of its own, so that dt is exactly the one in the row and not
        // the length of a real frame.
        p->checkDrag(tick);
        // Bare arm, sleeve and hand holder have to turn by the same angle, or the sleeve would
        // part from the arm and a held object from the hand.
        for (const char* arm : {"body.leftArm", "clothes.leftArm", "leftHandContainer"}) {
            EXPECT_NEAR(rotationOf(*p, arm), c.leftArm, 1e-9) << arm;
        }
        for (const char* arm : {"body.rightArm", "clothes.rightArm", "rightHandContainer"}) {
            EXPECT_NEAR(rotationOf(*p, arm), c.rightArm, 1e-9) << arm;
        }
        // Both legs share one angle, and unlike the arms they have no holder to turn with them.
        for (const char* leg : {"body.leftLeg", "clothes.leftLeg", "body.rightLeg", "clothes.rightLeg"}) {
            EXPECT_NEAR(rotationOf(*p, leg), c.legs, 1e-9) << leg;
        }
        p->removeFromParent();
    }
}

// Where LimbSwing calls checkDrag by hand, this test lets the running frames do it, which shows
// that DRAG_START hooks the character up to the clock and DRAG_STOP takes it off again.
TEST_F(PersonBuild, CarriedTheLimbsSwingOnEveryFrameAndDragStopStraightensThem) {
    const auto p = person("person7", 500, 900);
    p->doAction(ActionVo(ActionVo::DRAG_START));
    EXPECT_EQ(p->status(), Person::HAPPY);
    hs.frames(1);
    // The 45 degree limit is reached at 0.9 units per ms, so 200 units in one frame hit it for any
    // frame shorter than about 222 ms.
    p->setX(p->x() + 200);  // far faster than the clamp
    hs.frames(1);
    EXPECT_DOUBLE_EQ(rotationOf(*p, "body.leftArm"), 45);
    EXPECT_DOUBLE_EQ(rotationOf(*p, "body.leftLeg"), 45);
    p->doAction(ActionVo(ActionVo::DRAG_STOP));
    EXPECT_EQ(p->status(), Person::NORMAL);
    // Read right after DRAG_STOP with no frame between: the limbs are set straight in one go,
    // clothes and hand holder included.
    for (const char* limb : {"body.leftArm", "body.rightArm", "body.leftLeg", "body.rightLeg", "clothes.leftArm",
                             "leftHandContainer"}) {
        EXPECT_DOUBLE_EQ(rotationOf(*p, limb), 0) << limb;
    }
    // The same jump as before, now without a drag. A character still listening to the frames would
    // swing to 45 again.
    p->setX(p->x() + 200);
    hs.frames(2);
    EXPECT_DOUBLE_EQ(rotationOf(*p, "body.leftLeg"), 0) << "no swing after the drop";
}

// A dragged object whose foot (bottom centre) is at a point of the character's space.
class Reach : public charkit::CharacterTest {
protected:
    // Puts the probe's foot at a point given in the space of p and announces it as a dragged
    // object. p only lends its coordinates: the broadcast goes out on the shared move listener, so
    // other characters listening there hear it too. The message lives on the stack and is gone
    // when this returns.
    void moveCheck(const std::shared_ptr<charkit::ExposedPerson>& p, Point foot) {
        if (!probe) {
            probe = enginekit::toy(40, 40);
            floor->objects()->addChild(probe);
        }
        const Point local = app::ui::base::convertPoint(*p, *floor->objects(), foot);
        probe->setPosition(local.x, local.y);
        app::core::BroadcastVo vo;
        vo.view = probe;
        app::vo::Constant::moveListener().broadcast(app::ui::base::BaseFloor::MOVE_CHECK, &vo);
    }
    // Made by the first moveCheck of a test and moved about by the later ones. A new fixture for
    // each test starts it at null again.
    std::shared_ptr<enginekit::Toy> probe;
};

TEST_F(Reach, AnArmReachesTowardsAnObjectDraggedPastItsSide) {
    const auto p = exposedPerson("person1", 600, 900);
    struct Case {
        Point foot;
        double leftArm, rightArm;
    };
    // The angles are taken from the shoulders, which lie at (-28, -76) and (28, -76): minus 125
    // degrees and kept within 0 to 50 on the left, minus 58 and kept within -55 to 0 on the right.
    // For foot (-100, 0) the offset is (-72, 76), so 133.4518 - 125 = 8.4518. For (100, 50) it is
    // (72, 126), about 60.3 - 58 = 2.3, which becomes 0.
    const Case cases[] = {
        {{-100, -76}, 50, 0},     // level with the left shoulder: 55, clamped to 50
        {{-100, 0}, 8.4518, 0},   // atan2(76, -72) = 133.4518 degrees
        {{-60, 200}, 0, 0},       // below: clamped to 0
        {{100, -76}, 0, -55},     // level with the right shoulder: -58, clamped to -55
        {{100, -200}, 0, -55},
        {{100, 50}, 0, 0},        // atan2(126, 72) - 58 > 0: clamped to 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.foot.x);
        // An object on one side leaves the other arm as it is, so without this reset the angle of
        // an earlier row would still be there.
        p->setLeftArmRotation(0);
        p->setRightArmRotation(0);
        moveCheck(p, c.foot);
        EXPECT_NEAR(rotationOf(*p, "body.leftArm"), c.leftArm, 1e-3);
        EXPECT_NEAR(rotationOf(*p, "body.rightArm"), c.rightArm, 1e-3);
    }
}

TEST_F(Reach, TheOtherArmStaysAndBothDropWhenTheObjectMovesAway) {
    const auto p = exposedPerson("person1", 600, 900);
    moveCheck(p, {-100, -76});
    moveCheck(p, {100, -76});
    EXPECT_DOUBLE_EQ(rotationOf(*p, "body.leftArm"), 50) << "the other side is left as it is";
    EXPECT_DOUBLE_EQ(rotationOf(*p, "body.rightArm"), -55);
    // Read after both arms were raised, since the bounds follow the pose. The foot is the middle
    // of the 40 wide probe, so right + 111 puts its left edge at right + 91, one unit past the 90
    // margin.
    const double right = p->getBounds(p.get()).right();
    moveCheck(p, {right + 90 + 20 + 1, -76});  // the probe is 40 wide: its left edge is past the margin
    EXPECT_DOUBLE_EQ(rotationOf(*p, "body.leftArm"), 0);
    EXPECT_DOUBLE_EQ(rotationOf(*p, "body.rightArm"), 0);
    EXPECT_DOUBLE_EQ(rotationOf(*p, "leftHandContainer"), 0);
}

TEST_F(Reach, ACharacterInTheDrawerOrOffTheStageDoesNotReach) {
    class Drawer : public platform::Sprite {
    public:
        // The drawer is known by its class name. The plain row between it and the character makes
        // the character look further up than its direct parent.
        std::string className() const override { return "ui.PersonPanel"; }
    };
    const auto drawer = platform::make<Drawer>();
    const auto row = platform::make<platform::Sprite>();
    drawer->addChild(row);
    floor->objects()->addChild(drawer);
    auto inDrawer = platform::library::create<charkit::ExposedPerson>("test.ExposedPersonArt");
    inDrawer->setName("person2");
    inDrawer->setPosition(600, 900);
    row->addChild(inDrawer);
    ASSERT_TRUE(inDrawer->isBuilt());
    // 20 is an angle that neither outcome would leave behind: a reach towards (-100, -76) would
    // give 50 and a drop of the arms 0.
    inDrawer->setLeftArmRotation(20);
    moveCheck(inDrawer, {-100, -76});
    EXPECT_DOUBLE_EQ(rotationOf(*inDrawer, "body.leftArm"), 20) << "no reach in the drawer";
    moveCheck(inDrawer, {1000, -76});
    EXPECT_DOUBLE_EQ(rotationOf(*inDrawer, "body.leftArm"), 20) << "nor a drop of the arms";
    auto food = platform::library::create<enginekit::Food>("test.Food");
    enginekit::drawBlock(food->graphics(), 40, 40);
    world->dragLayer()->addChild(food);
    const Point mouth = app::ui::base::convertPoint(*inDrawer, *world->dragLayer(), inDrawer->mouthPoint());
    // Half the height of the 40 unit block, so its middle and not its foot meets the mouth.
    food->setPosition(mouth.x, mouth.y + 20);
    app::core::BroadcastVo eat;
    eat.obj = food;
    app::vo::GameData::foodListener().notify(eat);
    EXPECT_TRUE(food->isEated()) << "but it eats in the drawer";

    // Built and posed on the stage first, then taken off. The far point would drop its arms to 0
    // if it still answered the broadcast; the character in the drawer serves only to place the
    // probe.
    const auto away = exposedPerson("person3", 900, 900);
    away->setLeftArmRotation(20);
    away->removeFromParent();
    moveCheck(inDrawer, {1000, -76});
    EXPECT_DOUBLE_EQ(rotationOf(*away, "body.leftArm"), 20) << "off the stage";
}

}  // namespace

// What a character does with an object dropped on it: the rules in their order, what each
// pushes off, the mends (a re-drop into the hand that holds it, food with nowhere to go back
// to, an object without its grip), a hidden character, and taking a worn hat off by a press.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/characters/CharacterKit.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/canting/CookerHat.h"
#include "app/ui/clothesstore/Glass.h"
#include "app/ui/clothesstore/Hat.h"
#include "app/ui/common/GiftBox.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::ui::base::InteractiveObj;
using app::ui::clothesstore::Cloth;
using app::ui::clothesstore::Glass;
using app::ui::clothesstore::Hat;
using app::vo::ActionVo;
using app::vo::Constant;
using charkit::Person;
using platform::Point;

class PersonDrop : public charkit::CharacterTest {
protected:
    // A toy held by its child "holder" at (0, -30) of its own space (its top centre).
    std::shared_ptr<enginekit::Toy> gripToy(bool withHolder = true) {
        // This type is taken by its grip, the child named "holder". Asking for a toy without that
        // child gives the malformed object that a character must leave alone.
        auto t = enginekit::toy(30, 30, Constant::TYPE_OBJ_IN_HAND);
        if (withHolder) {
            auto h = platform::make<platform::Sprite>();
            h->setName("holder");
            h->setPosition(0, -30);
            t->addChild(h);
        }
        return t;
    }
    std::shared_ptr<Hat> hat(const char* symbol) { return library::create<Hat>(symbol); }
    std::shared_ptr<Glass> glasses(const char* symbol) { return library::create<Glass>(symbol); }
    // True only for a direct child of the ground layer; an object inside something that stands on
    // the ground does not count.
    bool onGround(const platform::DisplayObject& o) const { return o.parent() == floor->groundLayer().get(); }
};

// Where a dropped object may end up. The first three mean worn: the object leaves the display tree
// and the character's own view shows it. The others name the container that becomes its parent.
enum class Place { Outfit, Glasses, Hat, LeftHand, RightHand, Head, BornPlace, Ground };

TEST_F(PersonDrop, EachKindOfObjectGoesWhereItsRuleSays) {
    // One drop on a fresh character. make is a factory rather than a finished object, so nothing
    // exists before its row runs.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<InteractiveObj>()> make;
        Point centre;  // the footprint's centre, or the grip, in the character's space
        bool byGrip;
        Place expected;
    };
    // Gives back a factory for food with or without a place to return to. The food has to be
    // placed before createBornInfo(), which takes down where it stands; without that call there is
    // nowhere for eaten food to go.
    const auto food = [this](bool born) {
        return [this, born]() -> std::shared_ptr<InteractiveObj> {
            auto f = library::create<enginekit::Food>("test.Food");
            enginekit::drawBlock(f->graphics(), 40, 40);
            if (born) {
                place(f, 300, 900);
                f->createBornInfo();
            }
            return f;
        };
    };
    // Type and place decide together. At (0, -150) glasses are worn while a plain toy goes on the
    // head. Ties differ by kind: a grip near both hands goes left, but a toy equally far from both
    // holders goes right, and a shift to -5 is enough to turn it left. Food at the mouth without a
    // return place falls through to the later rules and lands on the head.
    const Case cases[] = {
        {"a costume at the clothes view is worn", [this] { return costume(4); }, {0, -56}, false, Place::Outfit},
        {"a costume away from the clothes view is held", [this] { return costume(4); }, {45, -10}, false, Place::RightHand},
        {"glasses high on the face are worn", [this] { return glasses("BigNose"); }, {0, -150}, false, Place::Glasses},
        {"glasses low on the body are held", [this] { return glasses("BigNose"); }, {-30, -20}, false, Place::LeftHand},
        {"a hat high on the head is worn", [this] { return hat("CookerHat"); }, {0, -200}, false, Place::Hat},
        {"a hat low on the body is held", [this] { return hat("CookerHat"); }, {-30, -40}, false, Place::LeftHand},
        {"a grip near both hands goes left", [this] { return gripToy(); }, {0, -39}, true, Place::LeftHand},
        {"a grip near the right hand only goes right", [this] { return gripToy(); }, {60, -39}, true, Place::RightHand},
        {"as far from both holders goes right", [] { return enginekit::toy(40, 40); }, {0, -20}, false, Place::RightHand},
        {"nearer the left holder goes left", [] { return enginekit::toy(40, 40); }, {-5, -20}, false, Place::LeftHand},
        {"high and not wearable goes on the head", [] { return enginekit::toy(60, 60); }, {0, -150}, false, Place::Head},
        {"food dropped at the mouth is eaten", food(true), {1, -98}, false, Place::BornPlace},
        {"food with nowhere to go back to is not eaten there", food(false), {1, -98}, false, Place::Head},
        {"an object without its grip is not taken", [this] { return gripToy(false); }, {0, -39}, false, Place::Ground},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that the sound checks at the end of the row see this drop alone.
        recorder->clear();
        const auto p = person("person1");
        const auto obj = c.make();
        ASSERT_TRUE(obj);
        // Objects with a grip are aimed by their "holder" child, the others by the middle of their
        // footprint, and the same point serves as the check further down.
        if (c.byGrip) {
            dropGripAt(obj, *p, c.centre);
        } else {
            dropCentreAt(obj, *p, c.centre);
        }
        const auto* parent = obj->parent();
        switch (c.expected) {
            case Place::Outfit:
                EXPECT_EQ(p->wornCloth(), obj);
                EXPECT_EQ(p->cloth(), 4);
                // A worn costume has no parent: what is seen is the character's clothes view, now
                // at outfit 4, the number the costume was made with.
                EXPECT_EQ(parent, nullptr);
                break;
            case Place::Glasses:
                EXPECT_EQ(p->wornGlasses(), obj);
                EXPECT_EQ(p->glassesPart()->currentFrame(), 2);
                EXPECT_EQ(parent, nullptr);
                // Although it has no parent, the worn object is given the position of the view
                // that stands in for it. The hat case checks the same.
                EXPECT_EQ((Point{obj->x(), obj->y()}), (Point{p->glassesPart()->x(), p->glassesPart()->y()}));
                break;
            case Place::Hat:
                EXPECT_EQ(p->wornHat(), obj);
                EXPECT_EQ(p->hatPart()->currentFrame(), 7);
                EXPECT_EQ(parent, nullptr);
                EXPECT_EQ((Point{obj->x(), obj->y()}), (Point{p->hatPart()->x(), p->hatPart()->y()}));
                break;
            case Place::LeftHand:
            case Place::RightHand: {
                const bool left = c.expected == Place::LeftHand;
                const auto& hand = left ? p->getLeftHand() : p->getRightHand();
                // Stops here on a wrong parent, because the positions below are measured in the
                // hand's space and would mean nothing elsewhere.
                ASSERT_EQ(parent, hand.get());
                const Point handPoint = left ? Person::LEFT_HAND_POINT : Person::RIGHT_HAND_POINT;
                if (c.byGrip) {
                    const auto h = obj->getChildByName("holder");
                    // With a grip, the position plus the holder's offset must be the hand point:
                    // the holder sits at (0, -30), so the toy's origin comes to rest 30 below that
                    // point.
                    EXPECT_EQ((Point{obj->x() + h->x(), obj->y() + h->y()}), handPoint) << "the grip on the hand point";
                } else {
                    const Point centre = centreIn(*obj, *hand);
                    EXPECT_NEAR(centre.x, handPoint.x, 1e-6);
                    EXPECT_NEAR(centre.y, handPoint.y, 1e-6);
                }
                // Costumes, hats and glasses are no Toy and keep no action list, so the cast gives
                // null and they skip this check.
                if (auto t = std::dynamic_pointer_cast<enginekit::Toy>(obj)) {
                    // Only objects with a grip are told which hand holds them; the others get the
                    // one action for either hand.
                    const char* action = c.byGrip ? (left ? ActionVo::IN_LEFT_HAND : ActionVo::IN_RIGHT_HAND) : ActionVo::IN_HAND;
                    EXPECT_EQ(t->actions.back(), action);
                }
                // A hat or glasses held in the hand must not show on the head as well.
                EXPECT_EQ(p->hatPart()->currentFrame(), p->hatPart()->totalFrames()) << "nothing worn";
                break;
            }
            case Place::Head: {
                ASSERT_EQ(parent, p->getTopContainer().get());
                // Measured in the head holder's space: the object is centred on its origin and
                // stands on it with its lower edge.
                const platform::Rect r = obj->getValidRect(*p->getTopContainer());
                EXPECT_NEAR(r.x + r.width / 2, 0, 1e-6);
                EXPECT_NEAR(r.bottom(), 0, 1e-6);
                // This case includes the food that could not be eaten; landing on the head, it
                // must not set the character chewing.
                EXPECT_NE(p->status(), Person::EAT);
                break;
            }
            case Place::BornPlace:
                // Eaten food is not destroyed. It is back in the objects layer and waits there to
                // return, ready to be used again.
                EXPECT_EQ(parent, floor->objects().get());
                EXPECT_TRUE(obj->isWaitingToReturn());
                EXPECT_EQ(p->status(), Person::EAT);
                EXPECT_EQ(played(), (std::vector<std::string>{"FX_EAT"}));
                break;
            case Place::Ground:
                EXPECT_TRUE(onGround(*obj));
                break;
        }
        // Eating is the only outcome in this table that makes a sound.
        if (c.expected != Place::BornPlace) {
            EXPECT_TRUE(played().empty());
        }
        // Both go, so that neither a character nor an object of this row is in the way of the next
        // drop.
        p->removeFromParent();
        obj->removeFromParent();
    }
}

TEST_F(PersonDrop, TheFirstOutfitChangeLeavesTheOwnOutfitAndLaterOnesThePreviousCostume) {
    const auto p = person("person1", 600, 900);
    const auto witch = costume(4);
    dropCentreAt(witch, *p, {0, -56});
    ASSERT_EQ(p->cloth(), 4);
    const auto own = p->wornCloth() == witch ? nullptr : p->wornCloth();
    EXPECT_EQ(own, nullptr);
    // The own outfit came out as a costume, pushed 150 to the left and dropped anew.
    std::shared_ptr<Cloth> left;
    for (const auto& child : floor->groundLayer()->children()) {
        if (auto c = std::dynamic_pointer_cast<Cloth>(child)) left = c;
    }
    ASSERT_TRUE(left);
    // The outfit person1 is built with, 1 + 10, turned into a costume that can be worn or dropped
    // like the others.
    EXPECT_EQ(left->clothId(), 11);
    EXPECT_DOUBLE_EQ(left->x(), 600 - 150);
    EXPECT_FALSE(left->showsExpanded()) << "dropped, so folded";
    // dropsByCode counts the drops made by the helper as well as those the character starts
    // itself, so one change of clothes counts twice.
    EXPECT_EQ(world->dropsByCode(), 2) << "the costume's drop and the old outfit's re-drop";

    const auto scarecrow = costume(2);
    dropCentreAt(scarecrow, *p, {0, -56});
    EXPECT_EQ(p->cloth(), 2);
    EXPECT_EQ(p->wornCloth(), scarecrow);
    // From the second change on, what comes off is the very object that was put on, not a new
    // costume made from its number.
    EXPECT_TRUE(onGround(*witch)) << "the costume worn before";
    EXPECT_DOUBLE_EQ(witch->x(), 600 - 150);
    EXPECT_EQ(witch->clothId(), 4);
    // The own outfit and the witch costume lie on the ground; the scarecrow is worn and has no
    // parent. A third one would mean that the own outfit had been made a second time.
    EXPECT_EQ(std::count_if(floor->groundLayer()->children().begin(), floor->groundLayer()->children().end(),
                            [](const auto& c) { return std::dynamic_pointer_cast<Cloth>(c) != nullptr; }),
              2);
}

TEST_F(PersonDrop, GlassesPushOffOnlyOlderGlasses) {
    const auto p = person("person2");
    // A 60 unit toy at the spot where glasses would be worn: not wearable, so it goes to the head
    // holder and is in place before the glasses come.
    const auto onHead = enginekit::toy(60, 60);
    dropCentreAt(onHead, *p, {0, -150});
    ASSERT_EQ(onHead->parent(), p->getTopContainer().get());
    const auto first = glasses("WitressGlass");
    dropCentreAt(first, *p, {0, -150});
    ASSERT_EQ(p->wornGlasses(), first);
    EXPECT_EQ(p->glassesPart()->currentFrame(), 1);
    const auto second = glasses("BigNose");
    dropCentreAt(second, *p, {0, -150});
    EXPECT_EQ(p->wornGlasses(), second);
    EXPECT_EQ(p->glassesPart()->currentFrame(), 2);
    EXPECT_TRUE(onGround(*first));
    // Glasses and head object can be there together, unlike a hat, which clears the head holder.
    EXPECT_EQ(onHead->parent(), p->getTopContainer().get()) << "the head holder is not touched";
}

// A hat and an object on the head rule each other out, so a new hat has two things to clear:
// whatever stands in the head holder and the hat worn before.
TEST_F(PersonDrop, AHatPushesOffTheOldHatAndTheHeadObject) {
    const auto p = person("person3");
    const auto onHead = enginekit::toy(60, 60);
    dropCentreAt(onHead, *p, {0, -150});
    const auto clown = hat("ClawnHat");
    dropCentreAt(clown, *p, {0, -200});
    EXPECT_EQ(p->wornHat(), clown);
    EXPECT_EQ(p->hatPart()->currentFrame(), 5);
    EXPECT_TRUE(onGround(*onHead));
    const auto chef = hat("ModelHat1");
    dropCentreAt(chef, *p, {0, -200});
    EXPECT_EQ(p->wornHat(), chef);
    // The frame comes from the hat's symbol, and symbols may share one: ModelHat1 shows frame 7,
    // as CookerHat does, while ClawnHat shows 5.
    EXPECT_EQ(p->hatPart()->currentFrame(), 7);
    EXPECT_TRUE(onGround(*clown));
}

// The exclusion in the other direction: the object takes the head holder, and the hat comes off,
// with its view back on the bare last frame.
TEST_F(PersonDrop, AnObjectPutOnTheHeadPushesOffTheHat) {
    const auto p = person("person3");
    const auto clown = hat("ClawnHat");
    dropCentreAt(clown, *p, {0, -200});
    const auto onHead = enginekit::toy(60, 60);
    dropCentreAt(onHead, *p, {0, -150});
    EXPECT_EQ(onHead->parent(), p->getTopContainer().get());
    EXPECT_EQ(p->wornHat(), nullptr);
    EXPECT_EQ(p->hatPart()->currentFrame(), p->hatPart()->totalFrames());
    EXPECT_TRUE(onGround(*clown));
    // Hands announce themselves to what they take, the head does not. The last action, if there is
    // one, is still the end of the drag.
    EXPECT_TRUE(onHead->actions.empty() || onHead->actions.back() == ActionVo::DRAG_STOP) << "no action on the head";
}

TEST_F(PersonDrop, AnOccupiedHandPushesItsObjectOffAndNotIntoTheOtherHand) {
    const auto p = person("person4");
    const auto first = enginekit::toy(40, 40);
    // x = 0 is equally far from both holders, and such a tie goes to the right hand. The second
    // toy uses the same point to meet an occupied hand.
    dropCentreAt(first, *p, {0, -20});
    ASSERT_EQ(first->parent(), p->getRightHand().get());
    const auto second = enginekit::toy(40, 40);
    dropCentreAt(second, *p, {0, -20});
    EXPECT_EQ(second->parent(), p->getRightHand().get());
    EXPECT_TRUE(onGround(*first)) << "dropped anew with this character left out";
    // The left hand is free and close by, yet the pushed-off toy must not jump into it, or it
    // could never be got rid of by putting something else in the hand.
    EXPECT_EQ(p->getLeftHand()->numChildren(), 0);
    // Two drops by the helper and one re-drop of the first toy.
    EXPECT_EQ(world->dropsByCode(), 3);
}

// Unwrapping drops the present where the box was, which is in the hand that already holds the box.
// This must count as a swap in place and not as an occupied hand pushing its object off.
TEST_F(PersonDrop, AGiftUnwrappedInAHandStaysInThatHand) {
    const auto p = person("person5");
    auto box = library::create<app::ui::common::GiftBox>();
    ASSERT_TRUE(box);
    box->gotoAndStop(2);
    const auto present = enginekit::toy(40, 40);
    box->gift = present;
    // x = 10 is nearer the right holder, so the right hand takes the box by distance.
    dropCentreAt(box, *p, {10, -20});
    ASSERT_EQ(box->parent(), p->getRightHand().get());
    // Taken before the unwrap, so that only the drops it causes are counted. An object pushed out
    // of the hand would add a second one.
    const int drops = world->dropsByCode();
    box->unwrap();
    EXPECT_EQ(present->parent(), p->getRightHand().get());
    // Only the present is left in the hand; the emptied box has gone from it.
    EXPECT_EQ(p->getRightHand()->numChildren(), 1);
    EXPECT_EQ(world->dropsByCode(), drops + 1) << "the unwrap's own drop, and no ejection";
    // Re-seated: the block (its foot at its origin, 40 high) centred on the hand point. (Its
    // footprint now also holds the wrapping animation playing over it.)
    EXPECT_NEAR(present->x(), Person::RIGHT_HAND_POINT.x, 1e-6);
    EXPECT_NEAR(present->y(), Person::RIGHT_HAND_POINT.y + 20, 1e-6);
}

// Being hidden counts whether the character itself or a container above it is invisible. Both ways
// in are tested: the drop on the character and the food message.
TEST_F(PersonDrop, AHiddenCharacterNeitherTakesNorEats) {
    const auto p = person("person6");
    const auto box = platform::make<platform::Sprite>();
    for (bool hideParent : {false, true}) {
        SCOPED_TRACE(hideParent ? "inside a hidden container" : "hidden itself");
        if (hideParent) {
            // Adding the character to the box takes it from its old parent. It is made visible
            // again here, so that in this round only the box hides it.
            box->addChild(p);
            floor->objects()->addChild(box);
            p->setVisible(true);
            box->setVisible(false);
        } else {
            p->setVisible(false);
        }
        const auto t = enginekit::toy(40, 40);
        // On a visible character this drop would go to the right hand; with a hidden one it falls
        // through to the ground.
        dropCentreAt(t, *p, {0, -20});
        EXPECT_TRUE(onGround(*t));

        auto food = library::create<enginekit::Food>("test.Food");
        enginekit::drawBlock(food->graphics(), 40, 40);
        world->dragLayer()->addChild(food);
        const Point mouth = app::ui::base::convertPoint(*p, *world->dragLayer(), p->mouthPoint());
        food->setPosition(mouth.x, mouth.y + 20);
        app::core::BroadcastVo vo;
        vo.obj = food;
        app::vo::GameData::foodListener().notify(vo);
        EXPECT_FALSE(food->isEated());
        // The count is static, shared by all characters, so it also shows that no other character
        // ate the food.
        EXPECT_EQ(Person::foodEatCount(), 0);
    }
    // The control for the loop: the same character, same kind of food and same point, with only
    // the visibility changed. Without it the refusals above could come from a wrong position.
    box->setVisible(true);
    auto food = library::create<enginekit::Food>("test.Food");
    enginekit::drawBlock(food->graphics(), 40, 40);
    world->dragLayer()->addChild(food);
    const Point mouth = app::ui::base::convertPoint(*p, *world->dragLayer(), p->mouthPoint());
    food->setPosition(mouth.x, mouth.y + 20);
    app::core::BroadcastVo vo;
    vo.obj = food;
    app::vo::GameData::foodListener().notify(vo);
    EXPECT_TRUE(food->isEated()) << "seen again, it eats";
}

// A worn hat has no parent and cannot be hit itself, so the press meets the character's hat view.
// It has to be turned into a drag of the hat object, with the character neither moved nor
// selected.
TEST_F(PersonDrop, APressOnTheWornHatTakesTheHatNotTheCharacter) {
    const auto p = person("person7", 600, 900);
    const auto clown = hat("ClawnHat");
    dropCentreAt(clown, *p, {0, -200});
    ASSERT_EQ(p->wornHat(), clown);
    recorder->clear();
    // Bounds with no target space are in stage coordinates, the ones a press is given in. The
    // middle of the hat view is pressed.
    const platform::Rect hatOnStage = p->hatPart()->getBounds(nullptr);
    const Point press{hatOnStage.x + hatOnStage.width / 2, hatOnStage.y + hatOnStage.height / 2};
    hs.press(hs.kMouse, press.x, press.y);
    ASSERT_EQ(world->drags().size(), 1u);
    EXPECT_EQ(world->drags()[0]->view, clown);
    EXPECT_EQ(clown->parent(), world->dragLayer().get());
    EXPECT_EQ(p->parent(), floor->objects().get()) << "the character stays";
    EXPECT_EQ(p->status(), Person::NORMAL);
    // The hat is off from the moment of the press, not only after a later drop.
    EXPECT_EQ(p->wornHat(), nullptr);
    EXPECT_EQ(p->hatPart()->currentFrame(), p->hatPart()->totalFrames());
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_CLICK"}));
    // The hat's origin is put exactly at the pressed point, whatever part of the view was touched,
    // so the expected place is that point in the drag layer's space.
    const Point held = world->dragLayer()->globalToLocal(press);
    EXPECT_NEAR(clown->x(), held.x, 1e-6) << "the hat starts under the finger";
    EXPECT_NEAR(clown->y(), held.y, 1e-6);
    // Far to the right of the character at 600, so the release cannot put the hat straight back on
    // its head.
    hs.move(hs.kMouse, 1400, 600, 100);
    hs.release(hs.kMouse, 1400, 600);
    EXPECT_TRUE(onGround(*clown));
}

// A held object is a real child of the hand and can be pressed directly. The press must stop at
// it, though it also lies within the character that carries it.
TEST_F(PersonDrop, AHeldObjectIsPickedUpItselfNotItsCharacter) {
    const auto p = person("person8", 600, 900);
    const auto t = enginekit::toy(40, 40);
    dropCentreAt(t, *p, {0, -20});
    ASSERT_EQ(t->parent(), p->getRightHand().get());
    const platform::Rect onStage = t->getBounds(nullptr);
    hs.press(hs.kMouse, onStage.x + onStage.width / 2, onStage.y + onStage.height / 2);
    ASSERT_EQ(world->drags().size(), 1u);
    EXPECT_EQ(world->drags()[0]->view, t);
    EXPECT_EQ(p->parent(), floor->objects().get());
    // Ends the drag away from the character, so the test does not finish with a finger still down.
    hs.release(hs.kMouse, 1400, 600);
}

}  // namespace

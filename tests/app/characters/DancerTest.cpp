// The dancing double: dressed like its character, copies of what it holds, the head offset,
// the idle loop and the dance move, and the hand-back to a finger.
#include <gtest/gtest.h>

#include "app/characters/CharacterKit.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/clothesstore/Glass.h"
#include "app/ui/clothesstore/Hat.h"
#include "app/ui/common/GiftBox.h"
#include "app/ui/toystore/Dancer.h"
#include "app/vo/Constant.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::ui::clothesstore::Cloth;
using app::ui::toystore::Dancer;
using charkit::frameOf;
using charkit::Person;
using platform::Point;

// The mat is kept as a member so that a test can look at it after the dancer has left, or take it
// away between cases.
class DancerTest : public charkit::CharacterTest {
protected:
    // What the dance mat does: the character into its holder at the same place, hidden, and
    // a new dancer dressed as it at (2.55, 21.55) after it.
    std::shared_ptr<Dancer> onMat(const std::shared_ptr<Person>& p) {
        mat = platform::make<platform::Sprite>();
        mat->setPosition(800, 880);
        floor->objects()->addChild(mat);
        // The character changes parent without moving on screen, so its position in the mat's
        // space depends on where it stood before.
        app::ui::base::moveKeepingPlace(*mat, p);
        auto d = library::create<Dancer>("Dancer");
        if (!d) return nullptr;
        d->setPerson(p);
        p->setVisible(false);
        // Measured from the mat's origin, not from the character. With the mat at (800, 880) the
        // dancer stands at (802.55, 901.55), wherever the character came from.
        d->setPosition(2.55, 21.55);
        mat->addChild(d);
        return d;
    }
    // Reads a part's height from a new dancer that has no character yet. The tests can then check
    // how far a part was moved without fixing the height in the art.
    static double artY(const char* part) {
        const auto fresh = library::create<Dancer>("Dancer");
        return fresh->getChild<platform::MovieClip>("topC")->getChildByName(part)->y();
    }
    std::shared_ptr<platform::Sprite> mat;
};

TEST_F(DancerTest, TheHeadPartMovesByTheCharactersHeadHeight) {
    struct Case {
        const char* name;
        double d;
    };
    // y grows downwards, so -133 lifts the head parts of person8 and 56 lowers those of person6.
    // Both directions are covered, as well as two characters that share -6.
    const Case cases[] = {{"person8", -133}, {"person1", -6}, {"person4", -6}, {"person6", 56}, {"person13", -25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = person(c.name, 400, 900);
        dropCentreAt(library::create<app::ui::clothesstore::Hat>("ClawnHat"), *p, {0, -250});
        dropCentreAt(library::create<app::ui::clothesstore::Glass>("BigNose"),
                     *p, {p->glassesPart()->x(), p->glassesPart()->y() + 20});
        // Without both pieces worn, the frame checks on the dancer's hat and glasses below would
        // mean nothing.
        ASSERT_TRUE(p->wornHat() && p->wornGlasses());
        const auto d = onMat(p);
        const auto top = d->getChild<platform::MovieClip>("topC");
        EXPECT_DOUBLE_EQ(top->getChildByName("hat")->y(), artY("hat") + c.d);
        EXPECT_DOUBLE_EQ(top->getChildByName("glasses")->y(), artY("glasses") + c.d);
        // The holder's height equals the offset itself, with no art height to add, unlike the hat
        // and glasses above.
        EXPECT_DOUBLE_EQ(d->headHolder()->y(), c.d);
        EXPECT_EQ(d->headHolder()->parent(), top.get());
        // The worn pieces are shown by frame: 5 for ClawnHat and, on the next line, 2 for BigNose.
        EXPECT_EQ(frameOf(*top, "hat"), 5);
        EXPECT_EQ(frameOf(*top, "glasses"), 2);
        EXPECT_DOUBLE_EQ(top->getChildByName("hat")->x(), 2) << "only the height is taken over";
        EXPECT_DOUBLE_EQ(top->getChildByName("hat")->scaleX(), 1);
        // Takes the dancer and the hidden character away with the mat, so the next case starts on
        // the same spot without them.
        mat->removeFromParent();
    }
}

TEST_F(DancerTest, ItIsDressedAsItsCharacterWithThreeEmptyHoldersWhenNothingIsHeld) {
    const auto p = person("person11");
    const auto d = onMat(p);
    // Body parts show the frame of the skin number, 11 here, while the clothing parts below show
    // the outfit, 11 + 10 = 21.
    for (const char* part : {"happy", "tail", "leftLeg", "rightLeg", "leftArm", "rightArm", "body"}) {
        EXPECT_EQ(frameOf(*d, part), 11) << part;
    }
    for (const char* part : {"clothes", "leftArmCloth", "rightArmCloth", "leftLegCloth", "rightLegCloth"}) {
        EXPECT_EQ(frameOf(*d, part), 21) << part;
    }
    const auto top = d->getChild<platform::MovieClip>("topC");
    // The hat clip stands for a bare head with its last frame, so the expected number is read from
    // the clip and not written out.
    EXPECT_EQ(frameOf(*top, "hat"), top->getChild<platform::MovieClip>("hat")->totalFrames()) << "no hat";
    for (const auto& holder : {d->headHolder(), d->leftHolder(), d->rightHolder()}) {
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->numChildren(), 0);
    }
    // The holders hang inside the hand parts, so whatever they hold follows the hands through the
    // dance.
    EXPECT_EQ(d->leftHolder()->parent(), d->getChildByName("leftHand").get());
    EXPECT_EQ(d->rightHolder()->parent(), d->getChildByName("rightHand").get());
    EXPECT_FALSE(d->mouseChildren()) << "one touch target";
}

TEST_F(DancerTest, ItHoldsCopiesThatLookLikeTheCharactersObjects) {
    const auto p = person("person3", 500, 900);
    const auto toy = enginekit::toy(40, 40);
    dropCentreAt(toy, *p, {10, -20});
    auto box = library::create<app::ui::common::GiftBox>();
    // Not the first frame, so a copy that took nothing over from the box would fail the frame
    // check further down.
    box->gotoAndStop(3);
    dropCentreAt(box, *p, {-10, -20});
    const auto outfit = costume(4);
    // At head height the costume ends up in the top container and stays folded. Dropped at -56, as
    // in other tests, it would be put on instead.
    dropCentreAt(outfit, *p, {0, -170});
    ASSERT_EQ(toy->parent(), p->getRightHand().get());
    ASSERT_EQ(box->parent(), p->getLeftHand().get());
    ASSERT_EQ(outfit->parent(), p->getTopContainer().get());
    ASSERT_FALSE(outfit->showsExpanded());

    const auto d = onMat(p);
    ASSERT_EQ(d->rightHolder()->numChildren(), 1);
    const auto toyCopy = std::dynamic_pointer_cast<enginekit::Toy>(d->rightHolder()->getChildAt(0));
    ASSERT_TRUE(toyCopy);
    // The dancer gets an object of its own of the same class; sharing the original would pull it
    // out of the character's hand.
    EXPECT_NE(toyCopy, toy);
    // The copy has the same position within its holder as the original has within the hand.
    EXPECT_EQ((Point{toyCopy->x(), toyCopy->y()}), (Point{toy->x(), toy->y()}));
    EXPECT_DOUBLE_EQ(toyCopy->scaleX(), toy->scaleX());

    ASSERT_EQ(d->leftHolder()->numChildren(), 1);
    const auto boxCopy = std::dynamic_pointer_cast<app::ui::common::GiftBox>(d->leftHolder()->getChildAt(0));
    ASSERT_TRUE(boxCopy);
    EXPECT_EQ(boxCopy->currentFrame(), 3) << "the same paper";

    ASSERT_EQ(d->headHolder()->numChildren(), 1);
    const auto clothCopy = std::dynamic_pointer_cast<Cloth>(d->headHolder()->getChildAt(0));
    ASSERT_TRUE(clothCopy);
    EXPECT_EQ(clothCopy->clothId(), 4);
    EXPECT_FALSE(clothCopy->showsExpanded()) << "folded, as the original lies";

    // In the standing pose the copies show where the originals are on the character: the
    // holders stand at the shoulder pivots, as the character's own hands do.
    d->gotoAndStop("stand");
    // The casts bring both pairs to one type, which a braced list needs before a loop can run over
    // it.
    for (const auto& [copy, original] : {std::pair{std::static_pointer_cast<app::ui::base::InteractiveObj>(toyCopy),
                                                   std::static_pointer_cast<app::ui::base::InteractiveObj>(toy)},
                                         std::pair{std::static_pointer_cast<app::ui::base::InteractiveObj>(boxCopy),
                                                   std::static_pointer_cast<app::ui::base::InteractiveObj>(box)}}) {
        // Each position is taken in the space of its own figure, so the offset between dancer and
        // character on the mat does not enter the comparison.
        const Point onDancer = app::ui::base::convertPoint(*copy->parent(), *d, {copy->x(), copy->y()});
        const Point onPerson = app::ui::base::convertPoint(*original->parent(), *p, {original->x(), original->y()});
        EXPECT_NEAR(onDancer.x, onPerson.x, 1.5);
        EXPECT_NEAR(onDancer.y, onPerson.y, 1.5);
    }

    // Making the copies must leave the three originals where they were, or the character would
    // come back from the mat empty-handed.
    EXPECT_EQ(toy->parent(), p->getRightHand().get()) << "the character keeps its own";
    EXPECT_EQ(box->parent(), p->getLeftHand().get());
    EXPECT_EQ(outfit->parent(), p->getTopContainer().get());
}

TEST_F(DancerTest, APressGivesTheCharacterBackToTheSameFinger) {
    const auto p = person("person9", 500, 900);
    const auto toy = enginekit::toy(40, 40);
    dropCentreAt(toy, *p, {10, -20});
    const auto d = onMat(p);
    // This reference keeps the copy alive after the dancer is gone, so its state can still be read
    // below.
    const auto copy = std::dynamic_pointer_cast<app::ui::base::InteractiveObj>(d->rightHolder()->getChildAt(0));
    ASSERT_TRUE(copy);
    // 60 above the dancer's origin, which lands on its body; pointer events take stage
    // coordinates, hence the conversion.
    const Point press = d->localToGlobal({0, -60});
    hs.press(hs.kMouse, press.x, press.y);
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_EQ(d->person(), nullptr);
    EXPECT_TRUE(p->visible());
    // Asserted before the entries are indexed. The press alone has to start the drag, as no move
    // has been sent yet.
    ASSERT_EQ(world->drags().size(), 1u);
    EXPECT_EQ(world->drags()[0]->view, p);
    // The mouse goes by the default id, so the new drag belongs to the pointer that pressed the
    // dancer.
    EXPECT_EQ(world->drags()[0]->touchedId, app::vo::Constant::DEFAULT_TOUCHED_ID);
    EXPECT_EQ(p->parent(), world->dragLayer().get());
    // The mat's (800, 880) plus the dancer's offset gives (802.55, 901.55).
    EXPECT_EQ(world->drags()[0]->touchedPoint, (Point{800 + 2.55, 880 + 21.55})) << "where the dancer stood";
    EXPECT_EQ(mat->numChildren(), 0) << "the mat is empty again";
    EXPECT_TRUE(copy->isDestroyed());
    EXPECT_EQ(copy->parent(), nullptr) << "the copies leave with the dancer";
    EXPECT_EQ(toy->parent(), p->getRightHand().get());
    // The same pointer carries on without a second press, and its release puts the character back
    // on the floor's ground layer.
    hs.move(hs.kMouse, 1200, 700, 100);
    hs.release(hs.kMouse, 1200, 700);
    EXPECT_EQ(p->parent(), floor->groundLayer().get());
}

TEST_F(DancerTest, ItIdlesFromStandAndDancesOneMoveOnDoAction) {
    const auto p = person("person2");
    const auto d = onMat(p);
    // The label splits the timeline: the frames before it are the dance move, and those from it to
    // the end are the idle loop.
    const int stand = d->frameOfLabel(Dancer::STAND);
    ASSERT_GT(stand, 1);
    EXPECT_EQ(d->currentFrame(), stand);
    EXPECT_TRUE(d->isPlaying());
    bool wrapped = false;
    int last = d->currentFrame();
    // The idle part is shorter than the whole clip, so twice the full length is enough for it to
    // start over at least once.
    for (int i = 0; i < 2 * d->totalFrames(); ++i) {
        hs.frames(1);
        EXPECT_GE(d->currentFrame(), stand) << "the idle loop never leaves its frames";
        // A lower frame than the last one seen means that the loop has jumped back.
        if (d->currentFrame() < last) wrapped = true;
        last = d->currentFrame();
    }
    EXPECT_TRUE(wrapped);
    d->doAction();
    EXPECT_EQ(d->currentFrame(), 1);
    // Counted from frame 1: if the label were at 30, 28 frames would lead to 29, the last of the
    // move. The three frames after that carry the clip past the label.
    hs.frames(stand - 2);
    EXPECT_LT(d->currentFrame(), stand) << "the move plays through";
    hs.frames(3);
    EXPECT_GE(d->currentFrame(), stand) << "then idles again";
    EXPECT_TRUE(d->isPlaying());
}

}  // namespace

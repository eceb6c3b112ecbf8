// The wearables: ids from presets or from the class key, the costume's two looks, its
// footprint and its refusal to fly home, and the preset hats on a character.
#include <gtest/gtest.h>

#include "app/characters/CharacterKit.h"
#include "app/ui/canting/CookerHat.h"
#include "app/ui/clothesstore/Glass.h"
#include "app/ui/clothesstore/Hat.h"
#include "app/ui/clothesstore/PresetWearables.h"
#include "app/ui/clothesstore/WearableId.h"
#include "app/ui/maxituan/BigNose.h"
#include "app/ui/maxituan/ClawnHat.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::ui::clothesstore::Cloth;
using app::ui::clothesstore::Glass;
using app::ui::clothesstore::Hat;
using app::vo::ActionVo;
using app::vo::Constant;

// Wearables without a preset, known by their class keys only (one C++ class per key).
template <int N>
class PlainHat : public Hat {};
template <int N>
class PlainGlass : public Glass {};

// Looks the key up first, so running the suite set-up again in one process, as gtest's repeat
// option does, does not register the same key twice.
template <class T>
void registerOnce(const char* key) {
    if (!platform::classes::has(key)) platform::registerClass<T>(key);
}

class Wearables : public charkit::CharacterTest {
protected:
    // This static hides the base class's function of the same name and gtest calls only this one,
    // so the base set-up has to be called by hand, before the extra keys go in.
    static void SetUpTestSuite() {
        CharacterTest::SetUpTestSuite();
        registerOnce<PlainHat<1>>("test.wear.SomeHat3");
        registerOnce<PlainHat<2>>("test.wear.SomeHatX");
        registerOnce<PlainGlass<1>>("test.wear.SomeGlass3");
        registerOnce<PlainGlass<2>>("test.wear.SomeGlassX");
    }
};

TEST_F(Wearables, HatIdsComeFromThePresetOrTheClassKeysLastDigit) {
    // The expected ids show which source wins. ModelHat1 ends in 1 but must give 7, so a preset
    // beats the digit in the key. The two test.wear keys go by the key alone: a last character of
    // 3 gives 3, and X, not being a digit, gives 0.
    const std::pair<const char*, int> hats[] = {
        {"JiNianPinHat", 1}, {"BHat", 2},       {"KuiJiaHat", 3},    {"WitressHat", 4},
        {"ClawnHat", 5},     {"CookerHat", 7},  {"ModelHat1", 7},    {"ModelHat2", 8},
        {"ModelHat3", 9},    {"HatKongLong", 17}, {"HatDuJiaoShou", 18},
        {"test.wear.SomeHat3", 3}, {"test.wear.SomeHatX", 0},
    };
    for (const auto& [name, id] : hats) {
        SCOPED_TRACE(name);
        const auto h = library::create<Hat>(name);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->type, Constant::TYPE_HAT);
        EXPECT_EQ(h->hatId(), id);
        // Asked a second time on the same object, the id must not change.
        EXPECT_EQ(h->hatId(), id) << "kept";
    }
    // The same rule for glasses: BigNose has no digit in its key and still gives 2, while the two
    // keys registered by the suite fall back to their last character, 3 and 0.
    const std::pair<const char*, int> glasses[] = {
        {"WitressGlass", 1}, {"BigNose", 2}, {"test.wear.SomeGlass3", 3}, {"test.wear.SomeGlassX", 0}};
    for (const auto& [name, id] : glasses) {
        SCOPED_TRACE(name);
        const auto g = library::create<Glass>(name);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->type, Constant::TYPE_GLASS);
        EXPECT_EQ(g->glassId(), id);
    }
    // An empty key has no last character to read and must give 0, just as a key without a final
    // digit does.
    EXPECT_EQ(app::ui::clothesstore::idFromClassKey(""), 0);
}

TEST_F(Wearables, TheTwoClassesOfHatSevenPutTheSameFrameOnTheCharacter) {
    for (const char* name : {"ModelHat1", "CookerHat"}) {
        SCOPED_TRACE(name);
        const auto p = person("person10");
        const auto h = library::create<Hat>(name);
        dropCentreAt(h, *p, {0, -200});
        // The person must wear the very object that was dropped, not a copy of it. The frame
        // checked next is the hat id, 7 for both classes.
        EXPECT_EQ(p->wornHat(), h);
        EXPECT_EQ(p->hatPart()->currentFrame(), 7);
        // Takes this round's person off its parent before the next round makes another one.
        p->removeFromParent();
    }
}

TEST_F(Wearables, ACostumeShownOnAFrameIsThatOutfitWithItsFoldedFootprint) {
    const auto c = costume(4);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->type, Constant::TYPE_CLOTHE);
    EXPECT_EQ(c->clothId(), 4);
    // Both looks stand on the frame numbered like the outfit, so folding or spreading never
    // changes which outfit is seen.
    EXPECT_EQ(c->expandedLook()->currentFrame(), 4);
    EXPECT_EQ(c->foldedLook()->currentFrame(), 4);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_TRUE(c->showsExpanded()) << "a new costume is spread out";
    EXPECT_FALSE(c->foldedLook()->visible());
    EXPECT_DOUBLE_EQ(c->foldedLook()->scaleX(), 1.5);

    place(c, 500, 700);
    c->setScale(1.2);  // held zoom: the footprint leaves the costume's own scale out
    // Measured in the costume's own coordinates, where its scale of 1.2 plays no part. The
    // footprint must therefore be this rectangle moved by (500, 700) with its width and height
    // unchanged, not 1.2 times as large.
    const platform::Rect folded = c->foldedLook()->getBounds(c.get());
    const platform::Rect v = c->getValidRect(*floor->objects());
    EXPECT_NEAR(v.x, 500 + folded.x, 1e-9);
    EXPECT_NEAR(v.y, 700 + folded.y, 1e-9);
    EXPECT_NEAR(v.width, folded.width, 1e-9);
    EXPECT_NEAR(v.height, folded.height, 1e-9);
    const platform::Rect expanded = c->expandedLook()->getBounds(c.get());
    EXPECT_NE(expanded, folded) << "the looks differ, so the test tells them apart";

    // The look follows the actions: the end of a drag folds the costume, selecting it spreads it
    // out, and releasing it folds it again.
    c->doAction(ActionVo(ActionVo::DRAG_STOP));
    EXPECT_FALSE(c->showsExpanded());
    EXPECT_TRUE(c->foldedLook()->visible());
    c->doAction(ActionVo(ActionVo::SELECTED));
    EXPECT_TRUE(c->showsExpanded());
    c->doAction(ActionVo(ActionVo::RELEASED));
    EXPECT_FALSE(c->showsExpanded());
    // The rectangle v was taken while the spread look was showing. Now the folded one shows, and
    // the result must be exactly equal.
    EXPECT_EQ(c->getValidRect(*floor->objects()), v) << "the same footprint whichever look shows";
}

TEST_F(Wearables, ACostumeNeverFliesBack) {
    const auto c = costume(5);
    place(c, 500, 700);
    c->createBornInfo();
    // Moves the costume away from where it stood when createBornInfo was called. A costume that
    // went home on reborn would end at x 500; this one has to stay at 800, visible and not
    // waiting.
    c->setPosition(800, 900);
    c->reborn();
    EXPECT_TRUE(c->visible());
    EXPECT_EQ(c->x(), 800);
    EXPECT_FALSE(c->isWaitingToReturn());
    EXPECT_EQ(world->dropsByCode(), 0);
}

TEST_F(Wearables, PressedCostumesSpreadOutAndLandFolded) {
    const auto c = costume(3);
    place(c, 500, 900);
    // Folds the costume first, so that the spread look seen after the press can only come from the
    // press.
    c->doAction(ActionVo(ActionVo::DRAG_STOP));
    const platform::Rect r = c->getBounds(nullptr);
    // Presses the middle of the costume's bounds, so the test does not depend on the size of the
    // artwork.
    hs.press(hs.kMouse, r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_TRUE(c->showsExpanded());
    hs.move(hs.kMouse, 1200, 500, 100);
    hs.release(hs.kMouse, 1200, 500);
    EXPECT_FALSE(c->showsExpanded());
    // Landing also settles the parent: after the release the costume is a child of the floor's
    // ground layer.
    EXPECT_EQ(c->parent(), floor->groundLayer().get());
}

}  // namespace

// A picture of the thirteen characters in their own outfits and of one dressed through the
// drop rules (a venue costume, a hat, glasses, an object in each hand), made with the real
// classes on the headless stage and written into the test's temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/characters/CharacterKit.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/clothesstore/Glass.h"
#include "app/ui/clothesstore/Hat.h"
#include "app/ui/common/GiftBox.h"
#include "app/ui/shiwai/Bubble.h"
#include "app/ui/shiwai/MHT.h"
#include "app/ui/toystore/Dancer.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;

// Adds nothing to the fixture but a suite name of its own for the picture tests.
class ContactSheet : public charkit::CharacterTest {};

TEST_F(ContactSheet, TheThirteenCharactersAndOneDressedUp) {
    auto sky = platform::make<platform::Sprite>();
    sky->graphics().beginFill(0x8FD3F4);
    sky->graphics().drawRect(0, 0, 1920, 1080);
    sky->graphics().endFill();
    sky->graphics().beginFill(0x7CC576);
    // The two strips lie under the feet of the two rows, at y 480 and 1010. They are paint and
    // nothing more: the fixture's floor line stays at 900.
    sky->graphics().drawRect(0, 480, 1920, 20);
    sky->graphics().drawRect(0, 1010, 1920, 70);
    sky->graphics().endFill();
    // Index 0 puts the backdrop behind whatever the stage already holds, so it cannot cover the
    // characters.
    hs.stage().addChildAt(sky, 0);

    for (int skin = 1; skin <= 13; ++skin) {
        const bool top = skin <= 7;
        // Seven columns 270 apart: skin 7 stands at 150 + 6 * 270 = 1770, skin 8 starts the lower
        // row at 150 and skin 13 ends it at 1500. That leaves the seventh place of the lower row
        // free.
        const double x = top ? 150 + (skin - 1) * 270.0 : 150 + (skin - 8) * 270.0;
        const auto p = person("person" + std::to_string(skin), x, top ? 480 : 1010);
        ASSERT_TRUE(p && p->isBuilt());
        // A character's own outfit is its skin number plus 10, which keeps it apart from the
        // costumes 1 to 5 the tests drop on it.
        EXPECT_EQ(p->cloth(), skin + 10);
    }

    // Takes the free place at 1770. Another person12 stands in the row at 150 + 4 * 270 = 1230 in
    // its own outfit, so the picture shows the same character before and after dressing.
    const auto star = person("person12", 1770, 1010);
    dropCentreAt(costume(5), *star, {0, -56});
    dropCentreAt(library::create<app::ui::clothesstore::Hat>("ClawnHat"), *star, {0, -240});
    // The target is read from the character's own glasses part, because the head sits at a
    // different height from one character to another.
    dropCentreAt(library::create<app::ui::clothesstore::Glass>("BigNose"), *star,
                 {star->glassesPart()->x(), star->glassesPart()->y() + 20});
    auto box = library::create<app::ui::common::GiftBox>();
    box->gotoAndStop(2);
    // The side of the drop picks the hand: x -10 puts the box in the left hand, and x 10 below
    // puts the gem in the right.
    dropCentreAt(box, *star, {-10, -20});
    auto gem = library::create<app::ui::base::InteractiveObj>("Diamond1");
    // Checked before the drop, since dropCentreAt uses the pointer at once.
    ASSERT_TRUE(gem);
    dropCentreAt(gem, *star, {10, -20});
    EXPECT_EQ(star->cloth(), 5);
    EXPECT_TRUE(star->wornHat());
    EXPECT_TRUE(star->wornGlasses());
    EXPECT_EQ(box->parent(), star->getLeftHand().get());
    EXPECT_EQ(gem->parent(), star->getRightHand().get());
    hs.advance(1500);  // the old outfit and the wrapping settle

    const std::string path = ::testing::TempDir() + "characters-contact-sheet.png";
    std::string error;
    ASSERT_TRUE(hs.screenshot(path, &error)) << error;
    // A lower bound on the size catches a picture with next to nothing in it. Whether the
    // characters look right is left to the eye.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    std::cout << "contact sheet: " << path << "\n";
}

// The same dressed character beside its dancing double (idle and mid-move), for looking at
// the dancer's copies of the held objects.
TEST_F(ContactSheet, ACharacterBesideItsDancers) {
    auto sky = platform::make<platform::Sprite>();
    sky->graphics().beginFill(0xFFF4E0);
    sky->graphics().drawRect(0, 0, 1920, 1080);
    sky->graphics().endFill();
    hs.stage().addChildAt(sky, 0);
    std::vector<std::shared_ptr<app::ui::toystore::Dancer>> dancers;
    for (int i = 0; i < 3; ++i) {
        // Skin 3 stands at x 300 as itself; skin 8 comes twice, at 900 and 1500, and is hidden
        // there behind a dancer.
        const int skin = i == 0 ? 3 : 8;
        const auto p = person("person" + std::to_string(skin), 300 + i * 600, 900);
        dropCentreAt(costume(4), *p, {0, -56});
        // Aimed 40 above the character's own hat part, so the same line fits both skins although
        // their heads differ in height.
        dropCentreAt(library::create<app::ui::clothesstore::Hat>("WitressHat"), *p, {0, p->hatPart()->y() - 40});
        dropCentreAt(library::create<app::ui::clothesstore::Glass>("WitressGlass"), *p,
                     {p->glassesPart()->x(), p->glassesPart()->y() + 20});
        auto box = library::create<app::ui::common::GiftBox>();
        box->gotoAndStop(3);
        dropCentreAt(box, *p, {-10, -20});
        dropCentreAt(library::create<app::ui::base::InteractiveObj>("Diamond2"), *p, {10, -20});
        if (i == 0) continue;
        auto d = library::create<app::ui::toystore::Dancer>("Dancer");
        // The dancer makes its copies in this call, so the costume, hat, glasses and both held
        // objects have to be on the character before it.
        d->setPerson(p);
        p->setVisible(false);
        // The same offset as on the dance mat, here added to the character's position because the
        // dancer goes straight onto the floor instead of into a mat.
        d->setPosition(p->x() + 2.55, p->y() + 21.55);
        floor->objects()->addChild(d);
        // The second dancer is left idling and the third starts its move from frame 1, so the
        // seven frames run below catch it partway.
        if (i == 2) d->doAction();
        dancers.push_back(d);
    }
    hs.frames(7);
    const std::string path = ::testing::TempDir() + "characters-dancers.png";
    std::string error;
    ASSERT_TRUE(hs.screenshot(path, &error)) << error;
    std::cout << "dancers: " << path << "\n";
}

// The thirteen eating, for looking at where each one chews.
TEST_F(ContactSheet, TheThirteenEating) {
    auto sky = platform::make<platform::Sprite>();
    sky->graphics().beginFill(0x8FD3F4);
    sky->graphics().drawRect(0, 0, 1920, 1080);
    sky->graphics().endFill();
    hs.stage().addChildAt(sky, 0);
    for (int skin = 1; skin <= 13; ++skin) {
        const bool top = skin <= 7;
        const double x = top ? 150 + (skin - 1) * 270.0 : 150 + (skin - 8) * 270.0;
        const auto p = person("person" + std::to_string(skin), x, top ? 480 : 1010);
        // The state is set directly, with no food involved, so all thirteen can be caught chewing
        // in one picture.
        p->setStatus(charkit::Person::EAT);
        EXPECT_TRUE(p->eatPart()->visible());
    }
    hs.frames(2);
    const std::string path = ::testing::TempDir() + "characters-eating.png";
    std::string error;
    ASSERT_TRUE(hs.screenshot(path, &error)) << error;
    std::cout << "eating: " << path << "\n";
}

// A character holding a balloon and a cotton-candy stick beside its dancer at frames 1, 8,
// 16 and 25, for looking at the copies in the dancer's hands.
TEST_F(ContactSheet, ADancerWithABalloonAndAStick) {
    auto sky = platform::make<platform::Sprite>();
    sky->graphics().beginFill(0xFFF4E0);
    sky->graphics().drawRect(0, 0, 1920, 1080);
    sky->graphics().endFill();
    hs.stage().addChildAt(sky, 0);
    // Frames count from 1, so 0 is free to mean that no dancer is made and the character itself
    // stays in view for comparison.
    const int frames[] = {0, 1, 8, 16, 25};
    for (int i = 0; i < 5; ++i) {
        const auto p = person("person4", 200 + i * 380, 900);
        auto balloon = library::create<app::ui::shiwai::Bubble>("shiwai.Bubble3");
        auto stick = library::create<app::ui::shiwai::MHT>("shiwai.MHT");
        ASSERT_TRUE(balloon && stick);
        // Gives 1, 2, 3, 1, 2 over the five columns, so the copies are checked with more than one
        // kind of candy.
        stick->setAsProduct(1 + i % 3);
        // The grip point is given in the hand's space and converted, because dropGripAt expects a
        // point in the character's space. The x of -24 here and 24 below mirror each other for the
        // two hands.
        dropGripAt(balloon, *p, app::ui::base::convertPoint(*p->getLeftHand(), *p, {-24, 37}));
        dropGripAt(stick, *p, app::ui::base::convertPoint(*p->getRightHand(), *p, {24, 37}));
        EXPECT_EQ(balloon->parent(), p->getLeftHand().get());
        EXPECT_EQ(stick->parent(), p->getRightHand().get());
        if (frames[i] == 0) continue;
        auto d = library::create<app::ui::toystore::Dancer>("Dancer");
        d->setPerson(p);
        // The count is asserted first because the next line takes the child at index 0.
        ASSERT_EQ(d->rightHolder()->numChildren(), 1);
        auto copy = std::dynamic_pointer_cast<app::ui::shiwai::MHT>(d->rightHolder()->getChildAt(0));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->skinId(), stick->skinId()) << "the copy carries the candy";
        EXPECT_DOUBLE_EQ(copy->candy(), stick->candy());
        p->setVisible(false);
        d->setPosition(p->x() + 2.55, p->y() + 21.55);
        floor->objects()->addChild(d);
        // Stopped rather than played, so the frame run before the screenshot does not move the
        // dancer off the wanted pose.
        d->gotoAndStop(frames[i]);
    }
    hs.frames(1);
    const std::string path = ::testing::TempDir() + "characters-dancer-balloon-stick.png";
    std::string error;
    ASSERT_TRUE(hs.screenshot(path, &error)) << error;
    std::cout << "dancer with a balloon and a stick: " << path << "\n";
}

}  // namespace

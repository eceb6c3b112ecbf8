// The counters every character shares for the run and the medals and the egg they give:
// foods eaten on the move, outfit changes, the two haunted-house outfits, the cartoon costume.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/characters/CharacterKit.h"
#include "app/controller/CaiDanController.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/GameData.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::controller::CaiDanController;
using app::ui::RewardsCollection;
using charkit::Person;
using platform::Point;

// The counters are shared by all characters and cleared by the fixture's tear-down, so the tests
// here can expect totals that start from 0.
class Awards : public charkit::CharacterTest {
protected:
    std::shared_ptr<enginekit::Food> food(double x = 300) {
        auto f = library::create<enginekit::Food>("test.Food");
        // The drawn block gives the food a footprint, which is needed both to pick it up and to
        // find its centre.
        enginekit::drawBlock(f->graphics(), 40, 40);
        return place(f, x, 900);
    }
    // The mouth is given in the character's space, while the pointer moves in stage coordinates.
    Point mouthOnStage(const Person& p) const { return p.localToGlobal(p.mouthPoint()); }
    // Carries a food by its centre over the character's mouth.
    std::shared_ptr<enginekit::Food> eatOnTheMove(const Person& p) {
        // Starts at x 300, clear of the characters at 700 and 1300, so nothing is eaten before the
        // carry begins.
        auto f = food();
        const platform::Rect r = f->getValidRect(hs.stage());
        const Point to = mouthOnStage(p);
        // Pressed at the centre of the footprint, so the centre is what arrives at the mouth.
        hs.press(hs.kMouse, r.x + r.width / 2, r.y + r.height / 2);
        hs.move(hs.kMouse, to.x, to.y, 200);
        hs.release(hs.kMouse, to.x, to.y);
        return f;
    }
    static bool got(int medal) { return RewardsCollection::getInstance()->hasGot(medal); }
    // Counts the entries instead of asking whether there is one, which would not reveal a medal
    // given twice.
    static long medalsOf(int medal) {
        const auto& got = RewardsCollection::getInstance()->rewardGot();
        return std::count(got.begin(), got.end(), medal);
    }
    static long eggsOf(int egg) {
        const auto& owned = CaiDanController::getInstance().ownedCaidan();
        return std::count(owned.begin(), owned.end(), egg);
    }
};

TEST_F(Awards, TheFifthFoodEatenOnTheMoveByAnyCharactersGivesTheFoodMedal) {
    const auto a = person("person1", 700);
    const auto b = person("person2", 1300);
    for (int i = 0; i < 4; ++i) {
        // The characters take turns, a, b, a, b, so a total of 4 shows that the count is shared
        // and not kept by each of them.
        const auto f = eatOnTheMove(i % 2 ? *b : *a);
        EXPECT_TRUE(f->isWaitingToReturn()) << "taken off the finger and sent home";
        EXPECT_EQ(Person::foodEatCount(), i + 1);
    }
    EXPECT_EQ(b->status(), Person::EAT) << "the last one ate";
    EXPECT_FALSE(got(RewardsCollection::MEDAL_FOOD));

    // Neither food eaten by a drop at the mouth nor a drink counts.
    const auto dropped = food(200);
    dropped->createBornInfo();
    // The target is in the character's space here, so the mouth point goes in without conversion.
    dropCentreAt(dropped, *a, a->mouthPoint());
    EXPECT_TRUE(dropped->isWaitingToReturn());
    auto cup = library::create<charkit::Cup>("test.chars.Cup");
    enginekit::drawBlock(cup->graphics(), 30, 30);
    world->dragLayer()->addChild(cup);
    const Point m = world->dragLayer()->globalToLocal(mouthOnStage(*b));
    cup->setPosition(m.x, m.y + 15);
    app::core::BroadcastVo vo;
    vo.obj = cup;
    // The listener is called directly, with no pointer involved. The cup's own sips show that the
    // drink was taken, while the food count stays at 4.
    app::vo::GameData::foodListener().notify(vo);
    EXPECT_EQ(cup->sips, 1);
    EXPECT_EQ(b->status(), Person::EAT);
    EXPECT_EQ(Person::foodEatCount(), 4);
    EXPECT_FALSE(got(RewardsCollection::MEDAL_FOOD));

    // The fifth food carried to a mouth brings the medal; the sixth, below, must not bring a
    // second one.
    eatOnTheMove(*a);
    EXPECT_EQ(Person::foodEatCount(), 5);
    EXPECT_TRUE(got(RewardsCollection::MEDAL_FOOD));
    eatOnTheMove(*b);
    EXPECT_EQ(medalsOf(RewardsCollection::MEDAL_FOOD), 1);
    const auto ids = played();
    // Four in the loop and two after it make six, and the drop makes seven. The drink adds no such
    // sound.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "FX_EAT"), 7) << "six on the move, one at the drop";
}

TEST_F(Awards, AFoodThatCannotBeEatenIsLeftAlone) {
    class Plastic : public enginekit::Food {
    public:
        // The one difference from ordinary food, so a refusal can come from nothing else.
        bool canEat() override { return false; }
    };
    const auto a = person("person3", 700);
    auto fake = std::make_shared<Plastic>();
    app::core::BroadcastVo vo;
    vo.obj = fake;
    world->dragLayer()->addChild(fake);
    const Point m = world->dragLayer()->globalToLocal(mouthOnStage(*a));
    // Placed exactly on the mouth, so distance cannot be the reason it is left alone.
    fake->setPosition(m.x, m.y);
    app::vo::GameData::foodListener().notify(vo);
    EXPECT_FALSE(fake->isEated());
    EXPECT_EQ(a->status(), Person::NORMAL);
    EXPECT_EQ(Person::foodEatCount(), 0);
}

TEST_F(Awards, OutfitChangesGiveTheFashionAndCartoonMedalsAndTheWitchEggOnce) {
    const auto a = person("person1", 500);
    const auto b = person("person2", 1300);
    // The expected values are the state after the step, not what the step adds, so later rows
    // repeat what was won earlier.
    struct Step {
        const Person* who;
        int outfit;
        bool fashion, funs;
        long eggs;
    };
    // Two characters share the steps, so the medals and the egg have to come from shared totals.
    // Outfit 1 comes last to show that the cartoon medal depends on that outfit and not on the
    // number of changes.
    const Step steps[] = {
        {a.get(), 2, false, false, 0},
        {b.get(), 2, false, false, 0},  // outfit 2 again adds nothing
        {b.get(), 3, true, false, 1},   // the third change, and 2 and 3 both worn
        {a.get(), 3, true, false, 1},
        {a.get(), 1, true, true, 1},
    };
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(++n);
        dropCentreAt(costume(s.outfit), *s.who, {0, -56});
        EXPECT_EQ(s.who->cloth(), s.outfit);
        // Repeated outfits count as well: the second step puts on outfit 2 again and still brings
        // the total to 2.
        EXPECT_EQ(Person::changeClothCount(), n);
        EXPECT_EQ(got(RewardsCollection::MEDAL_FASHION), s.fashion);
        EXPECT_EQ(got(RewardsCollection::MEDAL_FUNS), s.funs);
        EXPECT_EQ(eggsOf(CaiDanController::CAI_DAN_WITCH_DRESS), s.eggs);
    }
    // Outfits 2 and 3 are recorded once each, although both were worn twice, and outfit 1 is left
    // out.
    EXPECT_EQ(Person::tryedCloth(), (std::vector<int>{2, 3}));
    EXPECT_EQ(medalsOf(RewardsCollection::MEDAL_FASHION), 1);
    EXPECT_EQ(RewardsCollection::getInstance()->eggGot(), (std::vector<int>{CaiDanController::CAI_DAN_WITCH_DRESS}));
}

TEST_F(Awards, TheWitchEggComesInEitherOrder) {
    const auto a = person("person4", 500);
    // Outfit 3 alone gives nothing. The egg then comes at the second change, which shows that it
    // needs the pair and not the three changes of the fashion medal.
    dropCentreAt(costume(3), *a, {0, -56});
    EXPECT_EQ(eggsOf(CaiDanController::CAI_DAN_WITCH_DRESS), 0);
    dropCentreAt(costume(2), *a, {0, -56});
    EXPECT_EQ(eggsOf(CaiDanController::CAI_DAN_WITCH_DRESS), 1);
}

}  // namespace

// The gift box: the tap that unwraps it, the gift taking its place, the random gift of an
// empty box, and wrapping a box again.
#include "app/ui/common/GiftBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/controller/ScreenSolution.h"
#include "app/engine/EngineKit.h"
#include "app/ui/DiamondItem.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/core/Random.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::ui::common::GiftBox;
using platform::Point;

class GiftBoxTest : public enginekit::EngineTest {
protected:
    // The floor must be up before the first box is made, since fresh() clears its object layer and
    // places the box on it.
    void SetUp() override {
        EngineTest::SetUp();
        floor = showFloor();
        fresh();
    }
    // A new wrapped diamond at (500, 500) of an empty floor.
    void fresh() {
        // Tests that go through several rows call this for each one. Without the clearing, a box
        // or a sound of the previous row could satisfy the next check.
        floor->objects()->removeChildren();
        recorder->clear();
        box = library::create<GiftBox>("GiftBox");
        ASSERT_TRUE(box);
        gift = library::create<app::ui::base::InteractiveObj>("Diamond4");
        // The fixture and the box share the gift, so it can still be examined after the box has
        // let go of it.
        box->gift = gift;
        place(box, 500, 500);
    }
    // Press the box, hold it `ms`, move it `dx` to the right, release.
    void tap(double ms, double dx) {
        hs.press(hs.kMouse, 500, 520);
        // With 0 ms no time passes between press and release, which is the shortest tap possible.
        if (ms > 0) hs.advance(ms);
        if (dx != 0) hs.move(hs.kMouse, 500 + dx, 520);
        hs.release(hs.kMouse, 500 + dx, 520);
    }
    // Both halves are needed: the box has left the tree and the gift has entered it. A gift lost
    // on the way would fail the second half.
    bool unwrapped() const { return box->parent() == nullptr && gift->parent() != nullptr; }

    std::shared_ptr<app::ui::base::BaseFloor> floor;
    std::shared_ptr<GiftBox> box;
    std::shared_ptr<app::ui::base::InteractiveObj> gift;
};

TEST_F(GiftBoxTest, AQuickTapInAlmostTheSamePlaceUnwrapsIt) {
    struct Row {
        double ms, dx, lift;
        bool unwraps;
    };
    // Both limits are exclusive: 199 ms and 29 units still unwrap, 200 ms or 30 units do not. A
    // lift of -40 is longer than the 30 unit limit, so those rows pass only if the lift is not
    // counted as movement.
    const Row rows[] = {
        {0, 0, 0, true},    {199, 0, 0, true},   {0, 29, 0, true},    {199, 29, 0, true},
        {200, 0, 0, false}, {0, 30, 0, false},   {350, 5, 0, false},  {0, 0, -40, true},
        {100, 29, -40, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.ms << " ms, " << r.dx << " units, lift " << r.lift);
        fresh();
        // Set on a shared object, so every row writes its own value, including 0.
        app::controller::ScreenSolution::getInstance().dragOffsetY = r.lift;
        tap(r.ms, r.dx);
        EXPECT_EQ(unwrapped(), r.unwraps);
        // (the fifth unwrap also awards the food medal, with its own sound after this one)
        const auto sounds = played();
        const bool heard = std::find(sounds.begin(), sounds.end(), "FX_DO_UNPACK") != sounds.end();
        EXPECT_EQ(heard, r.unwraps);
    }
}

TEST_F(GiftBoxTest, TheGiftTakesTheBoxsPlaceIsDroppedThereAndTheBoxIsDone) {
    tap(50, 0);
    ASSERT_TRUE(unwrapped());
    EXPECT_EQ(gift->parent(), floor->groundLayer().get()) << "dropped there: the floor placed it";
    EXPECT_EQ((Point{gift->x(), gift->y()}), (Point{500, 500}));
    EXPECT_EQ(world->dropsByCode(), 1);
    ASSERT_TRUE(gift->packAnimation()) << "the wrap animation plays over the gift";
    EXPECT_TRUE(box->isDestroyed());
    // The box gives up its reference, so unwrapping hands the gift over and does not share it.
    EXPECT_FALSE(box->gift);
    EXPECT_EQ(app::vo::GameData::packCount, 1);
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_CLICK", "FX_DO_UNPACK"}));
    hs.advance(1000);
    EXPECT_FALSE(gift->packAnimation());
}

TEST_F(GiftBoxTest, ABoxDroppedAgainByCodeNeverUnwraps) {
    // A drop made by code has no press before it, so there is no tap to measure and the gift stays
    // inside.
    box->moveToAndRelease({520, 500}, nullptr);
    EXPECT_EQ(world->dropsByCode(), 1);
    EXPECT_EQ(box->parent(), floor->groundLayer().get());
    EXPECT_FALSE(gift->parent());
    EXPECT_EQ(box->gift, gift);
}

TEST_F(GiftBoxTest, UnwrappingABoxThatLeftTheTreeDoesNothing) {
    box->removeFromParent();
    // Without a parent there is no place to put the gift, so the call changes nothing: the box
    // keeps it and the counter stays at 0.
    box->unwrap();
    EXPECT_EQ(box->gift, gift) << "no gift is lost";
    EXPECT_FALSE(box->isDestroyed());
    EXPECT_FALSE(gift->parent());
    EXPECT_EQ(app::vo::GameData::packCount, 0);
}

TEST_F(GiftBoxTest, AnEmptyBoxGivesOneOfTheFiveWithEqualChance) {
    // The default list is checked before it is replaced. The diamonds used below carry a number,
    // so the result tells which key was drawn.
    EXPECT_EQ(GiftBox::randomGifts(),
              (std::vector<std::string>{"ui.jinianpindian.JiNianPin1", "ui.jinianpindian.JiNianPin2",
                                        "ui.jinianpindian.JiNianPin3", "ui.bf1.Cake1", "ui.bf1.Cake2"}));
    const std::vector<std::string> keys = {"ui.Diamond1", "ui.Diamond2", "ui.Diamond3", "ui.Diamond5", "ui.Diamond6"};
    GiftBox::setRandomGiftsForTests(keys);
    auto rng = std::make_shared<platform::Random>(7);
    platform::setRng(rng);
    struct Row {
        double random;
        int idx;
    };
    // The key is the whole part of random * 5: 0.199 gives 0.995 and the first key, 0.2 gives
    // exactly 1 and the second, 0.79 gives 3.95 and the fourth. Diamond4 is not in the list, so
    // the fourth key has number 5.
    for (const Row r : {Row{0.0, 1}, Row{0.199, 1}, Row{0.2, 2}, Row{0.55, 3}, Row{0.79, 5}, Row{0.999, 6}}) {
        SCOPED_TRACE(r.random);
        auto empty = library::create<GiftBox>("GiftBox");
        place(empty, 800, 500);
        // Scripted just before the unwrap, so that making and placing the box cannot use up the
        // value.
        rng->script({r.random});
        empty->unwrap();
        ASSERT_EQ(empty->parent(), nullptr);
        std::shared_ptr<app::ui::DiamondItem> made;
        for (const auto& c : floor->groundLayer()->children()) {
            if (auto d = std::dynamic_pointer_cast<app::ui::DiamondItem>(c)) made = d;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(made->idx, r.idx);
        // Removed so that the search in the next round can find only its own diamond.
        made->removeFromParent();
    }
}

TEST_F(GiftBoxTest, AnEmptyBoxWhoseGiftsCannotBeMadeStaysWrapped) {
    GiftBox::setRandomGiftsForTests({"no.SuchGift"});
    auto empty = library::create<GiftBox>("GiftBox");
    place(empty, 800, 500);
    // The gift has to be made before the box is given up. When that fails, the box stays where it
    // was and can be tapped again.
    empty->unwrap();
    EXPECT_EQ(empty->parent(), floor->objects().get());
    EXPECT_FALSE(empty->isDestroyed());
}

TEST_F(GiftBoxTest, WrappingABoxAgainMakesANewBoxWithTheSameGift) {
    // Wrapping a box does not nest it: the old box is destroyed and its gift moves to a new one,
    // whose frame is the number passed here.
    box->doPack(2);
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_TRUE(box->isDestroyed());
    std::shared_ptr<GiftBox> second;
    for (const auto& c : floor->groundLayer()->children()) {
        if (auto b = std::dynamic_pointer_cast<GiftBox>(c)) second = b;
    }
    ASSERT_TRUE(second);
    EXPECT_NE(second, box);
    EXPECT_EQ(second->gift, gift);
    EXPECT_EQ(second->currentFrame(), 2);
    EXPECT_TRUE(second->transformAnimation());
    EXPECT_EQ(app::vo::GameData::packCount, 1);
    second->unwrap();
    EXPECT_EQ(gift->parent(), floor->groundLayer().get());
    // The counter rises for wrapping and for unwrapping alike: one for the new box, one for
    // opening it.
    EXPECT_EQ(app::vo::GameData::packCount, 2);
}

TEST_F(GiftBoxTest, WrappingAnObjectPutsABoxAtTheCentreOfItsFootprint) {
    auto t = enginekit::toy(100, 60);
    place(t, 300, 700);
    t->doPack(4);
    EXPECT_EQ(t->parent(), nullptr);
    ASSERT_TRUE(t->born()) << "the born place is kept from the wrap";
    // The new box was added last, so it is the last child of the ground layer.
    const auto made = std::dynamic_pointer_cast<GiftBox>(floor->groundLayer()->children().back());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gift, t);
    // The toy is drawn upwards from its foot at 700, so it covers 640 to 700 and its centre is at
    // 670.
    EXPECT_EQ((Point{made->x(), made->y()}), (Point{300, 670}));
    EXPECT_EQ(made->currentFrame(), 4);
    t->setCanPack(false);
    auto before = floor->groundLayer()->numChildren();
    t->doPack(1);
    EXPECT_EQ(floor->groundLayer()->numChildren(), before) << "an object that cannot be packed is not";
}

TEST_F(GiftBoxTest, ANewWrapAnimationReplacesARunningOne) {
    box->showTransformAni();
    const auto first = box->transformAnimation();
    ASSERT_TRUE(first);
    hs.frames(3);
    box->showTransformAni();
    // The old clip has to leave at once, or two would play over each other on one box.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_NE(box->transformAnimation(), first);
    hs.frames(20);
    EXPECT_FALSE(box->transformAnimation());
}

TEST(Diamonds, SevenDiamondsWithTheirSlotNumbers) {
    // This test has no fixture, so it prepares the engine and makes its own stage before creating
    // anything from the library.
    enginekit::prepare();
    testsupport::HeadlessStage hs;
    for (int i = 1; i <= 7; ++i) {
        auto d = library::create<app::ui::DiamondItem>("Diamond" + std::to_string(i));
        ASSERT_TRUE(d) << i;
        EXPECT_EQ(d->idx, i);
        EXPECT_EQ(d->type, app::vo::Constant::TYPE_ITEM_DIAMOND);
        EXPECT_EQ(d->className(), "ui.Diamond" + std::to_string(i));
    }
    // The base class can be created by its full name too. Its number 0 lies outside the 1 to 7 of
    // the real diamonds.
    auto base = library::create<app::ui::DiamondItem>("ui.DiamondItem");
    ASSERT_TRUE(base);
    EXPECT_EQ(base->idx, 0);
}

}  // namespace

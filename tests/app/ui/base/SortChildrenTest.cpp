/*
 * Checks the stacking of children by their foot, the lowest edge on screen, with a higher value
 * drawn further in front. The tests fill one container, sort it around a single child and read the
 * result as a string of names from back to front. An optional offset lets that child count at the
 * place where its move will end.
 */
#include "app/ui/base/SortChildren.h"

#include <gtest/gtest.h>

#include "app/engine/EngineKit.h"
#include "platform/display/Sprite.h"

namespace {

using app::ui::base::SortChildren;

class SortChildrenTest : public enginekit::EngineTest {
protected:
    std::shared_ptr<platform::Sprite> box = platform::make<platform::Sprite>();
    std::shared_ptr<enginekit::Toy> add(const std::string& name, double footY) {
        auto t = enginekit::toy(50, 50);
        t->setName(name);
        t->setPosition(100, footY);
        box->addChild(t);
        return t;
    }
    // One letter per child in display order, so the last letter is the one in front.
    std::string order() const {
        std::string s;
        for (const auto& c : box->children()) s += c->name();
        return s;
    }
};

TEST_F(SortChildrenTest, RestacksByFootTheLowestOnScreenInFront) {
    add("c", 900);
    add("a", 700);
    auto n = add("n", 800);
    // A plain shape counts by its bounds.
    auto plain = platform::make<platform::Shape>();
    plain->setName("s");
    plain->graphics().beginFill(0);
    // Its lower edge is at 750, so it belongs between a at 700 and n at 800 although its own y is
    // 0.
    plain->graphics().drawRect(0, 0, 10, 750);
    box->addChildAt(plain, 0);
    SortChildren::sort(*box, *n);
    EXPECT_EQ(order(), "asnc");
}

TEST_F(SortChildrenTest, TheChildCountsWhereItsMoveWillLandIt) {
    add("a", 700);
    add("b", 850);
    auto n = add("n", 600);
    // The foot counts as 600 + 100 = 700, level with a, and n goes after it. With 300 it counts as
    // 900 and passes b at 850 too.
    SortChildren::sort(*box, *n, platform::Point{0, 100});
    EXPECT_EQ(order(), "anb");
    SortChildren::sort(*box, *n, platform::Point{0, 300});
    EXPECT_EQ(order(), "abn");
}

TEST_F(SortChildrenTest, OneChildOrAStrangerChangesNothingAndTiesKeepTheOthersFirst) {
    auto only = add("n", 800);
    SortChildren::sort(*box, *only, platform::Point{0, 100});
    EXPECT_EQ(order(), "n");
    auto stranger = enginekit::toy();
    SortChildren::sort(*box, *stranger);
    EXPECT_EQ(order(), "n");
    add("a", 800);
    add("b", 800);
    // All three feet are at 800: the others keep their order and the sorted child goes in front of
    // them.
    SortChildren::sort(*box, *only);
    EXPECT_EQ(order(), "abn");
}

}  // namespace

// The arrangement kept per scene: saveInfo takes every character outside the row out of its
// scene and leaves a placeholder at its parent and index; initWithInfo puts it back there
// with its visibility and sleep, closes the drawer at once and lays the row out in the order
// its characters entered it.
#include <algorithm>
#include <gtest/gtest.h>

#include "app/drawer/DrawerKit.h"
#include "app/ui/base/Person.h"

namespace drawertest {
namespace {

using app::ui::base::Person;
using testsupport::HeadlessStage;
constexpr int kMouse = HeadlessStage::kMouse;

class DrawerArrangement : public DrawerTest {
protected:
    std::vector<int> childSkins() {
        std::vector<int> out;
        for (const auto& c : panel().personList()->children()) out.push_back(std::stoi(c->name().substr(6)));
        return out;
    }
};

TEST_F(DrawerArrangement, SaveAndRestoreRoundTripWithPlaceholdersAtTheSameParentAndIndex) {
    startDrawer();
    open();
    // Out in the park: 4 pulled out by a finger, 1 and 8 placed at the booth and the stall.
    const Point p = onPerson(2);  // skin 4
    hs->press(kMouse, p.x, p.y);
    hs->move(kMouse, p.x, p.y - 100);
    hs->move(kMouse, 700, 600);
    hs->release(kMouse, 700, 600);
    hs->advance(1000);
    auto objects = park().objects();
    auto four = panel().getPerson(4), one = panel().getPerson(1), eight = panel().getPerson(8);
    ASSERT_NE(four->parent(), panel().personList().get());
    auto booth = platform::make<platform::Sprite>();
    objects->addChildAt(booth, 0);
    booth->addChild(platform::make<platform::Sprite>());
    booth->addChild(one);
    booth->addChild(platform::make<platform::Sprite>());
    one->setPosition(31, 42);
    one->setVisible(false);
    objects->addChild(eight);
    eight->setPosition(5000, 900);
    hs->frames(1);
    eight->setStatus(Person::SLEEP);
    // Put back one character so that the row's depth order differs from its visual order.
    auto two = panel().getPerson(2);
    ASSERT_EQ(slotView(0), two);
    const Point q = onPerson(0);
    hs->press(kMouse, q.x, q.y);
    hs->move(kMouse, q.x, q.y - 100);
    hs->move(kMouse, 1500, 1050);
    hs->release(kMouse, 1500, 1050);
    hs->advance(1000);
    ASSERT_EQ(two->parent(), panel().personList().get());
    const std::vector<int> depthOrder = childSkins();
    EXPECT_EQ(depthOrder.back(), 2) << "a character put back goes on top";
    EXPECT_NE(rowSkins(), depthOrder) << "while it stands elsewhere in the row";

    struct Place {
        platform::DisplayObjectContainer* parent;
        int index;
        double x, y;
    };
    std::map<int, Place> before;
    for (int n : {1, 4, 8}) {
        auto c = panel().getPerson(n);
        before[n] = {c->parent(), c->parent()->getChildIndex(c.get()), c->x(), c->y()};
    }
    const double fourStatus = four->status();

    const auto saved = panel().saveInfo();
    ASSERT_EQ(saved.cur.size(), 10u);
    for (size_t i = 0; i < saved.cur.size(); ++i) {
        EXPECT_EQ(std::stoi(saved.cur[i].view->name().substr(6)), depthOrder[i]);
        EXPECT_DOUBLE_EQ(saved.cur[i].x, saved.cur[i].view->x());
    }
    ASSERT_EQ(saved.others.size(), 3u);
    const int roster[] = {1, 4, 8};
    for (size_t i = 0; i < 3; ++i) {
        const auto& e = saved.others[i];
        const int n = roster[i];
        SCOPED_TRACE(n);
        EXPECT_EQ(e.view, panel().getPerson(n)) << "in roster order";
        EXPECT_EQ(e.view->parent(), nullptr) << "taken out of its scene";
        ASSERT_TRUE(e.holder);
        EXPECT_EQ(e.holder->parent(), before[n].parent);
        EXPECT_EQ(e.holder->parent()->getChildIndex(e.holder.get()), before[n].index);
        EXPECT_DOUBLE_EQ(e.holder->x(), before[n].x);
        EXPECT_DOUBLE_EQ(e.holder->y(), before[n].y);
    }
    EXPECT_FALSE(saved.others[0].visible);
    EXPECT_EQ(saved.others[2].status, Person::SLEEP);

    // Another scene: its first visit fills the row with everyone not excluded.
    panel().initWithInfo(std::nullopt, {four});
    hs->frames(1);
    EXPECT_EQ(panel().persons().size(), 12u);
    EXPECT_TRUE(one->visible()) << "made visible for the row";
    const auto elsewhere = panel().saveInfo();
    ASSERT_EQ(elsewhere.others.size(), 1u) << "only the excluded one, which has no place here";
    EXPECT_FALSE(elsewhere.others[0].holder);

    // Back: everything where it was.
    open();
    panel().initWithInfo(saved);
    EXPECT_FALSE(panel().isOpen());
    EXPECT_DOUBLE_EQ(panel().y(), 1200) << "closed at once";
    for (int n : {1, 4, 8}) {
        SCOPED_TRACE(n);
        auto c = panel().getPerson(n);
        ASSERT_EQ(c->parent(), before[n].parent);
        EXPECT_EQ(c->parent()->getChildIndex(c.get()), before[n].index);
        EXPECT_DOUBLE_EQ(c->x(), before[n].x);
        EXPECT_DOUBLE_EQ(c->y(), before[n].y);
    }
    for (const auto& e : saved.others) EXPECT_EQ(e.holder->parent(), nullptr) << "placeholders are gone";
    EXPECT_FALSE(one->visible());
    EXPECT_EQ(eight->status(), Person::SLEEP);
    EXPECT_EQ(four->status(), fourStatus == Person::SLEEP ? Person::SLEEP : Person::NORMAL);
    EXPECT_EQ(childSkins(), depthOrder);

    hs->frames(1);
    EXPECT_EQ(rowSkins(), depthOrder) << "laid out in the order the characters entered the row";
    std::vector<double> xs;
    for (int i = 0; i < 10; ++i) xs.push_back((1920 - 2400) / 2.0 + 120 + 240 * i);
    expectRowAt(xs);
    for (size_t i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(slotView(i)->y(), 352 + slotView(i)->height()) << "sunk";
}

TEST_F(DrawerArrangement, ACharacterWithoutAPlaceWhenItsSceneWasLeftComesBackInTheRow) {
    startDrawer();
    auto eight = panel().getPerson(8);
    ASSERT_TRUE(eight->parent()) << "8 is the cotton-candy stall's vendor";
    // Lifted out of the stall without a new place, as when the scene is left mid-drag.
    eight->removeFromParent();
    auto* booth = panel().getPerson(1)->parent();
    ASSERT_TRUE(booth) << "1 is the ticket booth's clerk";
    const auto saved = panel().saveInfo();
    ASSERT_EQ(saved.others.size(), 2u);
    const auto entry = std::find_if(saved.others.begin(), saved.others.end(),
                                    [&](const auto& e) { return e.view == eight; });
    ASSERT_NE(entry, saved.others.end());
    EXPECT_FALSE(entry->holder);
    panel().initWithInfo(saved);
    hs->frames(1);
    EXPECT_EQ(eight->parent(), panel().personList().get()) << "not lost";
    EXPECT_EQ(panel().getPerson(1)->parent(), booth) << "the clerk is back at its place";
    EXPECT_EQ(panel().persons().size(), 12u);
}

}  // namespace
}  // namespace drawertest

// The drawer over a window that changes size, and its open button clear of the row.
#include <gtest/gtest.h>

#include "app/drawer/DrawerKit.h"
#include "app/ui/YouLeChang.h"

namespace drawertest {
namespace {

class DrawerResize : public DrawerTest {};

TEST_F(DrawerResize, TheRowIsLaidOutAgainCentredOnTheNewWidth) {
    struct Row {
        int w, h;
        size_t keep;  // characters in the row
    } rows[] = {
        {2560, 1080, 4},   // a fitting row on a wider window
        {1440, 1080, 4},   // a fitting row on a narrower one
        {2560, 1080, 11},  // an overhanging row
        {1024, 768, 11},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h) + " with " + std::to_string(r.keep));
        startDrawer();
        if (r.keep == 4) keepOnly({2, 3, 4, 5});
        settle();
        resize(r.w, r.h);
        const double W = 1080.0 * r.w / r.h;
        EXPECT_NEAR(panel().screenWidth(), W, 1e-9);
        EXPECT_NEAR(panel().leftX(), -1175, 1e-9);
        EXPECT_NEAR(panel().personList()->x(), panel().leftX(), 1e-9);
        ASSERT_EQ(panel().persons().size(), r.keep);
        const double left = slotX(0) - 120;
        const double right = slotX(r.keep - 1) + 120;
        EXPECT_NEAR(left, W - right, 1e-9) << "centred: equal room or overhang on both sides";
        for (size_t i = 0; i < r.keep; ++i) EXPECT_DOUBLE_EQ(targetX(i), slotX(i));
        settle();
        EXPECT_NEAR(slotX(0) - 120, left, 1e-9) << "and it stays there";
        TearDown();
    }
}

TEST_F(DrawerResize, TheOpenButtonCoversNoCharacterOfTheRow) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {2400, 1080}, {1440, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        startDrawer(w, h);
        open();
        const auto b = panel().btn()->getBounds(hs->stagePtr().get());
        for (const auto& s : panel().persons()) {
            const auto p = s.view->getBounds(hs->stagePtr().get());
            const bool meet = b.x < p.x + p.width && p.x < b.x + b.width && b.y < p.y + p.height && p.y < b.y + b.height;
            EXPECT_FALSE(meet) << s.view->name();
        }
        EXPECT_GE(b.y, 0) << "on the window";
        // And the button closes the drawer where it now is.
        pressButton();
        settle();
        EXPECT_FALSE(panel().isOpen());
        TearDown();
    }
}

TEST_F(DrawerResize, TheDayNightSwitchStaysWholeWhileTheDrawerRaisesThePark) {
    startDrawer();
    open();
    auto sw = park().getChildByName("dayNightSwitcher");
    ASSERT_TRUE(sw);
    EXPECT_GE(sw->getBounds(hs->stagePtr().get()).y, 0);
}

}  // namespace
}  // namespace drawertest

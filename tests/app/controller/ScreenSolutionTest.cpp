/*
 * Checks how a 1920 x 1080 design is fitted to other screen sizes and how single sprites follow.
 * ScreenSolution::update computes scales, offsets and the drag lift and tells its listeners; an
 * AutoResize re-places its sprite on each such update while that sprite is on a stage.
 * ScreenSolution is one shared instance, so the fixture resets and initialises it before each test
 * and resets it again afterwards.
 */
#include "app/controller/ScreenSolution.h"

#include <gtest/gtest.h>

#include "app/controller/AutoResize.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/system/DeviceInfo.h"

namespace {

using app::controller::AutoResize;
using app::controller::ScreenSolution;

class ScreenSolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenSolution::resetForTests();
        ScreenSolution::getInstance().init(1920, 1080);
    }
    void TearDown() override {
        ScreenSolution::resetForTests();
        // The dpi setting lies outside ScreenSolution, so its reset does not clear it and it has
        // to be withdrawn separately.
        platform::system::setDpiSetting(std::nullopt);
    }
};

TEST_F(ScreenSolutionTest, WorkedFittingTable) {
    struct Row {
        double w, h, scale, xOffset, yOffset, scaleX, scaleY;
        bool isPad;
    };
    // The scale is the smaller of w / 1920 and h / 1080, and the space left over is halved into
    // the offset. For 2048 x 1536 that is 1.0667; the design becomes 1152 high and (1536 - 1152) /
    // 2 = 192. The pad flag needs height / width above 0.7: 1536 / 2048 = 0.75 passes, 800 / 1280
    // = 0.625 does not.
    const Row rows[] = {
        {1920, 1080, 1, 0, 0, 1, 1, false},
        {2340, 1080, 1, 210, 0, 1.21875, 1, false},
        {2048, 1536, 1.0667, 0, 192, 1.0667, 1.4222, true},
        {1280, 800, 0.6667, 0, 40, 0.6667, 0.7407, false},
        {1512, 1080, 0.7875, 0, 114.75, 0.7875, 1, true},
        {1000, 700, 0.5208, 0, 68.75, 0.5208, 0.6481, false},  // 0.7 is not more than 0.7
        {1024, 768, 0.5333, 0, 96, 0.5333, 0.7111, true},
    };
    auto& ss = ScreenSolution::getInstance();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        ss.update(r.w, r.h);
        EXPECT_NEAR(ss.scale, r.scale, 1e-4);
        EXPECT_NEAR(ss.xOffset, r.xOffset, 1e-2);
        EXPECT_NEAR(ss.yOffset, r.yOffset, 1e-2);
        EXPECT_NEAR(ss.scaleX, r.scaleX, 1e-4);
        EXPECT_NEAR(ss.scaleY, r.scaleY, 1e-4);
        EXPECT_EQ(ss.isPad, r.isPad);
        EXPECT_DOUBLE_EQ(ss.minScale, std::min(ss.scaleX, ss.scaleY));
    }
}

// Reads the lift at the moment of the broadcast, which shows whether listeners run before or after
// the new value is stored.
struct ResizeSpy : platform::Trackable {
    std::vector<double> lifts;
    std::vector<std::string> messages;
    void on(app::core::BroadcastVo& vo) {
        lifts.push_back(ScreenSolution::getInstance().dragOffsetY);
        messages.push_back(vo.message);
    }
};

TEST_F(ScreenSolutionTest, ResizeListenersSeeThePreviousLiftAndTheDpiRule) {
    auto& ss = ScreenSolution::getInstance();
    ResizeSpy spy;
    ss.addListener(&ResizeSpy::on, &spy);
    platform::system::setDpiSetting(160);
    ss.update(1920, 1080);
    EXPECT_EQ(spy.lifts, (std::vector<double>{0}));  // the first broadcast sees 0
    EXPECT_NEAR(ss.dragOffsetY, -36.67, 0.01);
    EXPECT_EQ(spy.messages, (std::vector<std::string>{"RESIZE"}));

    struct Dpi {
        double dpi, lift;
    };
    // The expected lifts fit 5/12 of the dpi above 72, pointing upwards: (160 - 72) x 5/12 = 36.67
    // and (326 - 72) x 5/12 = 105.83. At 72 and below the lift stays 0.
    for (const Dpi d : {Dpi{72, 0}, Dpi{326, -105.83}, Dpi{50, 0}, Dpi{160, -36.67}}) {
        platform::system::setDpiSetting(d.dpi);
        ss.update(1920, 1080);
        EXPECT_NEAR(ss.dragOffsetY, d.lift, 0.01) << d.dpi << " dpi";
    }
    ss.removeListener(&ResizeSpy::on, &spy);
    ss.update(1920, 1080);
    // One broadcast from the first update and four from the loop. The update after removeListener
    // adds none.
    EXPECT_EQ(spy.lifts.size(), 5u);
}

TEST_F(ScreenSolutionTest, ViewportInAScaledContainer) {
    auto& ss = ScreenSolution::getInstance();
    ss.update(1440, 810);
    auto layer = platform::make<platform::Sprite>();
    layer->setScale(0.75);
    layer->setX(-300);
    // The 1440 x 810 screen is expressed in the layer's coordinates: the left edge is (0 + 300) /
    // 0.75 = 400 and the width is 1440 / 0.75 = 1920.
    const platform::Rect vp = ss.getViewport(*layer);
    EXPECT_NEAR(vp.x, 400, 1e-9);
    EXPECT_NEAR(vp.width, 1920, 1e-9);
    EXPECT_NEAR(vp.height, 1080, 1e-9);
}

// Both axes relative, no banner: the worked examples, in 2340 x 1080 and 2048 x 1536.
TEST_F(ScreenSolutionTest, AutoResizeWorkedExamples) {
    struct Row {
        double sx, sy, rx, ry;
        double x1, y1, x2, y2;
    };
    // A relative policy keeps the distance to its anchor, scaled by the uniform scale. In the
    // second row the button is 1920 - 1845 = 75 from the right edge, giving 2340 - 75 = 2265 at
    // scale 1 and 2048 - 75 x 1.0667 = 1968 on the second screen.
    const Row rows[] = {
        {85, 270, 0, 0, 85, 270, 90.67, 288},
        {1845, 255, 1920, 0, 2265, 255, 1968, 272},
        {85, 1000, 0, 1080, 85, 1000, 90.67, 1450.67},
    };
    auto& ss = ScreenSolution::getInstance();
    for (const Row& r : rows) {
        auto stage = platform::make<platform::Stage>();
        auto button = platform::make<platform::Sprite>();
        button->setPosition(r.sx, r.sy);
        stage->addChild(button);
        ss.update(2340, 1080);
        AutoResize ar(button);
        ar.setXPolicy(AutoResize::TYPE_RELATIVE, r.rx);
        ar.setYPolicy(AutoResize::TYPE_RELATIVE, r.ry);
        // The first layout is asked for directly, because new policies wait for one. The second
        // screen below needs no such call, as the broadcast from ss.update reaches the AutoResize
        // by itself.
        ar.update();
        EXPECT_NEAR(button->x(), r.x1, 0.01);
        EXPECT_NEAR(button->y(), r.y1, 0.01);
        ss.update(2048, 1536);
        EXPECT_NEAR(button->x(), r.x2, 0.01);
        EXPECT_NEAR(button->y(), r.y2, 0.01);
        EXPECT_NEAR(button->scaleX(), 1.0667, 1e-4);
    }
}

TEST_F(ScreenSolutionTest, AutoResizeWaitsForTheStageAndEndsWhenRemoved) {
    auto& ss = ScreenSolution::getInstance();
    ss.update(3840, 2160);
    auto stage = platform::make<platform::Stage>();
    auto panel = platform::make<platform::Sprite>();
    auto button = platform::make<platform::Sprite>();
    button->setPosition(100, 100);
    panel->addChild(button);
    AutoResize ar(button);
    // The panel has no stage yet, so this broadcast must leave the button alone. Adding the panel
    // afterwards triggers the layout without another update.
    ss.update(3840, 2160);
    EXPECT_DOUBLE_EQ(button->x(), 100);  // not on the stage yet: nothing
    stage->addChild(panel);
    EXPECT_DOUBLE_EQ(button->x(), 200);  // proportional: 100 x scaleX 2
    EXPECT_DOUBLE_EQ(button->scaleX(), 2);

    // Policies change nothing until the next layout.
    ar.setXPolicy(AutoResize::TYPE_RELATIVE, 1920);
    EXPECT_DOUBLE_EQ(button->x(), 200);
    ss.update(3840, 2160);
    EXPECT_DOUBLE_EQ(button->x(), 1920 * 2 - (1920 - 100) * 2);

    stage->removeChild(panel);
    // Taking an ancestor off the stage is enough to end the AutoResize. Putting the panel back
    // does not restart it, so code that re-adds a panel needs a new one.
    EXPECT_TRUE(ar.destroyed());
    stage->addChild(panel);
    button->setX(5);
    ss.update(1920, 1080);
    EXPECT_DOUBLE_EQ(button->x(), 5);  // not revived
}

TEST_F(ScreenSolutionTest, BannerPlaceholderSkipsBottomAnchors) {
    auto& ss = ScreenSolution::getInstance();
    ss.update(1920, 1080);
    auto stage = platform::make<platform::Stage>();
    auto bottom = platform::make<platform::Sprite>(), near = platform::make<platform::Sprite>();
    bottom->setPosition(85, 1000);
    near->setPosition(85, 1000);
    stage->addChild(bottom);
    stage->addChild(near);
    // Both buttons start at the same place, so the anchors alone, 1080 against 1079, account for
    // the different results.
    AutoResize a(bottom), b(near);
    a.setYPolicy(AutoResize::TYPE_RELATIVE, 1080);
    b.setYPolicy(AutoResize::TYPE_RELATIVE, 1079);
    ss.onBannerReceived(1920, 100);  // reserves 100 at the top
    EXPECT_DOUBLE_EQ(ss.yPlaceHolder, 100);
    EXPECT_DOUBLE_EQ(bottom->y(), 1000);
    // An anchor of exactly 1080 ignores the reserved strip. With 1079 the button keeps its
    // distance of 79 and moves down by the strip: 1079 - 79 + 100 = 1100.
    EXPECT_DOUBLE_EQ(near->y(), 1100);
}

}  // namespace

// The draggable object's press, notifications, footprint, re-drop, copy and destroy.
#include "app/ui/base/InteractiveObj.h"

#include <gtest/gtest.h>

#include "app/controller/MouseTouch.h"
#include "app/engine/EngineKit.h"
#include "app/events/DragEvent.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/Domain.h"

namespace {

using app::events::DragEvent;
using app::vo::ActionVo;
using enginekit::Toy;
using platform::Point;
using platform::Rect;

// A parent that hears what bubbles up from its children.
struct Catcher : platform::Sprite {
    std::vector<std::shared_ptr<app::vo::TouchedPointItem>> starts, drops;
    // Raw pointers, kept only to compare identity. They do not keep a handler alive, so a test
    // must hold its own reference while it compares.
    std::vector<const app::ui::base::IDropHandler*> dropHandlers;
    int presses = 0;
    void onStart(DragEvent& e) { starts.push_back(e.touchedPointItem); }
    // Pushes to both lists for the same event, so drops[i] and dropHandlers[i] always describe one
    // drop. A drop without a handler stores a null pointer.
    void onDrop(DragEvent& e) {
        drops.push_back(e.touchedPointItem);
        dropHandlers.push_back(e.lastHandler.get());
    }
    void onPress(platform::Event&) { ++presses; }
    // Must be called once after construction, or nothing is recorded. Mouse and touch presses feed
    // the same counter, so a test can assert that no press bubbled up in either input mode.
    void listen() {
        addEventListener(DragEvent::DRAG_START, this, &Catcher::onStart);
        addEventListener(DragEvent::DRAG_DROP, this, &Catcher::onDrop);
        addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &Catcher::onPress);
        addEventListener(platform::TouchEvent::TOUCH_BEGIN, this, &Catcher::onPress);
    }
};

class InteractiveObjTest : public enginekit::EngineTest {
protected:
    // The offset and scale make parent and stage coordinates differ: a child at (x, y) lands on
    // the stage at (100 + 2x, 50 + 2y). A mix-up of the two spaces in the object's code therefore
    // shows up as a wrong number.
    std::shared_ptr<Catcher> catcher() {
        auto c = platform::make<Catcher>();
        c->listen();
        c->setPosition(100, 50);
        c->setScale(2);
        hs.stage().addChild(c);
        return c;
    }
};

TEST_F(InteractiveObjTest, APressIsConsumedRecordsTheBornPlaceAndStartsADrag) {
    auto parent = catcher();
    auto t = enginekit::toy(100, 100);
    t->setPosition(200, 300);  // on the stage: (500, 650), drawn about 160 x 160 above that
    t->setRotation(15);
    t->setScale(0.8);
    parent->addChild(t);
    // Starts a glide, and the single frame after it leaves the object part of the way along. The
    // place reached then, not the start or the target, is what the press must record and hold.
    t->moveBy(300, 0);
    hs.frames(1);
    const Point before{t->x(), t->y()};
    hs.press(hs.kMouse, 560, 560);
    EXPECT_EQ(parent->presses, 0) << "the press goes no further";
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_CLICK"}));
    ASSERT_TRUE(t->born());
    EXPECT_EQ(t->born()->props.x, before.x);
    EXPECT_EQ(t->born()->props.y, before.y);
    EXPECT_EQ(t->born()->props.rotation, 15);
    // The object was set to 0.8, yet the record holds 1, so a later return restores the full size
    // and not the zoom of the moment.
    EXPECT_EQ(t->born()->props.scaleX, 1) << "born at scale 1 whatever the scale";
    EXPECT_EQ(t->born()->parent.lock(), parent);
    EXPECT_TRUE(t->propsVo.empty()) << "the press stops the glide where it stands";
    EXPECT_EQ(t->ySpeed(), 0);
    EXPECT_EQ(t->actions, (std::vector<std::string>{ActionVo::SELECTED}));
    ASSERT_EQ(parent->starts.size(), 1u);
    const auto& item = *parent->starts[0];
    EXPECT_EQ(item.view, t);
    EXPECT_EQ(item.touchedId, app::vo::Constant::DEFAULT_TOUCHED_ID);
    EXPECT_EQ(item.curPoint, (Point{560, 560}));
    // The grab point is in the parent's space, while curPoint is in stage space: (560 - 100) / 2 =
    // 230 and (560 - 50) / 2 = 255.
    EXPECT_EQ(item.touchedPoint, (Point{230, 255}));
    // One more frame shows that the glide is really gone: a surviving tween would move the object
    // off its recorded place here.
    hs.frames(1);
    EXPECT_EQ((Point{t->x(), t->y()}), before);
    hs.release(hs.kMouse, 560, 560);

    // The born place is recorded once: a later press elsewhere keeps it.
    t->setPosition(0, 400);
    // The foot is now at stage (100 + 2 * 0, 50 + 2 * 400) = (100, 850), so a press 20 units above
    // it hits the object.
    hs.press(hs.kMouse, 100, 830);
    EXPECT_EQ(t->born()->props.x, before.x);
    hs.release(hs.kMouse, 100, 830);
}

TEST_F(InteractiveObjTest, InTouchModeEachFingerCarriesItsOwnIdNeverTheMouseId) {
    // A second stage with touch switched on, used here in place of the fixture's own. MouseTouch
    // is initialised after it exists and before the objects are built.
    testsupport::HeadlessStage touch({.touch = true});
    app::controller::MouseTouch::init();
    auto parent = platform::make<Catcher>();
    parent->listen();
    touch.stage().addChild(parent);
    auto a = enginekit::toy(100, 100), b = enginekit::toy(100, 100);
    a->setPosition(200, 300);
    b->setPosition(600, 300);
    parent->addChild(a);
    parent->addChild(b);
    touch.press(3, 200, 250);
    // The second finger goes down while the first is still held, so both drags are open at once
    // and need ids that tell them apart.
    touch.press(4, 600, 250);
    ASSERT_EQ(parent->starts.size(), 2u);
    EXPECT_NE(parent->starts[0]->touchedId, parent->starts[1]->touchedId);
    // The default id is what a mouse drag carries, as the press test above expects. A finger using
    // it could be mistaken for the mouse.
    for (const auto& s : parent->starts) EXPECT_NE(s->touchedId, app::vo::Constant::DEFAULT_TOUCHED_ID);
    EXPECT_EQ(parent->starts[1]->view, b);
    touch.release(3, 200, 250);
    touch.release(4, 600, 250);
    touch.stage().removeChildren();
}

TEST_F(InteractiveObjTest, NotificationsScaleTheObject) {
    auto t = enginekit::toy(100, 40);
    hs.stage().addChild(t);
    struct Row {
        const char* action;
        double startScale;
        double endScale;
    };
    // SELECTED grows the object to 1.2, DRAG_STOP and RELEASED bring it back to 1, and the other
    // actions, the empty one included, leave the scale alone.
    const Row rows[] = {
        {ActionVo::SELECTED, 1, 1.2},   {ActionVo::DRAG_STOP, 1.2, 1}, {ActionVo::RELEASED, 1.2, 1},
        {ActionVo::DRAG_START, 1, 1},   {ActionVo::DRAG_MOVE, 1, 1},   {ActionVo::HANDLED, 1.2, 1.2},
        {ActionVo::IN_LEFT_HAND, 1, 1}, {"", 1.2, 1.2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        t->setScale(r.startScale);
        t->doAction(ActionVo(r.action));
        // Halfway through the 0.2 s tween. The further 150 ms below make 250 ms in all, past its
        // end, so the final scale can be compared exactly.
        hs.advance(100);
        // Rows without a change are skipped, because the strict comparisons cannot hold when both
        // bounds are the same number.
        if (r.startScale != r.endScale) {
            EXPECT_GT(t->scaleX(), std::min(r.startScale, r.endScale));
            EXPECT_LT(t->scaleX(), std::max(r.startScale, r.endScale)) << "a 0.2 s tween";
        }
        hs.advance(150);
        EXPECT_DOUBLE_EQ(t->scaleX(), r.endScale);
        EXPECT_DOUBLE_EQ(t->scaleY(), r.endScale);
    }
}

TEST_F(InteractiveObjTest, InHandShrinksToTheHandLimitAndStopsARunningScaleTween) {
    struct Row {
        double w, h, scale, limit, expected;
    };
    // The current scale is multiplied by limit / longer side, measured on the unscaled size. A 100
    // wide toy at 1.2 with limit 50 gives 1.2 * 50 / 100 = 0.6, and a 40 x 100 one uses its
    // height.
    const Row rows[] = {
        {100, 40, 1, 50, 0.5},
        {100, 40, 1.2, 50, 0.6},
        {40, 100, 1, 50, 0.5},
        {40, 30, 1, 50, 1},     // fits: left as it is
        {180, 60, 1, 100, 100.0 / 180},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.w);
        auto t = enginekit::toy(r.w, r.h);
        t->setHandLimit(r.limit);
        hs.stage().addChild(t);
        t->setScale(r.scale);
        t->doAction(ActionVo(ActionVo::DRAG_STOP));  // starts a tween towards 1 in the same turn
        t->doAction(ActionVo(ActionVo::IN_HAND));
        // An expected value of 1 marks a toy that fits, which must keep the scale it had. The
        // shrink is immediate, as no time has passed yet.
        EXPECT_NEAR(t->scaleX(), r.expected == 1 ? r.scale : r.expected, 1e-9);
        // Longer than the 0.2 s scale tween, so one still running would by now have pulled the toy
        // back to 1.
        hs.advance(300);
        EXPECT_NEAR(t->scaleX(), r.expected == 1 ? r.scale : r.expected, 1e-9) << "the tween was stopped";
        t->removeFromParent();
    }
}

TEST_F(InteractiveObjTest, TheFootprintIgnoresTheObjectsOwnScaleAndRotationButNotItsAncestors) {
    auto outer = platform::make<platform::Sprite>();
    outer->setPosition(10, 20);
    outer->setScale(2);
    hs.stage().addChild(outer);
    auto t = enginekit::toy(100, 40);  // drawn -50..50 x -40..0
    t->setPosition(300, 200);
    t->setScale(1.2);
    t->setRotation(30);
    outer->addChild(t);
    // Only the position counts: 300 - 50 = 250 and 200 - 40 = 160, with the plain 100 x 40 size in
    // spite of the 1.2 scale and the 30 degree turn.
    EXPECT_EQ(t->getValidRect(*outer), (Rect{250, 160, 100, 40}));
    // The same rectangle taken through the outer sprite: 10 + 2 * 250 = 510, 20 + 2 * 160 = 340,
    // and the size doubled.
    EXPECT_EQ(t->getValidRect(hs.stage()), (Rect{510, 340, 200, 80}));
    auto flipped = platform::make<platform::Sprite>();
    flipped->setScaleX(-1);
    hs.stage().addChild(flipped);
    const Rect r = t->getValidRect(*flipped);
    // Callers that compare or intersect footprints must allow for this: x is the mirrored left
    // edge, -510, and the rectangle runs from there to -710.
    EXPECT_EQ(r.width, -200) << "an axis flipped on the way gives a negative width";
    EXPECT_EQ(r.x, -510);
}

TEST_F(InteractiveObjTest, ARedropPutsTheObjectThereAtOnceAndNamesTheHandlerToExclude) {
    auto parent = catcher();
    auto t = enginekit::toy();
    parent->addChild(t);
    // Two tweens are started so that the re-drop can be seen to end the one on position and leave
    // the one on rotation.
    t->moveBy(100, 100);
    t->rotateTo(90);
    auto handler = platform::library::create<enginekit::ZoneHandler>("test.ZoneHandler");
    t->moveToAndRelease({40, 60}, handler);
    EXPECT_EQ(t->x(), 40);
    EXPECT_EQ(t->y(), 60);
    ASSERT_EQ(t->propsVo.size(), 1u);
    EXPECT_EQ(t->propsVo[0].name, "rotation");
    ASSERT_EQ(parent->drops.size(), 1u);
    EXPECT_EQ(parent->drops[0]->view, t);
    // No pointer takes part in a drop made by code, so the item has no current point, and a drop
    // listener must check before reading it.
    EXPECT_FALSE(parent->drops[0]->curPoint.has_value());
    EXPECT_EQ(parent->dropHandlers[0], handler.get());
    // The offset is relative to the place of the first re-drop: 40 + 5 = 45 and 60 - 10 = 50.
    // Without a handler to exclude, the event carries null.
    t->moveByAndRelease({5, -10}, nullptr);
    EXPECT_EQ(t->x(), 45);
    EXPECT_EQ(t->y(), 50);
    EXPECT_EQ(parent->dropHandlers[1], nullptr);
}

TEST_F(InteractiveObjTest, ACopyIsANewObjectOfTheSameClassAtTheSamePlaceWithoutABornRecord) {
    auto parent = catcher();
    auto diamond = platform::library::create<app::ui::base::InteractiveObj>("Diamond3");
    ASSERT_TRUE(diamond);
    diamond->setPosition(10, 20);
    diamond->setRotation(40);
    parent->addChild(diamond);
    // Recorded before the object is moved and turned, so the born values (10, 20, 40 degrees)
    // differ from the current ones and the copy shows which it used.
    diamond->createBornInfo();
    diamond->setPosition(70, 80);
    diamond->setRotation(0);
    diamond->setScale(0.5);
    const auto copy = diamond->clone();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, diamond);
    EXPECT_EQ(copy->className(), "ui.Diamond3");
    EXPECT_EQ((Point{copy->x(), copy->y()}), (Point{70, 80}));
    EXPECT_EQ(copy->scaleX(), 0.5);
    // Position and scale come from the object as it stands now, but the rotation comes from the
    // born record: 40, not the current 0.
    EXPECT_EQ(copy->rotation(), 40) << "the born rotation";
    EXPECT_FALSE(copy->born());
    // The copy is handed back outside the tree, and adding it to a container is left to the
    // caller.
    EXPECT_EQ(copy->parent(), nullptr);
}

TEST_F(InteractiveObjTest, ADestroyedObjectTakesNoPressAndItsReturnStops) {
    auto parent = catcher();
    auto t = enginekit::toy();
    t->setPosition(300, 300);
    parent->addChild(t);
    t->createBornInfo();
    t->reborn();
    t->destroy();
    // Past the one second wait of a return, so a wait that outlived destroy would have shown the
    // object again.
    hs.advance(1500);
    EXPECT_FALSE(t->visible()) << "the return waits no more";
    // Shown by hand, because a hidden object would take no press anyway and the check below would
    // prove nothing. Its foot is at stage (700, 650), 50 units under the press.
    t->setVisible(true);
    hs.press(hs.kMouse, 700, 600);
    EXPECT_TRUE(parent->starts.empty());
    EXPECT_TRUE(played().empty());
    hs.release(hs.kMouse, 700, 600);
}

TEST_F(InteractiveObjTest, TheWrapAnimationPlaysOnceAndLeaves) {
    auto t = enginekit::toy();
    hs.stage().addChild(t);
    t->giftIn();
    const auto first = t->packAnimation();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), t.get());
    // The clip has to be the topmost child, or the object's own drawing would cover it.
    EXPECT_EQ(t->getChildIndex(first.get()), t->numChildren() - 1);
    hs.frames(4);
    t->giftIn();  // a second one while the first plays
    const auto second = t->packAnimation();
    EXPECT_NE(second, first);
    // The first clip has now had 16 frames and the second 12, so the first is over while the
    // second still runs. Four more frames bring the second to its end too.
    hs.frames(12);
    EXPECT_EQ(first->parent(), nullptr) << "each clip removes itself at its end";
    EXPECT_EQ(second->parent(), t.get());
    hs.frames(4);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_FALSE(t->packAnimation());
    EXPECT_EQ(t->numChildren(), 0);
}

}  // namespace

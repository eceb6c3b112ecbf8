/*
 * Feeds press, move and release reports at stage coordinates into a PointerInput and checks which
 * display objects hear which events, and in what order. The fixture gives a test a fresh 800 by
 * 600 stage, the input on top of it and an EventLog whose watched listeners write lines such as
 * "button:mouseDown", with the finger's id added for touch events. PointerHitTest reuses the
 * fixture to run one press against a table of altered scenes. Touch support and the input mode are
 * set through free functions, so they outlive a fixture: a test turns them on before its first
 * press and the teardown turns them off.
 */
#include "platform/input/PointerInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/EventLog.h"
#include "platform/display/Sprite.h"

using namespace platform;
using platform::input::kMouseId;
using platform::input::PointerInput;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using inputtest::box;
using inputtest::EventLog;

namespace {

class PointerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage->setName("stage");
        stage->setSize(800, 600);
    }
    // Dropping touch support also puts the input mode back to Mouse, so a test that used touch
    // points does not leak its mode into the next one.
    void TearDown() override { input::setSupportsTouchEvents(false); }
    // Support has to come first: without it setInputMode refuses TouchPoint and returns Mouse. The
    // helper returns void because ASSERT_EQ can only be used in such a function.
    void touchPointMode() {
        input::setSupportsTouchEvents(true);
        ASSERT_EQ(input::setInputMode(input::InputMode::TouchPoint), input::InputMode::TouchPoint);
    }

    // Declared before pointers, which is built from it; members are initialised in the order of
    // their declaration.
    StagePtr stage = make<Stage>();
    PointerInput pointers{stage};
    EventLog log;
};

TEST_F(PointerInputTest, PressMoveReleaseBubbleFromTheTargetToTheStage) {
    auto layer = box(*stage, "layer", 100, 100, 400, 400);
    auto button = box(*layer, "button", 50, 50, 100, 100);
    button->setScale(2);  // stage (150..350, 150..350)
    for (auto* o : {static_cast<DisplayObject*>(button.get()), static_cast<DisplayObject*>(layer.get()),
                    static_cast<DisplayObject*>(stage.get())}) {
        // The three objects are watched separately, so one event that bubbles gives three lines,
        // and their order is the path it took.
        log.watch(*o, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP,
                       MouseEvent::CLICK});
    }
    // The press is 100 right of and 20 below the button's corner at (150, 150). Scale 2 halves
    // that, which gives the local point (50, 10) checked at the end.
    pointers.pointerDown(kMouseId, 250, 170);
    pointers.pointerMove(kMouseId, 260, 180);
    pointers.pointerUp(kMouseId, 260, 180);
    // The click is a separate event that starts at the button only after mouseUp has bubbled all
    // the way to the stage.
    EXPECT_THAT(log.lines(),
                ElementsAre("button:mouseDown", "layer:mouseDown", "stage:mouseDown",
                            "button:mouseMove", "layer:mouseMove", "stage:mouseMove",
                            "button:mouseUp", "layer:mouseUp", "stage:mouseUp", "button:click",
                            "layer:click", "stage:click"));
    // The target stays the button while the event passes the layer and the stage; only the
    // listener changes.
    for (const auto& h : log.heard) EXPECT_EQ(h.target, "button") << h.listener << " " << h.type;
    // Local coordinates are in the target's space.
    EXPECT_DOUBLE_EQ(log.heard[0].localX, 50);
    EXPECT_DOUBLE_EQ(log.heard[0].localY, 10);
}

TEST_F(PointerInputTest, NothingUnderThePointerMakesTheStageTheTarget) {
    box(*stage, "button", 0, 0, 100, 100);
    log.watch(*stage, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    // (500, 500) lies outside the 100 by 100 button, so press and release both fall on the empty
    // stage, and that pair still makes a click.
    pointers.pointerDown(kMouseId, 500, 500);
    pointers.pointerUp(kMouseId, 500, 500);
    EXPECT_THAT(log.lines(), ElementsAre("stage:mouseDown", "stage:mouseUp", "stage:click"));
    for (const auto& h : log.heard) EXPECT_EQ(h.target, "stage");
}

struct HitCase {
    // Free text for the failure message. It holds spaces and colons, which a test name may not, so
    // the names are made from the case's index.
    const char* what;
    // Runs after the three boxes are built and before the press, so a case states only what
    // differs from the plain scene.
    std::function<void(Sprite& parent, Sprite& child)> setUp;
    const char* expectedTarget;
};

class PointerHitTest : public PointerInputTest, public ::testing::WithParamInterface<HitCase> {};

// In stage coordinates "back" covers 0..400, "parent" 50..250 and "child" 75..175. Whichever of
// them drops out at (100, 100), there is another one behind it to take the press.
TEST_P(PointerHitTest, PressGoesToTheRightObject) {
    // "back" under "parent", which holds "child"; all three cover (100, 100).
    box(*stage, "back", 0, 0, 400, 400);
    auto parent = box(*stage, "parent", 50, 50, 200, 200);
    auto child = box(*parent, "child", 25, 25, 100, 100);
    GetParam().setUp(*parent, *child);
    // Listening on the stage alone gives one record per press whatever was hit, since the event
    // bubbles there, and the record's target tells what it was.
    log.watch(*stage, {MouseEvent::MOUSE_DOWN});
    pointers.pointerDown(kMouseId, 100, 100);
    // Has to stop the test on failure, because the next line reads the first record.
    ASSERT_EQ(log.heard.size(), 1u);
    EXPECT_EQ(log.heard[0].target, GetParam().expectedTarget) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerHitTest,
    ::testing::Values(
        HitCase{"plain", [](Sprite&, Sprite&) {}, "child"},
        HitCase{"child alpha 0 still hits", [](Sprite&, Sprite& c) { c.setAlpha(0); }, "child"},
        HitCase{"invisible child never hits", [](Sprite&, Sprite& c) { c.setVisible(false); },
                "parent"},
        HitCase{"invisible parent hides both",
                [](Sprite& p, Sprite&) { p.setVisible(false); }, "back"},
        HitCase{"child not mouseEnabled: the parent takes it",
                [](Sprite&, Sprite& c) { c.setMouseEnabled(false); }, "parent"},
        HitCase{"parent without mouseChildren takes its child's hit",
                [](Sprite& p, Sprite&) { p.setMouseChildren(false); }, "parent"},
        HitCase{"parent neither enabled nor with mouseChildren lets it through",
                [](Sprite& p, Sprite&) {
                    // The first setting keeps the child from being the target and the second the
                    // parent itself, so the press falls through to the box behind them.
                    p.setMouseChildren(false);
                    p.setMouseEnabled(false);
                },
                "back"},
        HitCase{"a plain shape hits for its parent",
                [](Sprite&, Sprite& c) {
                    // The child's own drawing goes first, so that the shape added below is the
                    // only thing left to hit. The shape is not the target itself; the sprite that
                    // holds it is.
                    c.graphics().clear();
                    auto s = make<Shape>();
                    s->graphics().beginFill(0x1DD1A1);
                    s->graphics().drawRect(0, 0, 100, 100);
                    c.addChild(s);
                },
                "child"}),
    [](const ::testing::TestParamInfo<HitCase>& p) { return "case" + std::to_string(p.index); });

TEST_F(PointerInputTest, ReleaseGoesWhereThePointerIsAndClickOnlyToTheObjectWithBoth) {
    auto a = box(*stage, "a", 0, 0, 100, 100);
    auto b = box(*stage, "b", 200, 0, 100, 100);
    log.watch(*a, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    log.watch(*b, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});

    // Pressed on a and released on b, which covers x 200..300. The release belongs to what is
    // under the pointer then, so a hears no mouseUp, and neither object had both halves of a
    // click.
    pointers.pointerDown(kMouseId, 50, 50);
    pointers.pointerMove(kMouseId, 250, 50);
    pointers.pointerUp(kMouseId, 250, 50);
    EXPECT_THAT(log.lines(), ElementsAre("a:mouseDown", "b:mouseUp"));

    log.clear();  // out and back in before the release: still a click
    pointers.pointerDown(kMouseId, 50, 50);
    pointers.pointerMove(kMouseId, 250, 50);
    pointers.pointerUp(kMouseId, 60, 40);
    EXPECT_THAT(log.lines(), ElementsAre("a:mouseDown", "a:mouseUp", "a:click"));
}

TEST_F(PointerInputTest, TwoFingersDragTwoObjectsWhileMouseHandlersReadTheMouseId) {
    touchPointMode();
    auto a = box(*stage, "a", 0, 0, 100, 100);
    auto b = box(*stage, "b", 400, 0, 100, 100);
    // A minimal drag: each object follows the touch id that pressed it.
    std::map<DisplayObject*, int> dragging;
    for (auto& obj : {a, b}) {
        // A raw pointer is taken because obj refers to an element of the loop's temporary list,
        // and a shared pointer inside the listener would make the object keep itself alive.
        DisplayObject* o = obj.get();
        obj->addEventListener(TouchEvent::TOUCH_BEGIN, o, "drag", [o, &dragging](Event& e) {
            // For a touch event pointerIdOf gives the finger's id, here 1 for a and 2 for b.
            dragging[o] = input::pointerIdOf(e);
        });
    }
    stage->addEventListener(TouchEvent::TOUCH_MOVE, this, "drag", [&](Event& e) {
        auto& t = static_cast<TouchEvent&>(e);
        for (auto& [o, id] : dragging) {
            // Subtracting 50 keeps the finger at the middle of the 100 by 100 box: finger 1 at
            // (150, 250) puts a at (100, 200), and finger 2 at (450, 350) puts b at (400, 300).
            if (id == t.touchPointID) o->setPosition(t.stageX - 50, t.stageY - 50);
        }
    });
    std::vector<int> mouseIds;
    // The same call on a mouse event gives kMouseId, even though a finger caused it.
    stage->addEventListener(MouseEvent::MOUSE_DOWN, this, "mouse",
                            [&](Event& e) { mouseIds.push_back(input::pointerIdOf(e)); });

    pointers.pointerDown(1, 50, 50);
    pointers.pointerDown(2, 450, 50);
    // The later finger moves first, so an object that followed the latest press or the latest move
    // instead of its own id would end in the wrong place.
    pointers.pointerMove(2, 450, 350);
    pointers.pointerMove(1, 150, 250);
    // Checked before the lookups below, because operator[] on a map would add a missing object
    // with id 0.
    ASSERT_EQ(dragging.size(), 2u);
    EXPECT_EQ(dragging[a.get()], 1);
    EXPECT_EQ(dragging[b.get()], 2);
    EXPECT_EQ(a->x(), 100);
    EXPECT_EQ(a->y(), 200);
    EXPECT_EQ(b->x(), 400);
    EXPECT_EQ(b->y(), 300);
    EXPECT_THAT(mouseIds, ElementsAre(kMouseId));  // only the primary finger speaks as the mouse
}

TEST_F(PointerInputTest, PrimaryFingerAlsoSendsMouseEventsInTouchPointMode) {
    touchPointMode();
    auto a = box(*stage, "a", 0, 0, 100, 100);
    log.watch(*a, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                   TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP});
    // The log lines carry the finger's id but not whether it was primary, so that flag is
    // collected apart.
    std::vector<bool> primary;
    a->addEventListener(TouchEvent::TOUCH_BEGIN, this, "p", [&](Event& e) {
        primary.push_back(static_cast<TouchEvent&>(e).isPrimaryTouchPoint);
    });

    pointers.pointerDown(1, 10, 10);  // primary
    pointers.pointerDown(2, 20, 20);  // not: another finger is down
    EXPECT_EQ(pointers.primaryFinger(), 1);
    pointers.pointerUp(1, 10, 10);
    pointers.pointerDown(3, 30, 30);  // not: finger 2 is still down
    // Finger 1 was primary and is up. The role does not pass to finger 2, which is still down, nor
    // to finger 3, which came down beside it.
    EXPECT_FALSE(pointers.primaryFinger().has_value());
    pointers.pointerUp(2, 20, 20);
    pointers.pointerUp(3, 30, 30);
    pointers.pointerDown(4, 40, 40);  // primary again: it is alone
    pointers.pointerUp(4, 40, 40);

    // For the primary finger the touch event goes before its mouse counterpart, and the release
    // runs touchEnd, touchTap, mouseUp, click. Fingers 2 and 3 give touch events only, yet they
    // still get their own taps.
    EXPECT_THAT(log.lines(),
                ElementsAre("a:touchBegin:1", "a:mouseDown", "a:touchBegin:2", "a:touchEnd:1",
                            "a:touchTap:1", "a:mouseUp", "a:click", "a:touchBegin:3",
                            "a:touchEnd:2", "a:touchTap:2", "a:touchEnd:3", "a:touchTap:3",
                            "a:touchBegin:4", "a:mouseDown", "a:touchEnd:4", "a:touchTap:4",
                            "a:mouseUp", "a:click"));
    EXPECT_THAT(primary, ElementsAre(true, false, false, true));
}

TEST_F(PointerInputTest, InMouseModeOnlyThePrimaryFingerSpeaksAndAsTheMouse) {
    auto a = box(*stage, "a", 0, 0, 100, 100);
    // Without a list of types the log also takes in touch, move and hover events, so anything
    // finger 2 sent would show up below.
    log.watch(*a);
    pointers.pointerDown(1, 10, 10);
    pointers.pointerDown(2, 20, 20);
    pointers.pointerMove(2, 30, 30);
    pointers.pointerUp(2, 30, 30);
    pointers.pointerUp(1, 10, 10);
    // A finger has no hover before it lands, so its press first brings rollOver and mouseOver, and
    // lifting it brings mouseOut and rollOut after the click.
    EXPECT_THAT(log.lines(), ElementsAre("a:rollOver", "a:mouseOver", "a:mouseDown", "a:mouseUp",
                                         "a:click", "a:mouseOut", "a:rollOut"));
}

TEST_F(PointerInputTest, TouchPointModeIsRefusedWithoutTouchSupport) {
    // The return value is the mode in force afterwards, not the one asked for.
    EXPECT_EQ(input::setInputMode(input::InputMode::TouchPoint), input::InputMode::Mouse);
    input::setSupportsTouchEvents(true);
    EXPECT_EQ(input::setInputMode(input::InputMode::TouchPoint), input::InputMode::TouchPoint);
    // Taking support away drops the mode to Mouse without a call to setInputMode.
    input::setSupportsTouchEvents(false);
    EXPECT_EQ(input::inputMode(), input::InputMode::Mouse);
}

TEST_F(PointerInputTest, AFingerKeepsTheModeItWentDownIn) {
    touchPointMode();
    auto a = box(*stage, "a", 0, 0, 100, 100);
    log.watch(*a, {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, MouseEvent::MOUSE_UP});
    pointers.pointerDown(1, 10, 10);
    // The mode changes while the finger is down. Its release is still sent as a touch, so the
    // touchBegin already heard gets its touchEnd.
    input::setInputMode(input::InputMode::Mouse);
    pointers.pointerUp(1, 10, 10);
    EXPECT_THAT(log.lines(), ElementsAre("a:touchBegin:1", "a:touchEnd:1", "a:mouseUp"));
}

TEST_F(PointerInputTest, HoverSendsOutAndOverAlongTheTree) {
    // stage > panel > (left, right); "far" beside the panel.
    auto panel = box(*stage, "panel", 0, 0, 400, 100);
    auto left = box(*panel, "left", 0, 0, 100, 100);
    auto right = box(*panel, "right", 200, 0, 100, 100);
    auto far = box(*stage, "far", 600, 0, 100, 100);
    for (auto* o : {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(left.get()),
                    static_cast<DisplayObject*>(right.get()), static_cast<DisplayObject*>(far.get())}) {
        log.watch(*o, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
                       MouseEvent::ROLL_OUT});
    }
    // The roll events go to each entered object by itself, outermost first. The mouseOver goes to
    // left alone and reaches the panel by bubbling, hence the different order.
    pointers.pointerMove(kMouseId, 50, 50);  // onto left
    EXPECT_THAT(log.lines(),
                ElementsAre("panel:rollOver", "left:rollOver", "left:mouseOver", "panel:mouseOver"));
    log.clear();
    // The panel hears the bubbling mouseOut and mouseOver of its children but no roll event, since
    // the pointer never left it.
    pointers.pointerMove(kMouseId, 250, 50);  // left -> right, both inside panel
    EXPECT_THAT(log.lines(), ElementsAre("left:mouseOut", "panel:mouseOut", "left:rollOut",
                                         "right:rollOver", "right:mouseOver", "panel:mouseOver"));
    log.clear();
    pointers.pointerMove(kMouseId, 260, 60);  // still on right: nothing
    EXPECT_THAT(log.lines(), IsEmpty());
    // Leaving runs from the inside out: right rolls out before the panel that holds it, and only
    // then does far roll over.
    pointers.pointerMove(kMouseId, 650, 50);  // out of the panel onto far
    EXPECT_THAT(log.lines(), ElementsAre("right:mouseOut", "panel:mouseOut", "right:rollOut",
                                         "panel:rollOut", "far:rollOver", "far:mouseOver"));
    log.clear();
    // No position comes with this call. What was under the pointer is told that it left, without a
    // move to somewhere else.
    pointers.mouseLeave();
    EXPECT_THAT(log.lines(), ElementsAre("far:mouseOut", "far:rollOut"));
}

TEST_F(PointerInputTest, ObjectRemovedDuringItsPressIsSafeAndGetsNoClick) {
    auto a = box(*stage, "a", 0, 0, 100, 100);
    // Added before the log's own listeners, so the object is already off the stage while its
    // mouseDown is still being delivered.
    a->addEventListener(MouseEvent::MOUSE_DOWN, this, "rm", [&](Event&) { a->removeFromParent(); });
    log.watch(*a);
    log.watch(*stage, {MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    pointers.pointerDown(kMouseId, 50, 50);
    a.reset();  // the only owner is now the input's weak references
    pointers.pointerUp(kMouseId, 50, 50);
    // The release finds only the stage at (50, 50). The stage gets no click, because the press was
    // on another object.
    EXPECT_THAT(log.lines({MouseEvent::MOUSE_UP, MouseEvent::CLICK}), ElementsAre("stage:mouseUp"));
}

TEST_F(PointerInputTest, StrayReportsAreIgnored) {
    log.watch(*stage);
    pointers.pointerMove(7, 10, 10);  // a finger that is not down
    pointers.pointerUp(7, 10, 10);
    // Press state is kept per pointer: a release without a press makes neither a mouseUp nor a
    // click.
    pointers.pointerUp(kMouseId, 10, 10);  // the button is not down
    EXPECT_THAT(log.lines(), IsEmpty());
    pointers.pointerDown(kMouseId, 10, 10);
    pointers.pointerDown(kMouseId, 20, 20);  // a second press while down: a move
    EXPECT_EQ(log.count("stage", MouseEvent::MOUSE_DOWN), 1);
    EXPECT_EQ(log.count("stage", MouseEvent::MOUSE_MOVE), 1);
}

}  // namespace

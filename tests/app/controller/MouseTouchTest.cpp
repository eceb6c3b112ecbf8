/*
 * Checks that one set of mouse-named listeners serves both touch and mouse input. MouseTouch::init
 * picks the mode, after which event names are translated and handlers read the pointer's id and
 * stage point through MouseTouch. The mode is static state, so it is reset after each test, and
 * also between the rounds of the mouse test.
 */
#include "app/controller/MouseTouch.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/Sprite.h"
#include "platform/system/DeviceInfo.h"
#include "support/HeadlessStage.h"

namespace {

using app::controller::MouseTouch;
using platform::MouseEvent;

// Acts as both the target and the listener, and logs the ids in order of arrival so that presses,
// moves and releases can be compared afterwards.
struct Toy : platform::Sprite {
    std::vector<int> pressIds, moveIds, releaseIds;
    std::vector<platform::Point> points;
    void onPress(platform::Event& e) {
        pressIds.push_back(MouseTouch::touchId(e));
        points.push_back(MouseTouch::stagePoint(e));
    }
    void onMove(platform::Event& e) { moveIds.push_back(MouseTouch::touchId(e)); }
    void onRelease(platform::Event& e) { releaseIds.push_back(MouseTouch::touchId(e)); }
};

// The filled square gives the sprite an area that can be hit. With x at 500 it spans 500 to 700,
// so a press at 550 reaches that toy and one at 50 does not.
std::shared_ptr<Toy> toyAt(double x) {
    auto t = platform::make<Toy>();
    t->graphics().beginFill(0xFF9F43);
    t->graphics().drawRect(0, 0, 200, 200);
    t->setX(x);
    return t;
}

void attach(Toy& t) {
    MouseTouch::addEventListener(t, MouseEvent::MOUSE_DOWN, &t, &Toy::onPress);
    MouseTouch::addEventListener(t, MouseEvent::MOUSE_MOVE, &t, &Toy::onMove);
    MouseTouch::addEventListener(t, MouseEvent::MOUSE_UP, &t, &Toy::onRelease);
}

class MouseTouchTest : public ::testing::Test {
protected:
    void TearDown() override {
        MouseTouch::resetForTests();
        // Drops the system name set by the mouse test, which would otherwise carry over into later
        // tests.
        platform::system::setOsOverride("");
    }
};

TEST_F(MouseTouchTest, TouchPointModeGivesEachFingerItsId) {
    testsupport::HeadlessStage hs({.touch = true});
    MouseTouch::init();
    ASSERT_TRUE(MouseTouch::isNative);
    EXPECT_EQ(MouseTouch::eventName(MouseEvent::MOUSE_DOWN), platform::TouchEvent::TOUCH_BEGIN);
    auto a = toyAt(0), b = toyAt(500);
    hs.stage().addChild(a);
    hs.stage().addChild(b);
    attach(*a);
    attach(*b);
    hs.press(1, 50, 50);
    hs.press(2, 550, 50);
    hs.move(2, 560, 60);
    hs.release(1, 50, 50);
    hs.release(2, 560, 60);
    // Asserted rather than expected, because the lines below index element 0.
    ASSERT_EQ(a->pressIds.size(), 1u);
    ASSERT_EQ(b->pressIds.size(), 1u);
    EXPECT_NE(a->pressIds[0], b->pressIds[0]);
    EXPECT_NE(a->pressIds[0], -9999);
    // Only the second finger moved, and its move and release must carry the id of its own press.
    // That is how a handler can follow one finger among several.
    EXPECT_EQ(b->moveIds, (std::vector<int>{b->pressIds[0]}));
    EXPECT_EQ(b->releaseIds, b->pressIds);
    EXPECT_EQ(a->points[0], (platform::Point{50, 50}));
}

TEST_F(MouseTouchTest, MouseModeOnWindowsOrWithoutTouch) {
    struct Row {
        const char* os;
        bool touch;
    };
    // Either condition is enough for mouse mode: the first row has touch but runs on Windows, the
    // second is not Windows but has no touch.
    for (const Row r : {Row{"Windows 10", true}, Row{"Linux 6.1", false}}) {
        SCOPED_TRACE(r.os);
        testsupport::HeadlessStage hs({.touch = r.touch});
        platform::system::setOsOverride(r.os);
        MouseTouch::init();
        EXPECT_FALSE(MouseTouch::isNative);
        auto a = toyAt(0);
        hs.stage().addChild(a);
        attach(*a);
        hs.press(testsupport::HeadlessStage::kMouse, 50, 50);
        hs.release(testsupport::HeadlessStage::kMouse, 50, 50);
        // In mouse mode there is no finger to tell apart, and each event carries the fixed id
        // -9999.
        EXPECT_EQ(a->pressIds, (std::vector<int>{-9999}));
        EXPECT_EQ(a->releaseIds, (std::vector<int>{-9999}));
        // Clears the mode inside the loop, since TearDown runs only after the last round.
        MouseTouch::resetForTests();
    }
}

TEST_F(MouseTouchTest, ListenerAttachedBeforeInitIsFoundAfterIt) {
    testsupport::HeadlessStage hs({.touch = true});
    auto a = toyAt(0);
    hs.stage().addChild(a);
    MouseTouch::addEventListener(*a, MouseEvent::MOUSE_DOWN, a.get(), &Toy::onPress);  // mouse name
    MouseTouch::init();
    ASSERT_TRUE(MouseTouch::isNative);
    // The listener went on under the mouse name, but init has since switched to touch names.
    // Removal must still find it, or the toy would keep a listener its owner believes is gone.
    MouseTouch::removeEventListener(*a, MouseEvent::MOUSE_DOWN, a.get(), &Toy::onPress);
    EXPECT_FALSE(a->hasEventListener(MouseEvent::MOUSE_DOWN));
    hs.press(1, 50, 50);  // the primary finger also speaks mouse events: nothing hears it
    hs.release(1, 50, 50);
    EXPECT_TRUE(a->pressIds.empty());
}

}  // namespace

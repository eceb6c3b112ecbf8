/*
 * Builds SDL events by hand, passes them to SdlInput and checks what the stage hears through the
 * PointerInput behind it. The helper functions fill in only the fields that matter for one kind of
 * event. The fixture sets the window geometry before the first event, because mouse positions in
 * window points and finger positions in fractions both have to become stage pixels. The tests
 * cover touches and mouse actions that SDL reports twice, the small ids given to fingers, and
 * which buttons, keys and other events count as input.
 */
#include "platform/input/SdlInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/EventLog.h"

using namespace platform;
using platform::input::kMouseId;
using ::testing::ElementsAre;
using inputtest::box;
using inputtest::EventLog;

namespace {

// The default which of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks an event SDL made from a
// touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, not pixels. A touch of SDL_MOUSE_TOUCHID marks
// a finger event that SDL made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A repeat other than 0 marks a key-down sent because the key is being held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage->setName("stage");
        stage->setSize(1600, 1200);
        // A HiDPI window: 800 x 600 points, 1600 x 1200 pixels.
        sdl.setWindowGeometry(800, 600, 1600, 1200);
        // The stage is watched for the default set of types, since events either bubble to it or
        // have it as their target.
        log.watch(*stage);
    }
    void TearDown() override { input::setSupportsTouchEvents(false); }

    StagePtr stage = make<Stage>();
    // The order of these members matters: pointers is built from stage, and sdl from pointers.
    input::PointerInput pointers{stage};
    input::SdlInput sdl{pointers};
    EventLog log;
};

TEST_F(SdlInputTest, ATouchThatSdlAlsoReportsAsTheMouseIsDeliveredOnce) {
    for (bool touchMode : {false, true}) {
        SCOPED_TRACE(touchMode ? "touch-point mode" : "mouse mode");
        // Support is set before the mode, as the touch-point mode is refused without it.
        input::setSupportsTouchEvents(touchMode);
        input::setInputMode(touchMode ? input::InputMode::TouchPoint : input::InputMode::Mouse);
        log.clear();
        // SDL's report of one tap: the finger, and the same touch as a synthetic mouse.
        sdl.handle(finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
        // The same spot as the finger: 0.25 of 800 points is 200 and 0.5 of 600 is 300.
        sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 300, SDL_TOUCH_MOUSEID));
        sdl.handle(mouseMotion(210, 300, SDL_TOUCH_MOUSEID));
        sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 210, 300, SDL_TOUCH_MOUSEID));
        sdl.handle(finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
        EXPECT_EQ(log.count("stage", MouseEvent::MOUSE_DOWN), 1);
        EXPECT_EQ(log.count("stage", MouseEvent::MOUSE_UP), 1);
        // The synthetic motion went from x 200 to 210, so a count above 0 would mean that it got
        // through. The one press and release counted above come from the finger.
        EXPECT_EQ(log.count("stage", MouseEvent::MOUSE_MOVE), 0);
        EXPECT_EQ(log.count("stage", TouchEvent::TOUCH_BEGIN), touchMode ? 1 : 0);
        EXPECT_EQ(log.count("stage", TouchEvent::TOUCH_END), touchMode ? 1 : 0);
    }
}

TEST_F(SdlInputTest, AMouseThatSdlAlsoReportsAsATouchIsDeliveredOnce) {
    input::setSupportsTouchEvents(true);
    input::setInputMode(input::InputMode::TouchPoint);
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    // The reverse duplicate: 0.125 of 800 and 0.1667 of 600 are both about 100, where the mouse
    // is. Even in touch-point mode a mouse press must not produce touch events.
    sdl.handle(finger(SDL_FINGERDOWN, 0, 0.125f, 0.1667f, SDL_MOUSE_TOUCHID));
    sdl.handle(finger(SDL_FINGERUP, 0, 0.125f, 0.1667f, SDL_MOUSE_TOUCHID));
    sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    EXPECT_THAT(log.lines({MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, TouchEvent::TOUCH_BEGIN,
                           TouchEvent::TOUCH_END}),
                ElementsAre("stage:mouseDown", "stage:mouseUp"));
}

TEST_F(SdlInputTest, CoordinatesMapToDrawablePixels) {
    auto target = box(*stage, "target", 0, 0, 10, 10);
    sdl.handle(mouseMotion(400, 300));  // window points, HiDPI x2
    // Fractions scale straight to pixels: 0.75 of 1600 is 1200 and 0.25 of 1200 is 300. The
    // window's size in points plays no part.
    sdl.handle(finger(SDL_FINGERDOWN, 5, 0.75f, 0.25f));
    ASSERT_EQ(log.heard.size() >= 2, true);
    EXPECT_EQ(pointers.position(kMouseId), (Point{800, 600}));
    // SDL's finger 5 is pointer 1 here, because ids are given out from 1 whatever number SDL uses.
    EXPECT_EQ(pointers.position(1), (Point{1200, 300}));
}

TEST_F(SdlInputTest, FingersGetSmallStableIdsThatAreReusedAfterRelease) {
    input::setSupportsTouchEvents(true);
    input::setInputMode(input::InputMode::TouchPoint);
    sdl.handle(finger(SDL_FINGERDOWN, 9001, 0.1f, 0.1f));
    sdl.handle(finger(SDL_FINGERDOWN, 9002, 0.2f, 0.2f));
    sdl.handle(finger(SDL_FINGERDOWN, 9003, 0.3f, 0.3f, 2));  // another touch device
    // An id is looked up by touch device and finger together.
    EXPECT_EQ(sdl.fingerId(1, 9001), 1);
    EXPECT_EQ(sdl.fingerId(1, 9002), 2);
    EXPECT_EQ(sdl.fingerId(2, 9003), 3);
    // The pair is already known, so it keeps id 2 and no second touchBegin is sent.
    sdl.handle(finger(SDL_FINGERDOWN, 9002, 0.25f, 0.25f));  // reported again: a move
    sdl.handle(finger(SDL_FINGERUP, 9001, 0.1f, 0.1f));
    // Lifting finger 9001 freed id 1. The new finger takes it, the lowest one free, while 2 and 3
    // are still in use.
    sdl.handle(finger(SDL_FINGERDOWN, 9004, 0.4f, 0.4f));
    EXPECT_EQ(sdl.fingerId(1, 9004), 1);
    EXPECT_FALSE(sdl.fingerId(1, 9001).has_value());
    EXPECT_THAT(log.lines({TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END}),
                ElementsAre("stage:touchBegin:1", "stage:touchBegin:2", "stage:touchBegin:3",
                            "stage:touchMove:2", "stage:touchEnd:1", "stage:touchBegin:1"));
}

TEST_F(SdlInputTest, OnlyTheLeftButtonPresses) {
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 10, 0, SDL_BUTTON_RIGHT));
    EXPECT_EQ(log.count("stage", MouseEvent::MOUSE_DOWN), 0);
    EXPECT_EQ(log.count("stage", MouseEvent::MOUSE_UP), 0);
}

TEST_F(SdlInputTest, DeviceKeysReachTheStage) {
    std::vector<std::string> keys;
    for (const char* type : {events::KEY_DOWN, events::KEY_UP}) {
        stage->addEventListener(type, this, "keys", [&keys](Event& e) {
            keys.push_back(e.type() + ":" + std::to_string(static_cast<KeyboardEvent&>(e).keyCode));
        });
    }
    // Escape and the Android back key both arrive as BACK, and the two home keys both as HOME, so
    // a listener needs to know only two codes.
    sdl.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    sdl.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // auto-repeat: ignored
    sdl.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    sdl.handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
    sdl.handle(key(SDL_KEYDOWN, SDLK_HOME));
    sdl.handle(key(SDL_KEYDOWN, SDLK_AC_HOME));
    sdl.handle(key(SDL_KEYDOWN, SDLK_a));  // not a device key
    // Taken from the constants, so the expected lines do not depend on their values.
    const std::string back = std::to_string(KeyboardEvent::BACK);
    const std::string home = std::to_string(KeyboardEvent::HOME);
    EXPECT_THAT(keys, ElementsAre("keyDown:" + back, "keyUp:" + back, "keyDown:" + back,
                                  "keyDown:" + home, "keyDown:" + home));
}

TEST_F(SdlInputTest, OtherEventsAreNotInput) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    // The return value tells the caller whether the event was taken as input; false leaves it for
    // other handling.
    EXPECT_FALSE(sdl.handle(e));
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_RESIZED;
    EXPECT_FALSE(sdl.handle(e));
}

}  // namespace

/*
 * Feeds SDL events to WindowEvents and checks what they do to the session: its stage size, whether
 * it is active, the quit flag and the renderer reset callback. Most tests pass an event straight
 * to handle(); the last one goes through SDL's own queue and pump(). The fixture opens a window,
 * builds a session and an input adapter, then joins the three in WindowEvents, which refers to
 * them and so has to go first.
 */
#include "platform/runtime/WindowEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/events/PointerEvent.h"

using namespace platform;
using namespace platform::runtime;
using ::testing::ElementsAre;

namespace {

SDL_Event windowEvent(Uint8 what) {
    // Zeroed, so the fields a test does not set have a known value.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// A real window on SDL's dummy video driver (no display needed).
class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowOptions o;
        o.width = 320;
        o.height = 200;
        auto opened = SdlWindow::open(o);
        // If this fails the test body is skipped but TearDown still runs; resetting empty pointers
        // does nothing.
        ASSERT_TRUE(opened) << opened.error();
        window = std::move(*opened);
        SessionOptions so;
        // Unlike the window's 320 x 200 on purpose: the stage can only show that size if
        // WindowEvents passed it on.
        so.width = 1920;
        so.height = 1080;
        session = std::make_unique<Session>(so);
        sdlInput = std::make_unique<input::SdlInput>(session->pointers());
        events = std::make_unique<WindowEvents>(*window, *session, *sdlInput, [this] { ++resets; });
        // Added after WindowEvents was built, so the first sizing of the stage is not in heard.
        // Before :: only namespaces and types are looked up, so the member named events does not
        // hide the namespace.
        for (const char* t : {events::ACTIVATE, events::DEACTIVATE, events::RESIZE}) {
            session->stage().addEventListener(t, this, "heard",
                                              [this](Event& e) { heard.push_back(e.type()); });
        }
    }
    void TearDown() override {
        // Users go before what they use: WindowEvents refers to the other three, and the input
        // adapter to the session's pointers.
        events.reset();
        sdlInput.reset();
        session.reset();
        window.reset();
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<Session> session;
    std::unique_ptr<input::SdlInput> sdlInput;
    std::unique_ptr<WindowEvents> events;
    std::vector<std::string> heard;
    int resets = 0;
};

TEST_F(WindowEventsTest, TheStageTakesTheWindowsDrawableSize) {
    EXPECT_EQ(session->stage().stageWidth(), 320);
    EXPECT_EQ(session->stage().stageHeight(), 200);
    SDL_SetWindowSize(window->window(), 640, 400);
    // The event's own size fields are zero, so 640 x 400 must have been read from the window.
    events->handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(session->stage().stageWidth(), 640);
    EXPECT_EQ(session->stage().stageHeight(), 400);
    EXPECT_THAT(heard, ElementsAre("resize"));
}

TEST_F(WindowEventsTest, FocusMinimiseAndBackgroundDecideTheForeground) {
    heard.clear();
    // The stage is active only while focused and not minimised. Losing focus deactivates it,
    // minimising adds no second event, and regaining focus is not enough until the window is
    // restored.
    events->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    events->handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));   // still in the background
    events->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));  // still minimised
    EXPECT_FALSE(session->stage().active());
    events->handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(session->stage().active());
    events->handle(event(SDL_APP_WILLENTERBACKGROUND));
    events->handle(event(SDL_APP_DIDENTERFOREGROUND));
    // Four events from six inputs: only real changes of state are announced.
    EXPECT_THAT(heard, ElementsAre("deactivate", "activate", "deactivate", "activate"));
}

TEST_F(WindowEventsTest, CloseEndsTheRunAndALostRendererIsReset) {
    EXPECT_FALSE(events->quit());
    events->handle(event(SDL_RENDER_TARGETS_RESET));
    // The reset goes to the callback given in SetUp, which here just counts.
    EXPECT_EQ(resets, 1);
    events->handle(event(SDL_QUIT));
    EXPECT_TRUE(events->quit());
}

TEST_F(WindowEventsTest, PumpedInputReachesTheStage) {
    int downs = 0;
    session->stage().addEventListener(MouseEvent::MOUSE_DOWN, this, "down",
                                      [&downs](Event&) { ++downs; });
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 10;
    // SDL copies the event into its queue, and nothing reaches the stage until pump() takes it
    // out.
    SDL_PushEvent(&e);
    events->pump();
    EXPECT_EQ(downs, 1);
}

}  // namespace

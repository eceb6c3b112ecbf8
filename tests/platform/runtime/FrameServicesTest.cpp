/*
 * Checks the list of per-frame callbacks: lower order numbers run first, equal ones by arrival,
 * and callbacks may edit the list while run() is going through it.
 */
#include "platform/runtime/FrameServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::runtime::FrameServices;
using platform::runtime::FrameTick;
using ::testing::ElementsAre;

namespace {

TEST(FrameServices, RunByOrderThenByArrival) {
    FrameServices s;
    std::vector<std::string> ran;
    // The inner lambda keeps its own copy of n, since the outer call's argument is gone when run()
    // calls it.
    auto record = [&ran](std::string n) { return [&ran, n](const FrameTick&) { ran.push_back(n); }; };
    s.add("audio", 400, record("audio"));
    s.add("net", 100, record("net"));
    s.add("tween", 300, record("tween"));
    s.add("tween2", 300, record("tween2"));
    EXPECT_THAT(s.names(), ElementsAre("net", "tween", "tween2", "audio"));
    s.run({});
    EXPECT_THAT(ran, ElementsAre("net", "tween", "tween2", "audio"));

    ran.clear();
    s.add("net", 500, record("net again"));  // same name: replaced, and moved
    EXPECT_TRUE(s.remove("tween2"));
    EXPECT_FALSE(s.remove("tween2"));
    s.run({});
    EXPECT_THAT(ran, ElementsAre("tween", "audio", "net again"));
}

// Removal counts at once, addition only from the next run: "third" has a later order number than
// "first", yet waits for the second run.
TEST(FrameServices, ChangesDuringARunTakeEffectSafely) {
    FrameServices s;
    std::vector<std::string> ran;
    s.add("first", 1, [&](const FrameTick&) {
        ran.push_back("first");
        s.remove("second");  // removed before its turn: not called
        s.add("third", 3, [&](const FrameTick&) { ran.push_back("third"); });
        s.remove("first");   // itself
    });
    s.add("second", 2, [&](const FrameTick&) { ran.push_back("second"); });
    s.run({});
    EXPECT_THAT(ran, ElementsAre("first"));
    s.run({});
    EXPECT_THAT(ran, ElementsAre("first", "third"));
}

}  // namespace

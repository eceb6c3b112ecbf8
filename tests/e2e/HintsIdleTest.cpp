// The built program, headless, from the start scene into the park and then a minute without
// input: no scene asks for a hint or a voice prompt, so the hint layer stays empty and no
// prompt plays.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace {

using testsupport::dumpNodeAt;

TEST(HintsIdleRun, AMinuteWithoutInputInTheParkShowsNoHandAndPlaysNoPrompt) {
    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const std::string script =
        "wait 10500\n"
        "press mouse 960 760\n"
        "release mouse 960 760\n"
        "wait 2600                # the fade into the game scene\n"
        "dump inPark\n"
        "wait 60000               # a minute without input\n"
        "shot idle\n"
        "dump idle\n";
    const auto r = run.play(script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* name : {"inPark", "idle"}) {
        const auto d = run.dump(name);
        const auto* layer = dumpNodeAt(d, "main.hintLayer");
        ASSERT_TRUE(layer) << name;
        EXPECT_TRUE(!layer->contains("children") || (*layer)["children"].empty()) << name;
        ASSERT_TRUE(dumpNodeAt(d, "main.container.gameApp")) << name << ": in the park";
    }
    const std::string log = run.log();
    EXPECT_EQ(log.find("TPL_CLICK_HINT"), std::string::npos);
    // Only effects that other parts start may play; no prompt is registered, so the idle
    // watch never plays one: no exclusive effect starts in the idle minute.
    const auto idleFrom = log.find("script 6:");
    ASSERT_NE(idleFrom, std::string::npos);
    EXPECT_EQ(log.find("[controller.sound.SoundCtrller] show fx", idleFrom), std::string::npos)
        << log.substr(idleFrom, 2000);
}

}  // namespace

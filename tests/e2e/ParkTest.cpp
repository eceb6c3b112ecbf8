// The built program, headless, from the start scene into the outdoor park: the park shows at
// its left end; swipes scroll it with inertia and it stops at both ends; pictures at the
// left end, in the middle and at the right end.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/ScriptedRun.h"

namespace {

using testsupport::dumpNodeAt;

constexpr const char* kPark = "main.container.gameApp.view.youLeChang";

// Into the game: the play button (design 960, 760) is armed at the end of the intro.
const std::string kIntoThePark =
    "wait 10500\n"
    "press mouse 960 760\n"
    "release mouse 960 760\n"
    "wait 2600                # the fade into the game scene\n";

// A quick swipe of `dx` pixels across the middle of a 1920-wide window.
std::string swipe(int dx) {
    const int from = dx < 0 ? 1700 : 200;
    return "press mouse " + std::to_string(from) + " 500\n" + "move mouse " + std::to_string(from + dx) +
           " 500 250\n" + "release mouse " + std::to_string(from + dx) + " 500\n";
}

class ParkRun : public ::testing::Test {
protected:
    double parkX(const std::string& dumpName) {
        const auto d = run.dump(dumpName);
        const auto* park = dumpNodeAt(d, kPark);
        EXPECT_TRUE(park) << dumpName;
        return park ? (*park)["x"].get<double>() : 0.0;
    }
    testsupport::ScriptedRun run{PLAYPARK_BINARY};
};

TEST_F(ParkRun, TheParkScrollsWithInertiaAndStopsAtBothEnds) {
    std::string script = kIntoThePark;
    script += "shot left\ndump left\n";
    script += swipe(1200) + "wait 2000\ndump leftAgain\n";  // towards the left end: nothing to go
    script += swipe(-1200) + "wait 40\ndump lifted\nwait 2500\ndump glided\n";
    for (int i = 0; i < 3; ++i) script += swipe(-1400) + "wait 2500\n";
    script += "shot middle\ndump middle\n";
    for (int i = 0; i < 8; ++i) script += swipe(-1400) + "wait 2500\n";
    script += "shot right\ndump right\n";
    script += swipe(-1400) + "wait 2500\ndump rightAgain\n";
    script += swipe(900) + "wait 2500\ndump back\n";
    const auto r = run.play(script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* shot : {"left", "middle", "right"}) EXPECT_TRUE(run.isPng(shot)) << shot;

    EXPECT_DOUBLE_EQ(parkX("left"), 0) << "the park starts at its left end";
    EXPECT_DOUBLE_EQ(parkX("leftAgain"), 0) << "and stops there";
    const double lifted = parkX("lifted");
    const double glided = parkX("glided");
    EXPECT_LE(lifted, -1200) << "the park followed the finger";
    EXPECT_LT(glided, lifted - 100) << "and glided on after the lift";
    const double middle = parkX("middle");
    EXPECT_LT(middle, -5000);
    EXPECT_GT(middle, -15000);
    EXPECT_DOUBLE_EQ(parkX("right"), 1920 - 20749) << "stopped at the right end";
    EXPECT_DOUBLE_EQ(parkX("rightAgain"), 1920 - 20749);
    EXPECT_GT(parkX("back"), 1920 - 20749 + 900);

    // The tiles near the window are attached, and only those.
    const auto right = run.dump("right");
    const auto* tiles = dumpNodeAt(right, std::string(kPark) + ".bgLayer");
    ASSERT_TRUE(tiles);
    EXPECT_LE((*tiles)["children"].size(), 2u);
    EXPECT_GE((*tiles)["children"].size(), 1u);
}

}  // namespace

namespace {

// Names of the dragged objects, from a dump.
std::vector<std::string> dragged(const nlohmann::json& dump) {
    std::vector<std::string> names;
    if (const auto* layer = dumpNodeAt(dump, "main.container.gameApp.dragLayer")) {
        for (const auto& c : (*layer)["children"]) names.push_back(c["name"].get<std::string>());
    }
    return names;
}

TEST_F(ParkRun, TwoFingersDragTwoCharactersAndOneHeldAtTheWindowsEdgeScrollsThePark) {
    std::string script =
        "wait 10500\n"
        "press 0 960 760\nrelease 0 960 760\n"
        "wait 2600\n"
        "press 0 1175 1050\nrelease 0 1175 1050   # the drawer opens\n"
        "wait 600\n"
        // Two characters of the row (slots 2 and 7) pulled up by two fingers at once.
        "press 1 240 980\npress 2 1440 980\n"
        "move 1 240 700 200\nmove 2 1440 700 200\n"
        "move 1 500 600 200\nmove 2 1300 600 200\n"
        "shot twoFingers\ndump twoFingers\n"
        // The second finger at the right edge: the park scrolls towards its right end.
        "move 2 1900 600 200\n"
        "wait 1500\n"
        "shot edge\ndump edge\n"
        "release 2 1900 600\n"
        "wait 300\ndump oneLifted\n"
        "release 1 500 600\n"
        "wait 300\ndump bothLifted\n";
    const auto r = run.play(script, {"--touch"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(run.isPng("twoFingers"));
    EXPECT_TRUE(run.isPng("edge"));
    EXPECT_EQ(dragged(run.dump("twoFingers")), (std::vector<std::string>{"person4", "person10"}));
    EXPECT_DOUBLE_EQ(parkX("twoFingers"), 0);
    EXPECT_EQ(dragged(run.dump("edge")).size(), 2u);
    EXPECT_LT(parkX("edge"), -2000) << "about 1.9 units a millisecond for 1.5 s";
    EXPECT_EQ(dragged(run.dump("oneLifted")), (std::vector<std::string>{"person4"})) << "only its own object drops";
    EXPECT_TRUE(dragged(run.dump("bothLifted")).empty());
}

}  // namespace

// The built program's start-up, run headless with manual time: the loading animation, the
// start scene, a press before the intro's end, the background during the start scene and
// during the fade, and the fade into the game scene; pictures, dumps and the log come out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/ScriptedRun.h"

using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::freshTestDir;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

namespace {

using testsupport::dumpNodeAt;

// Where `text` first occurs in `log` (npos when missing).
size_t at(const std::string& log, const std::string& text) { return log.find(text); }

// Each test scripts one run of the program and then reads what that run left. play() has to come
// first, since the dumps, the pictures and the log under out are made by it.
class StartupRun : public ::testing::Test {
protected:
    testsupport::ProgramResult play(const std::string& script, std::vector<std::string> extra = {}) {
        return run.play(script, extra);
    }
    nlohmann::json dump(const std::string& name) { return run.dump(name); }
    bool isPng(const std::string& name) { return run.isPng(name); }

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const std::string& out = run.out;
};

TEST_F(StartupRun, FromTheLoadingAnimationThroughTheStartSceneIntoTheGame) {
    const auto r = play(
        "wait 2000\n"
        "shot loading\n"
        "dump loading\n"
        "wait 4000                # the loading animation has ended: the intro plays\n"
        "press mouse 960 700      # on the play button, before the intro's end\n"
        "release mouse 960 700\n"
        "wait 100\n"
        "dump early\n"
        "background\n"
        "wait 500\n"
        "foreground\n"
        "wait 2500\n"
        "shot start\n"
        "dump start\n"
        "press mouse 960 700\n"
        "release mouse 960 700\n"
        "wait 500\n"
        "background               # during the fade\n"
        "wait 300\n"
        "foreground\n"
        "wait 700\n"
        "shot black\n"
        "wait 1500\n"
        "shot game\n"
        "dump game\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* shot : {"loading", "start", "black", "game"}) EXPECT_TRUE(isPng(shot)) << shot;

    // Kept in a variable because dumpNodeAt() returns a pointer into this json, which has to live
    // as long as anim is used.
    const auto loading = dump("loading");
    const auto* anim = dumpNodeAt(loading, "main.container.loading.loadingAnim");
    ASSERT_TRUE(anim);
    EXPECT_EQ((*anim)["totalFrames"], 135);
    // A frame lasts 1000/24 = 41.67 ms, so 2000 ms are 48 frames past frame 1, which gives 49. All
    // 135 frames take 5625 ms, so the press at 6000 ms falls after the animation.
    EXPECT_EQ((*anim)["currentFrame"], 49) << "frame 1 at 0 ms, one more every 1000/24 ms";
    EXPECT_FALSE((*dumpNodeAt(loading, "main.crossPromo"))["visible"]);

    const auto early = dump("early");
    EXPECT_TRUE(dumpNodeAt(early, "main.container.startScene")) << "the early press changed nothing";
    EXPECT_TRUE((*dumpNodeAt(early, "main.crossPromo"))["visible"]);
    const auto start = dump("start");
    const auto* scene = dumpNodeAt(start, "main.container.startScene");
    ASSERT_TRUE(scene);
    // Standing on frame 60 of 60, the intro has ended before the second press, which the script
    // sends right after this dump.
    EXPECT_EQ((*scene)["currentFrame"], 60);
    EXPECT_EQ((*scene)["totalFrames"], 60);
    ASSERT_TRUE(dumpNodeAt(start, "main.container.startScene.title"));
    EXPECT_EQ((*dumpNodeAt(start, "main.container.startScene.title"))["currentFrame"], 1) << "English";
    EXPECT_EQ((*dumpNodeAt(start, "main.container.startScene.btnCartoon"))["visible"], false);

    const auto game = dump("game");
    EXPECT_TRUE(dumpNodeAt(game, "main.container.gameApp"));
    EXPECT_FALSE(dumpNodeAt(game, "main.container.startScene"));

    const std::string log = readFile(out + "/log.txt");
    const std::string firstPress = "script 5: press mouse 960 700";
    // The log numbers script lines from 1, and this press is the fifteenth. A line added to the
    // script or taken out shifts this number and those in the checks below.
    const std::string secondPress = "script 15: press mouse 960 700";
    ASSERT_NE(at(log, secondPress), std::string::npos);
    EXPECT_GT(at(log, "[LOG]开始"), at(log, secondPress)) << "only the press after the intro starts";
    EXPECT_EQ(log.find("[LOG]开始"), log.rfind("[LOG]开始")) << "logged once";
    // The start scene pauses and resumes with the foreground.
    const size_t paused = at(log, "[ui.StartScene] state STARTED -> PAUSED");
    const size_t resumed = at(log, "[ui.StartScene] state PAUSED -> STARTED");
    EXPECT_LT(at(log, "script 9: background"), paused);
    EXPECT_LT(paused, at(log, "script 11: foreground"));
    EXPECT_LT(at(log, "script 11: foreground"), resumed);
    EXPECT_LT(resumed, at(log, "[ui.StartScene] state STARTED -> STOPPED"));
    // During the fade the game scene is not yet started: the background changes nothing.
    EXPECT_THAT(log, Not(HasSubstr("[GameApp] state UNSET -> PAUSED")));
    EXPECT_GT(at(log, "[GameApp] state UNSET -> STARTED"), at(log, "script 20: foreground"));
    EXPECT_THAT(log, HasSubstr("[MainApplication] background"));
    EXPECT_THAT(log, Not(HasSubstr("[GameApp] state STARTED -> PAUSED")));
}

TEST_F(StartupRun, TheStartSceneFitsAnyWindowAndSpeaksTheLanguage) {
    const auto r = play("wait 6000\ndump start\nresize 1920 1200\ndump taller\n",
                        {"--size", "1280x720", "--lang", "zh-tw"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto start = dump("start");
    const auto* scene = dumpNodeAt(start, "main.container.startScene");
    ASSERT_TRUE(scene);
    // The scene is laid out for a width of 1920: at 1280 it shrinks to 0.667, compared with a
    // tolerance since 2/3 has no exact binary value.
    EXPECT_NEAR((*scene)["scaleX"].get<double>(), 1280.0 / 1920, 0.001);
    EXPECT_EQ((*dumpNodeAt(start, "main.container.startScene.title"))["currentFrame"], 3) << "Traditional Chinese";
    const auto taller = dump("taller");
    // Looked up again, since the earlier pointer leads into the first dump, not the one after the
    // resize.
    scene = dumpNodeAt(taller, "main.container.startScene");
    EXPECT_EQ((*scene)["scaleX"], 1);
    // At 1920x1200 the width allows scale 1. The scene, 1080 high, leaves 120 pixels over, and
    // half of them, 60, go above it.
    EXPECT_EQ((*scene)["y"], 60);
    EXPECT_THAT(readFile(out + "/log.txt"), HasSubstr("[MainApplication] language,3"));
}

}  // namespace

/*
 * Plays short scripts against a headless stage and checks what reaches it. Each text goes through
 * parseScript() and then ScriptRunner::run(), which works on the fixture's session and writes
 * files to its output folder. Listeners set up beforehand count frames and record mouse moves with
 * their times, so the tests can tell when a command acted as well as what it did.
 */
#include "platform/runtime/ScriptRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/display/Sprite.h"
#include "platform/events/PointerEvent.h"
#include "support/HeadlessStage.h"

using namespace platform;
using platform::runtime::Script;
using platform::runtime::ScriptError;
using platform::runtime::ScriptRunner;
using testsupport::HeadlessStage;

namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test, named after it and emptied first, so a file from an earlier run
        // can't satisfy an exists() check.
        out = std::filesystem::path(::testing::TempDir()) /
              ("script-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        box = make<Sprite>();
        box->setName("box");
        box->graphics().beginFill(0xFF9F43);
        box->graphics().drawRect(0, 0, 100, 100);
        box->graphics().endFill();
        hs.stage().addChild(box);
        box->addEventListener(events::ENTER_FRAME, this, "frames", [this](Event&) { ++frames; });
        hs.stage().addEventListener(MouseEvent::MOUSE_MOVE, this, "moves", [this](Event& e) {
            auto& m = static_cast<MouseEvent&>(e);
            moves.push_back({m.stageX, m.stageY, hs.nowMs()});
        });
    }
    void play(const std::string& text) {
        auto parsed = platform::runtime::parseScript(text, "test.txt");
        // The streamed message is evaluated only when the assertion fails, so
        // std::get<ScriptError> is not reached with a good script. A failure leaves play() only;
        // the calling test goes on.
        ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message();
        ScriptRunner runner(hs.session(), out.string());
        EXPECT_TRUE(runner.run(std::get<Script>(parsed)));
    }

    struct Move {
        double x, y, t;
    };
    HeadlessStage hs;
    std::filesystem::path out;
    std::shared_ptr<Sprite> box;
    int frames = 0;
    std::vector<Move> moves;
};

TEST_F(ScriptRunnerTest, WaitRunsFramesAtTheStageRate) {
    play("wait 1000\nwait 500\n");
    // 24 frames in the first second and 12 in the next half.
    EXPECT_EQ(frames, 36);
    EXPECT_DOUBLE_EQ(hs.nowMs(), 1500);
}

TEST_F(ScriptRunnerTest, AMoveOverTimeStepsOnceAFrame) {
    play("press mouse 0 0\nmove mouse 240 120 500\nrelease mouse 240 120\n");
    // 500 ms at 24 fps: frames at 41.7 ... 458.3 (11 of them) get one step each, and the
    // last step lands at 500 ms, before the frame due then.
    ASSERT_EQ(moves.size(), 12u);
    EXPECT_EQ(frames, 11);
    // Steps follow elapsed time: 41.667 of 500 ms is a twelfth of the way, so x is 20 and the
    // first step comes with the first frame.
    EXPECT_NEAR(moves[0].x, 240 * (1000.0 / 24) / 500, 1e-9);
    EXPECT_NEAR(moves[0].t, 1000.0 / 24, 1e-9);
    EXPECT_DOUBLE_EQ(moves.back().x, 240);
    EXPECT_DOUBLE_EQ(moves.back().y, 120);
    EXPECT_DOUBLE_EQ(moves.back().t, 500);
    for (size_t i = 1; i < moves.size(); ++i) EXPECT_GT(moves[i].x, moves[i - 1].x);
}

TEST_F(ScriptRunnerTest, StateCommandsReachTheStage) {
    std::vector<std::string> heard;
    for (const char* t : {events::ACTIVATE, events::DEACTIVATE, events::RESIZE, events::KEY_DOWN}) {
        hs.stage().addEventListener(t, this, "heard", [&heard](Event& e) { heard.push_back(e.type()); });
    }
    play("background\nforeground\nresize 640 480\nkey back\n");
    // One event per command in script order. "background" is heard first because the stage starts
    // out active.
    EXPECT_THAT(heard, ::testing::ElementsAre("deactivate", "activate", "resize", "keyDown"));
    EXPECT_EQ(hs.stage().stageWidth(), 640);
    EXPECT_EQ(hs.stage().stageHeight(), 480);
}

TEST_F(ScriptRunnerTest, ShotAndDumpWriteIntoTheOutputFolder) {
    play("wait 100\nshot look\ndump tree\n");
    EXPECT_TRUE(std::filesystem::exists(out / "look.png"));
    std::ifstream in(out / "tree.json");
    // With exceptions turned off, bad or missing JSON gives a discarded value, which the next line
    // can test.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["timeMs"], 100);
    // Frames were due at 41.7 and 83.3 ms; the third would come at 125.
    EXPECT_EQ(j["frame"], 2);
    EXPECT_EQ(j["stage"]["class"], "Stage");
    EXPECT_EQ(j["stage"]["children"][0]["name"], "box");
}

TEST_F(ScriptRunnerTest, AnUnwritableOutputFolderFailsTheRunWithoutCrashing) {
    auto parsed = platform::runtime::parseScript("shot look\ndump tree\n", "test.txt");
    // SetUp creates out but not the folders below it, so neither file can be written. run()
    // reports that by returning false.
    ScriptRunner runner(hs.session(), (out / "missing" / "folder").string());
    EXPECT_FALSE(runner.run(std::get<Script>(parsed)));
}

}  // namespace

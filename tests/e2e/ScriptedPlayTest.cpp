// The playpark program end to end: scripted play drives the program (the start scene) and its
// dump, pictures and log come out; bad scripts and bad options stop with exit code 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/ScriptedRun.h"

using ::testing::HasSubstr;
using testsupport::freshTestDir;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

namespace {

class ScriptedPlay : public ::testing::Test {
protected:
    testsupport::ProgramResult play(const std::string& script, std::vector<std::string> extra = {}) {
        return run.play(script, extra);
    }
    nlohmann::json dump(const std::string& name) { return run.dump(name); }

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const std::string& dir = run.dir;
    const std::string& out = run.out;
};

// The start scene's play button, in design units (the headless window is 1920 x 1080).
constexpr int kPlayX = 960, kPlayY = 760;
// The loading animation and the start scene's intro are over by then.
constexpr int kIntroOverMs = 10500;

TEST_F(ScriptedPlay, MousePressesReachTheAppAndDumpsCarryTimeAndFrames) {
    const auto r = play("wait " + std::to_string(kIntroOverMs) + "\n"
                        "dump start\n"
                        "press mouse " + std::to_string(kPlayX) + " " + std::to_string(kPlayY) + "\n"
                        "release mouse " + std::to_string(kPlayX) + " " + std::to_string(kPlayY) + "\n"
                        "wait 100\n"
                        "shot after\n"
                        "dump after\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto start = dump("start"), after = dump("after");
    ASSERT_FALSE(after.is_discarded());
    const auto* button = testsupport::dumpNodeAt(start, "main.container.startScene.btnPlay");
    ASSERT_TRUE(button);
    // Its bounds, in window pixels, hold the point pressed.
    const auto& b = (*button)["bounds"];
    EXPECT_LE(b["x"].get<double>(), kPlayX);
    EXPECT_GE(b["x"].get<double>() + b["width"].get<double>(), kPlayX);
    // The first frame runs at start-up, then one every 1000/24 ms.
    EXPECT_EQ(after["timeMs"], kIntroOverMs + 100);
    EXPECT_EQ(after["frame"], 1 + (kIntroOverMs + 100) * 24 / 1000);
    EXPECT_TRUE(run.isPng("after"));
    const std::string log = run.log();
    EXPECT_THAT(log, HasSubstr("script 3: press mouse 960 760\n"));
    EXPECT_THAT(log, HasSubstr("[LOG]开始"));
}

TEST_F(ScriptedPlay, FingersKeysAndTheForegroundAtAnyWindowSize) {
    // A 960 x 540 window shows the design frame at half size, so the button is at half the
    // design point; a second finger elsewhere changes nothing.
    const auto r = play("wait " + std::to_string(kIntroOverMs) + "\n"
                        "press 2 100 100\n"
                        "move 2 150 150 100\n"
                        "press 1 480 380\n"
                        "release 1 480 380\n"
                        "release 2 150 150\n"
                        "wait 3000\n"
                        "key back\n"
                        "background\n"
                        "foreground\n"
                        "dump end\n",
                        {"--touch", "--size", "960x540"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto end = dump("end");
    EXPECT_EQ(end["width"], 960);
    const std::string log = run.log();
    EXPECT_THAT(log, HasSubstr("MultiTouch 启用"));
    EXPECT_THAT(log, HasSubstr("[LOG]开始"));
    EXPECT_THAT(log, HasSubstr("[GameApp] state STARTED -> PAUSED"));
    EXPECT_THAT(log, HasSubstr("[GameApp] state PAUSED -> STARTED"));
}

TEST_F(ScriptedPlay, AMalformedLineStopsWithFileLineAndReason) {
    const auto r = play("wait 10\n# fine so far\njump 3 4\nshot never\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, dir + "/play.txt:3: unknown command 'jump'\n");
    EXPECT_FALSE(std::filesystem::exists(out + "/never.png"));
}

TEST_F(ScriptedPlay, AnErrorLineQuotesAShortEscapedPieceOfAHugeWord) {
    std::string word = "\x1b[2J\x07";  // clear the screen, ring the bell
    while (word.size() < (1u << 20)) word += "ab\x01\x7f\x1b]0;title\x07";
    const auto r = play("wait 10\nwait " + word + "\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_LT(r.err.size(), 400u);
    EXPECT_THAT(r.err, HasSubstr(dir + "/play.txt:2: a time in milliseconds from 0 to 86400000, not "
                                 "'\\x1b[2J\\x07ab\\x01\\x7f\\x1b]0;title"));
    EXPECT_THAT(r.err, HasSubstr("'... (" + std::to_string(word.size()) + " bytes)\n"));
    for (char c : r.err) {
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "byte " << int(c) << " reached stderr";
    }
}

// A library set that does not load ends the program with its reasons and exit code 1, in a
// window, headless and in scripted play alike.
TEST_F(ScriptedPlay, ABrokenLibrarySetEndsEveryRunModeWithExitCode1) {
    const std::string assets = dir + "/broken-assets";
    std::filesystem::create_directories(assets + "/library");
    writeFile(assets + "/library/a.json", R"({"symbols": {"A": {"content": [{"symbol": "Nowhere"}]}}})");
    writeFile(dir + "/play.txt", "wait 100\ndump d\n");
    struct Mode {
        const char* name;
        std::vector<std::string> args;
    };
    const Mode modes[] = {
        {"windowed", {"--size", "320x240"}},
        {"headless", {"--headless"}},
        {"scripted", {"--script", dir + "/play.txt", "--out", out}},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        std::vector<std::string> args = {"--assets", assets};
        args.insert(args.end(), m.args.begin(), m.args.end());
        const auto r = runProgram(PLAYPARK_BINARY, args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_THAT(r.err, HasSubstr("a.json:1: symbol \"A\", frame 1, field content[0].symbol: unknown symbol \"Nowhere\""));
        EXPECT_THAT(r.err, HasSubstr("the clip library does not load"));
    }
    EXPECT_FALSE(std::filesystem::exists(out + "/d.json")) << "the script stopped with the app";
}

TEST_F(ScriptedPlay, RunsWithoutAnyDisplay) {
    std::vector<std::string> env = {"PATH=/usr/bin:/bin", "HOME=" + dir};
    writeFile(dir + "/play.txt", "wait 50\ndump d\n");
    const auto r = runProgram(PLAYPARK_BINARY,
                              {"--headless", "--script", dir + "/play.txt", "--out", out}, &env);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(dump("d").is_discarded());
}

TEST(Program, AnUnknownOptionIsAnErrorWithUsage) {
    const auto r = runProgram(PLAYPARK_BINARY, {"--headles"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_THAT(r.err, HasSubstr("unknown option '--headles'"));
    EXPECT_THAT(r.err, HasSubstr("usage: playpark"));
}

TEST(Program, HelpListsTheOptions) {
    const auto r = runProgram(PLAYPARK_BINARY, {"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* opt : {"--headless", "--size", "--touch", "--lang", "--script", "--out",
                            "--fullscreen", "--assets", "--data-dir", "--render-symbol",
                            "--frame", "--scale", "--contact-sheet", "--check-library"}) {
        EXPECT_THAT(r.out, HasSubstr(opt));
    }
}

}  // namespace

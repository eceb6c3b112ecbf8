// The playpark program end to end: scripted play drives the demo scene and its dump, pictures
// and log come out; bad scripts and bad options stop with exit code 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/RunProgram.h"

using ::testing::HasSubstr;
using testsupport::freshTestDir;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

namespace {

const nlohmann::json* child(const nlohmann::json& node, const std::string& name) {
    for (const auto& c : node["children"]) {
        if (c["name"] == name) return &c;
    }
    return nullptr;
}

// The node at a dotted instance path from the stage, or nullptr.
const nlohmann::json* nodeAt(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* node = &dump["stage"];
    size_t pos = 0;
    while (node && pos <= path.size()) {
        const size_t dot = std::min(path.find('.', pos), path.size());
        node = child(*node, path.substr(pos, dot - pos));
        pos = dot + 1;
    }
    return node;
}

class ScriptedPlay : public ::testing::Test {
protected:
    testsupport::ProgramResult play(const std::string& script, std::vector<std::string> extra = {}) {
        writeFile(dir + "/play.txt", script);
        std::vector<std::string> args = {"--headless", "--script", dir + "/play.txt", "--out", out};
        args.insert(args.end(), extra.begin(), extra.end());
        return runProgram(PLAYPARK_BINARY, args);
    }
    nlohmann::json dump(const std::string& name) {
        return nlohmann::json::parse(readFile(out + "/" + name + ".json"), nullptr, false);
    }

    std::string dir = freshTestDir();
    std::string out = dir + "/out";
};

TEST_F(ScriptedPlay, DragsTheDemoSquareWithTheMouseAndDumps) {
    const auto r = play(
        "wait 100\n"
        "dump before\n"
        "press mouse 960 600   # the square's centre\n"
        "move mouse 1260 700 500\n"
        "dump during\n"
        "release mouse 1260 700\n"
        "wait 100\n"
        "shot after\n"
        "dump after\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto before = dump("before"), during = dump("during"), after = dump("after");
    ASSERT_FALSE(after.is_discarded());
    const auto* sq0 = nodeAt(before, "testScene.world.square");
    const auto* sq1 = nodeAt(during, "testScene.world.square");
    const auto* sq2 = nodeAt(after, "testScene.world.square");
    ASSERT_TRUE(sq0 && sq1 && sq2);
    EXPECT_EQ((*sq0)["x"], 960);
    EXPECT_EQ((*sq0)["y"], 600);
    EXPECT_EQ((*sq1)["scaleX"], 1.1) << "lifted while dragged";
    EXPECT_EQ((*sq2)["x"], 1260);
    EXPECT_EQ((*sq2)["y"], 700);
    EXPECT_EQ((*sq2)["scaleX"], 1);
    EXPECT_EQ((*sq2)["class"], "Sprite");
    // 166 units across with its outline, centred on the point, in window pixels.
    EXPECT_EQ((*sq2)["bounds"]["x"], 1177);
    EXPECT_EQ((*sq2)["bounds"]["width"], 166);
    // The first frame runs at start-up, then one every 1000/24 ms: 16 more by 700 ms.
    EXPECT_EQ(after["timeMs"], 700);
    EXPECT_EQ(after["frame"], 17);

    EXPECT_EQ(readFile(out + "/after.png").substr(1, 3), "PNG");
    const std::string log = readFile(out + "/log.txt");
    EXPECT_THAT(log, HasSubstr("script 3: press mouse 960 600\n"));
    EXPECT_THAT(log, HasSubstr("TestScene: started in mouse mode"));
}

TEST_F(ScriptedPlay, DragsWithAFingerInTouchModeAtAnyWindowSize) {
    // A 960 x 540 window shows the design frame at half size.
    const auto r = play(
        "press 1 480 300\n"
        "press 2 100 100   # a second finger elsewhere changes nothing\n"
        "move 2 150 150 100\n"
        "move 1 630 350 200\n"
        "release 2 150 150\n"
        "release 1 630 350\n"
        "key back\n"
        "background\n"
        "foreground\n"
        "dump end\n",
        {"--touch", "--size", "960x540"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto end = dump("end");
    EXPECT_EQ(end["width"], 960);
    const auto* sq = nodeAt(end, "testScene.world.square");
    ASSERT_TRUE(sq);
    EXPECT_EQ((*sq)["x"], 1260);
    EXPECT_EQ((*sq)["y"], 700);
    const std::string log = readFile(out + "/log.txt");
    EXPECT_THAT(log, HasSubstr("started in touch-point mode"));
    EXPECT_THAT(log, HasSubstr("TestScene: back key\n"));
    EXPECT_THAT(log, HasSubstr("TestScene: deactivate\n"));
    EXPECT_THAT(log, HasSubstr("TestScene: activate\n"));
}

TEST_F(ScriptedPlay, AMalformedLineStopsWithFileLineAndReason) {
    const auto r = play("wait 10\n# fine so far\njump 3 4\nshot never\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, dir + "/play.txt:3: unknown command 'jump'\n");
    EXPECT_FALSE(std::filesystem::exists(out + "/never.png"));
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

// The built program, headless, from the start scene: into the park, through the circus door,
// a character from the drawer onto the stage (the show and the spotlight) and off again into
// the drawer (the show stops). The park is scrolled by dragging it and holding still before the
// lift, as a child would; the manual clock makes every position the same on each run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using testsupport::dumpNodeAt;

const std::string kApp = "main.container.gameApp";

// The first node of the dump named `name` under `node`, depth first.
const json* findNamed(const json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (const json* hit = findNamed(c, name)) return hit;
        }
    }
    return nullptr;
}

// A node of the circus scene (it has no instance name) by its names below the scene.
const json* inCircus(const json& dump, const std::string& first, const std::string& rest = "") {
    const json* layer = dumpNodeAt(dump, kApp + ".storeLayer");
    const json* n = layer ? findNamed(*layer, first) : nullptr;
    size_t pos = 0;
    while (n && pos < rest.size()) {
        const size_t dot = std::min(rest.find('.', pos), rest.size());
        const std::string name = rest.substr(pos, dot - pos);
        const json* next = nullptr;
        if (const auto it = n->find("children"); it != n->end()) {
            for (const auto& c : *it) {
                if (c.value("name", "") == name) next = &c;
            }
        }
        n = next;
        pos = dot + 1;
    }
    return n;
}

std::string drag(int dx) {
    const int from = dx < 0 ? 1850 : 70;
    const int to = from + dx;
    return "press mouse " + std::to_string(from) + " 400\nmove mouse " + std::to_string(to) + " 400 " +
           std::to_string(std::abs(dx) * 5 / 6) + "\nwait 300\nrelease mouse " + std::to_string(to) + " 400\nwait 1500\n";
}

std::string intoTheCircus() {
    std::string s = "wait 10500\npress mouse 960 760\nrelease mouse 960 760\nwait 2600\n";
    for (int dx : {-1400, -1800, -1800, -1800, -1800, -1200}) s += drag(dx);
    // a tap opens the door, a second goes in; then the drawer opens
    s += "press mouse 960 750\nrelease mouse 960 750\nwait 500\npress mouse 960 750\nrelease mouse 960 750\nwait 2500\n";
    return s + "shot 01-circus\ndump 01-circus\npress mouse 1175 1050\nrelease mouse 1175 1050\nwait 800\n";
}

TEST(CircusRun, ACharacterOnTheStageRunsTheShowAndTheSpotlightAndOffAgainTheShowStops) {
    std::string s = intoTheCircus();
    // the fox (character 7) from the drawer onto the stage
    s += "press mouse 960 940\nmove mouse 960 700 200\nmove mouse 928 380 400\nwait 100\nrelease mouse 928 380\n";
    s += "wait 700\nshot 02-stage\ndump 02-stage\n";
    // off again, back into the drawer
    s += "press mouse 928 480\nmove mouse 960 700 300\nmove mouse 960 960 300\nwait 100\nrelease mouse 960 960\n";
    s += "wait 300\ndump 03-off\nwait 6000\nshot 04-dark\ndump 04-dark\n";

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    if (const char* keep = std::getenv("PLAYPARK_KEEP_SHOTS")) {
        std::filesystem::create_directories(keep);
        for (const auto& f : std::filesystem::directory_iterator(run.out)) {
            if (f.path().extension() == ".png")
                std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / ("circus-" + f.path().filename().string()),
                                           std::filesystem::copy_options::overwrite_existing);
        }
    }
    EXPECT_NE(run.log().find("[LOG]马戏团进入"), std::string::npos);
    ASSERT_TRUE(inCircus(run.dump("01-circus"), "wuTai")) << "the stage is in the circus";

    const json stage = run.dump("02-stage");
    EXPECT_TRUE(inCircus(stage, "wuTai", "container.person7")) << "the fox stands on the stage";
    const json* show = inCircus(stage, "wuTai", "ani");
    ASSERT_TRUE(show);
    EXPECT_TRUE((*show)["visible"].get<bool>()) << "the show runs";
    const json* light = inCircus(stage, "stageLight");
    ASSERT_TRUE(light);
    EXPECT_EQ((*light)["currentFrame"].get<int>(), 2) << "the spotlight is lit";

    const json off = run.dump("03-off");
    EXPECT_FALSE(inCircus(off, "wuTai", "container.person7"));
    EXPECT_TRUE(dumpNodeAt(off, kApp + ".personPanel.personList.person7")) << "back in the drawer";
    EXPECT_FALSE((*inCircus(off, "wuTai", "ani"))["visible"].get<bool>()) << "the show stopped";
    EXPECT_EQ((*inCircus(run.dump("04-dark"), "stageLight"))["currentFrame"].get<int>(), 3)
        << "the spotlight went off after its lit time";
}

}  // namespace

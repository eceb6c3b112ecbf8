// The built program, headless: the drawer opens over the park, a character is pulled out of
// it and dropped in the park, the row is slid, and the character is carried back and put
// between two others. Pictures at each step.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using testsupport::dumpNodeAt;

constexpr const char* kScene = "main.container.gameApp";
const std::string kRow = std::string(kScene) + ".personPanel.personList";

const std::string kIntoTheParkAndOpen =
    "wait 10500\n"
    "press mouse 960 760\n"
    "release mouse 960 760\n"
    "wait 2600\n"
    "press mouse 1175 1050      # the drawer's button\n"
    "release mouse 1175 1050\n"
    "wait 600\n"
    "shot open\ndump open\n"
    // Row slot 4 (the hedgehog, person6) stands at x 720: up out of the row, into the park.
    "press mouse 720 980\n"
    "move mouse 720 700 300\n"
    "move mouse 600 600 300\n"
    "shot carried\n"
    "release mouse 600 600\n"
    "wait 1500\n"
    "shot dropped\ndump dropped\n"
    // A press beside the characters slides the row.
    "press mouse 960 1047\n"
    "move mouse 1160 1047 300\n"
    "release mouse 1160 1047\n"
    "wait 500\n"
    "shot slid\ndump slid\n";

std::string str(int v) { return std::to_string(v); }

// The names of the row's characters, left to right, from a dump.
std::vector<std::string> rowOrder(const json& dump) {
    const auto* row = dumpNodeAt(dump, kRow);
    std::vector<std::pair<double, std::string>> xs;
    if (row) {
        for (const auto& c : (*row)["children"]) xs.emplace_back(c["x"].get<double>(), c["name"].get<std::string>());
    }
    std::sort(xs.begin(), xs.end());
    std::vector<std::string> names;
    for (const auto& [x, n] : xs) names.push_back(n);
    return names;
}

const json* findNamed(const json& node, const std::string& name) {
    if (node["name"] == name) return &node;
    if (!node.contains("children")) return nullptr;
    for (const auto& c : node["children"]) {
        if (const auto* f = findNamed(c, name)) return f;
    }
    return nullptr;
}

TEST(DrawerRun, PullOutDropInTheParkSlideTheRowAndPutTheCharacterBackBetweenTwo) {
    testsupport::ScriptedRun first{PLAYPARK_BINARY};
    auto r = first.play(kIntoTheParkAndOpen);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto open = first.dump("open");
    const auto opened = rowOrder(open);
    ASSERT_EQ(opened.size(), 11u);
    EXPECT_EQ(opened[4], "person6");

    const auto dropped = first.dump("dropped");
    EXPECT_EQ(rowOrder(dropped).size(), 10u);
    const auto* inPark = dumpNodeAt(dropped, std::string(kScene) + ".view.youLeChang");
    ASSERT_TRUE(inPark);
    const auto* six = findNamed(*inPark, "person6");
    ASSERT_TRUE(six) << "the hedgehog stands in the park";
    const auto& b = (*six)["bounds"];
    const int grabX = static_cast<int>(b["x"].get<double>() + b["width"].get<double>() / 2);
    const int grabY = static_cast<int>(b["y"].get<double>() + b["height"].get<double>() * 0.6);

    // Where the penguin (person5) and the fox (person7) stand after the slide: between them.
    const auto slid = first.dump("slid");
    const auto slidOrder = rowOrder(slid);
    const auto at = [&](const std::string& name) {
        const auto* row = dumpNodeAt(slid, kRow);
        for (const auto& c : (*row)["children"]) {
            if (c["name"] == name) return c["bounds"]["x"].get<double>() + c["bounds"]["width"].get<double>() / 2;
        }
        ADD_FAILURE() << name << " not in the row";
        return 0.0;
    };
    const auto pos5 = std::find(slidOrder.begin(), slidOrder.end(), "person5");
    ASSERT_NE(pos5, slidOrder.end());
    ASSERT_EQ(*(pos5 + 1), "person7") << "the penguin and the fox stand side by side";
    const int between = static_cast<int>((at("person5") + at("person7")) / 2);

    testsupport::ScriptedRun second{PLAYPARK_BINARY};
    const std::string back = kIntoTheParkAndOpen + "press mouse " + str(grabX) + " " + str(grabY) + "\n" +
                             "move mouse " + str(between) + " 1000 400\n" + "shot carriedBack\n" + "release mouse " +
                             str(between) + " 1000\n" + "wait 1500\n" + "shot back\ndump back\n";
    r = second.play(back);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* shot : {"open", "carried", "dropped", "slid", "carriedBack", "back"}) {
        EXPECT_TRUE(second.isPng(shot)) << shot;
    }
    const auto order = rowOrder(second.dump("back"));
    ASSERT_EQ(order.size(), 11u);
    const auto pos = std::find(order.begin(), order.end(), "person6");
    ASSERT_NE(pos, order.end()) << "the hedgehog is back in the row";
    ASSERT_TRUE(pos != order.begin() && pos + 1 != order.end());
    EXPECT_EQ(*(pos - 1), "person5");
    EXPECT_EQ(*(pos + 1), "person7");
}

}  // namespace

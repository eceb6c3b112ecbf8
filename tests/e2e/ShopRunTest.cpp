// The built program, headless, from the start scene into the souvenir shop by its door: the
// clerk and the barista at their counters, a receipt printed and pulled onto the counter, the
// bar's stack of cups under the spout for a second (only its top cup fills) and carried to
// the barista's mouth (only the top cup is drunk), and a cake eaten there. With
// PLAYPARK_KEEP_SHOTS set the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;

const json* findNamed(const json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (const json* hit = findNamed(c, name)) return hit;
        }
    }
    return nullptr;
}

bool hasClass(const json& node, const std::string& cls) {
    if (node.value("class", "") == cls) return true;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (hasClass(c, cls)) return true;
        }
    }
    return false;
}

// The content frame and the level of a cup in a dump.
std::pair<int, double> cupState(const json& dump, const std::string& cup) {
    const json* c = findNamed(dump["stage"], cup);
    if (!c) return {-1, -1};
    const json* content = findNamed(*c, "content");
    const json* mask = findNamed(*c, "maskView");
    if (!content || !mask) return {-1, -1};
    return {(*content)["currentFrame"].get<int>(), (*mask)["y"].get<double>()};
}

const char* const kScript[] = {
        "wait 10500",
        "press mouse 960 760",
        "release mouse 960 760",
        "wait 2600",
        "shot 00-park",
        "press mouse 1850 400",
        "move mouse 50 400 1500",
        "wait 300",
        "release mouse 50 400",
        "wait 1500",
        "press mouse 1850 400",
        "move mouse 50 400 1500",
        "wait 300",
        "release mouse 50 400",
        "wait 1500",
        "press mouse 1850 400",
        "move mouse 50 400 1500",
        "wait 300",
        "release mouse 50 400",
        "wait 1500",
        "press mouse 1850 400",
        "move mouse 850 400 833",
        "wait 300",
        "release mouse 850 400",
        "wait 1500",
        "shot 01-door",
        "dump 01-door",
        "press mouse 1192 775",
        "release mouse 1192 775",
        "wait 500",
        "press mouse 1192 775",
        "release mouse 1192 775",
        "wait 2500",
        "shot 02-shop",
        "dump 02-shop",
        "press mouse 1394 955",
        "release mouse 1394 955",
        "wait 1200",
        "shot 03-receipt",
        "press mouse 1394 875",
        "move mouse 1560 870 500",
        "release mouse 1560 870",
        "wait 1500",
        "shot 04-receipt-counter",
        "press mouse 1850 300",
        "move mouse 150 300 1400",
        "wait 300",
        "release mouse 150 300",
        "wait 1500",
        "press mouse 1500 300",
        "move mouse 1100 300 333",
        "wait 300",
        "release mouse 1100 300",
        "wait 1500",
        "shot 05-clerk-barista",
        "press mouse 1257 665",
        "move mouse 1014 615 600",
        "release mouse 1014 615",
        "wait 1200",
        "shot 06-poured",
        "dump 06-poured",
        "press mouse 1014 615",
        "move mouse 1177 576 600",
        "wait 100",
        "shot 07-at-mouth",
        "release mouse 1300 700",
        "wait 1500",
        "shot 07-drunk",
        "dump 07-drunk",
        "press mouse 1427 590",
        "move mouse 1177 549 600",
        "wait 100",
        "release mouse 1177 549",
        "wait 300",
        "shot 08-cake-eaten",
        "wait 2000",
        "dump 08-cake-back"
};

TEST(ShopRun, TheCheckoutTheCupStackUnderTheSpoutAndACakeFromTheStartScene) {
    std::string text;
    for (const char* line : kScript) text += std::string(line) + "\n";
    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    if (const char* keep = std::getenv("PLAYPARK_KEEP_SHOTS")) {
        std::filesystem::create_directories(keep);
        for (const auto& f : std::filesystem::directory_iterator(run.out)) {
            if (f.path().extension() == ".png") {
                std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / ("shop-" + f.path().filename().string()),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
    const std::string log = run.log();
    const auto entered = log.find("[LOG]商店进入");
    ASSERT_NE(entered, std::string::npos);
    EXPECT_NE(log.find("show fx,FX_PRINT", entered), std::string::npos);

    const json shop = run.dump("02-shop");
    const json* counter = findNamed(shop["stage"], "cashCenter");
    ASSERT_TRUE(counter);
    EXPECT_TRUE(findNamed(*counter, "person1")) << "the clerk at the checkout";
    const json* bar = findNamed(shop["stage"], "coffeeShop");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(findNamed(*bar, "person6")) << "the barista at the bar";

    const json poured = run.dump("06-poured");
    const json* objects = findNamed(*findNamed(poured["stage"], "cashCenter"), "objContainer");
    ASSERT_TRUE(objects);
    EXPECT_TRUE(hasClass(*objects, "ui.f2.Invoice")) << "the receipt lies on the counter";
    EXPECT_EQ(cupState(poured, "cup3"), (std::pair<int, double>{2, 7})) << "the top cup is full of coffee";
    EXPECT_EQ(cupState(poured, "cup2"), (std::pair<int, double>{6, 70}));
    EXPECT_EQ(cupState(poured, "cup1"), (std::pair<int, double>{6, 70}));
    const json* spout = findNamed(poured["stage"], "coffeeMachineContainer");
    ASSERT_TRUE(spout);
    EXPECT_TRUE(findNamed(*spout, "cup1")) << "the stack stands under the spout";

    const json drunk = run.dump("07-drunk");
    EXPECT_EQ(cupState(drunk, "cup3").first, 7) << "drunk at the barista's mouth";
    EXPECT_EQ(cupState(drunk, "cup2").first, 6);
    EXPECT_EQ(cupState(drunk, "cup1").first, 6);
    EXPECT_NE(log.find("show fx,FX_EAT", log.find("show fx,FX_DRINK")), std::string::npos) << "the cake eaten";
}

}  // namespace

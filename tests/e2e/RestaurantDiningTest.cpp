// The built program, headless, from the start scene into the restaurant by its door; then,
// in a window two screens wide so that the whole dining room shows: six characters pulled
// from the drawer onto the six chairs (egg 12, three cakes, three puffs), the fridge's upper
// half opened, an egg moved into the rack's lower row and the lemon laid on a shelf, the
// middle tray lifted off the pile and put back, the four cupboards opened, the chef's hat
// put on a seated character, a cup from the third cupboard filled under the tap and held to
// the character's mouth, and the pizza laid on the plates. With PLAYPARK_KEEP_SHOTS set the
// pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;

struct Script {
    std::string text;
    Script& line(const std::string& s) {
        text += s + "\n";
        return *this;
    }
    static std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    Script& wait(int ms) { return line("wait " + std::to_string(ms)); }
    Script& tap(int x, int y) { return line("press mouse " + at(x, y)).line("release mouse " + at(x, y)); }
    // Pressed, pulled 100 up, carried to (x1, y1) and let go.
    Script& carry(int x0, int y0, int x1, int y1, int ms = 600) {
        line("press mouse " + at(x0, y0)).line("move mouse " + at(x0, y0 - 100) + " 200");
        line("move mouse " + at(x1, y1) + " " + std::to_string(ms)).wait(100);
        return line("release mouse " + at(x1, y1));
    }
    // The scene dragged sideways from x0 to x1, held still before the lift.
    Script& scroll(int x0, int x1) {
        line("press mouse " + at(x0, 300)).line("move mouse " + at(x1, 300) + " 800").wait(300);
        return line("release mouse " + at(x1, 300)).wait(1500);
    }
    Script& shot(const std::string& name) { return line("shot " + name).line("dump " + name); }
};

// The first node named `name` under `node` whose path (names joined by ".") contains `within`;
// a dump is searched from its stage.
const json* find(const json& node, const std::string& name, const std::string& within = "",
                 const std::string& path = "") {
    if (const auto it = node.find("stage"); it != node.end()) return find(*it, name, within, path);
    const std::string here = path + "." + node.value("name", "");
    if (node.value("name", "") == name && here.find(within) != std::string::npos) return &node;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (const json* hit = find(c, name, within, here)) return hit;
        }
    }
    return nullptr;
}

int countClass(const json& node, const std::string& cls) {
    if (const auto it = node.find("stage"); it != node.end()) return countClass(*it, cls);
    int n = node.value("class", "") == cls;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) n += countClass(c, cls);
    }
    return n;
}

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(RestaurantDiningRun, SeatsTraysFridgeCupboardsHatCupAndPlates) {
    Script s;
    s.wait(10500).tap(960, 760).wait(2600);
    s.line("press mouse 1850 400").line("move mouse 450 400 1166").wait(300).line("release mouse 450 400").wait(1500);
    s.tap(1380, 750).wait(500).tap(1380, 750).wait(2500).shot("00-restaurant");
    s.line("resize 3840 1080").wait(500);
    s.scroll(1800, 3000);  // to the dining room's left end
    s.tap(1175, 1050).wait(800);  // the drawer opens
    // the first character of the row each time (the row glides after each pull)
    const int rowX[] = {482, 602, 722, 842, 960, 1075};
    const int rowY[] = {938, 978, 970, 979, 985, 982};
    const int chairX[] = {570, 1090, 1540, 2060, 2495, 3015};
    for (int i = 0; i < 6; ++i) {
        s.carry(rowX[i], rowY[i], chairX[i], 580);
        if (i == 5) s.wait(160).line("shot 01-puffs");
        s.wait(900);
    }
    s.wait(100).shot("02-six-seated");
    s.tap(1175, 752).wait(800);  // the drawer closes
    s.scroll(2750, 1950);  // from the bare wall between the door and the vending machine
    s.tap(2450, 240).wait(500).shot("03-fridge-open");
    s.carry(2900, 290, 2900, 421, 400).wait(1200);  // egg2 into the rack's lower row
    s.line("press mouse 800 470").line("move mouse 900 400 100").line("move mouse 2600 445 600").wait(100);
    s.line("release mouse 2600 445").wait(1200).shot("04-fridge-filled");  // the lemon onto the lower shelf
    s.tap(2435, 175).wait(500).shot("05-fridge-closed");
    s.scroll(3000, 1400);  // to the kitchen's right end
    s.line("press mouse 2597 768").line("move mouse 2597 650 200").line("move mouse 3000 900 500").wait(100);
    s.line("release mouse 3000 900").wait(1500).shot("06-tray-lifted");
    s.line("press mouse 3000 889").line("move mouse 3000 800 200").line("move mouse 2597 785 500").wait(100);
    s.line("release mouse 2597 785").wait(1000).shot("07-tray-back");
    s.tap(3725, 330).wait(400).tap(2421, 285).wait(400).tap(2646, 285).wait(400).tap(2193, 285).wait(400);
    s.shot("08-cupboards");
    s.carry(2193, 420, 1552, 640).wait(1000).shot("09-hat");
    s.tap(2822, 640).wait(600);  // the tap runs
    s.line("press mouse 2602 381").line("move mouse 2602 300 200").line("move mouse 2847 490 500").wait(300);
    s.line("move mouse 2850 495 100").shot("10-cup-filled");
    s.line("move mouse 1552 600 700").line("move mouse 1552 820 1200").wait(100).shot("11-drunk");
    s.line("release mouse 1552 820").wait(1200);
    s.carry(3707, 920, 3725, 463, 500).wait(1000).shot("12-plates");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s.text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    if (const char* keep = std::getenv("PLAYPARK_KEEP_SHOTS")) {
        std::filesystem::create_directories(keep);
        for (const auto& f : std::filesystem::directory_iterator(run.out)) {
            if (f.path().extension() == ".png") {
                std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / ("dining-" + f.path().filename().string()),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
    const std::string log = run.log();

    const json seated = run.dump("02-six-seated");
    for (int n = 1; n <= 6; ++n) {
        const json* chair = find(seated, "container", "chair" + std::to_string(n) + ".container");
        ASSERT_TRUE(chair) << "chair" << n;
        ASSERT_EQ((*chair)["children"].size(), 1u) << "chair" << n;
        EXPECT_EQ((*chair)["children"][0]["class"], "ui.base.SmallPerson") << "chair" << n;
    }
    EXPECT_EQ(occurrences(log, "show fx,FX_CAI_DAN"), 1) << "egg 12 once";
    EXPECT_EQ(countClass(seated, "ui.canting.DinosaurCake"), 3);
    for (int n = 1; n <= 3; ++n) {
        const json* desk = find(seated, "container", "desk" + std::to_string(n) + ".container");
        ASSERT_TRUE(desk);
        ASSERT_EQ((*desk)["children"].size(), 1u) << "a cake on table " << n;
    }

    const json filled = run.dump("04-fridge-filled");
    const json* egg = find(filled, "egg2", "fridgeTopper");
    ASSERT_TRUE(egg);
    EXPECT_GT((*egg)["x"].get<double>(), 55) << "in the rack";
    EXPECT_NEAR((*egg)["y"].get<double>(), 107, 3) << "the lower row";
    EXPECT_TRUE(find(filled, "lemon", "fridgeTopper.container.c"));
    EXPECT_FALSE(find(run.dump("05-fridge-closed"), "container", "fridgeTopper")->value("visible", true));

    const json lifted = run.dump("06-tray-lifted");
    EXPECT_TRUE(find(lifted, "tp4", "tp3.container"));
    EXPECT_FALSE(find(lifted, "tp3", "tp2.container"));
    const json back = run.dump("07-tray-back");
    EXPECT_TRUE(find(back, "tp3", "tp1.container.tp2.container"));
    EXPECT_TRUE(find(back, "tp5", "tp4.container"));

    const json cupboards = run.dump("08-cupboards");
    for (int n = 1; n <= 4; ++n) {
        const json* door = find(cupboards, "door", "guizi" + std::to_string(n));
        ASSERT_TRUE(door);
        EXPECT_EQ((*door)["currentFrame"], 2) << "guizi" << n << " open";
    }
    EXPECT_EQ(occurrences(log, "show fx,FX_SWITCH_DOOR"), 6) << "the fridge twice, four cupboards";

    const json hat = run.dump("09-hat");
    const json* worn = find(hat, "hat", "chair6.container.person");
    ASSERT_TRUE(worn);
    EXPECT_EQ((*worn)["currentFrame"], 7) << "the chef's hat";

    EXPECT_EQ(find(run.dump("10-cup-filled"), "waterMc", "ct_cup1")->value("currentFrame", 0), 6) << "full";
    EXPECT_EQ(find(run.dump("11-drunk"), "waterMc", "ct_cup1")->value("currentFrame", 0), 7) << "drunk";

    EXPECT_TRUE(find(run.dump("12-plates"), "pizza", "plante3.container")) << "on the top plate";
}

}  // namespace

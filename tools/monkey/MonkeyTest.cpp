// The monkey's own parts: a seed always writes the same script, which parses and keeps its
// fingers paired; the checker finds a character twice, one left in the drag layer, and one
// standing outside its floor, and passes a sound tree.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "DumpCheck.h"
#include "MonkeyRun.h"
#include "MonkeyScript.h"

namespace {

using nlohmann::json;

json node(const std::string& name, const std::string& cls, double x, double y, json children = json::array()) {
    return {{"name", name}, {"class", cls}, {"x", x}, {"y", y}, {"scaleX", 1}, {"scaleY", 1}, {"rotation", 0},
            {"children", std::move(children)}};
}

json character(const std::string& name, double x, double y) { return node(name, "ui.base.SmallPerson", x, y); }

// A character on the bench of sceneDump, `height` units tall above its feet, with its bounds
// on the window as a dump gives them (the bench's origin is at (200, 687) there).
json standing(const std::string& name, double x, double y, double height) {
    json c = character(name, x, y);
    c["bounds"] = {{"x", 200 + x - 80}, {"y", 687 + y - height}, {"width", 160}, {"height", height}};
    return c;
}

// A game scene with a 2000-unit floor, the drawer's row and the drag layer.
json sceneDump(json row, json ground, json dragged) {
    json floor = node("youLeChang", "ui.YouLeChang", 0, 0,
                      {node("containerView", "MovieClip", 0, 0,
                            {node("bench", "ui.base.DropContainer", 500, 800, std::move(ground))})});
    floor["bounds"] = {{"x", 0}, {"y", -113}, {"width", 2000}, {"height", 1090}};
    json scene = node("gameApp", "GameApp", 0, 0,
                      {node("view", "Sprite", -300, -113, {floor}),
                       node("personPanel", "ui.PersonPanel", 1175, 1087, {node("personList", "MovieClip", -1175, -372, std::move(row))}),
                       node("dragLayer", "Sprite", 0, 0, std::move(dragged))});
    return {{"timeMs", 1000},
            {"stage", node("", "Stage", 0, 0, {node("main", "MainApplication", 0, 0, {node("container", "Sprite", 0, 0, {scene})})})}};
}

TEST(MonkeyScript, ASeedAlwaysWritesTheSameScriptAndItsFingersPairUp) {
    monkey::ScriptOptions o;
    o.seed = 42;
    o.minutes = 1;
    const auto a = monkey::makeScript(o), b = monkey::makeScript(o);
    EXPECT_EQ(a.text, b.text);
    // A neighbouring seed plays differently from the start, not a step later.
    o.seed = 43;
    const auto next = monkey::makeScript(o);
    auto afterStart = [](const std::string& text) { return text.substr(text.find("dump start"), 400); };
    EXPECT_NE(afterStart(next.text).substr(10, 60), afterStart(a.text).substr(10, 60));
    EXPECT_EQ(afterStart(next.text).find(afterStart(a.text).substr(30, 80)), std::string::npos);
    EXPECT_EQ(a.dumps.front().name, "start");
    EXPECT_EQ(a.dumps.back().name, "end");
    EXPECT_GE(a.endMs, 60000 + 10500 + 2600);

    // Presses and releases pair up, and every dump comes while nothing is down.
    for (bool touch : {true, false}) {
        o.touch = touch;
        const auto s = monkey::makeScript(o);
        std::istringstream in(s.text);
        std::map<std::string, bool> down;
        std::string line;
        int presses = 0, resizes = 0, dumps = 0;
        size_t dumpIndex = 0;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string verb, id;
            words >> verb >> id;
            if (verb == "press") {
                EXPECT_FALSE(down[id]) << line;
                down[id] = true;
                ++presses;
            } else if (verb == "release") {
                EXPECT_TRUE(down[id]) << line;
                down[id] = false;
            } else if (verb == "move") {
                EXPECT_TRUE(down[id]) << line;
            } else if (verb == "resize") {
                int w = 0, h = 0;
                std::istringstream(line.substr(7)) >> w >> h;
                EXPECT_TRUE(w >= 320 && w <= 3000 && h >= 240 && h <= 2000) << line;
                ++resizes;
            } else if (verb == "dump") {
                ++dumps;
                ASSERT_LT(dumpIndex, s.dumps.size());
                const bool allUp = s.dumps[dumpIndex++].allUp;
                bool anyDown = false;
                for (const auto& [p, isDown] : down) anyDown = anyDown || isDown;
                EXPECT_EQ(anyDown, !allUp) << line;
            }
        }
        EXPECT_GT(presses, 30);
        EXPECT_GT(dumps, 2);
        EXPECT_EQ(dumps, static_cast<int>(s.dumps.size()));
    }
}

TEST(DumpCheck, ASoundTreePasses) {
    const json d = sceneDump({character("person2", 100, 352)}, {character("person3", 40, 100)}, json::array());
    EXPECT_EQ(monkey::rosterOf(d), (std::set<std::string>{"person2", "person3"}));
    EXPECT_TRUE(monkey::checkDump(d, monkey::rosterOf(d)).empty());
    // Feet below the bottom edge where the floors' lines and areas put them: 7.5 units down
    // on a venue's line, at the circus's low area (1133), in a corner (1185), and one with
    // a quarter of itself still showing.
    for (double feet : {1087.5, 1133.0, 1185.0, 1237.0}) {
        SCOPED_TRACE(feet);
        const json low = sceneDump({character("person2", 100, 352)}, {standing("person3", 40, feet - 800, 210)},
                                   json::array());
        EXPECT_TRUE(monkey::checkDump(low, monkey::rosterOf(low)).empty());
    }
}

TEST(DumpCheck, FindsEachKindOfFault) {
    const std::set<std::string> roster = {"person2", "person3"};
    struct Case {
        const char* what;
        json dump;
        const char* problem;
    };
    const Case cases[] = {
        {"twice", sceneDump({character("person2", 0, 0)}, {character("person3", 0, 0), character("person2", 10, 0)}, json::array()),
         "person2 is in the tree 2 times"},
        {"gone", sceneDump({character("person2", 0, 0)}, json::array(), json::array()), "person3 is nowhere in the tree"},
        {"left in the drag layer", sceneDump({character("person2", 0, 0)}, json::array(), {character("person3", 300, 300)}),
         "person3 stays in the drag layer with every finger up"},
        {"something else left in the drag layer",
         sceneDump({character("person2", 0, 0)}, {character("person3", 0, 0)}, {node("iceCream", "ui.shiwai.IceCream", 3, 3)}),
         "the drag layer still holds iceCream (ui.shiwai.IceCream) with every finger up"},
        // The bench stands at (500, 800) in the floor: 500 units down is below its 1080.
        {"below the floor", sceneDump({character("person2", 0, 0)}, {character("person3", 0, 500)}, json::array()),
         "person3 stands outside its floor at (500.0, 1300.0)"},
        {"above the floor", sceneDump({character("person2", 0, 0)}, {character("person3", 0, -900)}, json::array()),
         "person3 stands outside its floor at (500.0, -100.0)"},
        {"past its right edge", sceneDump({character("person2", 0, 0)}, {character("person3", 1600, 0)}, json::array()),
         "person3 stands outside its floor at (2100.0, 800.0); the floor is 0 to 2000.0"},
        {"mostly below the bottom edge", sceneDump({character("person2", 0, 0)}, {standing("person3", 0, 440, 210)}, json::array()),
         "person3 stands outside its floor at (500.0, 1240.0)"},
        {"out of sight below it", sceneDump({character("person2", 0, 0)}, {standing("person3", 0, 628, 210)}, json::array()),
         "person3 stands outside its floor at (500.0, 1428.0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = monkey::checkDump(c.dump, roster);
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
    // While a finger is down, a character in the drag layer is carried; out of its floor is
    // still wrong.
    EXPECT_TRUE(monkey::checkDump(sceneDump({character("person2", 0, 0)}, json::array(), {character("person3", 300, 300)}),
                                  roster, false)
                    .empty());
    EXPECT_FALSE(monkey::checkDump(sceneDump({character("person2", 0, 0)}, {character("person3", 0, 500)}, json::array()),
                                   roster, false)
                     .empty());
    // Another scene on the stage: nothing to check.
    EXPECT_TRUE(monkey::checkDump(json{{"stage", node("", "Stage", 0, 0)}}, roster).empty());
}

TEST(MonkeyRun, SanitizerReportsAreRecognised) {
    EXPECT_TRUE(monkey::hasSanitizerReport("==12==ERROR: AddressSanitizer: heap-use-after-free on address"));
    EXPECT_TRUE(monkey::hasSanitizerReport("src/x.cpp:3:5: runtime error: signed integer overflow"));
    EXPECT_TRUE(monkey::hasSanitizerReport("==1==ERROR: LeakSanitizer: detected memory leaks"));
    EXPECT_FALSE(monkey::hasSanitizerReport("warning: sound manifest: cannot read\nerror: [GameApp] x\n"));
}

}  // namespace

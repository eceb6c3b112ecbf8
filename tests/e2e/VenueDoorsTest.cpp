// The built program, headless, from the start scene: the park's doors opened and entered by
// taps, a character dropped into the open circus doorway, the ticket taken to the gate, the
// till, a street lamp, the switch to night, a lamp in the souvenir shop and a signpost; then a
// second run whose collection record holds egg 9, with the haunted house open, all five
// venues entered (the shopping medal at the fifth) and the haunted house's lights at night.
// The park is scrolled by dragging it and holding still before the lift, as a child would;
// the manual clock makes every position below the same on each run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using testsupport::dumpNodeAt;

const std::string kApp = "main.container.gameApp";
const std::string kPark = kApp + ".view.youLeChang";
const std::string kObjects = kPark + ".containerView";
const std::string kRow = kApp + ".personPanel.personList";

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

int frameAt(const json& dump, const std::string& path) {
    const json* n = dumpNodeAt(dump, path);
    return n && n->contains("currentFrame") ? (*n)["currentFrame"].get<int>() : -1;
}

// Positions of the text `what` in the log, -1 when missing, after `from`.
long logAt(const std::string& log, const std::string& what, long from = 0) {
    const auto at = log.find(what, static_cast<size_t>(from));
    return at == std::string::npos ? -1 : static_cast<long>(at);
}

// A script written a line at a time.
struct Script {
    std::string text;
    Script& line(const std::string& s) {
        text += s + "\n";
        return *this;
    }
    Script& wait(int ms) { return line("wait " + std::to_string(ms)); }
    Script& tap(int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        return line("press mouse " + at).line("release mouse " + at);
    }
    Script& shot(const std::string& name) { return line("shot " + name).line("dump " + name); }
    // Drags the park by about `dx` window pixels (negative: towards its right end) and holds
    // still before the lift, so it does not glide on.
    Script& drag(int dx) {
        const int from = dx < 0 ? 1850 : 70;
        const std::string y = " 400";
        line("press mouse " + std::to_string(from) + y);
        line("move mouse " + std::to_string(from + dx) + y + " " + std::to_string(std::abs(dx) * 5 / 6));
        wait(300);
        line("release mouse " + std::to_string(from + dx) + y);
        return wait(1500);
    }
    // A tap opens the door, a second enters the venue once the cover has faded.
    Script& enter(int x, int y, const std::string& name) {
        tap(x, y).wait(500).shot(name + "-open");
        return tap(x, y).wait(2500).shot(name);
    }
    Script& back(const std::string& name) { return tap(87, 86).wait(2500).shot(name); }
    Script& intoThePark() { return wait(10500).tap(960, 760).wait(2600).shot("00-park"); }
};

void keepShots(const testsupport::ScriptedRun& run, const std::string& prefix) {
    const char* keep = std::getenv("PLAYPARK_KEEP_SHOTS");
    if (!keep) return;
    std::filesystem::create_directories(keep);
    for (const auto& f : std::filesystem::directory_iterator(run.out)) {
        if (f.path().extension() != ".png") continue;
        std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / (prefix + f.path().filename().string()),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

TEST(VenueDoorsRun, DoorsTicketGateLampsSwitchAndSignpostFromTheStartScene) {
    Script s;
    s.intoThePark();
    // 1. The restaurant: a tap opens its door, a second enters; the back button leaves.
    s.drag(-1400).enter(1380, 750, "01-restaurant").back("02-park");
    // 2. The circus door opened, a character from the drawer dropped into its doorway.
    s.drag(-1800).drag(-1800).drag(-1800).drag(-1800).drag(-1200);
    s.tap(960, 750).wait(500);
    s.tap(1175, 1050).wait(600).shot("03-circus-open-drawer");
    s.line("press mouse 480 980").line("move mouse 480 700 200").line("move mouse 960 650 600").wait(100);
    s.line("shot 04-dragging").line("release mouse 960 650").wait(2800).shot("05-circus");
    s.back("06-park");
    // 3. The souvenir shop, the circus again and the game room, by door taps.
    s.drag(1800).drag(1250).enter(1063, 775, "07-shop").back("08-park");
    s.drag(-1800).drag(-1500).enter(938, 740, "09-circus").back("10-park");
    s.drag(-1800).drag(-1800).drag(-1800).drag(-1600).enter(893, 780, "11-game").back("12-park");
    // 4. Back to the left end with swipes; a ticket from the booth's counter to the gate's slot.
    for (int i = 0; i < 8; ++i) s.line("press mouse 200 500").line("move mouse 1600 500 250").line("release mouse 1600 500").wait(1200);
    s.wait(1500).shot("13-booth");
    s.line("press mouse 590 650").line("move mouse 1000 600 300").line("move mouse 1590 900 400").wait(100);
    s.line("shot 14-ticket-at-slot").line("release mouse 1590 900");
    s.wait(300).shot("15-swallowed").wait(1500).shot("16-ticket-falling").wait(700).shot("17-ticket-back");
    s.wait(2000).shot("18-medal").tap(120, 100).wait(800).shot("19-collection-closed");
    // 5. The till and a street lamp.
    s.tap(1130, 650).wait(400).shot("20-till");
    s.tap(1320, 500).wait(1500).shot("21-lamp");
    // 6. Night; the souvenir shop and one of its lamps.
    s.tap(1180, 232).wait(600).shot("22-night");
    s.drag(-1800).drag(-1800).drag(-1800).drag(-1000);
    s.enter(1258, 775, "23-shop-night").tap(546, 150).wait(600).shot("24-shop-lamp");
    s.back("25-park-night");
    // 7. The upper board of the signpost by the ice-cream truck.
    s.tap(416, 480).wait(500).shot("26-signpost");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s.text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    keepShots(run, "doors-");
    const std::string log = run.log();

    // 1.
    EXPECT_EQ(frameAt(run.dump("01-restaurant-open"), kObjects + ".restaurantButton.door"), 2) << "the door opened";
    const long opened = logAt(log, "show fx,FX_DOOR_RESTAURANT");
    const long inRestaurant = logAt(log, "[LOG]餐厅进入");
    EXPECT_GE(opened, 0);
    EXPECT_GT(inRestaurant, opened) << "entered on the second tap";
    const json restaurant = run.dump("01-restaurant");
    EXPECT_FALSE((*dumpNodeAt(restaurant, kApp + ".view"))["visible"].get<bool>()) << "the park is hidden";
    EXPECT_TRUE(dumpNodeAt(run.dump("02-park"), kPark)) << "the back button brought the park back";
    EXPECT_GT(logAt(log, "[LOG]餐厅退出"), inRestaurant);

    // 2. The dropped character stands at the circus's entrance, then waits in the drawer.
    const json circus = run.dump("05-circus");
    const json* store = dumpNodeAt(circus, kApp + ".storeLayer");
    ASSERT_TRUE(store);
    std::string guest;
    for (const char* name : {"person2", "person3", "person4", "person5", "person6", "person7"}) {
        if (const json* p = findNamed(*store, name)) {
            guest = name;
            EXPECT_DOUBLE_EQ((*p)["x"].get<double>(), 3073);
            EXPECT_DOUBLE_EQ((*p)["y"].get<double>(), 887);
        }
    }
    ASSERT_FALSE(guest.empty()) << "a character came in through the doorway";
    EXPECT_GE(logAt(log, "[LOG]马戏团进入"), 0);
    EXPECT_TRUE(dumpNodeAt(run.dump("06-park"), kRow + "." + guest)) << guest << " is back in the drawer";

    // 3. Each venue in turn.
    long at = logAt(log, "[LOG]马戏团退出");
    for (const char* line : {"[LOG]商店进入", "[LOG]商店退出", "[LOG]马戏团进入", "[LOG]马戏团退出", "[LOG]游戏进入", "[LOG]游戏退出"}) {
        const long next = logAt(log, line, at);
        EXPECT_GT(next, at) << line;
        at = std::max(at, next);
    }
    EXPECT_NE(logAt(log, "show fx,FX_DOOR_GAME"), -1);

    // 4. The booth's clerk is the drawer's first character; the ticket's way.
    const json booth = run.dump("13-booth");
    EXPECT_TRUE(dumpNodeAt(booth, kObjects + ".shouPiaoTing.personContainer.person1")) << "the clerk";
    EXPECT_TRUE(dumpNodeAt(run.dump("15-swallowed"), kObjects + ".yanPiaoJi.ticket1")) << "in the slot";
    const long medal = logAt(log, "[ui.RewardsCollection] medal,7");
    EXPECT_GT(medal, logAt(log, "show fx,FX_INSERT_TICKET"));
    const std::string ticket = kObjects + ".shouPiaoTing.objContainer.ticket1";
    const json fallingDump = run.dump("16-ticket-falling");
    const json* falling = dumpNodeAt(fallingDump, ticket);
    ASSERT_TRUE(falling) << "back at its place";
    EXPECT_TRUE((*falling)["visible"].get<bool>());
    EXPECT_LT((*falling)["y"].get<double>(), -247) << "falling onto the counter";
    const json backDump = run.dump("17-ticket-back");
    const json* back = dumpNodeAt(backDump, ticket);
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ((*back)["x"].get<double>(), -170);
    EXPECT_DOUBLE_EQ((*back)["y"].get<double>(), -247);

    // 5.
    EXPECT_GT(frameAt(run.dump("20-till"), kObjects + ".ticketCounter"), 1) << "the till plays";
    EXPECT_GT(logAt(log, "show fx,FX_CLICK_CASH_MACHINE"), medal);
    const json lamp = run.dump("21-lamp");
    EXPECT_GT(frameAt(lamp, kPark + ".lamp1"), 1) << "the lamp switches on";
    EXPECT_TRUE((*dumpNodeAt(lamp, kApp + ".viewDarkLayer.youLeChangDark.lamp1"))["visible"].get<bool>());

    // 6.
    EXPECT_NE(logAt(log, "show fx,FX_SWITCH_DAY_NIGHT"), -1);
    const long night = logAt(log, "[LOG]商店进入", logAt(log, "show fx,FX_SWITCH_DAY_NIGHT"));
    EXPECT_GT(night, 0) << "the shop entered at night";
    const json shop = run.dump("24-shop-lamp");
    const json* shopLamp = findNamed(*dumpNodeAt(shop, kApp + ".storeLayer"), "lamp2");
    ASSERT_TRUE(shopLamp);
    EXPECT_EQ((*shopLamp)["currentFrame"].get<int>(), 2) << "the tapped lamp is lit";
    EXPECT_GT(logAt(log, "show fx,FX_LAMP", night), night);

    // 7.
    EXPECT_GT(logAt(log, "[LOG]冰淇淋旁门牌超市"), night) << "the signpost's analytics line";
}

TEST(VenueDoorsRun, WithEggNineTheHauntedHouseIsOpenAndTheFifthVenueEarnsTheShoppingMedal) {
    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const std::string data = run.dir + "/data";
    std::filesystem::create_directories(data);
    std::ofstream(data + "/vovaviro-youlechang.json")
        << R"({"format": "playpark-record", "version": 1, "data": {"version": "1.1", "rewards": [], "eggs": [9]}})";

    Script s;
    s.intoThePark();
    s.tap(1180, 232).wait(600).shot("01-night");
    s.drag(-1400).enter(1380, 750, "02-restaurant").back("03-park");
    s.drag(-1800).drag(-1800).drag(-1800).enter(869, 775, "04-shop").back("05-park");
    s.drag(-1800).drag(-1400).enter(700, 740, "06-circus").back("07-park");
    s.drag(-1800).drag(-1800).drag(-1800).enter(672, 725, "08-haunted").back("09-park");
    s.drag(-1400).enter(925, 780, "10-game").wait(1500).shot("11-medal");
    const auto r = run.play(s.text, {"--data-dir", data});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    keepShots(run, "egg9-");
    const std::string log = run.log();

    EXPECT_EQ(frameAt(run.dump("00-park"), kObjects + ".guiWuButton"), 30) << "open from the start";
    long at = 0;
    for (const char* line : {"[LOG]餐厅进入", "[LOG]商店进入", "[LOG]马戏团进入", "[LOG]鬼屋进入"}) {
        const long next = logAt(log, line, at);
        EXPECT_GT(next, at) << line;
        at = std::max(at, next);
    }
    const long fifth = logAt(log, "[LOG]游戏进入", at);
    EXPECT_GT(fifth, at);
    EXPECT_GT(logAt(log, "[ui.RewardsCollection] medal,4"), fifth) << "the shopping medal at the fifth venue";

    const json haunted = run.dump("08-haunted");
    const json* dark = dumpNodeAt(haunted, kApp + ".storeDarkLayer");
    ASSERT_TRUE(dark);
    ASSERT_FALSE((*dark)["children"].empty());
    const json& layer = (*dark)["children"][0];
    for (int i = 1; i <= 11; ++i) {
        const json* hole = findNamed(layer, "lamp" + std::to_string(i));
        ASSERT_TRUE(hole) << i;
        EXPECT_EQ((*hole)["visible"].get<bool>(), i >= 6) << "hole " << i;
    }
}

}  // namespace

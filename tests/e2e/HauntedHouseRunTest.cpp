// The built program, headless, from the start scene with a collection record that holds egg 9
// (the haunted house open): in through its door; the six ingredients dragged from the shelf
// into the cauldron (the crystal ball and egg 7 at the sixth); the firewood and the witch
// tapped; three characters out of the drawer, dressed from the armour, the broom costume (egg
// 11: the witch's costume shows, glowing) and the witch's costume; the clock tapped (its words
// in English); two characters on the stairs, one in the pumpkin carriage, the carriage dragged;
// the coffin tapped four times. Then a run whose record also holds egg 11: the witch's costume
// stands there from the entry, without its glow, and the clock speaks Mandarin.
// The venue is scrolled by dragging it, and things are carried well inside the window, away
// from the edges that scroll it on; the manual clock makes every position the same on each run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using testsupport::dumpNodeAt;
using Words = std::vector<std::string>;

const std::string kApp = "main.container.gameApp";

const json* findNamed(const json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (const json* hit = findNamed(c, name)) return hit;
        }
    }
    return nullptr;
}

// The node reached from `node` by instance names, each found depth first below the last.
const json* under(const json* node, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (!node) return nullptr;
        const json* hit = nullptr;
        if (const auto it = node->find("children"); it != node->end()) {
            for (const auto& c : *it) {
                if ((hit = findNamed(c, n))) break;
            }
        }
        node = hit;
    }
    return node;
}

const json* inVenue(const json& dump, std::initializer_list<const char*> names) {
    return under(dumpNodeAt(dump, kApp + ".storeLayer"), names);
}

int frameOf(const json* n) { return n && n->contains("currentFrame") ? (*n)["currentFrame"].get<int>() : -1; }
bool shown(const json* n) { return n && (*n)["visible"].get<bool>(); }

int countOf(const std::string& log, const std::string& what) {
    int n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
}

int classCount(const json& node, const std::string& cls) {
    int n = node.value("class", "") == cls;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) n += classCount(c, cls);
    }
    return n;
}

// The spoken words of the log, in order: the clock's ids only.
Words spokenWords(const std::string& log) {
    Words out;
    const std::string tag = "show fx,";
    for (size_t at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1)) {
        const size_t from = at + tag.size();
        const std::string id = log.substr(from, log.find('\n', from) - from);
        if (id.rfind("en_sd_", 0) == 0 || id.rfind("sd_", 0) == 0) out.push_back(id);
    }
    return out;
}

// What a clock says at h:m: the English twelve-hour words, or the Mandarin ones.
Words timeWords(int h, int m, bool english) {
    const auto s = [](const std::string& prefix, int n) { return prefix + std::to_string(n); };
    Words w;
    if (english) {
        w.push_back("en_sd_now");
        w.push_back(s("en_sd_", h == 0 ? 12 : (h > 12 ? h - 12 : h)));
        if (m >= 1 && m <= 9) w.insert(w.end(), {"en_sd_0", s("en_sd_", m)});
        if (m >= 10 && m <= 20) w.push_back(s("en_sd_", m));
        if (m > 20) {
            w.push_back(s("en_sd_", m / 10 * 10));
            if (m % 10) w.push_back(s("en_sd_", m % 10));
        }
        w.push_back(h == 0 || h > 12 ? "en_sd_pm" : "en_sd_am");
        return w;
    }
    const auto number = [&](int n) {
        if (n <= 10) return Words{s("sd_", n)};
        Words out;
        if (n / 10 > 1) out.push_back(s("sd_", n / 10));
        out.push_back("sd_10");
        if (n % 10) out.push_back(s("sd_", n % 10));
        return out;
    };
    w.push_back("sd_time");
    for (auto& x : number(h)) w.push_back(x);
    w.push_back("sd_dian");
    if (m) {
        for (auto& x : number(m)) w.push_back(x);
        w.push_back("sd_fen");
    }
    return w;
}

// Every speech a clock that read the device's time between `from` and `to` could make,
// minute by minute, in the device's time zone.
std::set<Words> speechesBetween(std::time_t from, std::time_t to, bool english) {
    std::set<Words> out;
    for (std::time_t t = from - 60; t <= to + 60; t += 30) {
        std::tm local{};
        localtime_r(&t, &local);
        out.insert(timeWords(local.tm_hour, local.tm_min, english));
    }
    return out;
}

double timeMs(const json& dump) { return dump.value("timeMs", 0.0); }

struct Script {
    std::string text;
    Script& line(const std::string& s) {
        text += s + "\n";
        return *this;
    }
    Script& wait(int ms) { return line("wait " + std::to_string(ms)); }
    static std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    Script& tap(int x, int y) { return line("press mouse " + at(x, y)).line("release mouse " + at(x, y)); }
    Script& shot(const std::string& name) { return line("shot " + name).line("dump " + name); }
    // Drags the scene by about `dx` window pixels and holds still before the lift.
    Script& drag(int dx) {
        const int from = dx < 0 ? 1850 : 70;
        line("press mouse " + at(from, 400));
        line("move mouse " + at(from + dx, 400) + " " + std::to_string(std::abs(dx) * 5 / 6));
        wait(300);
        line("release mouse " + at(from + dx, 400));
        return wait(1500);
    }
    // Carries what lies under (x0, y0) to (x1, y1) over `ms`.
    Script& carry(int x0, int y0, int x1, int y1, int ms = 300) {
        return line("press mouse " + at(x0, y0)).line("move mouse " + at(x1, y1) + " " + std::to_string(ms)).line("release mouse " + at(x1, y1));
    }
    // Takes it at once to (x1, y1), so no frame runs with the finger near an edge.
    Script& jump(int x0, int y0, int x1, int y1, int hold = 100) {
        line("press mouse " + at(x0, y0)).line("move mouse " + at(x1, y1));
        if (hold) wait(hold);
        return line("release mouse " + at(x1, y1));
    }
    // A character lifted out of the open drawer's row and let go at (x1, y1).
    Script& outOfDrawer(int x0, int y0, int x1, int y1, int hold = 0) {
        line("press mouse " + at(x0, y0)).line("move mouse " + at(x0, y0 - 250) + " 200");
        line("move mouse " + at(x1, y1));
        if (hold) wait(hold);
        return line("release mouse " + at(x1, y1));
    }
    // From the start scene to the haunted house's door, a tap opening it and one entering.
    Script& intoTheHauntedHouse() {
        wait(10500).tap(960, 760).wait(2600);
        for (int i = 0; i < 8; ++i) drag(-1800);
        drag(-800);
        tap(776, 700).wait(500);
        return tap(776, 700).wait(2500).shot("01-haunted");
    }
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

std::string recordWithEggs(const testsupport::ScriptedRun& run, const std::string& eggs) {
    const std::string data = run.dir + "/data";
    std::filesystem::create_directories(data);
    std::ofstream(data + "/vovaviro-youlechang.json")
        << R"({"format": "playpark-record", "version": 1, "data": {"version": "1.1", "rewards": [], "eggs": [)" << eggs
        << "]}}";
    return data;
}

TEST(HauntedHouseRun, PotionMannequinsStairsCarriageClockAndCoffinFromTheStartScene) {
    Script s;
    s.intoTheHauntedHouse();
    // 1. The witch's corner, the six ingredients from the shelf into the cauldron.
    s.drag(700).shot("02-witch");
    const int shelf[6][2] = {{709, 590}, {835, 535}, {1046, 634}, {1256, 548}, {1376, 649}, {1596, 564}};
    for (int n = 1; n <= 6; ++n) {
        s.carry(shelf[n - 1][0], shelf[n - 1][1], 540, 750);
        if (n == 1 || n == 6) s.wait(300).shot("03-sinking" + std::to_string(n)).wait(900).shot("04-brewed" + std::to_string(n));
        else s.wait(1200);
        s.wait(400);
    }
    s.wait(1500).shot("05-ball");
    s.tap(550, 1048).wait(500).shot("06-fire");
    s.tap(350, 620).wait(420).shot("07-kiss");
    // 2. To the mannequins; three characters out of the drawer, the drawer closed.
    s.drag(-1300).tap(1175, 1050).wait(600);
    s.outOfDrawer(960, 939, 600, 650, 100).wait(900);
    s.outOfDrawer(835, 960, 900, 650, 100).wait(900);
    s.outOfDrawer(961, 884, 250, 600).wait(900);
    s.tap(1175, 752).wait(800).shot("08-three-out");
    s.jump(1470, 720, 600, 898).wait(800).shot("09-armour");
    s.jump(1723, 687, 900, 887).wait(1000).shot("10-witch-dress-glows");
    s.jump(1148, 522, 250, 597, 0).wait(800).shot("11-witch-hat");
    // 3. The clock's ghost and words.
    s.tap(798, 530).wait(400).shot("12-ghost").wait(6000);
    // 4. Two characters on the stairs, one into the carriage, and the carriage dragged.
    s.drag(-1500).tap(1175, 1050).wait(600);
    s.outOfDrawer(1079, 969, 1300, 560).wait(1200);
    s.outOfDrawer(1203, 954, 1450, 480).wait(1200);
    s.shot("13-stairs");
    s.outOfDrawer(1080, 965, 667, 631).wait(1500);
    s.tap(1175, 752).wait(800).shot("14-rider");
    s.line("press mouse 450 800").line("move mouse 650 760 600").shot("15-carriage-dragged");
    s.line("move mouse 800 780 400").line("release mouse 800 780").wait(1500).shot("16-carriage-let-go");
    // 5. The coffin, four times.
    s.drag(-700);
    for (int i = 1; i <= 4; ++i) {
        s.tap(1546, 915).wait(500);
        if (i == 1) s.shot("17-bats");
        if (i == 4) s.shot("18-vampire");
        s.wait(3000);
    }
    s.shot("19-closed");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const std::string data = recordWithEggs(run, "9");
    const std::time_t before = std::time(nullptr);
    const auto r = run.play(s.text, {"--data-dir", data, "--lang", "en"});
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    keepShots(run, "haunted-");
    const std::string log = run.log();
    ASSERT_NE(log.find("[LOG]鬼屋进入"), std::string::npos) << "entered by the door";

    // 1. Six brews, the sixth bringing egg 7 and one ball; the last brew's colour shows.
    const json sinking = run.dump("03-sinking1");
    const json* first = inVenue(sinking, {"witress", "container", "yaocai1"});
    ASSERT_TRUE(first) << "the mushroom sinks in the cauldron";
    EXPECT_EQ(frameOf(inVenue(run.dump("04-brewed1"), {"witress", "soap"})), 1);
    EXPECT_EQ(countOf(log, "show fx,FX_MAGIC_ITEM_IN_PAN"), 6);
    EXPECT_EQ(countOf(log, "egg found,7"), 1);
    EXPECT_GT(log.find("egg found,7"), log.rfind("show fx,FX_MAGIC_ITEM_IN_PAN")) << "at the sixth";
    const json ball = run.dump("05-ball");
    EXPECT_EQ(frameOf(inVenue(ball, {"witress", "soap"})), 6);
    EXPECT_EQ(classCount(ball["stage"], "ui.guiwu.CrystalBall"), 1);
    for (int n = 1; n <= 6; ++n) {
        const json* home = inVenue(ball, {"yaoCaiJia", ("yaocai" + std::to_string(n)).c_str()});
        EXPECT_TRUE(shown(home)) << "ingredient " << n << " back on the shelf";
    }
    const json fire = run.dump("06-fire");
    EXPECT_TRUE(shown(inVenue(fire, {"witress", "fires"})));
    EXPECT_TRUE(shown(inVenue(fire, {"witress", "paopao2"})));
    EXPECT_NE(log.find("show fx,FX_MO_YAO_PAO"), std::string::npos);
    EXPECT_EQ(frameOf(inVenue(run.dump("07-kiss"), {"witress", "witress"})), 2) << "blowing a kiss";
    EXPECT_NE(log.find("show fx,FX_WITRESS_KISS"), std::string::npos);

    // 2. The costumes; the witch's shows with its glow once both others were worn.
    const json three = run.dump("08-three-out");
    for (const char* p : {"person6", "person7", "person8"}) EXPECT_TRUE(inVenue(three, {"containerView", p})) << p;
    EXPECT_FALSE(shown(inVenue(three, {"model1", "model"})));
    const json armour = run.dump("09-armour");
    EXPECT_EQ(frameOf(under(inVenue(armour, {"person7", "clothes"}), {"clothes"})), 3) << "the armour on";
    EXPECT_FALSE(shown(inVenue(armour, {"model2", "cloth"})));
    const json glows = run.dump("10-witch-dress-glows");
    EXPECT_EQ(frameOf(under(inVenue(glows, {"person6", "clothes"}), {"clothes"})), 2) << "the broom costume on";
    EXPECT_EQ(countOf(log, "egg found,11"), 1);
    EXPECT_TRUE(shown(inVenue(glows, {"model1", "model"})));
    EXPECT_TRUE(shown(inVenue(glows, {"model1", "lightAni"})));
    const json hat = run.dump("11-witch-hat");
    EXPECT_EQ(frameOf(inVenue(hat, {"person8", "hat"})), 4) << "the witch's hat on";
    EXPECT_FALSE(shown(inVenue(hat, {"model1", "lightAni"}))) << "a piece taken puts the glow out";
    EXPECT_FALSE(shown(inVenue(hat, {"model1", "model", "hat"})));

    // 3. The ghost flies; the clock speaks the time it read at the entry, run on by the ticks.
    EXPECT_GT(frameOf(inVenue(run.dump("12-ghost"), {"guZhong", "ani"})), 1);
    EXPECT_NE(log.find("show fx,FX_XIAO_YOU_LING"), std::string::npos);
    const double ticked = (timeMs(run.dump("12-ghost")) - timeMs(run.dump("01-haunted"))) / 1000;
    const auto words = spokenWords(log);
    const auto could = speechesBetween(before + static_cast<std::time_t>(ticked), after + static_cast<std::time_t>(ticked) + 3, true);
    EXPECT_TRUE(could.count(words)) << "spoken: " << testing::PrintToString(words);

    // 4. The stairs hold two; the carriage its rider, also while dragged.
    const json stairsDump = run.dump("13-stairs");
    const json* stairs = inVenue(stairsDump, {"taiJie"});
    ASSERT_TRUE(stairs);
    EXPECT_TRUE(findNamed(*stairs, "person9") && findNamed(*stairs, "person10"));
    const json rider = run.dump("14-rider");
    EXPECT_TRUE(inVenue(rider, {"nanGuaChe", "p", "c", "person5"})) << "in the seat";
    const json dragged = run.dump("15-carriage-dragged");
    const json* coach = dumpNodeAt(dragged, kApp + ".dragLayer.nanGuaChe");
    ASSERT_TRUE(coach) << "on the finger";
    EXPECT_TRUE(under(coach, {"p", "c", "person5"})) << "the rider rides along";
    const json* before1 = inVenue(rider, {"nanGuaChe"});
    const json letGo = run.dump("16-carriage-let-go");
    const json* after1 = inVenue(letGo, {"nanGuaChe"});
    ASSERT_TRUE(before1 && after1);
    EXPECT_NEAR((*after1)["bounds"]["x"].get<double>() - (*before1)["bounds"]["x"].get<double>(), 350, 5);
    EXPECT_TRUE(under(after1, {"p", "c", "person5"}));

    // 5. Bats three times, the vampire the fourth; each opening reports egg 8.
    EXPECT_EQ(frameOf(inVenue(run.dump("17-bats"), {"guanCai"})), 3);
    EXPECT_EQ(frameOf(inVenue(run.dump("18-vampire"), {"guanCai"})), 2);
    EXPECT_EQ(frameOf(inVenue(run.dump("19-closed"), {"guanCai"})), 1);
    EXPECT_EQ(countOf(log, "egg found,8"), 4);
    EXPECT_EQ(countOf(log, "show fx,FX_BAT_FLY"), 3);
    EXPECT_GT(log.find("show fx,FX_XI_XUE_GUI"), log.rfind("show fx,FX_BAT_FLY"));
}

TEST(HauntedHouseRun, WithEggElevenSavedTheWitchsCostumeStandsThereWithoutItsGlowAndTheClockSpeaksMandarin) {
    Script s;
    s.intoTheHauntedHouse();
    s.tap(1448, 530).wait(400).shot("02-ghost").wait(8000);
    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const std::string data = recordWithEggs(run, "9, 11");
    const std::time_t before = std::time(nullptr);
    const auto r = run.play(s.text, {"--data-dir", data, "--lang", "zh-cn"});
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    keepShots(run, "haunted-egg11-");

    const json entry = run.dump("01-haunted");
    EXPECT_TRUE(shown(inVenue(entry, {"model1", "model"})));
    EXPECT_FALSE(shown(inVenue(entry, {"model1", "lightAni"})));
    const double ticked = (timeMs(run.dump("02-ghost")) - timeMs(entry)) / 1000;
    const auto words = spokenWords(run.log());
    const auto could = speechesBetween(before + static_cast<std::time_t>(ticked), after + static_cast<std::time_t>(ticked) + 3, false);
    EXPECT_TRUE(could.count(words)) << "spoken: " << testing::PrintToString(words);
}

}  // namespace

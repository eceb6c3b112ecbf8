// The built program, headless, from the start scene into the restaurant by its door: two
// characters out of the drawer; the cup under spout 3 taken to a table; switch 1 pressed (a
// pour of cola into the cup under spout 1, full after a second); that cup held to the fox's
// mouth (drained) and let go under spout 3 (a pour starts without a press); two goods tapped
// out of the vending machine in a row, both in the tray; the cola from the tray to the fox
// (drunk, back on its shelf); two more goods tapped out, the scene along to the belt and the
// three goods from the tray onto the belt (medal 10 at the third), ridden to its end and
// dropped off onto the floor. Every drop is aimed where the dumps put the place it is meant
// for at that moment; the manual clock makes them the same on each run. With
// PLAYPARK_KEEP_SHOTS set the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/PlayScript.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;

// The first node named `name` under the dump's stage whose dotted path contains `within`.
const json* find(const json& node, const std::string& name, const std::string& within = "",
                 const std::string& path = "") {
    if (const auto it = node.find("stage"); it != node.end()) return find(*it, name, within, path);
    const std::string here = path + "." + testsupport::textOf(node, "name");
    if (testsupport::textOf(node, "name") == name && here.find(within) != std::string::npos) return &node;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (const json* hit = find(c, name, within, here)) return hit;
        }
    }
    return nullptr;
}

int frameOf(const json* n) { return n && n->contains("currentFrame") ? (*n)["currentFrame"].get<int>() : -1; }
bool shown(const json* n) { return n && (*n)["visible"].get<bool>(); }
double num(const json* n, const char* key) { return n ? (*n)[key].get<double>() : -1e9; }
double boundsOf(const json* n, const char* key) { return n ? n->at("bounds")[key].get<double>() : -1e9; }

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The belt's goods, in the order they were put on it.
const char* const kRiders[] = {"qiaoKeLi2", "shuPian2", "juice1"};

TEST(RestaurantMachinesRun, PoursDrinksVendingAndTheBeltFromTheStartScene) {
    testsupport::PlayScript s;
    // In by the door (the scene then shows the drink machine at window x 600, the vending
    // machine at 1395, the belt's start at the right edge).
    s.wait(10500).tap(960, 760).wait(2600);
    s.scrollFrom(1850, 450, 400);
    s.tap(1380, 750).wait(500).tap(1380, 750).wait(2500);
    // Two characters: the fox (mouth at (1001, 826)) and the hedgehog.
    s.tap(1175, 1050).wait(600);
    s.outOfDrawer(960, 939, 1000, 750).wait(900);
    s.outOfDrawer(835, 960, 460, 760).wait(900);
    s.tap(1175, 752).wait(800).shot("01-two-out");
    // Spout 3 cleared for later: its cup (origin (696, 401)) onto the right-hand table.
    s.liftCarry(696, 400, 1250, 760, 500).wait(1500);
    // Switch 1, the pour into the cup under spout 1 (origin (520, 401)).
    s.tap(520, 496).wait(400).shot("02-pouring");
    s.wait(700).shot("03-cup-full");
    // The cup held by its origin (it rides 9 above the finger) to the fox's mouth, then under
    // spout 3.
    s.liftCarry(520, 401, 1000, 832, 600, 300, false).shot("04-drained");
    s.carryOn(696, 410).wait(300).shot("05-under-spout-3");
    // The cola and the juice of the upper shelf, one tap after the other.
    s.tap(1302, 177).wait(200).tap(1364, 179).wait(2500).shot("06-both-in-tray");
    // The cola from the tray's lower part to the fox.
    s.liftCarry(1349, 625, 1001, 826).wait(300).shot("07-cola-drunk").wait(1500).line("dump 07-cola-home");
    // The crisps and the chocolate of the lower shelf; the scene along so that the belt shows
    // from window x 1012 (the tray now at 940); the three goods onto the belt.
    s.tap(1302, 307).wait(200).tap(1364, 308).wait(1500);
    s.scrollFrom(1150, 450, 100).shot("08-to-the-belt");
    s.liftCarry(700, 627, 1150, 1000, 500).wait(300);
    s.liftCarry(610, 625, 1350, 1000, 500).wait(300);
    s.liftCarry(700, 628, 1550, 1000, 500).wait(1000).shot("09-medal");
    s.wait(2000).tap(120, 100).wait(800);
    // Along to the belt's end (at window x 1318 then), ridden off it.
    s.scrollFrom(1300, 700, 80).shot("10-riding");
    s.wait(8000).shot("11-off-the-end");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s.text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    if (const char* keep = std::getenv("PLAYPARK_KEEP_SHOTS")) {
        std::filesystem::create_directories(keep);
        for (const auto& f : std::filesystem::directory_iterator(run.out)) {
            if (f.path().extension() == ".png") {
                std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / ("machines-" + f.path().filename().string()),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
    const std::string log = run.log();
    ASSERT_NE(log.find("[LOG]餐厅进入"), std::string::npos) << "entered by the door";
    const auto before = [&log](const std::string& shot) { return log.substr(0, log.find("script", log.find("shot " + shot))); };

    const json out = run.dump("01-two-out");
    ASSERT_TRUE(find(out, "person6", "containerView") && find(out, "person7", "containerView"));

    // Spout 1 pours cola (frame 2) for one second under one "FX_DRINK".
    const json pouring = run.dump("02-pouring");
    const json* cup = find(pouring, "ct_cup1", "drinkMachine.container1");
    ASSERT_TRUE(cup);
    EXPECT_TRUE(shown(find(pouring, "ani", "switcher1")));
    EXPECT_FALSE(shown(find(pouring, "ani", "switcher3")));
    EXPECT_EQ(frameOf(find(*cup, "content")), 2);
    const double level = num(find(*cup, "maskView"), "y");
    EXPECT_GT(level, 7) << "filling";
    EXPECT_LT(level, 70) << "filling";
    EXPECT_EQ(occurrences(before("02-pouring"), "show fx,FX_DRINK"), 1);
    const json full = run.dump("03-cup-full");
    EXPECT_EQ(num(find(full, "maskView", "container1.ct_cup1"), "y"), 7) << "full";
    EXPECT_EQ(frameOf(find(full, "content", "container1.ct_cup1")), 2);
    EXPECT_FALSE(shown(find(full, "ani", "switcher1"))) << "the pour is over";

    // Drained at the mouth, then under spout 3: a pour of frame 4 from empty, without a press.
    const json drained = run.dump("04-drained");
    ASSERT_TRUE(find(drained, "ct_cup1", "dragLayer")) << "held";
    EXPECT_EQ(frameOf(find(drained, "content", "dragLayer.ct_cup1")), 7) << "drained";
    const json spout3 = run.dump("05-under-spout-3");
    const json* under3 = find(spout3, "ct_cup1", "drinkMachine.container3");
    ASSERT_TRUE(under3);
    EXPECT_EQ(num(under3, "x"), 96);
    EXPECT_EQ(num(under3, "y"), -8.75);
    EXPECT_EQ(frameOf(find(*under3, "content")), 4);
    EXPECT_GT(num(find(*under3, "maskView"), "y"), 7) << "filling from empty";
    EXPECT_TRUE(shown(find(spout3, "ani", "switcher3")));
    EXPECT_EQ(occurrences(before("05-under-spout-3"), "show fx,FX_DRINK"), 2) << "a second pour, after the first ended";
    EXPECT_TRUE(find(spout3, "ct_cup3", "desk3.container")) << "spout 3's own cup on the table";

    // Both goods in the tray, tipped over, on its floor (y 201) within x -110 to 110 of the
    // machine, whose origin shows at (1395, 450).
    const json tray = run.dump("06-both-in-tray");
    for (const char* good : {"keLe1", "juice1"}) {
        const json* g = find(tray, good, "ziDongShouHuoJi.dropContainer");
        ASSERT_TRUE(g) << good;
        EXPECT_EQ(num(g, "rotation"), 90) << good;
        EXPECT_GE(boundsOf(g, "x"), 1395 - 110 - 1) << good;
        EXPECT_LE(boundsOf(g, "x") + boundsOf(g, "width"), 1395 + 110 + 1) << good;
        EXPECT_NEAR(boundsOf(g, "y") + boundsOf(g, "height"), 450 + 201, 2) << good;
    }
    EXPECT_EQ(occurrences(before("06-both-in-tray"), "show fx,FX_ZI_DONG_SHOU_HUO_JI"), 2);

    // The cola drunk and back on its shelf slot, upright.
    EXPECT_EQ(occurrences(before("07-cola-drunk"), "show fx,FX_EAT"), 1);
    const json homeDump = run.dump("07-cola-home");
    const json* home = find(homeDump, "keLe1", "ziDongShouHuoJi.objContainer");
    ASSERT_TRUE(home);
    EXPECT_TRUE(shown(home));
    EXPECT_EQ(num(home, "x"), -93);
    EXPECT_EQ(num(home, "y"), -11.5);
    EXPECT_EQ(num(home, "rotation"), 0);

    // The belt: its sound while it shows, medal 10 at the third good.
    EXPECT_NE(log.find("show fx,FX_TRANS_BELT"), std::string::npos);
    const json medal = run.dump("09-medal");
    for (const char* good : kRiders) EXPECT_TRUE(find(medal, good, "containerView.chuanSongDai")) << good;
    EXPECT_EQ(occurrences(before("09-medal"), "[ui.RewardsCollection] medal,10"), 1);
    EXPECT_EQ(occurrences(log, "[ui.RewardsCollection] medal,10"), 1);
    const json riding = run.dump("10-riding");
    double lastX = 0;
    for (const char* good : kRiders) {
        const json* g = find(riding, good, "containerView.chuanSongDai");
        ASSERT_TRUE(g) << good;
        EXPECT_GT(num(g, "x"), lastX) << good << " rides ahead of the one put on before it";
        lastX = num(g, "x");
        EXPECT_LE(num(g, "x"), 1000 + 3) << good << " still riding";
    }
    // Off the end: laid on the floor of the object layer just beyond it (the belt's origin at
    // 3338 of the layer).
    const json off = run.dump("11-off-the-end");
    EXPECT_EQ(find(off, "chuanSongDai", "containerView")->value("children", json::array()).size(), 0u);
    for (const char* good : kRiders) {
        const json* g = find(off, good, "");
        ASSERT_TRUE(g) << good;
        EXPECT_TRUE(find(off, good, "containerView." + std::string(good))) << good << " on the floor";
        EXPECT_GT(num(g, "x"), 3338 + 1000) << good;
        EXPECT_LT(num(g, "x"), 3338 + 1100) << good;
    }
}

}  // namespace

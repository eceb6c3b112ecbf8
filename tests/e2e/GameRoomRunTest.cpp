// The built program, headless, from the start scene into the game room by its door: the slot
// machine's button pressed until prizes drop, the hammer held over the holes until the
// twentieth hit and the finale pressed away, a character onto the dance mat and the four pads
// pressed in turn while the arrow is high, a prize and a character onto the trampoline, out
// to the park and in again (still bouncing), a rider on a spring horse and a tap on the
// other, character 7 onto a pose figure and pressed out. The park and the room are scrolled
// by dragging them and holding still before the lift; the manual clock makes every position
// the same on each run (the slot's and the moles' luck is the program's own: the script
// spins and strikes often enough for any of it). With PLAYPARK_KEEP_SHOTS set the pictures
// are kept there.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/PlayScript.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using testsupport::childNamed;
using testsupport::findClass;
using testsupport::findNamed;

int frameOf(const json* n) { return n && n->contains("currentFrame") ? (*n)["currentFrame"].get<int>() : -1; }

int countClass(const json& node, const std::string& cls) {
    int n = testsupport::textOf(node, "class") == cls;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) n += countClass(c, cls);
    }
    return n;
}

int countClass(const json* node, const std::string& cls) { return node ? countClass(*node, cls) : 0; }

long countOf(const std::string& log, const std::string& what) {
    long n = 0;
    for (auto at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
}

TEST(GameRoomRun, SlotWhackAMoleDanceTrampolineHorsesAndFigureFromTheStartScene) {
    testsupport::PlayScript s;
    s.intoThePark().shot("00-park");
    s.drag(-1400);
    for (int i = 0; i < 8; ++i) s.drag(-1800);
    s.drag(-1700).drag(700).enter(962, 780, "01-gameroom");

    // The slot machine at the room's left end: sixteen spins (a spin is about 10.5 s; about
    // half of them win while prizes are left).
    s.drag(1800).drag(1800);
    for (int i = 0; i < 16; ++i) s.tap(789, 872).wait(11000);
    s.shot("02-prize");

    // The hammer over the four holes in turn (mirrored over the fourth), until long after
    // the twentieth hit; then the finale pressed away.
    s.drag(-1800).press(811, 580).wait(200);
    const int holes[][2] = {{477, 579}, {737, 579}, {997, 579}, {1567, 579}};
    for (int k = 0; k < 40; ++k) s.move(holes[k % 4][0], holes[k % 4][1], 150).wait(1500);
    s.shot("03-finale").release(1567, 579).wait(500);
    s.tap(960, 540).wait(500).shot("04-finale-gone");

    // The dance: character 6 onto the mat; the pads pressed in turn once the arrow has risen
    // past the line (1.45 s after the 2.5 s cue).
    s.drag(-1200).openDrawer().outOfDrawer(715, 940, 753, 800, 0).wait(100);
    s.tap(1175, 752).wait(4300);
    for (const auto& pad : {std::pair{359, 212}, {359, 452}, {1139, 212}, {1139, 452}}) s.tap(pad.first, pad.second).wait(42);
    s.wait(100).shot("05-dance");

    // The trampoline: the front prize out of the tray, then character 5 from the drawer.
    s.drag(1800).drag(1800);
    s.carryVia(789, 1030, 1000, 800, 1500, 870).wait(600);
    s.drag(-700).openDrawer().outOfDrawer(600, 940, 856, 650, 0).wait(300);
    s.closeDrawer().shot("06-trampoline");

    // Out to the park and in again: still bouncing.
    s.back("07-park").enter(962, 780, "08-gameroom-again");
    s.drag(1250).shot("09-still-bouncing").wait(250).dump("09-still-bouncing-later");

    // A rider (character 8) on the first horse, a tap on the second.
    s.openDrawer().outOfDrawer(960, 940, 1312, 640, 0).wait(300);
    s.closeDrawer().tap(1554, 857).wait(400).shot("10-horses");

    // Character 7 onto the man figure, then pressed out and let go on the floor.
    s.openDrawer().outOfDrawer(840, 940, 582, 650, 0).wait(300);
    s.closeDrawer().shot("11-figure");
    s.press(578, 800).move(632, 1050, 300).wait(100).release(632, 1050).wait(1500).shot("12-figure-empty");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s.text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testsupport::keepShots(run, "gameroom-");
    const std::string log = run.log();
    EXPECT_EQ(countOf(log, "[LOG]游戏进入"), 2);

    // 1. Prizes in the tray.
    const json prize = run.dump("02-prize");
    const json* tray = childNamed(findNamed(prize, "chouJiangJi"), "container");
    ASSERT_TRUE(tray);
    EXPECT_GE(countClass(tray, "ui.toystore.RewardItem"), 1) << "at least one of sixteen spins won";
    EXPECT_EQ(countOf(log, "FX_LAO_HU_JI_RUN"), 48) << "sixteen spins of three reels";
    EXPECT_GE(countOf(log, "FX_LAO_HU_JI_JIANG_PIN"), 1);

    // 2. The finale over the window, the hammer back at rest in the board; then gone.
    const json finale = run.dump("03-finale");
    EXPECT_GE(std::stoi((*findNamed(finale, "_txt"))["text"].get<std::string>()), 20);
    const json* play = findClass(finale, "ui.youleshi.MousePlay");
    ASSERT_TRUE(play) << "the finale is shown";
    EXPECT_NEAR((*play)["bounds"]["width"].get<double>(), 1920, 4);
    EXPECT_NEAR((*play)["bounds"]["height"].get<double>(), 1080, 4);
    const json* hammer = childNamed(findNamed(finale, "daDiShu"), "hammer");
    ASSERT_TRUE(hammer) << "released into the board although the finger was still down";
    EXPECT_DOUBLE_EQ((*hammer)["x"].get<double>(), -291);
    EXPECT_DOUBLE_EQ((*hammer)["y"].get<double>(), 136);
    EXPECT_EQ(countOf(log, "[ui.RewardsCollection] egg,4"), 1);
    EXPECT_FALSE(findClass(run.dump("04-finale-gone"), "ui.youleshi.MousePlay")) << "a press took it away";

    // 3. One point for the dancer.
    const json dance = run.dump("05-dance");
    EXPECT_EQ((*findNamed(dance, "scoreTxt"))["text"].get<std::string>(), "1");
    EXPECT_EQ(countClass(findNamed(dance, "tiaoWuTanContainer"), "ui.toystore.Dancer"), 1);
    EXPECT_EQ(countOf(log, "FX_DANCE_RIGHT"), 1);

    // 4. The prize and character 5 on the trampoline, bouncing on after the park.
    const json bed = run.dump("06-trampoline");
    const json* objs = childNamed(findNamed(bed, "bengBengChuang"), "objs");
    EXPECT_EQ(countClass(objs, "ui.toystore.RewardItem"), 1);
    EXPECT_TRUE(childNamed(objs, "person5"));
    EXPECT_TRUE(findNamed(run.dump("07-park"), "youLeChang"));
    const json again = run.dump("09-still-bouncing");
    const json later = run.dump("09-still-bouncing-later");
    const json* a = childNamed(childNamed(findNamed(again, "bengBengChuang"), "objs"), "person5");
    const json* b = childNamed(childNamed(findNamed(later, "bengBengChuang"), "objs"), "person5");
    ASSERT_TRUE(a && b) << "back on the trampoline";
    EXPECT_NE((*a)["y"].get<double>(), (*b)["y"].get<double>()) << "still bouncing";
    EXPECT_GE(countOf(log, "FX_BENG_CHUANG"), 2);

    // 5. The ridden horse rocks, the tapped one rocks once.
    const json horses = run.dump("10-horses");
    const json* ridden = findNamed(horses, "tanHuangMa");
    EXPECT_TRUE(childNamed(childNamed(childNamed(ridden, "horse"), "seat"), "person8"));
    EXPECT_GT(frameOf(ridden), 1);
    EXPECT_GT(frameOf(findNamed(horses, "tanHuangMa2")), 1);
    EXPECT_EQ(countOf(log, "FX_TAN_MA"), 1);

    // 6. The figure in character 7's pose, then empty again with character 7 on the floor.
    const json posed = run.dump("11-figure");
    const json* figure = findNamed(posed, "modelMan");
    EXPECT_EQ(frameOf(childNamed(figure, "p")), 7);
    const json* inside = childNamed(figure, "person7");
    ASSERT_TRUE(inside);
    EXPECT_FALSE((*inside)["visible"].get<bool>());
    const json empty = run.dump("12-figure-empty");
    EXPECT_EQ(frameOf(childNamed(findNamed(empty, "modelMan"), "p")), 14);
    const json* room = findNamed(empty, "storeLayer");
    ASSERT_TRUE(room);
    const json* out = childNamed(findNamed(*room, "containerView"), "person7");
    ASSERT_TRUE(out) << "let go on the room's floor";
    EXPECT_TRUE((*out)["visible"].get<bool>());
}

}  // namespace

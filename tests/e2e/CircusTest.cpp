// The built program, headless, from the start scene into the circus by its door. The first
// run: a character from the drawer onto the stage (the show and the spotlight) and off again
// into the drawer (the show stops). The second: a character on the stage and a rider on the
// bicycle, out to the park and back (the show and the ride go on, and a second rider takes
// the bicycle alone), the clown's hat and costume onto a character and back to him, the
// jack-in-the-box tapped, a present and the clown nose on the prop stand's two levels, the
// treasure-map button and the map pressed away, character 12 onto the lion stool (the act),
// the magic hat tapped until the magician medal comes, and characters 3 and 2 onto the
// swings (their special, ten seconds). The park and the circus are scrolled by dragging them
// and holding still before the lift; the manual clock makes every position the same on each
// run (the hat's tricks are the program's own luck: the script taps it often enough). With
// PLAYPARK_KEEP_SHOTS set the pictures are kept there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "support/PlayScript.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using testsupport::childNamed;
using testsupport::dumpNodeAt;
using testsupport::findClass;
using testsupport::findNamed;

const std::string kApp = "main.container.gameApp";

// A node of the circus scene (it has no instance name) by its names below the scene.
const json* inCircus(const json& dump, const std::string& first, const std::string& rest = "") {
    const json* layer = dumpNodeAt(dump, kApp + ".storeLayer");
    const json* n = layer ? findNamed(*layer, first) : nullptr;
    size_t pos = 0;
    while (n && pos < rest.size()) {
        const size_t dot = std::min(rest.find('.', pos), rest.size());
        n = childNamed(n, rest.substr(pos, dot - pos));
        pos = dot + 1;
    }
    return n;
}

int frameOf(const json* n) { return n && n->contains("currentFrame") ? (*n)["currentFrame"].get<int>() : -1; }
bool visible(const json* n) { return n && (*n)["visible"].get<bool>(); }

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

// From the start scene to the circus's door, a tap opening it and one entering.
testsupport::PlayScript& intoTheCircus(testsupport::PlayScript& s) {
    s.intoThePark().shot("00-park");
    for (int dx : {-1400, -1800, -1800, -1800, -1800, -1200}) s.drag(dx);
    return s.enter(960, 750, "01-circus");
}

TEST(CircusRun, ACharacterOnTheStageRunsTheShowAndTheSpotlightAndOffAgainTheShowStops) {
    testsupport::PlayScript s;
    intoTheCircus(s).openDrawer();
    // the fox (character 7) from the drawer onto the stage
    s.press(960, 940).move(960, 700, 200).move(928, 380, 400).wait(100).release(928, 380);
    s.wait(700).shot("02-stage");
    // off again, back into the drawer
    s.press(928, 480).move(960, 700, 300).move(960, 960, 300).wait(100).release(960, 960);
    s.wait(300).dump("03-off").wait(6000).shot("04-dark");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s.text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testsupport::keepShots(run, "circus-");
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

TEST(CircusRun, TheRideAndTheShowOverAParkRoundTripTheClownThePropsTheLionTheHatAndTheSwings) {
    testsupport::PlayScript s;
    intoTheCircus(s);
    // Character 5 onto the stage and character 7 onto the bicycle, out to the park and back;
    // then character 8 onto the bicycle as well.
    s.drag(-400).openDrawer();
    s.outOfDrawer(480, 940, 443, 380).wait(600);
    s.outOfDrawer(840, 940, 1350, 620).wait(600);
    s.closeDrawer().shot("02-stage-and-bicycle");
    s.back("03-park").enter(960, 750, "04-circus-again");
    s.drag(-400).shot("05-riding-show-on").wait(100).dump("05-riding-later");
    s.openDrawer().outOfDrawer(960, 940, 1312, 620).wait(600);
    s.closeDrawer().shot("06-second-rider");

    // At the circus's right end: character 9 beside the clown; his hat onto it and back to
    // him; his costume onto it, its own outfit back onto it and the costume back to him.
    s.drag(-600).openDrawer().outOfDrawer(1079, 940, 1720, 760).wait(600);
    s.tap(1175, 752).wait(1500).shot("07-beside-the-clown");
    s.carryVia(1403, 416, 1500, 600, 1720, 855).wait(800).shot("08-clown-hat-on");
    s.carryVia(1720, 880, 1500, 500, 1403, 400).wait(800).shot("09-clown-hat-back");
    s.carryVia(1403, 736, 1500, 800, 1721, 960).wait(1500).shot("10-costume-on");
    s.carryVia(1571, 990, 1650, 900, 1721, 960).wait(1500).shot("11-own-outfit-on");
    s.carryVia(1571, 990, 1500, 850, 1403, 720).wait(800).shot("12-costume-back");

    // The jack-in-the-box tapped; the present carried (the circus scrolling at the window's
    // edge) onto the prop stand's upper level, the clown nose down to its lower one.
    s.drag(1100).tap(705, 945).wait(300).shot("13-jack");
    s.press(1100, 940).move(20, 700, 300).wait(2000).move(430, 567, 300).wait(100).release(430, 567).wait(1500);
    s.carryVia(520, 710, 540, 780, 560, 850).wait(1500).shot("14-stand");

    // The treasure-map button, and the map pressed away.
    s.tap(1080, 380).wait(800).shot("15-map");
    s.tap(960, 540).wait(800).shot("16-map-closed");

    // Character 12 (the row slid to it) onto the lion stool: the act.
    s.openDrawer().press(1203, 940).move(603, 940, 500).wait(200).release(603, 940).wait(1500);
    s.outOfDrawer(1452, 940, 834, 580).wait(1000).shot("17-lion-act");
    s.wait(2500).dump("18-act-over").closeDrawer();

    // The magic hat tapped until its third distinct trick has brought the magician medal.
    for (int i = 0; i < 30; ++i) s.tap(1744, 800).wait(2500);
    s.shot("19-medal").tap(120, 100).wait(800).shot("20-collection-closed");

    // Characters 3 and 2 (the row slid to them) onto the two swings: the special, ten seconds.
    s.drag(-900).openDrawer().press(602, 940).move(902, 940, 400).wait(200).release(902, 940).wait(1500);
    s.outOfDrawer(692, 940, 816, 267).wait(600);
    s.outOfDrawer(452, 940, 1196, 267).wait(50).tap(1175, 752).wait(300).shot("21-swings-special");
    s.wait(9700).shot("22-swings-after").wait(100).dump("22-swings-later");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s.text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testsupport::keepShots(run, "circus-acts-");
    const std::string log = run.log();
    EXPECT_EQ(countOf(log, "[LOG]马戏团进入"), 2);

    // 1. The show and the ride go on over the park round trip; a second rider rides alone.
    const json before = run.dump("02-stage-and-bicycle");
    EXPECT_TRUE(inCircus(before, "wuTai", "container.person5"));
    EXPECT_TRUE(inCircus(before, "bicycle", "p.person7"));
    EXPECT_TRUE(findNamed(run.dump("03-park"), "youLeChang"));
    const json back = run.dump("05-riding-show-on");
    const json later = run.dump("05-riding-later");
    EXPECT_TRUE(inCircus(back, "wuTai", "container.person5"));
    EXPECT_TRUE(visible(inCircus(back, "wuTai", "ani"))) << "the show is on";
    EXPECT_NE(frameOf(inCircus(back, "wuTai", "ani")), frameOf(inCircus(later, "wuTai", "ani")));
    EXPECT_TRUE(inCircus(back, "bicycle", "p.person7"));
    EXPECT_NE(frameOf(inCircus(back, "bicycle")), frameOf(inCircus(later, "bicycle"))) << "riding";
    EXPECT_EQ(countOf(log.substr(0, log.find("dump 05-riding-later")), "show fx,FX_RIDE_BICYCLE"), 2)
        << "heard again on the way back";
    const json second = run.dump("06-second-rider");
    EXPECT_EQ(countClass(inCircus(second, "bicycle", "p"), "ui.base.SmallPerson"), 1) << "one rider";
    EXPECT_TRUE(inCircus(second, "bicycle", "p.person8"));
    EXPECT_TRUE(inCircus(second, "containerView", "person7")) << "the first rider was pushed off";

    // 2. The clown's hat and costume onto character 9 and back to him.
    EXPECT_TRUE(inCircus(run.dump("07-beside-the-clown"), "containerView", "person9"));
    const json hatOn = run.dump("08-clown-hat-on");
    EXPECT_EQ(frameOf(inCircus(hatOn, "person9", "hat")), 5);
    EXPECT_FALSE(visible(inCircus(hatOn, "clawn", "hat")));
    const json hatBack = run.dump("09-clown-hat-back");
    EXPECT_NE(frameOf(inCircus(hatBack, "person9", "hat")), 5);
    EXPECT_TRUE(visible(inCircus(hatBack, "clawn", "hat")));
    EXPECT_FALSE(findClass(hatBack, "ui.maxituan.ClawnHat")) << "the returned hat vanished";
    const json suitOn = run.dump("10-costume-on");
    EXPECT_EQ(frameOf(inCircus(suitOn, "person9", "clothes.clothes")), 5);
    EXPECT_FALSE(visible(inCircus(suitOn, "clawn", "clothView")));
    const json own = run.dump("11-own-outfit-on");
    EXPECT_NE(frameOf(inCircus(own, "person9", "clothes.clothes")), 5);
    const json* handed = findClass(own, "ui.clothesstore.Cloth");
    ASSERT_TRUE(handed) << "costume 5 handed back as an object";
    EXPECT_EQ(frameOf(handed), 5);
    const json suitBack = run.dump("12-costume-back");
    EXPECT_TRUE(visible(inCircus(suitBack, "clawn", "clothView")));
    EXPECT_FALSE(findClass(suitBack, "ui.clothesstore.Cloth")) << "the returned costume vanished";

    // 3. The jack-in-the-box springs; the present and the nose stand on the stand's levels.
    EXPECT_GT(frameOf(inCircus(run.dump("13-jack"), "surpriseBox")), 1);
    EXPECT_EQ(countOf(log, "show fx,FX_SURPRISE"), 1);
    const json stand = run.dump("14-stand");
    const json* layer = dumpNodeAt(stand, kApp + ".storeLayer");
    const json* standNode = inCircus(stand, "objContainer");
    ASSERT_TRUE(layer && standNode);
    const double standY = (*layer)["y"].get<double>() + (*standNode)["y"].get<double>();
    const auto bottomOf = [&](const std::string& name) {
        const json* n = inCircus(stand, "objContainer", "container." + name);
        return n ? (*n)["bounds"]["y"].get<double>() + (*n)["bounds"]["height"].get<double>() - standY : 1e9;
    };
    EXPECT_NEAR(bottomOf("giftBox1"), -67, 3) << "on the upper level";
    EXPECT_NEAR(bottomOf("bigNose"), 213, 3) << "on the lower level";

    // 4. The map from its button, pressed away; the button back.
    const json map = run.dump("15-map");
    EXPECT_TRUE(findClass(map, "ui.TreasureMap"));
    EXPECT_FALSE(visible(inCircus(map, "treasureMapButton")));
    const json closed = run.dump("16-map-closed");
    EXPECT_FALSE(findClass(closed, "ui.TreasureMap"));
    EXPECT_TRUE(visible(inCircus(closed, "treasureMapButton")));

    // 5. The lion act over the window while character 12 sits on the stool; egg 6 once.
    const json act = run.dump("17-lion-act");
    const json* lion = findClass(act, "ui.maxituan.LionPlay");
    ASSERT_TRUE(lion);
    EXPECT_GT(frameOf(lion), 11);
    EXPECT_LT(frameOf(lion), (*lion)["totalFrames"].get<int>()) << "mid-act";
    EXPECT_TRUE(inCircus(act, "yuanDeng", "container.person12"));
    EXPECT_FALSE(findClass(run.dump("18-act-over"), "ui.maxituan.LionPlay")) << "it took itself out";
    EXPECT_EQ(countOf(log, "[ui.RewardsCollection] egg,6"), 1);

    // 6. The magician medal, once.
    EXPECT_EQ(countOf(log, "[ui.RewardsCollection] medal,11"), 1);
    EXPECT_GE(countOf(log, "show fx,FX_MAGIC_"), 3);
    EXPECT_TRUE(visible(findClass(run.dump("19-medal"), "ui.RewardsCollection")));
    EXPECT_FALSE(visible(findClass(run.dump("20-collection-closed"), "ui.RewardsCollection")));

    // 7. The swings' special with its bursts, then both seats swinging with their riders.
    const json special = run.dump("21-swings-special");
    for (const char* n : {"ani1", "ani2", "firework1", "firework2"}) EXPECT_TRUE(visible(inCircus(special, "qiuQians", n))) << n;
    EXPECT_FALSE(visible(inCircus(special, "qiuQians", "p1")));
    EXPECT_TRUE(inCircus(special, "qiuQians", "p1.p.person3"));
    EXPECT_TRUE(inCircus(special, "qiuQians", "p2.p.person2"));
    EXPECT_EQ(countOf(log, "[ui.RewardsCollection] egg,5"), 1);
    const json after = run.dump("22-swings-after");
    const json afterLater = run.dump("22-swings-later");
    EXPECT_FALSE(visible(inCircus(after, "qiuQians", "ani1")));
    for (const char* seat : {"p1", "p2"}) {
        EXPECT_TRUE(visible(inCircus(after, "qiuQians", seat))) << seat;
        EXPECT_NE(frameOf(inCircus(after, "qiuQians", seat)), frameOf(inCircus(afterLater, "qiuQians", seat))) << seat << " swings";
    }
    EXPECT_TRUE(inCircus(after, "qiuQians", "p1.p.person3"));
    EXPECT_TRUE(inCircus(after, "qiuQians", "p2.p.person2"));
}

}  // namespace

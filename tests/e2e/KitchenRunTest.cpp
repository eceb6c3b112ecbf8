// The built program, headless, from the start scene into the restaurant by its door: two
// characters out of the drawer; the pan set from the serving counter on a lit burner and a
// fish from the opened fridge in it (hot air after 600 ms); the fish fed to a character (home
// in the fridge again, raw, a second later); a bread from the bag into the toaster, popped
// after three seconds and fed to a character; the scene along to the kitchen's right end, the
// pizza baked behind the shut oven door; the bowl carried under the running tap; the scene
// back to the fridge, the fish cooked again, carried to the restaurant's far end (the scene
// scrolling on while it is held at the edge) and fed to the dinosaur (medal 12); then all six
// dinosaur eggs tapped: one baby. Things are carried well inside the window, or taken there
// at once, so that only the held fish and the drags on bare wall or floor scroll the scene;
// the manual clock makes every position the same on each run.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/PlayScript.h"
#include "support/RunProgram.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using testsupport::alphaOf;
using testsupport::classCount;
using testsupport::countOf;
using testsupport::dumpNodeAt;
using testsupport::frameOf;
using testsupport::shown;
using testsupport::under;

const std::string kApp = "main.container.gameApp";

const json* inVenue(const json& dump, std::initializer_list<const char*> names) {
    return under(dumpNodeAt(dump, kApp + ".storeLayer"), names);
}

// The puffs of the pan's plume that show.
int puffs(const json& dump) {
    const json* pan = inVenue(dump, {"chaoGuo"});
    if (!pan) return -1;
    for (const auto& c : (*pan)["children"]) {
        if (c.value("class", "") != "effect.ParticleSystem") continue;
        int n = 0;
        for (const auto& p : c["children"]) n += p["visible"].get<bool>();
        return n;
    }
    return -1;
}

using Script = testsupport::PlayScript;

TEST(KitchenRun, CookingFeedingToastingBakingTheTapTheDinosaurAndItsEggsFromTheStartScene) {
    Script s;
    s.wait(10500).tap(960, 760).wait(2600);
    // In by the door; along to the kitchen, the fridge at the left; two characters out of the
    // drawer (the fox lands behind the counter, its mouth near (1000, 690)).
    s.drag(-1400).tap(1380, 750).wait(500).tap(1380, 750).wait(2500).shot("01-restaurant");
    s.drag(-1400).shot("02-kitchen");
    s.tap(1175, 1050).wait(600);
    s.outOfDrawer(960, 939, 1000, 600, 0).wait(900);
    s.outOfDrawer(835, 960, 1250, 600, 0).wait(900);
    s.tap(1175, 752).wait(800).shot("03-two-out");
    // The pan from the counter onto the first burner; the fridge's lower door open, the fish
    // from it into the pan.
    s.carry(1340, 790, 1487, 422, 300).wait(1500).shot("04-pan-on");
    s.tap(290, 650).wait(600);
    s.jump(216, 603, 1487, 425).wait(600).shot("05-hot-air");
    // The fish, cooked, to the fox's mouth.
    s.carry(1487, 442, 1000, 690, 400).wait(100).shot("06-fed").wait(1100).shot("07-fish-home");
    // A bread from the bag into the toaster; popped, taken out and fed.
    s.jump(827, 565, 642, 545).wait(1500).shot("08-toasting").wait(1700).shot("09-popped");
    s.line("press mouse 625 420").line("move mouse 700 600").line("move mouse 1000 690 400").line("release mouse 1000 690");
    s.wait(300).shot("10-bread-eaten");
    // Along to the kitchen's right end (the drag on the wall under the hood). The oven: open,
    // the pizza onto the rack, shut, baked.
    s.drag(-400, 200);
    s.tap(1640, 720).wait(300);
    s.jump(1787, 916, 1713, 679).wait(300).shot("11-pizza-in");
    s.tap(1620, 764).wait(2500).shot("12-baking").wait(2700).shot("13-baked");
    // The tap on (a press on the sink), the bowl from the counter under it.
    s.tap(1000, 560).wait(1000);
    s.carry(862, 796, 927, 480, 400).wait(200).shot("14-bowl-under-tap");
    // Back to the open fridge (the drag on the floor before it); the fish cooked again and
    // carried to the dinosaur.
    s.drag(300, 880);
    s.jump(340, 601, 1611, 425).wait(700);
    s.line("press mouse 1611 442").line("move mouse 700 600 300").line("move mouse 60 600 300").wait(8000).shot("15-at-the-far-end");
    s.line("move mouse 1060 470 400").wait(100).shot("16-dinosaur-fed").line("release mouse 1060 470");
    s.wait(3000).shot("17-medal").tap(120, 100).wait(800).shot("18-collection-closed");
    // The six eggs.
    const int eggs[6][2] = {{230, 949}, {298, 959}, {366, 949}, {434, 959}, {502, 949}, {570, 959}};
    for (const auto& e : eggs) s.tap(e[0], e[1]).wait(300);
    s.wait(2000).shot("19-eggs");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s.text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testsupport::keepShots(run, "kitchen-");
    const std::string log = run.log();
    ASSERT_NE(log.find("[LOG]餐厅进入"), std::string::npos) << "entered by the door";

    const json out = run.dump("03-two-out");
    EXPECT_TRUE(inVenue(out, {"containerView", "person6"}) && inVenue(out, {"containerView", "person7"}));

    // Pan and fish: no hot air from the empty pan; with the fish, 600 ms on a lit burner.
    const json panOn = run.dump("04-pan-on");
    EXPECT_TRUE(inVenue(panOn, {"luZao1", "container", "chaoGuo"})) << "the pan on the first burner";
    EXPECT_EQ(puffs(panOn), 0);
    const json hot = run.dump("05-hot-air");
    EXPECT_GT(alphaOf(inVenue(hot, {"chaoGuo", "container", "fish", "shou"})), 0.5) << "cooked";
    EXPECT_GT(puffs(hot), 0) << "hot air";
    EXPECT_TRUE(shown(inVenue(hot, {"luZao1", "fireMc"})));

    // Fed, gone home, back raw.
    EXPECT_EQ(countOf(log.substr(0, log.find("shot 06-fed")), "show fx,FX_EAT"), 1);
    const json fed = run.dump("06-fed");
    const json* away = inVenue(fed, {"fridgeBottom", "container", "fish"});
    ASSERT_TRUE(away) << "the fish is back in the fridge";
    EXPECT_FALSE(shown(away)) << "waiting to fall in";
    const json home = run.dump("07-fish-home");
    EXPECT_TRUE(shown(inVenue(home, {"fridgeBottom", "container", "fish"})));
    EXPECT_EQ(alphaOf(inVenue(home, {"fridgeBottom", "container", "fish", "shou"})), 0) << "raw again";

    // The toast.
    const json popped = run.dump("09-popped");
    const json* slot = inVenue(popped, {"kaoMianBaoJi", "container"});
    ASSERT_TRUE(slot);
    EXPECT_EQ(classCount(*slot, "ui.canting.Bread"), 1);
    EXPECT_NE(log.find("show fx,FX_TOAST_READY"), std::string::npos);
    const json eaten = run.dump("10-bread-eaten");
    EXPECT_EQ(classCount(eaten["stage"], "ui.canting.Bread"), 0) << "eaten and gone";
    EXPECT_EQ(countOf(log.substr(0, log.find("shot 10-bread-eaten")), "show fx,FX_EAT"), 2);

    // The pizza.
    EXPECT_TRUE(inVenue(run.dump("11-pizza-in"), {"weiBoLu", "holder", "pizza"}));
    const json baking = run.dump("12-baking");
    EXPECT_TRUE(shown(inVenue(baking, {"weiBoLu", "fireMc"})));
    EXPECT_EQ(frameOf(inVenue(baking, {"weiBoLu", "door"})), 1) << "shut";
    const double half = alphaOf(inVenue(baking, {"weiBoLu", "holder", "pizza", "shou"}));
    EXPECT_GT(half, 0.3);
    EXPECT_LT(half, 0.7);
    const json baked = run.dump("13-baked");
    EXPECT_EQ(alphaOf(inVenue(baked, {"weiBoLu", "holder", "pizza", "shou"})), 1);
    EXPECT_FALSE(shown(inVenue(baked, {"weiBoLu", "fireMc"})));
    EXPECT_NE(log.find("show fx,FX_KAO_XIANG_TIMEOVER"), std::string::npos);

    // The bowl.
    const json bowl = run.dump("14-bowl-under-tap");
    EXPECT_TRUE(shown(inVenue(bowl, {"shuiCao", "water"})));
    EXPECT_EQ(frameOf(inVenue(bowl, {"daWan", "soap"})), 7) << "water in the bowl";
    EXPECT_NE(log.find("show fx,FX_SHUI_LONG_TOU"), std::string::npos);

    // The dinosaur: carried there on the finger, eaten, medal 12.
    EXPECT_TRUE(dumpNodeAt(run.dump("15-at-the-far-end"), kApp + ".dragLayer.fish")) << "still on the finger";
    EXPECT_EQ(frameOf(inVenue(run.dump("16-dinosaur-fed"), {"dinosaur"})), 2);
    EXPECT_EQ(countOf(log, "show fx,FX_EAT"), 3);
    EXPECT_EQ(countOf(log, "[ui.RewardsCollection] medal,12"), 1);

    // One baby in six eggs.
    const json nest = run.dump("19-eggs");
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(frameOf(inVenue(nest, {"dinasorEggs", ("egg" + std::to_string(n)).c_str()})), 2) << "egg " << n;
    }
    EXPECT_EQ(countOf(log, "egg found,3"), 1);
    const json* room = inVenue(nest, {"containerView"});
    ASSERT_TRUE(room);
    EXPECT_EQ(classCount(*room, "ui.base.InteractiveObj"), 1) << "the baby";
}

}  // namespace

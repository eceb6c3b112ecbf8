// The built program, headless, from the start scene into the outdoor park, playing with its
// attractions as a child would:
// - the rides: four characters from the drawer on the carousel's horses, two in the pirate
//   ship, two in the Ferris wheel's cabins and two in the roller coaster's cars, each ride
//   started from its switch (the fourth start of the run asks for the full-screen ad first)
//   and seen mid-ride and at rest;
// - the stalls: a cone filled under the ice-cream truck's first tap and eaten by a character
//   on the bench, a new cone from the stack set under the second tap; the cotton-candy
//   stall's three ready sticks eaten by its vendor (egg 2: the special candy falls) and an
//   empty stick held 2 s in the machine; a balloon from the clown carried to a character
//   standing at the stall and taken into its hand;
// - the photo corner: two characters side by side on the bench, three photos (medal 1), one
//   hung in a frame on the wall, one thrown into the rubbish bin (medal 6) and gone.
// The scene is scrolled by dragging it in the sky and keeping the finger on the spot before
// the lift, so it moves by exactly the drag; things are carried within the middle of the
// window, away from the edges that scroll the scene on. The drawer lifts the scene by 113
// units while it is open. The manual clock makes every position the same on each run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/PlayScript.h"
#include "support/RunProgram.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using testsupport::classCount;
using testsupport::countOf;
using testsupport::dumpNodeAt;
using testsupport::frameOf;
using testsupport::PlayScript;
using testsupport::under;

const std::string kObjects = "main.container.gameApp.view.youLeChang.containerView";

const json* attraction(const json& dump, const std::string& name) { return dumpNodeAt(dump, kObjects + "." + name); }

int peopleIn(const json* n) { return n ? classCount(*n, "ui.base.SmallPerson") : -1; }
double num(const json* n, const char* key) { return n ? (*n)[key].get<double>() : NAN; }

// The first node of a class under `node`, depth first.
const json* firstOfClass(const json& node, const std::string& cls) {
    if (node.value("class", "") == cls) return &node;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (const json* hit = firstOfClass(c, cls)) return hit;
        }
    }
    return nullptr;
}

// The instance path of the first node of a class in a dump, "" when there is none.
std::string pathOfClass(const json& node, const std::string& cls, const std::string& path = "") {
    const std::string here = path.empty() ? node.value("name", "") : path + "." + node.value("name", "");
    if (node.value("class", "") == cls) return here;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (std::string hit = pathOfClass(c, cls, here); !hit.empty()) return hit;
        }
    }
    return "";
}

std::string logUpTo(const std::string& log, const std::string& shot) { return log.substr(0, log.find("shot " + shot)); }

TEST(ParkAttractionsRun, RidersOnTheFourRidesMidRideAndAtRest) {
    PlayScript s;
    s.intoThePark().scroll(-1400).scroll(-1500);  // the carousel in the window's middle
    // Four horses, each by its own seat test: the first unit in order whose place lies within
    // 150 across and 100 up or down of a point 160 above the feet takes the rider.
    s.openDrawer(600);
    s.outOfDrawer(960, 960, 732, 424, 100).wait(800);   // h1, back left
    s.outOfDrawer(840, 960, 1227, 380, 100).wait(800);  // h4, back right
    s.outOfDrawer(960, 960, 732, 580, 100).wait(800);   // h2, front left
    s.outOfDrawer(840, 960, 1227, 540, 100).wait(800);  // h3, front right
    s.closeDrawer().shot("rides-01-carousel-seated");
    s.tap(430, 840).wait(3000).shot("rides-02-carousel-turning").wait(33000).shot("rides-03-carousel-at-rest");
    // The ship: two characters near the middle seat points.
    s.scroll(-1800).scroll(-1800).scroll(-1640).openDrawer(600);
    s.outOfDrawer(960, 960, 855, 392, 100).wait(800);
    s.outOfDrawer(840, 960, 1065, 392, 100).wait(800);
    s.closeDrawer().shot("rides-04-ship-seated");
    s.tap(1520, 840).wait(5000).shot("rides-05-ship-swinging").wait(27000).shot("rides-06-ship-at-rest");
    // The wheel: the two lower cabins.
    s.scroll(-1800).scroll(-1800).openDrawer(600);
    s.outOfDrawer(960, 960, 792, 590, 100).wait(800);
    s.outOfDrawer(840, 960, 1128, 590, 100).wait(800);
    s.closeDrawer().shot("rides-07-wheel-seated");
    s.tap(1360, 840).wait(10000).shot("rides-08-wheel-turning").wait(57000).shot("rides-09-wheel-at-rest");
    // The coaster: the first two cars at the station, then along to its switch.
    s.scroll(-1800).scroll(-262).openDrawer(600);
    s.outOfDrawer(960, 960, 1137, 482, 100).wait(800);
    s.outOfDrawer(840, 960, 960, 482, 100).wait(800);
    s.closeDrawer().scroll(-500).shot("rides-10-coaster-seated");
    s.tap(1808, 840).wait(2500).shot("rides-11-coaster-running").wait(6500).shot("rides-12-coaster-at-rest");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s.text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testsupport::keepShots(run, "");
    const std::string log = run.log();

    // The carousel: four riders, one a horse; they turn with it and stay on at rest.
    {
        const json seated = run.dump("rides-01-carousel-seated");
        const json* muMa = attraction(seated, "muMa");
        ASSERT_TRUE(muMa);
        for (const char* unit : {"h1", "h2", "h3", "h4"}) EXPECT_EQ(peopleIn(under(muMa, {unit})), 1) << unit;
        const double h1x = num(under(muMa, {"h1"}), "x");
        const json turning = run.dump("rides-02-carousel-turning");
        EXPECT_EQ(frameOf(under(attraction(turning, "muMa"), {"switcher"})), 2);
        EXPECT_GT(std::abs(num(under(attraction(turning, "muMa"), {"h1"}), "x") - h1x), 20) << "the horses go round";
        EXPECT_EQ(peopleIn(attraction(turning, "muMa")), 4);
        const json rest = run.dump("rides-03-carousel-at-rest");
        EXPECT_EQ(frameOf(under(attraction(rest, "muMa"), {"switcher"})), 1);
        EXPECT_EQ(peopleIn(attraction(rest, "muMa")), 4);
        EXPECT_EQ(countOf(log, "[LOG]木马按钮"), 1);
        EXPECT_NE(logUpTo(log, "rides-02-carousel-turning").find("show fx,FX_XUAN_ZHUAN_MU_MA"), std::string::npos);
    }
    // The ship: two riders in seats 2 and 3; it swings, then rests at exactly 0 degrees.
    {
        const json seated = run.dump("rides-04-ship-seated");
        const json* ship = attraction(seated, "haiDaoChuan");
        EXPECT_EQ(peopleIn(under(ship, {"s2"})), 1);
        EXPECT_EQ(peopleIn(under(ship, {"s3"})), 1);
        const json swinging = run.dump("rides-05-ship-swinging");
        EXPECT_GT(std::abs(num(under(attraction(swinging, "haiDaoChuan"), {"boat"}), "rotation")), 10);
        EXPECT_EQ(frameOf(under(attraction(swinging, "haiDaoChuan"), {"switcher"})), 2);
        const json rest = run.dump("rides-06-ship-at-rest");
        EXPECT_EQ(num(under(attraction(rest, "haiDaoChuan"), {"boat"}), "rotation"), 0);
        EXPECT_EQ(frameOf(under(attraction(rest, "haiDaoChuan"), {"switcher"})), 1);
        EXPECT_EQ(peopleIn(attraction(rest, "haiDaoChuan")), 2);
        EXPECT_EQ(countOf(log, "[LOG]海盗船按钮"), 1);
    }
    // The wheel: riders in the lower cabins; it turns, and stops after 66 s where it stands.
    {
        const json seated = run.dump("rides-07-wheel-seated");
        const json* wheel = attraction(seated, "moTianLun");
        EXPECT_EQ(peopleIn(under(wheel, {"ani", "p3"})), 1);
        EXPECT_EQ(peopleIn(under(wheel, {"ani", "p4"})), 1);
        const json turning = run.dump("rides-08-wheel-turning");
        EXPECT_GT(frameOf(under(attraction(turning, "moTianLun"), {"ani"})), 1);
        EXPECT_EQ(frameOf(under(attraction(turning, "moTianLun"), {"switcher"})), 2);
        const json rest = run.dump("rides-09-wheel-at-rest");
        const json* stopped = attraction(rest, "moTianLun");
        EXPECT_EQ(frameOf(under(stopped, {"switcher"})), 1);
        EXPECT_NE(frameOf(under(stopped, {"ani"})), 1) << "it does not go back to its first frame";
        EXPECT_EQ(frameOf(under(stopped, {"ani"})), frameOf(under(stopped, {"ani1"})));
        EXPECT_EQ(peopleIn(stopped), 2);
        EXPECT_EQ(countOf(log, "[LOG]摩天轮按钮"), 1);
    }
    // The coaster: the fourth start of the run asks for the ad before it starts; the riders
    // stay in their cars through the run and are home at its end.
    {
        const json seated = run.dump("rides-10-coaster-seated");
        const json* coaster = attraction(seated, "guoShanChe");
        EXPECT_EQ(peopleIn(under(coaster, {"p1"})), 1);
        EXPECT_EQ(peopleIn(under(coaster, {"p2"})), 1);
        const json running = run.dump("rides-11-coaster-running");
        EXPECT_GT(frameOf(under(attraction(running, "guoShanChe"), {"ani"})), 1);
        EXPECT_EQ(peopleIn(attraction(running, "guoShanChe")), 2);
        const json rest = run.dump("rides-12-coaster-at-rest");
        EXPECT_EQ(frameOf(under(attraction(rest, "guoShanChe"), {"ani"})), 1);
        EXPECT_EQ(frameOf(under(attraction(rest, "guoShanChe"), {"switcher"})), 1);
        EXPECT_EQ(peopleIn(under(attraction(rest, "guoShanChe"), {"p1"})), 1);
        EXPECT_EQ(peopleIn(under(attraction(rest, "guoShanChe"), {"p2"})), 1);
        const auto last = log.rfind("show fx,FX_SWITCHER");
        const auto started = log.find("[LOG]过山车按钮");
        ASSERT_NE(last, std::string::npos);
        ASSERT_NE(started, std::string::npos);
        EXPECT_NE(log.substr(last, started - last).find("插屏广告"), std::string::npos) << "the ad is asked for first";
    }
    EXPECT_EQ(countOf(log, "show fx,FX_SWITCHER"), 4);
}

TEST(ParkAttractionsRun, AConeABalloonAndTheCottonCandySticks) {
    PlayScript s;
    s.intoThePark().scroll(-1400).scroll(-1500).scroll(-1400).scroll(-750);  // the bench and the truck
    // A character on the bench (a character lying on the outdoor ground takes no drops; one
    // on the bench takes what is dropped on it).
    s.openDrawer(600).outOfDrawer(960, 960, 500, 600, 100).wait(1000).closeDrawer();
    // Tap 1 fills the cone under it; the cone is taken to the character's mouth.
    s.tap(1309, 330).wait(200).shot("stalls-01-scoop-popping").wait(400).shot("stalls-02-cone-filled");
    s.jump(1309, 488, 501, 771, 100).wait(300).shot("stalls-03-cone-eaten");
    // A new cone from the stack, set under tap 2: it fills on the drop, the cone there is
    // pushed out.
    s.press(1120, 390).wait(100).move(1430, 510).wait(100).release(1430, 510).wait(800).shot("stalls-04-cone-under-tap-2");

    // The cotton-candy stall; its three ready sticks carried past the vendor's mouth, each
    // pressed where no other stick lies over it, and set back on the counter.
    for (int dx : {-1800, -1800, -1800, -1800, -550}) s.scroll(dx);
    s.shot("stalls-05-cotton-candy");
    const int sticks[3][4] = {{662, 502, 909, 406}, {572, 510, 875, 400}, {510, 502, 869, 406}};
    for (int i = 0; i < 3; ++i) {
        const auto& k = sticks[i];
        s.press(k[0], k[1]).move(k[2], k[3], 400).wait(200).shot("stalls-0" + std::to_string(6 + i) + "-stick-eaten");
        s.move(k[0], k[1], 300).release(k[0], k[1]).wait(600);
    }
    s.wait(1500).shot("stalls-09-special-candy");
    // An empty stick held in the machine: half its candy after 1 s, full after 2 s.
    s.press(718, 620).move(1160, 701, 300).wait(1000).shot("stalls-10-machine-1s").wait(1100).shot("stalls-11-machine-2s");
    s.move(700, 620, 300).wait(100).release(700, 620).wait(600);
    // A customer at spot 1.
    s.openDrawer(600).outOfDrawer(840, 960, 676, 648, 100).wait(1000).closeDrawer().shot("stalls-12-customer");

    // Back to the clown; balloon 3 taken and carried along in three goes (let go, it floats
    // up to the top of the floor and waits there), then into the customer's left hand.
    s.scroll(1800).scroll(1800).scroll(100);
    s.press(840, 560).wait(100).move(1500, 560, 300).release(1500, 560).wait(3000).shot("stalls-13-balloon-floating");
    for (int i = 0; i < 2; ++i) s.scroll(-1100).carry(400, 50, 1500, 50).wait(2500);
    s.scroll(-1100).press(400, 50).move(1024, 717, 400).wait(100).shot("stalls-14-balloon-at-hand");
    s.release(1024, 717).wait(800).shot("stalls-15-balloon-in-hand");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s.text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testsupport::keepShots(run, "");
    const std::string log = run.log();

    // The cone: filled with flavour 1, eaten at the mouth of the character on the bench.
    const json filled = run.dump("stalls-02-cone-filled");
    EXPECT_EQ(frameOf(under(attraction(filled, "iceCreamTruck"), {"creamHolder1", "icream1", "view"})), 1);
    EXPECT_NE(logUpTo(log, "stalls-02-cone-filled").find("show fx,FX_MAKE_ICECREAM"), std::string::npos);
    const json eaten = run.dump("stalls-03-cone-eaten");
    EXPECT_FALSE(testsupport::findNamed(eaten["stage"], "icream1")) << "eaten and gone for good";
    EXPECT_EQ(countOf(logUpTo(log, "stalls-03-cone-eaten"), "show fx,FX_EAT"), 1);
    EXPECT_EQ(peopleIn(under(attraction(eaten, "longChair"), {"container"})), 1);
    const json second = run.dump("stalls-04-cone-under-tap-2");
    const json* holder2 = under(attraction(second, "iceCreamTruck"), {"creamHolder2"});
    ASSERT_TRUE(holder2);
    ASSERT_EQ((*holder2)["children"].size(), 1u);
    EXPECT_EQ(frameOf(under(&(*holder2)["children"][0], {"view"})), 2) << "the new cone filled on the drop";
    EXPECT_TRUE(testsupport::findNamed(*attraction(second, "waiJingContainer"), "icream2")) << "pushed out";

    // The sticks: three colours eaten, egg 2, the special candy dropped into the floor.
    EXPECT_EQ(countOf(logUpTo(log, "stalls-09-special-candy"), "show fx,FX_EAT"), 4);
    EXPECT_EQ(countOf(log, "egg found,2"), 1);
    const json egg = run.dump("stalls-09-special-candy");
    EXPECT_EQ(classCount(egg["stage"], "ui.shiwai.SpecialMHT"), 1);
    EXPECT_NE(pathOfClass(egg["stage"], "ui.shiwai.SpecialMHT").find(kObjects), std::string::npos)
        << "the floor placed it";
    for (const char* n : {"mht1", "mht2", "mht3"}) {
        EXPECT_EQ(num(under(attraction(egg, "mianHuaTang"), {n, "sugar"}), "scaleX"), 0) << n << " eaten";
    }
    // The machine.
    const double half = num(under(dumpNodeAt(run.dump("stalls-10-machine-1s"), "main.container.gameApp.dragLayer"), {"mht4", "sugar"}), "scaleX");
    EXPECT_GT(half, 0.4);
    EXPECT_LT(half, 0.7);
    EXPECT_EQ(num(under(dumpNodeAt(run.dump("stalls-11-machine-2s"), "main.container.gameApp.dragLayer"), {"mht4", "sugar"}), "scaleX"), 1);
    EXPECT_EQ(countOf(log, "show fx,FX_MHT_MACHINE"), 1);
    EXPECT_EQ(peopleIn(under(attraction(run.dump("stalls-12-customer"), "mianHuaTang"), {"personContainer1"})), 1);

    // The balloon: its slot empty while it is out; in the end it hangs in a hand of the customer.
    const json floating = run.dump("stalls-13-balloon-floating");
    EXPECT_FALSE(testsupport::shown(&(*under(attraction(floating, "clawnBubbles"), {"b3"}))["children"][0]));
    EXPECT_TRUE(testsupport::shown(&(*under(attraction(floating, "clawnBubbles"), {"b2"}))["children"][0]));
    const json held = run.dump("stalls-15-balloon-in-hand");
    const std::string where = pathOfClass(held["stage"], "ui.shiwai.Bubble3");
    EXPECT_NE(where.find("mianHuaTang.personContainer1."), std::string::npos) << where;
    EXPECT_NE(where.find("HandContainer"), std::string::npos) << where;
}

TEST(ParkAttractionsRun, TwoOnTheBenchThreePhotosOneHungOneBinned) {
    PlayScript s;
    s.intoThePark().scroll(-1400).scroll(-1500).scroll(-1200);  // the camera, the wall and the bench
    // Two characters let go with their feet near the seat, one beside the other.
    s.openDrawer(600);
    s.outOfDrawer(960, 960, 1290, 600, 100).wait(800);
    s.outOfDrawer(840, 960, 1420, 600, 100).wait(800);
    s.closeDrawer().shot("photo-01-bench");
    // Three photos; the first hung in the wall's middle frame.
    s.tap(320, 560).wait(300).shot("photo-02-flash").wait(1000).shot("photo-03-printed");
    s.jump(492, 574, 1350, 490, 100).wait(600).shot("photo-04-hung");
    s.tap(320, 560).wait(1300).tap(320, 560).wait(1300).shot("photo-05-third").wait(2500).shot("photo-06-medal-1");
    s.tap(120, 100).wait(800);
    // The third photo carried to the rubbish bin in three goes.
    s.jump(492, 574, 1000, 900, 100).wait(1500);
    s.scroll(-600).jump(400, 890, 1500, 850, 100).wait(1500);
    s.scroll(-800).jump(700, 866, 1494, 756, 100).wait(250).shot("photo-07-in-the-bin");
    s.wait(2500).shot("photo-08-medal-6").tap(120, 100).wait(800).shot("photo-09-gone");

    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(s.text);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testsupport::keepShots(run, "");
    const std::string log = run.log();

    // The bench: both seated on its seat line, side by side.
    const json bench = run.dump("photo-01-bench");
    const json* seat = under(attraction(bench, "longChair"), {"container"});
    ASSERT_TRUE(seat);
    ASSERT_EQ(peopleIn(seat), 2);
    const auto& two = (*seat)["children"];
    for (const auto& p : two) EXPECT_DOUBLE_EQ(p["y"].get<double>(), 4.4) << p["name"];
    EXPECT_GE(std::abs(two[0]["x"].get<double>() - two[1]["x"].get<double>()), 111) << "side by side";
    EXPECT_EQ(countOf(log, "handle drop,ui.shiwai.LongChair"), 2);

    // The photos.
    EXPECT_TRUE(testsupport::shown(under(attraction(run.dump("photo-02-flash"), "uCamera"), {"light"})));
    EXPECT_EQ(classCount(run.dump("photo-03-printed")["stage"], "ui.shiwai.Photo"), 1);
    const json hung = run.dump("photo-04-hung");
    EXPECT_EQ(classCount(*under(attraction(hung, "photosWall"), {"frame2", "container"}), "ui.shiwai.Photo"), 1);
    EXPECT_EQ(countOf(log, "show fx,FX_CAMERA"), 3);
    EXPECT_EQ(countOf(log, "[ui.RewardsCollection] medal,1"), 1);
    const auto thirdFlash = log.rfind("show fx,FX_CAMERA");
    EXPECT_GT(log.find("[ui.RewardsCollection] medal,1"), thirdFlash) << "the third photo awards it";
    EXPECT_EQ(classCount(run.dump("photo-05-third")["stage"], "ui.shiwai.Photo"), 3);

    // The bin: the photo shrinks in it, the green medal, and it is gone for good.
    const json binned = run.dump("photo-07-in-the-bin");
    const json* inBin = firstOfClass(*attraction(binned, "rubbishBin1"), "ui.shiwai.Photo");
    ASSERT_TRUE(inBin);
    EXPECT_LT((*inBin)["scaleX"].get<double>(), 1);
    EXPECT_EQ(countOf(log, "[ui.RewardsCollection] medal,6"), 1);
    EXPECT_EQ(countOf(log, "show fx,FX_IN_RUBBISH_BIN"), 1);
    const json gone = run.dump("photo-09-gone");
    EXPECT_EQ(classCount(gone["stage"], "ui.shiwai.Photo"), 2) << "the hung one and the one pushed out of the slot";
    EXPECT_EQ(classCount(*attraction(gone, "rubbishBin1"), "ui.shiwai.Photo"), 0);
    EXPECT_EQ(num(under(attraction(gone, "rubbishBin1"), {"cover"}), "y"), -190) << "the lid shut again";
}

}  // namespace

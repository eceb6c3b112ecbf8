// The play engine's demo floor played from a script, as a headless run of the program would
// play it, through the app's drag road: objects carried and dropped onto the ground, the pond
// and the stand, and a gift box unwrapped by a tap. The pictures stay in the test's folder for
// a look.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/engine/EngineKit.h"
#include "app/vo/GameData.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Runs.h"
#include "support/RunProgram.h"
#include "support/ScriptedRun.h"
#include "support/app/DemoFloor.h"

namespace {

using testsupport::dumpNodeAt;

constexpr const char* kScript = R"(wait 100
shot s0_start
# Carry the apple over the pond and let it go: it falls onto the ground in front of the pond.
press mouse 860 850
move mouse 1650 400 500
shot s1_carry
release mouse 1650 400
wait 2000
shot s2_fell
# A quick tap on the gift box unwraps it: a diamond takes its place.
press mouse 620 880
release mouse 620 880
wait 150
shot s3_unwrap
wait 800
# Put the red diamond on the stand: the teal one there is pushed off to the right.
press mouse 1200 872
move mouse 300 720 400
release mouse 300 720
wait 100
shot s4_ejecting
wait 2000
shot s5_stand
dump end
)";

// The first node below `node` (depth first) whose class is `cls`.
const nlohmann::json* findClass(const nlohmann::json& node, const std::string& cls) {
    if (node.value("class", "") == cls) return &node;
    if (!node.contains("children")) return nullptr;
    for (const auto& c : node["children"]) {
        if (const auto* found = findClass(c, cls)) return found;
    }
    return nullptr;
}

class DemoScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        enginekit::prepare();
        ASSERT_EQ(testsupport::DemoFloorApp::loadLibrary(), "");
    }
    void TearDown() override {
        app::core::Ticker::resetForTests();
        app::controller::MouseTouch::resetForTests();
        app::controller::sound::SoundCtrller::resetForTests();
        app::vo::GameData::resetForTests();
    }
};

TEST_F(DemoScene, AScriptCarriesDropsAndUnwrapsThePlayObjects) {
    const std::string dir = testsupport::freshTestDir();
    testsupport::writeFile(dir + "/play.txt", kScript);
    platform::runtime::Options o;
    o.headless = true;
    o.script = dir + "/play.txt";
    o.out = dir + "/out";
    const int rc = platform::runtime::runHeadless(o, [] { return std::make_unique<testsupport::DemoFloorApp>(); });
    ASSERT_EQ(rc, 0);
    const auto end = nlohmann::json::parse(testsupport::readFile(o.out + "/end.json"), nullptr, false);
    ASSERT_FALSE(end.is_discarded());
    const std::string objects = "world.floorLayer.floor.containerView.";

    // The apple fell onto the ground line in front of the pond (the line runs at 1010 there).
    const auto* apple = dumpNodeAt(end, objects + "apple");
    ASSERT_TRUE(apple);
    EXPECT_EQ((*apple)["x"], 1650);
    EXPECT_GT((*apple)["y"].get<double>(), 950);
    EXPECT_LT((*apple)["y"].get<double>(), 1010);
    EXPECT_EQ((*apple)["scaleX"], 1);

    // The box is gone and its diamond lies on the ground where it stood.
    EXPECT_FALSE(dumpNodeAt(end, objects + "giftBox"));
    const auto* floorNode = dumpNodeAt(end, "world.floorLayer.floor.containerView");
    ASSERT_TRUE(floorNode);
    const auto* gift = findClass(*floorNode, "ui.Diamond3");
    ASSERT_TRUE(gift);
    EXPECT_EQ((*gift)["x"], 620);

    // The red diamond stands on the stand; the teal one was pushed off onto the ground.
    const auto* onStand = dumpNodeAt(end, objects + "stand.holder.diamond1");
    ASSERT_TRUE(onStand);
    EXPECT_EQ((*onStand)["x"], 0);
    const auto* pushed = dumpNodeAt(end, objects + "diamond5");
    ASSERT_TRUE(pushed);
    EXPECT_EQ((*pushed)["x"], 470);
    EXPECT_FALSE(dumpNodeAt(end, objects + "stand.holder.diamond5"));

    for (const char* shot : {"s0_start", "s1_carry", "s2_fell", "s3_unwrap", "s4_ejecting", "s5_stand"}) {
        EXPECT_EQ(testsupport::readFile(o.out + "/" + shot + ".png").substr(1, 3), "PNG") << shot;
    }
    std::printf("demo pictures: %s\n", o.out.c_str());
}

}  // namespace

// Pictures of the shared pieces through the real classes on a headless stage, to look at:
// the three hands over the park, the two-floor escalator mall with one character riding up
// while another arrives on the other floor, a clock at 14:37, and the wok's plume after 1 s
// and after 5 s. With PLAYPARK_RENDER_DIR set the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "app/characters/CharacterKit.h"
#include "app/controller/HintController.h"
#include "app/effect/ParticleSystem.h"
#include "app/gamescene/SceneKit.h"
#include "app/ui/common/Clock.h"
#include "platform/core/Random.h"
#include "platform/library/Domain.h"
#include "support/app/EscalatorMall.h"

namespace {

// Builds small scenes from the real classes, advances the stage to a chosen moment and saves a
// picture, with a few checks of state beside it. The pictures are for a person to judge: a test
// fails when one cannot be saved, not because of what it shows. The wall clock and the random
// source are fixed before the objects that use them are made, so those pictures can be repeated.
std::string shotPath(const std::string& name) {
    const char* dir = std::getenv("PLAYPARK_RENDER_DIR");
    // TempDir returns a temporary string whose pointer is good until the end of this full
    // expression, and the std::string copies it before that. Kept in a variable, the pointer would
    // dangle.
    return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
}

// One frame runs first so that the latest changes are in the picture. A failed save is reported
// without ending the test.
void shoot(testsupport::HeadlessStage& hs, const std::string& name) {
    hs.frames(1);
    std::string error;
    EXPECT_TRUE(hs.screenshot(shotPath(name), &error)) << error;
}

class HandsOverThePark : public gamescene::SceneTest {};

TEST_F(HandsOverThePark, TappingGlidingAndCirclingHands) {
    start(1920, 1080, false, false, true);
    game().onStart({});
    auto layer = platform::make<platform::Sprite>();
    // The layer lies over the park, so it and its children are closed to the mouse and the hands
    // take no taps meant for what is beneath.
    layer->setMouseEnabled(false);
    layer->setMouseChildren(false);
    hs->stage().addChild(layer);
    auto& hc = app::controller::HintController::getInstance();
    hc.init(layer);
    hc.showClick({420, 620});
    hc.showSlide({800, 700}, {1200, 700});
    hc.showCircle({1600, 600}, 90);
    hs->advance(700);
    shoot(*hs, "hints-park");
    // One child for each hint: a new hint does not replace the one shown before it.
    EXPECT_EQ(layer->numChildren(), 3);
    // The controller outlives the test and was given this test's layer, so it is reset.
    app::controller::HintController::resetForTests();
}

class MallShots : public charkit::CharacterTest {
protected:
    // This hides the base class's function of the same name, so the base has to be called
    // explicitly, and before the mall is prepared.
    static void SetUpTestSuite() {
        CharacterTest::SetUpTestSuite();
        testsupport::EscalatorMall::prepare();
    }
};

TEST_F(MallShots, OneRidesUpWhileAnotherArrivesOnTheOtherFloor) {
    auto mall = testsupport::EscalatorMall::make();
    hs.stage().addChild(mall);
    auto up = person("person3");
    mall->drop(up, 0, {320, 900});
    auto arriving = person("person11");
    // The floor is handed a character without a parent and has to place it itself.
    arriving->removeFromParent();
    mall->floor(1)->handleEscalator(arriving, 1);
    hs.advance(700);
    shoot(hs, "escalator-mall");
    // During the ride a character belongs to the container of the stairs and not to a floor.
    EXPECT_EQ(up->parent(), mall->escalator(0)->upStairs()->container.get());
    EXPECT_EQ(arriving->parent(), mall->escalator(1)->downStairs()->container.get());
    hs.advance(3000);
    shoot(hs, "escalator-mall-after");
    mall->removeFromParent();
}

class ClockShot : public enginekit::EngineTest {};

TEST_F(ClockShot, AClockAtFourteenThirtySeven) {
    // mktime reads the fields as local time and returns seconds, hence the factor of 1000. The
    // value -1 in tm_isdst leaves daylight saving to the library. A clock that turns the result
    // back into local time shows 14:37 in whatever time zone the test runs.
    app::ui::common::Clock::setWallClock([] {
        std::tm t{};
        t.tm_year = 124;
        t.tm_mon = 5;
        t.tm_mday = 12;
        t.tm_hour = 14;
        t.tm_min = 37;
        t.tm_isdst = -1;
        return static_cast<double>(std::mktime(&t)) * 1000;
    });
    auto backdrop = platform::make<platform::Sprite>();
    backdrop->graphics().beginFill(0xFFF4E0);
    backdrop->graphics().drawRect(0, 0, 1920, 1080);
    hs.stage().addChild(backdrop);
    auto clock = platform::library::create<app::ui::common::Clock>("Clock");
    clock->setPosition(960, 540);
    clock->setScale(3);
    hs.stage().addChild(clock);
    hs.frames(2);
    EXPECT_EQ(clock->hour(), 14);
    EXPECT_EQ(clock->minute(), 37);
    shoot(hs, "clock-1437");
    // The wall clock was set for the class and not for this one object, so it would stay fixed for
    // later tests.
    app::ui::common::Clock::resetForTests();
}

TEST_F(ClockShot, TheWoksPlumeAfterOneAndFiveSeconds) {
    // A fixed seed gives the same particles on each run.
    platform::setRng(std::make_shared<platform::Random>(3));
    auto scene = platform::library::domain().create("CanTingStore", true);
    ASSERT_TRUE(scene);
    // The window over the stove.
    scene->setPosition(960 - 4720, 0);
    // The scene stands at x -3760, which brings its point 4720 to the middle of the 1920 wide
    // stage.
    hs.stage().addChild(scene);
    // With y pointing down, the angle of -90 and the gravity of -2 both send the particles
    // upwards.
    auto wok = app::effect::ParticleSystem::make(
        "TPL_HOT_AIR", {{"gravity", app::effect::PartialPoint{0, -2}}, {"emitAngle", -90}, {"speed", 20},
                        {"endAlpha", 0}, {"emitterVariance", app::effect::PartialPoint{100, 10}},
                        {"emitter", app::effect::PartialPoint{0, -20}}});
    wok->setPosition(830, 450);  // over the pan on the stove
    hs.stage().addChild(wok);
    wok->start();
    hs.advance(1000);
    shoot(hs, "wok-plume-1s");
    // Time adds up: 1000 ms before the first picture and 4000 ms since make 5 s.
    hs.advance(4000);
    shoot(hs, "wok-plume-5s");
    EXPECT_GE(wok->particles().size(), 40u);
    EXPECT_LE(wok->particles().size(), 50u);
}

}  // namespace

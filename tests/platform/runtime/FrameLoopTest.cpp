/*
 * Drives the frame loop on a clock the tests move by hand, and checks what a frame runs, when
 * frames fall due and which of them render. Most tests build a HeadlessStage, attach hooks,
 * services or ENTER_FRAME listeners, then move time with advance(ms) or frames(n) and compare
 * counters. The last test wires stage, GameClock and FrameLoop itself, so that time can jump
 * without the loop running in between. Where no rate is set, the numbers rest on 24 frames a
 * second, 41.667 ms apart.
 */
#include "platform/runtime/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/MainQueue.h"
#include "platform/display/Sprite.h"
#include "support/HeadlessStage.h"

using namespace platform;
using platform::runtime::FrameTick;
using ::testing::ElementsAre;
using testsupport::HeadlessStage;

namespace {

// An object that counts the frame events it hears.
struct FrameCounter {
    // The listener captures this, so a counter must stay at its address while frames can run; a
    // copy would not be the one that counts.
    explicit FrameCounter(Stage& stage) : node(make<Sprite>()) {
        stage.addChild(node);
        node->addEventListener(events::ENTER_FRAME, this, "count", [this](Event&) { ++enters; });
    }
    std::shared_ptr<Sprite> node;
    int enters = 0;
};

TEST(FrameLoop, RunsEachFramesStepsInOrder) {
    HeadlessStage hs;
    std::vector<std::string> order;
    auto& loop = hs.loop();
    loop.setInputHook([&] { order.push_back("input"); });
    // Added in the reverse of their order numbers, so only sorting by number can put "early"
    // first.
    loop.services().add("late", 20, [&](const FrameTick&) { order.push_back("service late"); });
    loop.services().add("early", 10, [&](const FrameTick&) { order.push_back("service early"); });
    loop.setTimelineHook([&] { order.push_back("timelines"); });
    loop.setRenderHook([&] { order.push_back("render"); });
    auto node = make<Sprite>();  // off the stage: frame events reach it anyway
    node->addEventListener(events::ENTER_FRAME, node.get(), "t", [&](Event&) {
        order.push_back("enterFrame");
        node->setX(node->x() + 1);  // a change, so this frame renders
    });
    node->addEventListener(events::EXIT_FRAME, node.get(), "t",
                           [&](Event&) { order.push_back("exitFrame"); });
    // Posted before the frame starts, yet run by the frame itself, once the input hook has
    // returned and before the first service.
    mainqueue::post([&] { order.push_back("main queue"); });

    hs.frames(1);
    EXPECT_THAT(order, ElementsAre("input", "main queue", "service early", "service late",
                                   "enterFrame", "timelines", "exitFrame", "render"));
}

// A clip that keeps turning every frame, as a looping animation does.
std::shared_ptr<Sprite> turningClip(std::vector<std::shared_ptr<Sprite>>& keep) {
    auto clip = make<Sprite>();
    clip->graphics().beginFill(0x9B59B6);
    clip->graphics().drawRect(0, 0, 40, 40);
    clip->setPosition(100, 100);
    // The listener holds a raw pointer: a shared_ptr stored in the clip's own listener would form
    // a cycle and keep the clip alive for good.
    clip->addEventListener(events::ENTER_FRAME, clip.get(), "turn",
                           [c = clip.get()](Event&) { c->setRotation(c->rotation() + 15); });
    // An owner outside the display tree keeps that raw pointer valid, even for the clip that never
    // gets a parent.
    keep.push_back(clip);
    return clip;
}

// Each clip changes its rotation every frame, so a loop that rendered on any property change would
// draw all 25 frames. The first two are hidden by their parent, the third by its position, the
// fourth by having no parent.
TEST(FrameLoop, AHiddenLoopingClipLeavesTheFrameAlone) {
    HeadlessStage hs;
    int renders = 0;
    hs.loop().setRenderHook([&] { ++renders; });
    std::vector<std::shared_ptr<Sprite>> keep;
    auto drawer = make<Sprite>();  // a closed drawer
    drawer->setVisible(false);
    drawer->addChild(turningClip(keep));
    hs.stage().addChild(drawer);
    auto faded = make<Sprite>();
    faded->setAlpha(0);
    faded->addChild(turningClip(keep));
    hs.stage().addChild(faded);
    auto away = turningClip(keep);  // far off the window, as most of a long park is
    away->setX(6000);
    hs.stage().addChild(away);
    auto offStage = turningClip(keep);  // a scene that is not shown
    hs.frames(1);
    // The opening frame may render for the fresh stage, so the count after it is the baseline.
    const int first = renders;
    hs.frames(24);
    EXPECT_EQ(renders, first) << "nothing seen changed";
    // 25 frames of 15 degrees make 375, which stays above zero even if the angle is wrapped to 15;
    // after 24 frames a wrapped angle would be 0.
    EXPECT_GT(offStage->rotation(), 0);  // the clips did run

    auto shown = turningClip(keep);
    hs.stage().addChild(shown);
    hs.frames(4);
    EXPECT_EQ(renders, first + 4);
}

TEST(FrameLoop, AFrameInWhichNothingChangedIsNotRendered) {
    HeadlessStage hs;
    int renders = 0;
    hs.loop().setRenderHook([&] { ++renders; });
    auto box = make<Sprite>();
    box->graphics().beginFill(0xE84A5F);
    box->graphics().drawRect(0, 0, 40, 40);
    hs.stage().addChild(box);
    hs.frames(1);
    EXPECT_EQ(renders, 1);
    hs.frames(3);
    EXPECT_EQ(renders, 1);
    box->setX(10);
    // Two frames follow one change and only one renders: rendering uses the change up.
    hs.frames(2);
    EXPECT_EQ(renders, 2);
    hs.loop().invalidate();  // e.g. the window was exposed
    hs.frames(1);
    EXPECT_EQ(renders, 3);
    // A new stage size makes the next frame render although no object was touched.
    hs.resize(800, 600);
    hs.frames(1);
    EXPECT_EQ(renders, 4);
}

struct RateCase {
    double rate;
    std::vector<double> waits;  // consecutive advances
    int frames;
};

class FrameRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(FrameRate, FramesComeAtTheStageRate) {
    HeadlessStage::Options o;
    o.frameRate = GetParam().rate;
    HeadlessStage hs(o);
    FrameCounter counter(hs.stage());
    // What is left of one wait must count towards the next. Ten waits of 100 ms give 24 frames;
    // dropping the remainder would give 2 per wait, 20 in all.
    for (double w : GetParam().waits) hs.advance(w);
    EXPECT_EQ(counter.enters, GetParam().frames);
    EXPECT_EQ(hs.loop().frameCount(), static_cast<uint64_t>(GetParam().frames));
}

// The edges are the point here. At 24 a second the first frame is due at 41.667 ms, so 41 ms runs
// none and one more millisecond runs it. At 60 the 15th frame is due at 250 ms exactly and counts.
// Waiting 0 ms runs nothing, and 10000 ms runs all 240 frames, one after another.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameRate,
    ::testing::Values(RateCase{24, {1000}, 24}, RateCase{24, {100, 100, 100, 100, 100, 100, 100,
                                                              100, 100, 100}, 24},
                      RateCase{24, {41}, 0}, RateCase{24, {41, 1}, 1}, RateCase{30, {1000}, 30},
                      RateCase{60, {250}, 15}, RateCase{24, {0, 0}, 0},
                      RateCase{24, {10000}, 240}),
    [](const ::testing::TestParamInfo<RateCase>& p) { return "case" + std::to_string(p.index); });

TEST(FrameLoop, ARateChangeCountsFromTheFrameItHappensIn) {
    HeadlessStage hs;
    FrameCounter counter(hs.stage());
    hs.advance(500);  // 12 frames at 24 (the 12th at 500 ms)
    EXPECT_EQ(counter.enters, 12);
    hs.stage().setFrameRate(10);
    // The 13th frame was already due at 541.7 ms; from it on, one every 100 ms.
    hs.advance(100);
    EXPECT_EQ(counter.enters, 13);
    // 541.667 + 100: the new interval is added to the time the 13th frame was due, not to the
    // present 600 ms.
    EXPECT_NEAR(hs.loop().nextFrameDueMs(), 641.667, 1e-3);
    hs.advance(400);  // 641.7, 741.7, 841.7, 941.7
    EXPECT_EQ(counter.enters, 17);
}

TEST(FrameLoop, PausedTimeIsExcludedFromGameTime) {
    HeadlessStage hs;
    FrameCounter counter(hs.stage());
    std::vector<FrameTick> ticks;
    hs.loop().services().add("probe", 0, [&](const FrameTick& t) { ticks.push_back(t); });

    hs.advance(1000);
    ASSERT_EQ(ticks.size(), 24u);
    EXPECT_DOUBLE_EQ(platform::nowMs(), 1000);

    hs.loop().setPaused(true);
    hs.advance(5000);
    EXPECT_EQ(ticks.size(), 24u) << "no services while paused";
    EXPECT_EQ(counter.enters, 24) << "no frame events while paused";
    EXPECT_DOUBLE_EQ(platform::nowMs(), 1000) << "game time stands still";
    EXPECT_GT(hs.loop().frameCount(), 24u) << "the loop itself goes on (input, rendering)";

    hs.loop().setPaused(false);
    hs.advance(1000);
    EXPECT_DOUBLE_EQ(platform::nowMs(), 2000);
    ASSERT_GT(ticks.size(), 24u);
    // The first tick after the pause carries no paused time.
    EXPECT_LT(ticks[24].dtMs, 1000.0 / 24 + 1e-9);
    EXPECT_GT(ticks[24].nowMs, 1000);
    EXPECT_LE(ticks.back().nowMs, 2000);
    // Holds across the pause too: dtMs is the gap in game time, and the tick's frame number goes
    // up by one although frameCount() kept rising meanwhile.
    for (size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i].nowMs - ticks[i - 1].nowMs, ticks[i].dtMs, 1e-9);
        EXPECT_EQ(ticks[i].frame, ticks[i - 1].frame + 1);
    }
}

TEST(FrameLoop, ALoopFarBehindStartsAfreshInsteadOfBursting) {
    auto manual = std::make_shared<ManualClock>();
    auto clock = std::make_shared<runtime::GameClock>(manual);
    auto stage = make<Stage>();
    runtime::FrameLoop loop(stage, clock);
    EXPECT_NEAR(loop.nextFrameDueMs(), 1000.0 / 24, 1e-9);
    manual->set(10000);  // the machine stalled for ten seconds
    // Takes the manual clock's time, the same scale nextFrameDueMs() is on. One call runs at most
    // the frame due, however late it is.
    loop.runDueFrame(manual->nowMs());
    // The next frame is counted from the present, not from the missed 41.667 ms, so the roughly
    // 240 lost frames are not made up.
    EXPECT_NEAR(loop.nextFrameDueMs(), 10000 + 1000.0 / 24, 1e-9);
    manual->set(10050);  // a little late is fine: the schedule holds
    loop.runDueFrame(manual->nowMs());
    // The frame due at 10041.667 ran 8.333 ms late, and the next stays at 10083.333. Counting from
    // 10050 would give 10091.667 and let small delays add up.
    EXPECT_NEAR(loop.nextFrameDueMs(), 10000 + 2000.0 / 24, 1e-9);
}

}  // namespace

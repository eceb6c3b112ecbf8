// The particle emitter on a headless stage at 10 frames a second (frame steps of 100 ms):
// the merge of overrides, the start-count cut, the pool, start/pause/stop/finish, the kill
// bounds, the fade, the scale ramp, and the wok's plume.
#include "app/effect/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "platform/library/Domain.h"
#include "support/HeadlessStage.h"
#include "support/LogLines.h"

namespace {

using app::effect::ParticleConfig;
using app::effect::ParticleOverrides;
using app::effect::ParticleSystem;
using app::effect::PartialPoint;

constexpr const char* kPicture = "TPL_HOT_AIR";

// The overrides of the restaurant's wok.
ParticleOverrides wok() {
    // y grows downwards, so the negative gravity, the angle of -90 and the emitter's y of -20 all
    // point up.
    return {{"gravity", PartialPoint{0, -2}}, {"emitAngle", -90},  {"speed", 20},
            {"endAlpha", 0},                  {"emitterVariance", PartialPoint{100, 10}},
            {"emitter", PartialPoint{0, -20}}};
}

// One particle at a time, launched straight without spread; started with start(0), so that
// only the start count is kept alive.
ParticleOverrides single(ParticleOverrides extra) {
    // A pool of two keeps the start count of 1 below the pool size, so the start-count cut leaves
    // it alone. The huge interval rules out timed spawns, and the zero variances make every path
    // and life span exact enough to count in frames.
    ParticleOverrides o = {{"maxParticles", 2},       {"startParticles", 1},   {"emitterVariance", PartialPoint{0, 0}},
                           {"emitAngleVariance", 0},   {"lifespanVariance", 0}, {"gravity", PartialPoint{0, 0}},
                           {"createInterval", 1e9},    {"createVars", 0}};
    o.insert(o.end(), extra.begin(), extra.end());
    return o;
}

class ParticleTest : public ::testing::Test {
protected:
    // Runs once for each suite, and ParticleTest24 inherits it as a suite of its own. The library
    // domain is shared by the process, so the check keeps the libraries from being loaded a second
    // time.
    static void SetUpTestSuite() {
        if (!platform::library::domain().canCreate(kPicture)) {
            const auto errors = platform::library::loadStartupLibraries();
            // The streamed text is evaluated only when the assertion fails, so front() is never
            // called on an empty list.
            ASSERT_TRUE(errors.empty()) << errors.front().text();
        }
    }
    // The fixed seed makes the random spread, life spans and intervals the same on each run, so
    // the ranges and counts below cannot fail by chance.
    explicit ParticleTest(double rate = 10) : hs({.frameRate = rate}) {
        platform::setRng(std::make_shared<platform::Random>(7));
        holder = platform::make<platform::Sprite>();
        holder->setPosition(960, 540);
        hs.stage().addChild(holder);
    }
    ~ParticleTest() override { platform::setRng(nullptr); }
    // Hangs the system under holder, which gives it a parent. The tests read parent() afterwards
    // to see whether a finished system has removed itself.
    std::shared_ptr<ParticleSystem> make(const ParticleOverrides& o) {
        auto s = ParticleSystem::make(kPicture, o);
        holder->addChild(s);
        return s;
    }
    // Counts visible children and not all of them, because the pool's pictures stay in the child
    // list, hidden, while no particle uses them.
    static int shownPictures(const ParticleSystem& s) {
        int n = 0;
        for (const auto& c : s.children()) n += c->visible();
        return n;
    }

    // Declared before holder, so the stage is built first and destroyed last.
    testsupport::HeadlessStage hs;
    std::shared_ptr<platform::Sprite> holder;
};

TEST_F(ParticleTest, TheStartCountIsCutBelowThePoolSize) {
    struct Row {
        int start, max, expected;
    };
    // The cut applies from equality upwards and gives 60 percent of the pool: 50 of 50 becomes 30
    // and 5 of 5 becomes 3, while 49 of 50 stays as it is.
    for (const Row r : {Row{60, 50, 30}, Row{50, 50, 30}, Row{49, 50, 49}, Row{10, 50, 10}, Row{5, 5, 3}}) {
        const auto c = ParticleConfig::merged({{"startParticles", r.start}, {"maxParticles", r.max}});
        EXPECT_EQ(c.startParticles, r.expected) << r.start << "/" << r.max;
    }
}

TEST_F(ParticleTest, OverridesMergeNestedRecordsPerSubKeyAndAnUnknownKeyOnlyWarns) {
    const auto nested = ParticleConfig::merged({{"emitter", PartialPoint{std::nullopt, 5}},
                                                {"gravity", PartialPoint{3, std::nullopt}}});
    // The x left out keeps its default of 0, as gravity keeps its y of 40. A record that is not
    // named at all, like emitterVariance, keeps both of its defaults.
    EXPECT_EQ(nested.emitter, (platform::Point{0, 5}));
    EXPECT_EQ(nested.gravity, (platform::Point{3, 40}));
    EXPECT_EQ(nested.emitterVariance, (platform::Point{10, 2}));

    testsupport::LogLines log;
    const auto unknown = ParticleConfig::merged({{"sparkle", 3}, {"duration", 100}, {"startRed", 1}});
    EXPECT_EQ(log.count("WARNING:无法识别的参数 [ sparkle ]"), 1);
    EXPECT_EQ(log.lines.size(), 1u) << "recognised keys without effect are stored silently";
    EXPECT_EQ(unknown.stored.count("sparkle"), 1u);
    const ParticleConfig defaults = ParticleConfig::merged({});
    EXPECT_EQ(unknown.speed, defaults.speed);
    EXPECT_EQ(unknown.lifespan, defaults.lifespan);
    EXPECT_EQ(unknown.startParticles, defaults.startParticles);

    const auto texts = ParticleConfig::merged({{"endScale", ""}, {"maxY", "300"}, {"minX", ""}});
    EXPECT_FALSE(texts.endScale);
    EXPECT_EQ(texts.bounds.maxY, 300);
    EXPECT_FALSE(texts.bounds.minX);
    EXPECT_FALSE(ParticleConfig::merged({{"endScale", 0}}).endScale) << "0 compares equal to the empty text";
}

TEST_F(ParticleTest, ThePoolIsBuiltOnceAsHiddenCachedPicturesThatTakeNoInput) {
    auto s = make({});
    EXPECT_EQ(s->numChildren(), 50);
    EXPECT_EQ(s->poolSize(), 50u);
    EXPECT_FALSE(s->mouseEnabled());
    EXPECT_FALSE(s->mouseChildren());
    for (const auto& c : s->children()) {
        EXPECT_FALSE(c->visible());
        EXPECT_TRUE(c->cacheAsBitmap());
    }
    EXPECT_FALSE(s->isStarting);
    hs.advance(1000);
    EXPECT_EQ(shownPictures(*s), 0) << "nothing before start";
    s->start();
    EXPECT_TRUE(s->isStarting);
    // A copy of the list, so the later comparison checks the same pictures in the same order after
    // eight seconds of spawning and ending.
    const std::vector<platform::DisplayObjectPtr> before = s->children();
    hs.advance(8000);
    EXPECT_EQ(s->children(), before) << "the same pictures, recycled";
}

// At 24 frames a second a frame lasts about 41.7 ms, shorter than the shortest spawn interval of
// 75 ms. The interval can then be told from the frame step, which the 100 ms frames of the base
// fixture would hide.
class ParticleTest24 : public ParticleTest {
protected:
    ParticleTest24() : ParticleTest(24) {}
};

TEST_F(ParticleTest24, WithTheDefaultsTenComeAtOnceThenAboutOneEveryTenthOfASecondUpToFifty) {
    auto s = make({});
    s->start();
    EXPECT_EQ(s->particles().size(), 10u);
    EXPECT_EQ(shownPictures(*s), 10);
    size_t most = 0;
    std::vector<size_t> counts;
    for (int i = 0; i < 288; ++i) {  // 12 s
        hs.frames(1);
        counts.push_back(s->particles().size());
        most = std::max(most, s->particles().size());
        EXPECT_EQ(shownPictures(*s), static_cast<int>(s->particles().size()));
    }
    EXPECT_EQ(most, 50u);
    // By the interval (75 to 125 ms, counted from the frame that spawned), at most one more a
    // frame: 2 s bring 15 to 24 more.
    EXPECT_GE(counts[47], 25u);
    // counts[47] is the 48th frame, 2 s in. An interval of 75 ms is over at the second frame (83
    // ms) and one of 125 ms at the third, so 48 frames bring at most 48 / 2 = 24 and about 48 / 3
    // = 16 more on top of the first ten.
    EXPECT_LE(counts[47], 34u);
    // Covers the first four seconds. The count may also fall from one frame to the next, so only
    // the rise is limited.
    for (size_t i = 1; i < 96; ++i) EXPECT_LE(counts[i], counts[i - 1] + 1) << "frame " << i;
}

TEST_F(ParticleTest, StartDurationsZeroEndlessAndTimed) {
    {
        auto s = make({});
        s->start(0);
        // Those that end in a frame are replaced at the next one; none comes beyond them.
        int full = 0;
        for (int i = 0; i < 150; ++i) {
            hs.frames(1);
            ASSERT_LE(s->particles().size(), 10u) << "frame " << i;
            full += s->particles().size() == 10u;
        }
        // A frame in which a particle ended shows fewer than ten, so not all of the 150 frames can
        // be full. More than 120 proves that the gaps are filled again quickly.
        EXPECT_GT(full, 120);
        s->stop(true);
    }
    auto s = make({});
    s->start(3000);
    hs.advance(3000);
    const size_t at3s = s->particles().size();
    EXPECT_GT(at3s, 20u);
    // The duration has run out at 3000 ms, and one more frame is given before the stop is
    // expected. From here on the count may only fall.
    hs.frames(1);
    EXPECT_TRUE(s->isStopped());
    size_t last = s->particles().size();
    const double t0 = hs.nowMs();
    // The ten-second limit is a guard: a system that never removed itself would fail the parent
    // check below instead of looping for ever.
    while (s->parent() && hs.nowMs() < t0 + 10000) {
        hs.frames(1);
        EXPECT_LE(s->particles().size(), last) << "no new particles after 3 s";
        last = s->particles().size();
    }
    EXPECT_FALSE(s->parent()) << "the system removes itself after the last one ends";
    EXPECT_EQ(s->numChildren(), 0);
    EXPECT_TRUE(s->isFinished());
    s->start();
    hs.frames(5);
    EXPECT_TRUE(s->particles().empty()) << "a finished system is not started again";
}

TEST_F(ParticleTest, TheMaxYBoundEndsAParticleMovingDownPastItOnly) {
    struct Row {
        double emitY, angle;
        int framesToEnd;  // -1: it lives on
    };
    // 100 units a second: 10 units a frame.
    for (const Row r : {Row{285, 90, 2}, Row{290, 90, 2}, Row{400, -90, -1}, Row{320, 90, 1}}) {
        // From 285 the particle reaches 295, then 305, and ends in frame 2. From 290 it stands at
        // exactly 300 after one frame and still lives, so the bound itself is inside. From 320 it
        // is already past and ends at its first step. From 400 moving up it is beyond the bound
        // too, but heading back, so it lives.
        SCOPED_TRACE(testing::Message() << "from y " << r.emitY << " at " << r.angle);
        auto s = make(single({{"emitter", PartialPoint{0, r.emitY}}, {"emitAngle", r.angle}, {"maxY", "300"}}));
        s->start(0);
        int frames = 0;
        // Stops at the first empty frame, because start(0) would put a new particle in place at
        // the next one. Thirty frames are 3 s, well within the default life span, so only the
        // bound can end a particle here.
        while (!s->particles().empty() && frames < 30) {
            hs.frames(1);
            ++frames;
            if (s->particles().empty()) break;
        }
        if (r.framesToEnd < 0) EXPECT_EQ(frames, 30);
        else EXPECT_EQ(frames, r.framesToEnd);
        s->stop(true);
    }
}

TEST_F(ParticleTest, AfterItsLifeSpanAFadeOutJumpsAlphaNearOneAndRunsToZeroThenItEnds) {
    auto s = make(single({{"lifespan", 1000}, {"fadeOut", 500}, {"startAlpha", 0.2}, {"endAlpha", 0.4}}));
    s->start(0);
    std::vector<double> alphas;
    for (int i = 0; i < 20 && !s->particles().empty(); ++i) {
        hs.frames(1);
        if (!s->particles().empty()) alphas.push_back(s->particles().front().alpha());
    }
    // Alpha first runs from 0.2 to 0.4 in ten steps. The fade then ignores that end value, starts
    // from 1 and takes 100 / 500 = 0.2 off each frame: 0.8, 0.6, 0.4, 0.2, 0. The particle ends in
    // the sixteenth frame, which adds no value.
    ASSERT_EQ(alphas.size(), 15u) << "10 steps of life, 5 of fade";
    EXPECT_NEAR(alphas[9], 0.4, 1e-9);
    const std::vector<double> fade(alphas.begin() + 10, alphas.end());
    EXPECT_NEAR(fade[0], 0.8, 1e-9);
    EXPECT_NEAR(fade[4], 0.0, 1e-9);
    EXPECT_TRUE(s->particles().empty());
}

TEST_F(ParticleTest, EndScaleTwoGrowsTheScaleEvenlyOverTheLifeSpan) {
    auto s = make(single({{"lifespan", 1000}, {"startScale", 1}, {"endScale", 2}}));
    s->start(0);
    for (int i = 1; i <= 10; ++i) {
        hs.frames(1);
        ASSERT_EQ(s->particles().size(), 1u);
        EXPECT_NEAR(s->particles().front().scale(), 1 + i / 10.0, 1e-9);
        EXPECT_NEAR(s->particles().front().view->scaleX(), 1 + i / 10.0, 1e-9);
    }
    // At the tenth frame the particle is still alive at its full scale of 2; it takes one frame
    // more to end it.
    hs.frames(1);
    EXPECT_TRUE(s->particles().empty());
}

TEST_F(ParticleTest, ALifeSpanOfZeroStillEndsAndNeverDividesByZero) {
    auto s = make(single({{"lifespan", 0}, {"startAlpha", 1}, {"endAlpha", 0}}));
    s->start(0);
    ASSERT_EQ(s->particles().size(), 1u);
    // A life span of 0 is raised to 1, which keeps the divisor of the alpha step from being zero.
    EXPECT_EQ(s->particles().front().lifes(), 1u);
    hs.frames(1);
    ASSERT_EQ(s->particles().size(), 1u);
    EXPECT_TRUE(std::isfinite(s->particles().front().alpha()));
    EXPECT_DOUBLE_EQ(s->particles().front().view->alpha(), 0) << "a full step: past its end alpha, shown as 0";
    hs.frames(1);
    EXPECT_TRUE(s->particles().empty());
}

// The pause stops spawning but not ageing. The longest life in the wok's plume is about 5350 ms,
// so the 7000 ms of pause outlast every particle. After the pause the ten come back in a single
// frame, not one per interval.
TEST_F(ParticleTest, UnpausingAfterEveryParticleEndedBringsAPuffOfTheStartCount) {
    auto s = make(wok());
    s->start();
    hs.advance(1000);
    s->pause(true);
    const size_t before = s->particles().size();
    hs.advance(1000);
    EXPECT_LE(s->particles().size(), before) << "no new ones while paused";
    hs.advance(6000);
    ASSERT_TRUE(s->particles().empty());
    EXPECT_TRUE(s->parent()) << "paused, it does not finish";
    s->pause(false);
    hs.frames(1);
    EXPECT_EQ(s->particles().size(), 10u);
}

TEST_F(ParticleTest, APausedStoppedSystemWaitsForUnpauseThenFinishesAtTheNextFrame) {
    auto s = make(single({{"lifespan", 300}}));
    s->start();
    s->pause(true);
    s->stop();
    // Far longer than the 300 ms life span, so the particle is gone and the pause is all that
    // still holds the finish back.
    hs.advance(2000);
    EXPECT_TRUE(s->particles().empty());
    EXPECT_TRUE(s->parent());
    EXPECT_FALSE(s->isFinished());
    s->pause(false);
    hs.frames(1);
    EXPECT_TRUE(s->isFinished());
    EXPECT_FALSE(s->parent());

    auto t = make({});
    t->start();
    hs.frames(3);
    t->stop(true);
    EXPECT_TRUE(t->isFinished());
    EXPECT_FALSE(t->parent());
    EXPECT_EQ(t->numChildren(), 0) << "stop(true) finishes at once";
}

TEST_F(ParticleTest, AStoppedSystemResumesOnStartUntilItHasFinished) {
    auto s = make(single({{"lifespan", 2000}}));
    s->start();
    hs.frames(2);
    s->stop();
    hs.frames(1);
    EXPECT_TRUE(s->isStopped());
    s->start();
    EXPECT_FALSE(s->isStopped());
    // Longer than the 2000 ms life span, so the particle counted below is a replacement. With the
    // spawn interval out of reach, it can only come from the start count.
    hs.advance(5000);
    EXPECT_FALSE(s->isFinished());
    EXPECT_EQ(s->particles().size(), 1u) << "the start count is kept alive again";
}

TEST_F(ParticleTest, TheWoksPlumeSpawnsInItsBandRisesAndFades) {
    auto s = make(wok());
    s->start();
    ASSERT_EQ(s->particles().size(), 10u);
    for (const auto& p : s->particles()) {
        // The variance is the full width of the band around the emitter: 100 gives x from -50 to
        // 50, and 10 around -20 gives y from -25 to -15.
        EXPECT_GE(p.view->x(), -50);
        EXPECT_LE(p.view->x(), 50);
        EXPECT_GE(p.view->y(), -25);
        EXPECT_LE(p.view->y(), -15);
        EXPECT_GE(p.lifes(), 4650u);
        EXPECT_LE(p.lifes(), 5350u);
        EXPECT_LT(p.yspeed(), 0) << "launched upwards";
        EXPECT_NEAR(std::hypot(p.xspeed(), p.yspeed()), 20, 1e-9);
        // With x first and y negated, atan2 measures the lean from straight up, so the limit is 15
        // degrees to either side.
        EXPECT_LE(std::abs(std::atan2(p.xspeed(), -p.yspeed())), 15 * std::numbers::pi / 180 + 1e-9);
    }
    hs.advance(2500);
    for (const auto& p : s->particles()) {
        EXPECT_LT(p.alpha(), 0.8);
        EXPECT_DOUBLE_EQ(p.scale(), 1);
    }
}

TEST_F(ParticleTest, TheFrameStepsRunOnTheClockOffTheStageToo) {
    // Made directly and not through the fixture's make(), so that it has no parent and is never on
    // the stage.
    auto s = ParticleSystem::make(kPicture, wok());
    s->start();
    hs.advance(1000);
    EXPECT_GT(s->particles().size(), 10u);
    // Ten frames of 100 ms each, all counted although nothing was displayed.
    EXPECT_EQ(s->totalTimes(), 1000);
}

}  // namespace

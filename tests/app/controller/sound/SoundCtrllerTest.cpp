/*
 * Drives the sound controller against a silent mixer, a clock moved by hand and a recorder of
 * mixer events, so what was played, stopped or finished can be read back without audio or waiting.
 * Time passes when a test calls run() or its own tick: both advance the clock and then update the
 * mixer, which is where a play reaches its end, its callback runs and a queued effect gets its
 * turn. The clock has to be in place before the mixer starts. Controller, mixer and clock are
 * shared by the whole process, so the fixture resets them around each test.
 */
#include "app/controller/sound/SoundCtrller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/ViewAndSound.h"
#include "app/core/Ticker.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using app::controller::sound::SoundCtrller;
using app::controller::sound::ViewAndSound;
using platform::audio::Mixer;
using platform::audio::SoundEvent;
using platform::audio::SoundKind;
using Kind = SoundEvent::Kind;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setClock(clock);
        startMixer(32);
        SoundCtrller::resetForTests();
    }
    // Takes things down from the user to the used: the view sounds, the controller they play
    // through, the ticker, the mixer, and last the clock the mixer ran on.
    void TearDown() override {
        ViewAndSound::resetForTests();
        SoundCtrller::resetForTests();
        app::core::Ticker::resetForTests();
        Mixer::instance().shutdown();
        platform::setClock(nullptr);
    }
    void startMixer(int channels) {
        // A test may call this a second time to get another number of channels, so a running mixer
        // is shut down first. The recorder is new as well and starts without events.
        Mixer::instance().shutdown();
        platform::audio::MixerOptions o;
        o.backend = platform::audio::BackendChoice::Silent;
        o.channels = channels;
        platform::audio::SoundManifest m;
        for (const char* id : {"FX_CLICK", "FX_A", "FX_B", "FX_C", "FX_X", "FX_BALLOON_BOMB_1",
                               "FX_BALLOON_BOMB_2", "FX_FIRE", "FX_MO_TIAN_LUN"}) {
            // Effects last 100 ms and music 1000 ms; the times in the tests are worked out from
            // these two lengths.
            m.add({id, std::string("fx/") + id + ".ogg", 100, SoundKind::Effect});
        }
        m.add({"BG_GAME", "music/BG_GAME.ogg", 1000, SoundKind::Music});
        m.add({"BG_START", "music/BG_START.ogg", 1000, SoundKind::Music});
        o.manifest = m;
        Mixer::instance().init(o);
        rec = std::make_shared<platform::audio::SoundRecorder>();
        Mixer::instance().setRecorder(rec);
    }
    void run(double ms) {
        // 10 ms frames.
        for (double t = 0; t < ms; t += 10) {
            clock->advance(10);
            Mixer::instance().update();
        }
    }
    std::vector<std::string> played() const { return rec->playedIds(); }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(0);
    std::shared_ptr<platform::audio::SoundRecorder> rec;
    SoundCtrller& sc() { return SoundCtrller::getInstance(); }
};

TEST_F(SoundTest, SameIdTwiceCutsTheFirstAndKeepsOneRegistered) {
    int done = 0;
    sc().showFx("FX_CLICK", 1, [&] { ++done; });
    sc().showFx("FX_CLICK", 1, [&] { done += 10; });
    EXPECT_EQ(rec->ofKind(Kind::Stop).size(), 1u);
    EXPECT_TRUE(sc().hasFx("FX_CLICK"));
    run(200);
    // The two callbacks add 1 and 10, so the sum tells which ran: 11 would mean both, 1 the one
    // that was cut.
    EXPECT_EQ(done, 10);  // only the second completes
    EXPECT_FALSE(sc().hasFx("FX_CLICK"));
}

TEST_F(SoundTest, ExclusiveRequestsQueueWhileOverlappingOnesPlayAtOnce) {
    std::vector<std::string> order;
    sc().showFx("FX_A", 1, [&] { order.push_back("A"); }, false);
    sc().showFx("FX_B", 1, [&] { order.push_back("B"); }, false);
    sc().showFx("FX_C", 1, [&] { order.push_back("C"); }, false);
    sc().showFx("FX_X", 1, [&] { order.push_back("X"); }, true);
    // The fourth argument decides: with false an effect waits for the other exclusive one, with
    // true it plays beside it. So X starts at once although it was requested last, and B and C are
    // the two waiting.
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_A", "FX_X"}));
    EXPECT_EQ(sc().waiting(), 2u);
    run(400);
    // A and X both end at 100 ms, then B plays until about 200 and C until about 300, one after
    // the other.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "X", "B", "C"}));
    EXPECT_FALSE(sc().isFxPlaying());
}

TEST_F(SoundTest, StoppedEffectStaysRegisteredAndNeverCompletes) {
    int done = 0;
    sc().showFx("FX_A", 1, [&] { ++done; });
    sc().stopFx("FX_A");
    // Stopping silences the effect but leaves its entry, so hasFx() doesn't mean that it can be
    // heard.
    EXPECT_TRUE(sc().hasFx("FX_A"));
    run(300);
    EXPECT_EQ(done, 0);
    sc().stopFx("FX_NOT_THERE");  // nothing
}

TEST_F(SoundTest, LoopsAndOffsets) {
    int done = 0;
    sc().showFx("FX_A", 3, [&] { ++done; }, true, nullptr, 20);
    // The offset applies to each loop, so a play lasts 80 ms and three last 240: not finished at
    // 230, finished at 250.
    run(230);  // three plays of 100 - 20 ms
    EXPECT_EQ(done, 0);
    run(20);
    EXPECT_EQ(done, 1);
    const auto plays = rec->ofKind(Kind::Play);
    // Each loop is a play event of its own, and each starts 20 ms in.
    ASSERT_EQ(plays.size(), 3u);
    for (const auto& p : plays) EXPECT_EQ(p.offsetMs, 20);
}

TEST_F(SoundTest, MutesCombineAndApplyAtOnce) {
    sc().showMusic("BG_GAME");
    sc().showFx("FX_FIRE", 0);
    EXPECT_NEAR(sc().bgVolume(), 0.24, 1e-12);
    sc().autoMute(true);
    sc().videoMute(true);
    // The two mutes are held separately. Lifting one while the other is on must leave the volumes
    // at 0; a single shared flag would turn the sound back on here.
    sc().autoMute(false);
    EXPECT_EQ(sc().bgVolume(), 0);
    EXPECT_EQ(sc().fxVolume(), 0);
    // The new volume also reaches what is already playing, as a volume event, and not just effects
    // started later.
    const auto volumes = rec->ofKind(Kind::Volume);
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.back().volume, 0);
    sc().videoMute(false);
    EXPECT_NEAR(sc().bgVolume(), 0.24, 1e-12);
    EXPECT_EQ(sc().fxVolume(), 1);
    EXPECT_NEAR(rec->ofKind(Kind::Volume).back().volume, 1, 1e-12);  // the fire is heard again
}

TEST_F(SoundTest, MusicDoesNotRestartForTheSameIdAndLoops) {
    sc().showMusic("BG_GAME");
    sc().showMusic("BG_GAME");
    EXPECT_EQ(played(), (std::vector<std::string>{"BG_GAME"}));
    run(3500);  // still one endless play
    // The track is 1000 ms long, so after 3500 ms it has come round three times. Looping music
    // stays one play and reports no end.
    EXPECT_EQ(rec->ofKind(Kind::Complete).size(), 0u);
    sc().showMusic("BG_START");
    EXPECT_EQ(played(), (std::vector<std::string>{"BG_GAME", "BG_START"}));
    EXPECT_EQ(sc().music().sound_id(), "BG_START");
}

TEST_F(SoundTest, PlayQueenBackToBackThenOnce) {
    int done = 0;
    sc().playQueen({"FX_A", "FX_B", "FX_C"}, [&] { ++done; });
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_A"}));
    // A ends at 100 ms and B follows in the same update, with no gap between them.
    run(110);
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_A", "FX_B"}));
    run(300);
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_A", "FX_B", "FX_C"}));
    EXPECT_EQ(done, 1);
}

TEST_F(SoundTest, EverySequenceHearsItsEndOrThatItWasCut) {
    int firstDone = 0, firstCut = 0, secondDone = 0, secondCut = 0;
    sc().playQueen({"FX_A", "FX_B"}, [&] { ++firstDone; }, [&] { ++firstCut; });
    sc().playQueen({"FX_C"}, [&] { ++secondDone; }, [&] { ++secondCut; });
    // A new sequence cuts the running one. The first hears that through its second callback and
    // never through its first, so exactly one of the two runs for each sequence.
    run(500);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(firstCut, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(secondCut, 0);

    // A step replaced by someone else's play of the same id: the sequence is cut.
    int done = 0, cut = 0;
    sc().playQueen({"FX_A", "FX_B"}, [&] { ++done; }, [&] { ++cut; });
    // Replacing FX_A takes away the end the sequence was waiting for. Without the cut callback its
    // caller would wait for good, since B is never reached.
    sc().showFx("FX_A");
    run(500);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(cut, 1);
}

TEST_F(SoundTest, NoFreeChannelCompletesAtOnceAndReleasesTheQueue) {
    startMixer(1);
    sc().showFx("FX_FIRE", 0);  // takes the one channel for good
    std::vector<std::string> order;
    sc().showFx("FX_A", 1, [&] { order.push_back("A"); }, false);
    sc().showFx("FX_B", 1, [&] { order.push_back("B"); }, false);
    // No run() is needed: with no channel free, showFx() completes the effect before it returns. A
    // must also give up its exclusive place at that point, or B would wait behind an effect that
    // never played.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(sc().isFxPlaying());
    EXPECT_FALSE(sc().hasFx("FX_A"));
}

TEST_F(SoundTest, ReleasingOrReplacingInsideItsOwnCompletionIsSafe) {
    int again = 0;
    sc().showFx("FX_A", 1, [&] {
        // The running callback replaces its own entry, so the controller has to keep the function
        // alive until it returns. The stop that follows cuts the new play, which is why again
        // stays 0.
        sc().showFx("FX_A", 1, [&] { ++again; });  // replaces itself from its own callback
        sc().stopAllFxs();
    });
    run(300);
    EXPECT_EQ(again, 0);
    sc().showFx("FX_B", 1, [&] { sc().showFx("FX_B", 1, [&] { ++again; }); });
    // Here nothing stops the replacement: the first play ends at 100 ms and the second at about
    // 200, and it completes once.
    run(300);
    EXPECT_EQ(again, 1);
}

TEST_F(SoundTest, BalloonPicksOneOfTwo) {
    // Scripted random numbers make the choice repeatable: 0.2 gives the first sound and 0.7 the
    // second.
    platform::rng().script({0.2, 0.7});
    sc().showBalloon();
    sc().showBalloon();
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_BALLOON_BOMB_1", "FX_BALLOON_BOMB_2"}));
}

TEST_F(SoundTest, ViewAndSoundPlaysOnlyWhileOnScreen) {
    auto& ss = app::controller::ScreenSolution::getInstance();
    ss.init(1920, 1080);
    ss.update(1920, 1080);
    auto stage = platform::make<platform::Stage>();
    auto park = platform::make<platform::Sprite>();
    auto wheel = platform::make<platform::Sprite>();
    wheel->graphics().beginFill(0xFF0000);
    wheel->graphics().drawRect(0, 0, 300, 300);
    wheel->setX(500);
    park->addChild(wheel);
    stage->addChild(park);
    app::core::Ticker::getInstance().init(stage);
    // Same order as a real frame: time moves on, the frame event lets the ticker check the views,
    // then the mixer catches up.
    auto tick = [&] {
        clock->advance(40);
        platform::DisplayObject::broadcastFrameEvent(platform::events::ENTER_FRAME);
        Mixer::instance().update();
    };
    ViewAndSound::getInstance().addItem(wheel, "FX_MO_TIAN_LUN");
    tick();
    EXPECT_EQ(rec->ofKind(Kind::Play).size(), 1u);
    // The wheel is 300 wide and sits at 500 in the park, so it now spans -500 to -200 on the
    // stage.
    park->setX(-1000);  // scrolled out of the window
    tick();
    EXPECT_FALSE(ViewAndSound::getInstance().list().at("FX_MO_TIAN_LUN").soundOn);
    EXPECT_EQ(rec->ofKind(Kind::Stop).size(), 1u);
    park->setX(-800);  // the wheel's right edge on the window's left edge: no overlap
    tick();
    EXPECT_FALSE(ViewAndSound::getInstance().list().at("FX_MO_TIAN_LUN").soundOn);
    park->setX(0);
    tick();
    EXPECT_EQ(rec->ofKind(Kind::Play).size(), 2u);  // a fresh endless play from its start
    EXPECT_EQ(rec->ofKind(Kind::Play).back().offsetMs, 0);
    // The fixture doesn't reset the screen sizes, so the test that set them does.
    app::controller::ScreenSolution::resetForTests();
}

}  // namespace

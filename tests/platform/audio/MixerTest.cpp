// The mixer on its silent back-end, timed by a manual clock.
#include "platform/audio/Mixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::audio::Channel;
using platform::audio::Mixer;
using platform::audio::MixerOptions;
using platform::audio::PlayStatus;
using platform::audio::SoundEntry;
using platform::audio::SoundEvent;
using platform::audio::SoundKind;
using platform::audio::SoundManifest;
using platform::audio::SoundRecorder;
using Kind = SoundEvent::Kind;

// The tests work out their times from these lengths: FX_CLICK and FX_POP are equally long, so two
// plays can end on one frame, and FX_LONG outlasts both.
SoundManifest testLibrary() {
    SoundManifest m;
    m.add({"FX_CLICK", "fx/FX_CLICK.ogg", 100, SoundKind::Effect});
    m.add({"FX_POP", "fx/FX_POP.ogg", 100, SoundKind::Effect});
    m.add({"FX_LONG", "fx/FX_LONG.ogg", 1000, SoundKind::Effect});
    m.add({"BG_GAME", "music/BG_GAME.ogg", 30000, SoundKind::Music});
    return m;
}

// Gives each test a mixer that makes no sound and a clock that moves only when the test moves it.
// What the mixer did is read back from the recorder, the handles and the callbacks.
class SilentMixer : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setClock(clock);
        start(4);
    }
    void TearDown() override {
        mixer.shutdown();
        platform::setClock(nullptr);
    }
    void start(int channels) {
        MixerOptions o;
        o.backend = platform::audio::BackendChoice::Silent;
        o.channels = channels;
        o.manifest = testLibrary();
        EXPECT_FALSE(mixer.init(o));
        mixer.setRecorder(rec);
    }
    // Moves the clock on, then runs one frame.
    void frame(double ms) {
        // The time has to move first: update() delivers what has ended by the clock's present
        // time, so frame(100) right after the start of a 100 ms play completes it.
        clock->advance(ms);
        mixer.update();
    }
    std::vector<SoundEvent> events(Kind k) const { return rec->ofKind(k); }

    // Starting at 5000 rather than 0, it gives absolute times in the events: a click played at
    // once ends at 5100.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(5000);
    std::shared_ptr<SoundRecorder> rec = std::make_shared<SoundRecorder>();
    Mixer mixer;
};

// Counts the calls of the callbacks it hands out.
struct Counter {
    int calls = 0;
    std::function<void()> callback() {
        // The callback points back at this counter, so the counter has to outlive the play and
        // must not be moved.
        return [this] { ++calls; };
    }
};

TEST_F(SilentMixer, CompletesWhenItsLengthHasPassed) {
    struct Case {
        const char* id;
        double offsetMs;
        int loops;
        double expectedMs;  // length - offset, times the repetitions
    };
    // The offset is cut from each repetition, not from the first alone: FX_LONG from 250 played
    // twice takes (1000 - 250) * 2 = 1500 ms, not 1750.
    const Case cases[] = {
        {"FX_CLICK", 0, 1, 100},
        {"FX_LONG", 0, 1, 1000},
        {"FX_LONG", 400, 1, 600},
        {"FX_LONG", 0, 3, 3000},
        {"FX_LONG", 250, 2, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " from " + std::to_string(c.offsetMs) + " x" +
                     std::to_string(c.loops));
        Counter done;
        auto r = mixer.play(c.id, 1, c.offsetMs, c.loops);
        ASSERT_EQ(r.status, PlayStatus::Playing);
        r.channel.onComplete(done.callback());
        // One millisecond short of the end nothing may have come; the next one reaches the end
        // exactly, and that already counts as ended.
        frame(c.expectedMs - 1);
        EXPECT_EQ(done.calls, 0);
        EXPECT_TRUE(r.channel.playing());
        frame(1);
        EXPECT_EQ(done.calls, 1);
        EXPECT_FALSE(r.channel.playing());
        EXPECT_EQ(mixer.busyChannels(), 0);
        frame(10000);
        EXPECT_EQ(done.calls, 1) << "a completion comes once";
    }
}

TEST_F(SilentMixer, PlayRecordsIdChannelVolumeOffsetAndTime) {
    auto r = mixer.play("FX_LONG", 0.5, 250, 2);
    ASSERT_EQ(rec->events().size(), 1u);
    const SoundEvent& e = rec->events()[0];
    EXPECT_EQ(e.kind, Kind::Play);
    EXPECT_EQ(e.id, "FX_LONG");
    EXPECT_EQ(e.channel, r.channel.index());
    EXPECT_EQ(e.channel, 0);
    EXPECT_DOUBLE_EQ(e.volume, 0.5);
    EXPECT_DOUBLE_EQ(e.offsetMs, 250);
    EXPECT_EQ(e.loops, 2);
    EXPECT_DOUBLE_EQ(e.timeMs, 5000);
}

TEST_F(SilentMixer, EndlessLoopPlaysUntilStopped) {
    Counter done;
    // A loop count of 0 means endless. The 50 frames below are 50 whole lengths of the click, so a
    // completion sent at the end of a repetition would show.
    auto r = mixer.play("FX_CLICK", 1, 0, 0);
    r.channel.onComplete(done.callback());
    for (int i = 0; i < 50; ++i) frame(100);
    EXPECT_TRUE(r.channel.playing());
    EXPECT_EQ(done.calls, 0);
    r.channel.stop();
    EXPECT_FALSE(r.channel.playing());
    EXPECT_EQ(mixer.busyChannels(), 0);
    frame(1000);
    EXPECT_EQ(done.calls, 0);
    EXPECT_EQ(events(Kind::Stop).size(), 1u);
}

TEST_F(SilentMixer, StoppedPlayNeverCompletes) {
    Counter done;
    auto r = mixer.play("FX_LONG");
    r.channel.onComplete(done.callback());
    frame(500);
    r.channel.stop();
    r.channel.stop();  // a second stop does nothing
    frame(5000);
    EXPECT_EQ(done.calls, 0);
    EXPECT_EQ(events(Kind::Stop).size(), 1u);
    EXPECT_TRUE(events(Kind::Complete).empty());
}

TEST_F(SilentMixer, StopOnTheFrameItEndsStillWinsOverTheCompletion) {
    Counter done;
    auto r = mixer.play("FX_CLICK");
    r.channel.onComplete(done.callback());
    clock->advance(150);  // ended on the clock, but not yet delivered
    r.channel.stop();
    // The play ran out 50 ms before this update, but the stop came first, so nothing is left to
    // deliver.
    mixer.update();
    EXPECT_EQ(done.calls, 0);
}

TEST_F(SilentMixer, CompletionIsDeliveredOnlyByUpdate) {
    Counter done;
    auto r = mixer.play("FX_CLICK");
    r.channel.onComplete(done.callback());
    clock->advance(500);
    EXPECT_EQ(done.calls, 0);
    EXPECT_TRUE(r.channel.playing()) << "live until its completion is delivered";
    mixer.update();
    EXPECT_EQ(done.calls, 1);
}

TEST_F(SilentMixer, UnknownIdWarnsOnceAndCompletesOnTheNextUpdate) {
    std::vector<std::string> warnings;
    platform::log::setSink([&](platform::log::Level level, std::string_view line) {
        if (level == platform::log::Level::Warn) warnings.emplace_back(line);
    });
    // Warnings are once per id for the whole program run: a fresh id for every run.
    static int run = 0;
    const std::string id = "FX_NOT_IN_LIBRARY_" + std::to_string(++run);
    Counter done;
    // Both plays return at once with a handle that has no channel but still takes a callback. The
    // completion waits for update(), which gives the caller time to set one.
    auto first = mixer.play(id);
    auto second = mixer.play(id);
    platform::log::setSink(nullptr);

    EXPECT_EQ(first.status, PlayStatus::UnknownId);
    EXPECT_EQ(first.channel.index(), -1);
    EXPECT_EQ(mixer.busyChannels(), 0);
    first.channel.onComplete(done.callback());
    second.channel.onComplete(done.callback());
    EXPECT_EQ(done.calls, 0) << "never inside play()";
    mixer.update();  // no time needs to pass
    EXPECT_EQ(done.calls, 2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(id), std::string::npos);
    EXPECT_EQ(events(Kind::Unknown).size(), 2u);
}

TEST_F(SilentMixer, StoppedUnknownIdDoesNotComplete) {
    Counter done;
    auto r = mixer.play("FX_NOT_IN_LIBRARY_B");
    r.channel.onComplete(done.callback());
    // Index -1 does not make a handle empty: stopping it still withdraws the waiting completion.
    r.channel.stop();
    mixer.update();
    EXPECT_EQ(done.calls, 0);
}

TEST_F(SilentMixer, OffsetPastTheEndCompletesOnTheNextUpdateWithoutAChannel) {
    Counter done;
    // The offset equals the 100 ms length, so nothing is left to play, and repeating zero length
    // endlessly could never end. Such a play counts as already over despite the loop count of 0:
    // its status is Playing, but it takes no channel.
    auto r = mixer.play("FX_CLICK", 1, 100, 0);
    EXPECT_EQ(r.status, PlayStatus::Playing);
    EXPECT_EQ(r.channel.index(), -1);
    r.channel.onComplete(done.callback());
    EXPECT_EQ(done.calls, 0);
    mixer.update();
    EXPECT_EQ(done.calls, 1);
}

TEST_F(SilentMixer, NoFreeChannelWhenEveryChannelIsBusy) {
    mixer.shutdown();
    start(2);
    auto a = mixer.play("FX_CLICK");
    auto b = mixer.play("FX_LONG");
    auto c = mixer.play("FX_POP");
    EXPECT_EQ(a.channel.index(), 0);
    EXPECT_EQ(b.channel.index(), 1);
    EXPECT_EQ(c.status, PlayStatus::NoFreeChannel);
    // Unlike an unknown id, whose handle still takes a completion, a full mixer gives an empty
    // handle with no play behind it.
    EXPECT_FALSE(c.channel.valid());
    EXPECT_FALSE(c.channel.playing());
    c.channel.setVolume(0.5);  // an empty handle does nothing
    c.channel.stop();
    ASSERT_EQ(events(Kind::NoChannel).size(), 1u);
    EXPECT_EQ(events(Kind::NoChannel)[0].id, "FX_POP");

    frame(100);  // the click ends and frees channel 0
    auto d = mixer.play("FX_POP");
    EXPECT_EQ(d.status, PlayStatus::Playing);
    EXPECT_EQ(d.channel.index(), 0);
}

TEST_F(SilentMixer, VolumeChangesWhilePlayingAreRecordedAndClamped) {
    struct Case {
        double asked;
        double kept;
    };
    // The range is 0 to 1, and values outside go to the nearer end. NaN compares false with every
    // number, so it could slip through an ordinary clamp; here it counts as 0.
    const Case cases[] = {{0.2, 0.2}, {1.0, 1.0}, {3.0, 1.0}, {-1, 0},
                          {std::numeric_limits<double>::quiet_NaN(), 0}};
    auto r = mixer.play("BG_GAME", 0.24, 0, 0);
    for (const Case& c : cases) {
        rec->clear();
        r.channel.setVolume(c.asked);
        EXPECT_DOUBLE_EQ(r.channel.volume(), c.kept);
        // An event is recorded even when the kept value is unchanged: 3.0 follows 1.0 and both
        // keep 1.
        ASSERT_EQ(rec->events().size(), 1u);
        EXPECT_EQ(rec->events()[0].kind, Kind::Volume);
        EXPECT_EQ(rec->events()[0].id, "BG_GAME");
        EXPECT_EQ(rec->events()[0].channel, r.channel.index());
        EXPECT_DOUBLE_EQ(rec->events()[0].volume, c.kept);
    }
    r.channel.stop();
    rec->clear();
    r.channel.setVolume(0.5);
    EXPECT_TRUE(rec->events().empty()) << "no volume for a play that has ended";
}

TEST_F(SilentMixer, MasterVolumeIsRecordedAndLeavesThePlaysOwnVolume) {
    auto r = mixer.play("BG_GAME", 0.24, 0, 0);
    mixer.setMasterVolume(0.5);
    mixer.setMasterVolume(7);
    EXPECT_DOUBLE_EQ(mixer.masterVolume(), 1);
    auto master = events(Kind::Master);
    ASSERT_EQ(master.size(), 2u);
    EXPECT_DOUBLE_EQ(master[0].volume, 0.5);
    EXPECT_DOUBLE_EQ(r.channel.volume(), 0.24);
}

TEST_F(SilentMixer, CallbackThatPlaysTheSameIdAgainChainsSafely) {
    struct Looper {
        Mixer* mixer = nullptr;
        Channel current;
        int rounds = 0;
        void next() {
            if (++rounds > 3) return;
            // The finished play's callback is still running at this point, so it has to stay alive
            // even though current no longer refers to that play.
            current = mixer->play("FX_CLICK").channel;  // replaces the handle it runs from
            current.onComplete([this] { next(); });
        }
    };
    Looper looper;
    looper.mixer = &mixer;
    looper.next();
    for (int i = 0; i < 3; ++i) frame(100);
    EXPECT_EQ(looper.rounds, 4);
    EXPECT_EQ(rec->playedIds().size(), 3u);
    auto completions = events(Kind::Complete);
    ASSERT_EQ(completions.size(), 3u);
    // Each click starts inside the update that ends the one before, so no time is lost between
    // them: they start at 5000, 5100 and 5200 and end at 5100, 5200 and 5300.
    EXPECT_DOUBLE_EQ(completions[0].timeMs, 5100);
    EXPECT_DOUBLE_EQ(completions[2].timeMs, 5300);
}

TEST_F(SilentMixer, CallbackThatStopsAnotherSoundEndingOnTheSameFrame) {
    Counter second;
    auto a = mixer.play("FX_CLICK");
    auto b = mixer.play("FX_POP");  // same length: both end on the same frame
    // Both plays are due in the same update. The callback of a runs first and stops b, so whether
    // b still lives has to be checked at its own turn, not once at the start of the update.
    a.channel.onComplete([&] { b.channel.stop(); });
    b.channel.onComplete(second.callback());
    frame(100);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(events(Kind::Complete).size(), 1u);
    EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST_F(SilentMixer, CallbackThatStopsItselfOrUpdatesAgainIsHarmless) {
    int calls = 0;
    auto r = mixer.play("FX_CLICK");
    Channel self = r.channel;
    // While its callback runs, the play already counts as over: the stop records nothing, the new
    // callback is not called, and the nested update() does not deliver the completion again.
    r.channel.onComplete([&] {
        ++calls;
        self.stop();
        self.onComplete([&] { ++calls; });
        mixer.update();
    });
    frame(100);
    frame(100);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(events(Kind::Stop).empty());
}

TEST_F(SilentMixer, DroppingACallbackMayReenterTheMixer) {
    // A callback owning something whose destructor plays and stops sounds: stopping the
    // play destroys the callback while the mixer is in use.
    struct Tidy {
        Mixer* mixer;
        Channel other;
        ~Tidy() {
            other.stop();
            mixer->play("FX_POP");
        }
    };
    auto other = mixer.play("FX_LONG");
    auto r = mixer.play("FX_CLICK");
    auto tidy = std::make_shared<Tidy>(&mixer, other.channel);
    r.channel.onComplete([tidy] {});
    // The callback now holds the last reference, so the stop below destroys Tidy, whose destructor
    // calls back into the mixer in the middle of that stop.
    tidy.reset();
    r.channel.stop();
    EXPECT_FALSE(other.channel.playing());
    EXPECT_EQ(rec->playedIds(), (std::vector<std::string>{"FX_LONG", "FX_CLICK", "FX_POP"}));
    frame(100);
    EXPECT_EQ(events(Kind::Complete).size(), 1u);  // the pop only
}

TEST_F(SilentMixer, StaleHandleDoesNotControlTheLaterPlayOnItsChannel) {
    mixer.shutdown();
    start(1);
    Counter oldDone;
    Counter newDone;
    auto old = mixer.play("FX_CLICK");
    old.channel.onComplete(oldDone.callback());
    frame(100);
    ASSERT_EQ(oldDone.calls, 1);
    auto fresh = mixer.play("FX_LONG", 0.7);
    // With one channel the new play has to take the old one's index, so the index alone cannot
    // tell them apart: a handle belongs to a play, not to a channel.
    ASSERT_EQ(fresh.channel.index(), old.channel.index());
    fresh.channel.onComplete(newDone.callback());

    rec->clear();
    old.channel.setVolume(0.1);
    old.channel.stop();
    old.channel.onComplete(oldDone.callback());
    EXPECT_FALSE(old.channel.playing());
    EXPECT_TRUE(rec->events().empty());
    EXPECT_TRUE(fresh.channel.playing());
    EXPECT_DOUBLE_EQ(fresh.channel.volume(), 0.7);
    frame(1000);
    EXPECT_EQ(newDone.calls, 1);
    EXPECT_EQ(oldDone.calls, 1);
}

TEST_F(SilentMixer, PausedTimeDoesNotCount) {
    Counter done;
    Counter late;
    auto r = mixer.play("FX_CLICK");
    r.channel.onComplete(done.callback());
    frame(50);
    mixer.pauseAll();
    auto waiting = mixer.play("FX_CLICK", 1, 0, 1);  // started while paused: waits too
    waiting.channel.onComplete(late.callback());
    frame(10000);
    EXPECT_EQ(done.calls + late.calls, 0);
    // The first click has 50 of its 100 ms behind it and the second none. After the resume they
    // need 50 and 100 ms more, so 49 + 1 ends the first and a further 50 the second.
    mixer.resumeAll();
    frame(49);
    EXPECT_EQ(done.calls, 0);
    frame(1);
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(late.calls, 0);
    frame(50);
    EXPECT_EQ(late.calls, 1);
    EXPECT_EQ(events(Kind::Pause).size(), 1u);
    // Two plays were live at the resume, but it is recorded once, for the mixer as a whole.
    EXPECT_EQ(events(Kind::Resume).size(), 1u);
}

TEST_F(SilentMixer, ShutdownEndsEveryPlayWithoutCompletions) {
    Counter done;
    auto a = mixer.play("FX_CLICK");
    auto b = mixer.play("FX_NOT_IN_LIBRARY_C");
    a.channel.onComplete(done.callback());
    b.channel.onComplete(done.callback());
    // Drops both kinds of waiting callback: the playing click's, and that of the unknown id, which
    // the next update would have called.
    mixer.shutdown();
    EXPECT_FALSE(a.channel.playing());
    mixer.update();
    frame(1000);
    EXPECT_EQ(done.calls, 0);
    a.channel.setVolume(0.3);  // harmless on a closed mixer

    start(4);  // and it starts again
    auto c = mixer.play("FX_CLICK");
    c.channel.onComplete(done.callback());
    frame(100);
    EXPECT_EQ(done.calls, 1);
}

TEST(MixerLifetime, HandleOutlivesItsMixer) {
    Channel kept;
    {
        Mixer m;
        MixerOptions o;
        o.backend = platform::audio::BackendChoice::Silent;
        o.manifest = testLibrary();
        m.init(o);
        kept = m.play("FX_CLICK").channel;
        kept.onComplete([] { FAIL() << "no completion after the mixer is gone"; });
        EXPECT_TRUE(kept.playing());
    }
    // The handle has to notice that its mixer is gone; the calls below then do nothing.
    EXPECT_FALSE(kept.playing());
    kept.setVolume(1);
    kept.stop();
    kept.onComplete([] {});
}

TEST(MixerLifetime, PlayBeforeInitCompletesLikeAnUnknownSound) {
    Mixer m;
    int calls = 0;
    // Without init() there is no library, so the id is unknown whatever its name. The caller still
    // gets its completion from update(), so a chain of sounds can go on.
    auto r = m.play("FX_BEFORE_INIT");
    EXPECT_EQ(r.status, PlayStatus::UnknownId);
    r.channel.onComplete([&] { ++calls; });
    m.update();
    EXPECT_EQ(calls, 1);
}

TEST(MixerLifetime, MissingManifestRunsWithAnEmptyLibrary) {
    Mixer m;
    MixerOptions o;
    o.backend = platform::audio::BackendChoice::Silent;
    // No manifest is handed over here, so init() looks for manifest.json in this folder and, not
    // finding it, warns and goes on with an empty library.
    o.soundsDir = "/nonexistent/sounds";
    std::vector<std::string> warnings;
    // Set before init(), which is where the warning comes from, and reset before the vector it
    // fills goes out of scope.
    platform::log::setSink([&](platform::log::Level level, std::string_view line) {
        if (level == platform::log::Level::Warn) warnings.emplace_back(line);
    });
    m.init(o);
    platform::log::setSink(nullptr);
    EXPECT_TRUE(m.manifest().empty());
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("/nonexistent/sounds/manifest.json"), std::string::npos);
    EXPECT_EQ(m.play("FX_CLICK").status, PlayStatus::UnknownId);
}

}  // namespace

// The mixer on the real SDL_mixer path (SDL's dummy audio driver on machines without a
// sound card). Skipped when SDL_mixer will not open.
#include "platform/audio/Mixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::audio::BackendChoice;
using platform::audio::Mixer;
using platform::audio::MixerOptions;
using platform::audio::PlayStatus;
using platform::audio::SoundKind;
using platform::audio::SoundManifest;

const std::string kSounds = std::string(PLAYPARK_SOURCE_DIR) + "/assets/sounds";

// Runs frames for real until done() or the time is up; returns whether done() came true.
template <class Done>
bool runFramesUntil(Mixer& m, Done done, int maxMs = 5000) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        m.update();
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(maxMs)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void runFramesFor(Mixer& m, int ms) {
    runFramesUntil(m, [] { return false; }, ms);
}

TEST(SdlMixer, PlaysGeneratedSoundsThroughTheDevice) {
    Mixer m;
    MixerOptions o;
    o.backend = BackendChoice::Device;
    o.soundsDir = kSounds;
    if (!m.init(o)) GTEST_SKIP() << "SDL_mixer did not open";
    EXPECT_FALSE(m.silent());
    EXPECT_GE(m.channelCount(), 32);
    ASSERT_TRUE(m.has("FX_CLICK"));

    int clicks = 0;
    auto click = m.play("FX_CLICK");
    ASSERT_EQ(click.status, PlayStatus::Playing);
    click.channel.onComplete([&] { ++clicks; });
    EXPECT_TRUE(runFramesUntil(m, [&] { return clicks > 0; }));
    EXPECT_EQ(clicks, 1);

    // Twice over from an offset, with a volume change on the way.
    int twice = 0;
    auto pop = m.play("FX_BALLOON_BOMB_1", 0.8, 20, 2);
    pop.channel.onComplete([&] { ++twice; });
    pop.channel.setVolume(0.3);
    EXPECT_TRUE(runFramesUntil(m, [&] { return twice > 0; }));

    // An endless loop keeps playing until stopped; then nothing completes.
    int loopDone = 0;
    auto fire = m.play("FX_FIRE", 0.5, 1000, 0);
    fire.channel.onComplete([&] { ++loopDone; });
    runFramesFor(m, 300);
    EXPECT_TRUE(fire.channel.playing());
    fire.channel.stop();
    runFramesFor(m, 200);
    EXPECT_EQ(loopDone, 0);

    // The channel freed by the stop is taken again and its new play completes normally.
    int again = 0;
    auto next = m.play("FX_CLICK");
    next.channel.onComplete([&] { ++again; });
    EXPECT_TRUE(runFramesUntil(m, [&] { return again > 0; }));
    fire.channel.setVolume(1);  // a stale handle changes nothing
    m.shutdown();
}

TEST(SdlMixer, UndecodableOrMissingFilesPlaySilentlyForTheirLength) {
    const fs::path dir =
        fs::temp_directory_path() /
        ("playpark-audio-test-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir);
    std::ofstream(dir / "broken.ogg") << "this is not an ogg file";
    SoundManifest lib;
    lib.add({"FX_BROKEN", "broken.ogg", 100, SoundKind::Effect});
    lib.add({"FX_ABSENT", "absent.ogg", 250, SoundKind::Effect});

    auto clock = std::make_shared<platform::ManualClock>(0);
    platform::setClock(clock);
    std::vector<std::string> warnings;
    platform::log::setSink([&](platform::log::Level level, std::string_view line) {
        if (level == platform::log::Level::Warn) warnings.emplace_back(line);
    });
    Mixer m;
    MixerOptions o;
    o.backend = BackendChoice::Device;
    o.soundsDir = dir.string();
    o.manifest = lib;
    const bool device = m.init(o);
    if (device) {
        int broken = 0;
        int absent = 0;
        m.play("FX_BROKEN").channel.onComplete([&] { ++broken; });
        m.play("FX_BROKEN").channel.onComplete([&] { ++broken; });
        m.play("FX_ABSENT").channel.onComplete([&] { ++absent; });
        clock->advance(99);
        m.update();
        EXPECT_EQ(broken, 0);
        clock->advance(1);
        m.update();
        EXPECT_EQ(broken, 2);
        EXPECT_EQ(absent, 0);
        clock->advance(150);
        m.update();
        EXPECT_EQ(absent, 1);
        EXPECT_EQ(warnings.size(), 2u) << "one warning per file";
    }
    m.shutdown();
    platform::log::setSink(nullptr);
    platform::setClock(nullptr);
    fs::remove_all(dir);
    if (!device) GTEST_SKIP() << "SDL_mixer did not open";
}

TEST(SdlMixer, AutoRunsSilentOnTheDummyDriver) {
    Mixer m;
    MixerOptions o;
    o.soundsDir = kSounds;
    m.init(o);  // the tests run with SDL_AUDIODRIVER=dummy
    EXPECT_TRUE(m.silent());
    EXPECT_EQ(m.backendName(), "silent");
    EXPECT_EQ(m.play("FX_CLICK").status, PlayStatus::Playing);
    m.shutdown();
}

}  // namespace

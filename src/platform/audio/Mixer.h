#pragma once
// The sound output of the program: plays sounds of the library by id, each on a channel
// with its own volume, offset and repetitions, under one root volume. One instance serves
// the program (Mixer::instance()); tests make their own.
//
// Completions are delivered only by update(), which the frame loop calls once a frame:
// never from the audio thread and never inside play(). Without a sound device (CI, tests,
// SDL_AUDIODRIVER=dummy) the mixer runs silent and each play ends when its length from the
// manifest has passed on platform::clock().
#include "platform/audio/Channel.h"
#include "platform/audio/PcmStream.h"
#include "platform/audio/SoundManifest.h"
#include "platform/audio/SoundRecorder.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::audio {

enum class BackendChoice {
    Auto,    // the sound device; silent when none opens or the driver plays nothing
    Silent,  // always silent (tests)
    Device,  // the sound device even on SDL's null drivers; silent only when it fails
};

struct MixerOptions {
    BackendChoice backend = BackendChoice::Auto;
    int channels = 32;
    int frequency = 44100;
    // The sounds folder; empty means platform::assets::path("sounds").
    std::string soundsDir;
    // The library; empty means soundsDir/manifest.json.
    std::optional<SoundManifest> manifest;
};

enum class PlayStatus {
    Playing,        // on a channel (or, for an empty play, completing on the next update)
    NoFreeChannel,  // nothing plays and nothing completes; the handle is empty
    UnknownId,      // nothing plays; warned once per id; completes on the next update
};

struct PlayResult {
    PlayStatus status = PlayStatus::NoFreeChannel;
    Channel channel;
    bool playing() const { return status == PlayStatus::Playing; }
};

class Mixer {
public:
    Mixer();
    ~Mixer();  // shuts down
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The program's mixer. Call shutdown() before SDL_Quit.
    static Mixer& instance();

    // Opens the output and reads the library; a second call starts afresh. Returns true
    // when a sound device plays, false when the mixer runs silent (it works either way).
    bool init(MixerOptions options = {});
    // Stops every play without completions and closes the output.
    void shutdown();
    bool initialised() const;
    bool silent() const;
    std::string_view backendName() const;
    int channelCount() const;
    int busyChannels() const;

    // Plays a library sound: volume 0..1, offsetMs into the sound where every repetition
    // starts, loops repetitions (1 = once, 0 = until stopped).
    PlayResult play(std::string_view id, double volume = 1, double offsetMs = 0, int loops = 1);
    // Delivers the completions of the plays that have ended. Once a frame.
    void update();
    // Stops every play without completions.
    void stopAll();

    void setMasterVolume(double volume);
    double masterVolume() const;
    // Pauses every play where it stands (the app in the background); plays started while
    // paused wait too.
    void pauseAll();
    void resumeAll();
    bool paused() const;

    // A sound made while it plays (a video's track), heard beside the channels at the root
    // volume and held while the mixer is paused; one at a time, nullptr for none. A
    // silent mixer leaves it unread.
    void setStream(std::shared_ptr<PcmStream> stream);
    const std::shared_ptr<PcmStream>& stream() const;
    // The output's sample rate (what a stream is written at).
    int frequency() const;

    const SoundManifest& manifest() const;
    bool has(std::string_view id) const { return manifest().contains(id); }
    // The sound's length from the manifest, 0 for an unknown id.
    double lengthMs(std::string_view id) const;

    // Every play, stop, volume change and completion from now on is recorded there.
    void setRecorder(std::shared_ptr<SoundRecorder> recorder);

private:
    std::shared_ptr<MixerCore> core_;
};

}  // namespace platform::audio

#pragma once
// What the mixer needs of a sound output: start a play on a numbered channel, change its
// volume, stop it, pause everything, and tell which plays ended by themselves. The mixer
// owns the channel numbers and the play records; a back-end only sounds (or times) them.
// Every call is made on the frame loop's thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/PcmStream.h"

namespace platform::audio {

struct BackendPlay {
    int channel = 0;
    std::string path;       // the sound file
    double lengthMs = 0;    // its length from the manifest
    double volume = 1;      // 0..1, the root volume already applied
    double offsetMs = 0;    // where every repetition starts, 0 <= offset < length
    int loops = 1;          // repetitions; 0 = until stopped
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // True when nothing is heard (plays are only timed).
    virtual bool silent() const = 0;
    virtual int channelCount() const = 0;

    // The channel is free (never started, stopped, or reported finished). A play started
    // while paused waits for resume().
    virtual void start(const BackendPlay& play) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    // Ends the channel's play; it is never reported as finished.
    virtual void stop(int channel) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Appends the channels whose play ended by itself since the last call, earliest first.
    virtual void takeFinished(std::vector<int>& out) = 0;
    // Stops everything and releases the output. Nothing is reported afterwards.
    virtual void close() = 0;

    // The output's sample rate.
    virtual int frequency() const { return 44100; }
    // Sounds the stream beside the channels (nullptr: none), at `volume` (the root volume).
    // A silent back-end ignores it.
    virtual void setStream(std::shared_ptr<PcmStream> stream) { (void)stream; }
    virtual void setStreamVolume(double volume) { (void)volume; }
};

}  // namespace platform::audio

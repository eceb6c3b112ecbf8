#pragma once
// A record of everything the mixer was asked to do and what it reported, for tests and
// headless runs: attach one with Mixer::setRecorder and read events() afterwards.
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

struct SoundEvent {
    enum class Kind {
        Play,       // a play started on a channel (or, for an empty play, on none)
        NoChannel,  // a play refused because every channel was busy
        Unknown,    // a play of an id the library does not hold
        Stop,       // a live play stopped by the program
        Volume,     // a new volume for a live play
        Complete,   // a play ended by itself (its completion is being delivered)
        Master,     // a new root volume
        Pause,
        Resume,
    };
    Kind kind = Kind::Play;
    std::string id;      // empty for Master, Pause, Resume
    int channel = -1;    // the device channel, -1 when the play has none
    double volume = 0;   // the play's own volume (0..1), or the root volume for Master
    double offsetMs = 0;
    int loops = 1;       // 0 = endless
    double timeMs = 0;   // platform::nowMs() when it happened
};

std::string_view toString(SoundEvent::Kind kind);

class SoundRecorder {
public:
    void record(SoundEvent event) { events_.push_back(std::move(event)); }
    const std::vector<SoundEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

    std::vector<SoundEvent> ofKind(SoundEvent::Kind kind) const;
    // The ids of the plays started (Play events), in order.
    std::vector<std::string> playedIds() const;
    // "Play FX_CLICK ch0 v1 @0", one line per event (readable test failures).
    std::string describe() const;

private:
    std::vector<SoundEvent> events_;
};

}  // namespace platform::audio

#pragma once
// A handle on one play started by Mixer::play. It is a small value: copy it freely, keep
// it after the play has ended, after its channel was reused or after the mixer was shut
// down; then every call does nothing. All calls are for the frame loop's thread.
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::audio {

class MixerCore;

class Channel {
public:
    Channel() = default;

    // The play is live: started and neither stopped nor completed (its completion is
    // delivered by Mixer::update).
    bool playing() const;
    // The device channel the play was given, -1 for none (an unknown id, an empty play,
    // or an empty handle).
    int index() const { return index_; }
    // True when the handle names a play (live or not); false for an empty handle.
    bool valid() const { return play_ != 0; }

    // The play's own volume, 0..1 (the mixer's root volume multiplies it).
    void setVolume(double volume);
    double volume() const;
    // Ends the play at once; its completion callback is never called.
    void stop();
    // Called once, from Mixer::update, when the play (all its repetitions) has ended by
    // itself. Replaces any earlier callback. The callback may play, stop and replace
    // sounds, this one included.
    void onComplete(std::function<void()> callback);

    bool operator==(const Channel& other) const { return play_ == other.play_; }

private:
    friend class MixerCore;
    Channel(std::weak_ptr<MixerCore> core, std::uint64_t play, int index)
        : core_(std::move(core)), play_(play), index_(index) {}

    std::weak_ptr<MixerCore> core_;
    std::uint64_t play_ = 0;  // the play's generation, unique within a mixer's life
    int index_ = -1;
};

}  // namespace platform::audio

#pragma once
// The back-end of a machine without sound output (CI, tests, no sound card): nothing is
// heard, and each play ends when its length (per repetition: length - offset) has passed
// on platform::clock(), so a ManualClock gives exact, repeatable completions. Time spent
// paused does not count.
#include "platform/audio/AudioBackend.h"

#include <limits>
#include <vector>

namespace platform::audio {

class SilentBackend final : public AudioBackend {
public:
    explicit SilentBackend(int channels);

    std::string_view name() const override { return "silent"; }
    bool silent() const override { return true; }
    int channelCount() const override { return static_cast<int>(slots_.size()); }

    void start(const BackendPlay& play) override;
    void setVolume(int, double) override {}
    void stop(int channel) override;
    void pause() override;
    void resume() override;
    void takeFinished(std::vector<int>& out) override;
    void close() override;

    bool active(int channel) const;

private:
    struct Slot {
        bool active = false;
        double endMs = std::numeric_limits<double>::infinity();  // on the paused-free timeline
    };
    // Clock time with the paused spans taken out.
    double timeline() const;

    std::vector<Slot> slots_;
    bool paused_ = false;
    double pausedAt_ = 0;
    double pausedTotal_ = 0;
};

}  // namespace platform::audio

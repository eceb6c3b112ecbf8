/*
 * Times plays instead of sounding them: start() works out when a play is due, and takeFinished(),
 * polled by the caller, reports the channels whose time has come. Both measure on timeline(),
 * which stands still between pause() and resume(), so due times need no rewriting after a pause.
 * stop() and close() clear a slot without reporting it as finished.
 */
#include "platform/audio/SilentBackend.h"

#include "platform/core/Clock.h"

#include <algorithm>
#include <utility>

namespace platform::audio {

SilentBackend::SilentBackend(int channels) : slots_(static_cast<std::size_t>(std::max(channels, 0))) {}

double SilentBackend::timeline() const {
    // Due at 1500, paused from 1200 to 1700: pausedTotal_ becomes 500, so the play ends at clock
    // time 2000.
    return (paused_ ? pausedAt_ : platform::nowMs()) - pausedTotal_;
}

bool SilentBackend::active(int channel) const {
    return channel >= 0 && channel < channelCount() && slots_[static_cast<std::size_t>(channel)].active;
}

void SilentBackend::start(const BackendPlay& play) {
    if (play.channel < 0 || play.channel >= channelCount()) return;
    Slot& s = slots_[static_cast<std::size_t>(play.channel)];
    s.active = true;
    if (play.loops <= 0) {
        s.endMs = std::numeric_limits<double>::infinity();
    } else {
        // An offset past the end gives 0, so the play is due at once. Length 92, offset 20, 3
        // loops: 216 ms.
        const double each = std::max(0.0, play.lengthMs - play.offsetMs);
        s.endMs = timeline() + each * play.loops;
    }
}

void SilentBackend::stop(int channel) {
    if (channel >= 0 && channel < channelCount()) slots_[static_cast<std::size_t>(channel)].active = false;
}

void SilentBackend::pause() {
    if (paused_) return;
    pausedAt_ = platform::nowMs();
    paused_ = true;
}

void SilentBackend::resume() {
    if (!paused_) return;
    pausedTotal_ += platform::nowMs() - pausedAt_;
    paused_ = false;
}

void SilentBackend::takeFinished(std::vector<int>& out) {
    if (paused_) return;
    const double now = timeline();
    std::vector<std::pair<double, int>> ended;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.active && s.endMs <= now) {
            s.active = false;
            ended.emplace_back(s.endMs, static_cast<int>(i));
        }
    }
    // Reports in order of ending; equal times stay in channel order because the sort is stable.
    std::stable_sort(ended.begin(), ended.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& e : ended) out.push_back(e.second);
}

void SilentBackend::close() {
    for (auto& s : slots_) s.active = false;
}

}  // namespace platform::audio

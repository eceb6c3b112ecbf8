/*
 * Passes sound from a producer to the output through a fixed ring of stereo frames, with one mutex
 * guarding the positions, the pause flag and the volume. head_ and size_ count frames, not
 * samples, so an index is doubled to reach the left sample and the right one follows it.
 */
#include "platform/audio/PcmStream.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

PcmStream::PcmStream(int frequency, std::size_t capacityFrames)
    : frequency_(frequency), ring_(std::max<std::size_t>(capacityFrames, 1) * 2, 0) {}

void PcmStream::write(const int16_t* samples, std::size_t frames) {
    std::lock_guard lock(mutex_);
    const std::size_t cap = ring_.size() / 2;
    if (frames > cap) {  // only the newest part fits
        dropped_ += frames - cap;
        samples += (frames - cap) * 2;
        frames = cap;
    }
    // Makes room by moving head_ past the oldest frames. With room for 100, 80 buffered and 50
    // arriving, 30 are dropped, 50 stay and the buffer ends exactly full.
    if (size_ + frames > cap) {
        const std::size_t over = size_ + frames - cap;
        head_ = (head_ + over) % cap;
        size_ -= over;
        dropped_ += over;
    }
    std::size_t at = (head_ + size_) % cap;
    for (std::size_t i = 0; i < frames; ++i) {
        ring_[at * 2] = samples[i * 2];
        ring_[at * 2 + 1] = samples[i * 2 + 1];
        at = (at + 1) % cap;
    }
    size_ += frames;
}

std::size_t PcmStream::read(int16_t* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    const std::size_t cap = ring_.size() / 2;
    const std::size_t n = paused_ ? 0 : std::min(frames, size_);
    // The volume becomes a whole number of 256ths: 0.5 gives 128, which turns a sample of 1000
    // into 500. It cannot exceed 256, so the scaled sample still fits 16 bits.
    const int gain = static_cast<int>(std::lround(std::clamp(volume_, 0.0, 1.0) * 256));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = (head_ + i) % cap;
        out[i * 2] = static_cast<int16_t>(ring_[at * 2] * gain / 256);
        out[i * 2 + 1] = static_cast<int16_t>(ring_[at * 2 + 1] * gain / 256);
    }
    std::fill(out + n * 2, out + frames * 2, int16_t{0});
    head_ = (head_ + n) % cap;
    size_ -= n;
    return n;
}

void PcmStream::clear() {
    std::lock_guard lock(mutex_);
    head_ = 0;
    size_ = 0;
}

void PcmStream::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

void PcmStream::setVolume(double volume) {
    std::lock_guard lock(mutex_);
    volume_ = volume;
}

std::size_t PcmStream::buffered() const {
    std::lock_guard lock(mutex_);
    return size_;
}

std::size_t PcmStream::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

}  // namespace platform::audio

#pragma once
// A stream of sound made while it plays (a video's sound track): 16-bit stereo samples at
// the output's rate, written by a producer thread and read by the sound device's thread.
// The buffer is bounded: a write into a full buffer drops the oldest samples, so a stream
// that nothing reads (a machine without sound output) never grows or blocks its producer.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform::audio {

class PcmStream {
public:
    // `capacityFrames`: how many stereo frames the buffer holds at most.
    PcmStream(int frequency, std::size_t capacityFrames);

    int frequency() const { return frequency_; }
    // Appends interleaved left/right samples (frames = samples / 2). Any thread.
    void write(const int16_t* samples, std::size_t frames);
    // Fills `frames` stereo frames, silence where nothing is buffered or while paused;
    // returns the frames that came from the buffer. Any thread.
    std::size_t read(int16_t* out, std::size_t frames);
    // Drops everything buffered (a seek, a new play).
    void clear();
    // Holds the buffered samples back (read gives silence) until resumed.
    void setPaused(bool paused);
    // 0..1, applied when read.
    void setVolume(double volume);
    std::size_t buffered() const;
    // Frames dropped because the buffer was full.
    std::size_t dropped() const;

private:
    mutable std::mutex mutex_;
    int frequency_;
    std::vector<int16_t> ring_;  // capacity * 2 samples
    std::size_t head_ = 0;       // first buffered frame
    std::size_t size_ = 0;       // buffered frames
    std::size_t dropped_ = 0;
    bool paused_ = false;
    double volume_ = 1;
};

}  // namespace platform::audio

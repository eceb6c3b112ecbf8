#pragma once
// The back-end that sounds through SDL2_mixer. Decoded files are kept for the run; an
// offset play uses a view into the decoded samples, so every repetition starts at the
// offset and SDL_mixer loops it without a gap. SDL_mixer reports a finished channel on
// its audio thread: the report is queued under a lock, tagged with the play it was for,
// and taken on the frame loop by takeFinished(), so a late report never ends a later play.
// A file that cannot be decoded plays silently for its manifest length instead.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentBackend.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace platform::audio {

struct SdlOpenOptions {
    int channels = 32;
    int frequency = 44100;
    // Also accept SDL's "dummy" and "disk" drivers (nothing is heard on those).
    bool allowNullDriver = false;
};

class SdlBackend final : public AudioBackend {
public:
    // Opens SDL audio and SDL_mixer. nullptr, with the reason in why, when no device
    // opens, when only a null driver is available (unless allowed), or when another
    // SdlBackend is open (SDL_mixer has one output per process).
    static std::unique_ptr<SdlBackend> open(const SdlOpenOptions& options, std::string& why);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::string_view name() const override { return driver_; }
    bool silent() const override { return false; }
    int channelCount() const override { return channels_; }

    void start(const BackendPlay& play) override;
    void setVolume(int channel, double volume) override;
    void stop(int channel) override;
    void pause() override;
    void resume() override;
    void takeFinished(std::vector<int>& out) override;
    void close() override;
    int frequency() const override { return frequency_; }
    void setStream(std::shared_ptr<PcmStream> stream) override;
    void setStreamVolume(double volume) override;

private:
    static void onMixStream(void* self, unsigned char* stream, int len);  // the audio thread
    SdlBackend(int channels, std::string driver, int frequency, int bytesPerFrame);
    static void onChannelFinished(int channel);  // the audio thread
    Mix_Chunk* chunkFor(const std::string& path);
    void releaseView(int channel);
    void finishLater(int channel, std::uint64_t play);

    struct Slot {
        std::uint64_t play = 0;        // the play the frame loop waits on; 0 = none
        Mix_Chunk* view = nullptr;     // our view chunk for an offset play
        bool timed = false;            // sounding through the silent fallback
    };

    int channels_;
    std::string driver_;
    int frequency_;
    int bytesPerFrame_;
    bool open_ = true;
    bool paused_ = false;
    std::uint64_t nextPlay_ = 1;
    std::vector<Slot> slots_;
    // The play each channel sounds, read by the audio thread when it reports a finish.
    std::unique_ptr<std::atomic<std::uint64_t>[]> sounding_;
    std::mutex finishedMutex_;
    std::vector<std::pair<int, std::uint64_t>> finished_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> broken_;
    SilentBackend fallback_;
    std::mutex streamMutex_;
    std::shared_ptr<PcmStream> stream_;  // read by the audio thread under streamMutex_
    std::atomic<int> streamGain_{256};
    std::atomic<bool> streamHeld_{false};

    static std::atomic<SdlBackend*> active_;
};

}  // namespace platform::audio

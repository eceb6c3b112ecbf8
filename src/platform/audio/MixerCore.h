#pragma once
// The mixer's state, shared with its channel handles through weak pointers so a handle
// that outlives the mixer does nothing. Frame loop's thread only.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/Channel.h"
#include "platform/audio/SoundManifest.h"
#include "platform/audio/SoundRecorder.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

struct MixerOptions;
struct PlayResult;

class MixerCore : public std::enable_shared_from_this<MixerCore> {
public:
    bool init(MixerOptions options);
    void shutdown();
    bool initialised() const { return backend_ != nullptr; }
    bool silent() const;
    std::string_view backendName() const;
    int channelCount() const;
    int busyChannels() const;

    PlayResult play(std::string_view id, double volume, double offsetMs, int loops);
    void update();
    void stopAll(SoundEvent::Kind recordAs);

    void setMasterVolume(double volume);
    double masterVolume() const { return master_; }
    void pauseAll();
    void resumeAll();
    bool paused() const { return paused_; }

    const SoundManifest& manifest() const { return manifest_; }
    void setStream(std::shared_ptr<PcmStream> stream);
    const std::shared_ptr<PcmStream>& stream() const { return stream_; }
    int frequency() const;
    void setRecorder(std::shared_ptr<SoundRecorder> r) { recorder_ = std::move(r); }

    // For Channel.
    bool live(std::uint64_t play) const { return plays_.count(play) != 0; }
    void setVolume(std::uint64_t play, double volume);
    double volume(std::uint64_t play) const;
    void stop(std::uint64_t play);
    void setOnComplete(std::uint64_t play, std::function<void()> callback);

private:
    struct Play {
        std::string id;
        int channel = -1;  // -1: no channel, completes on the next update
        double volume = 1;
        double offsetMs = 0;
        int loops = 1;
        std::function<void()> onComplete;
    };

    void record(SoundEvent::Kind kind, const std::string& id, int channel, double volume,
                double offsetMs, int loops);
    int freeChannel() const;
    Channel handle(std::uint64_t play, int channel);

    std::unique_ptr<AudioBackend> backend_;
    SoundManifest manifest_;
    std::string soundsDir_;
    std::map<std::uint64_t, Play> plays_;   // the live plays, by generation
    std::vector<std::uint64_t> owner_;      // channel -> the play on it, 0 = free
    std::vector<std::uint64_t> dueNext_;    // plays without a channel, done on the next update
    std::uint64_t nextPlay_ = 1;
    double master_ = 1;
    bool paused_ = false;
    bool updating_ = false;
    std::shared_ptr<SoundRecorder> recorder_;
    std::shared_ptr<PcmStream> stream_;
};

}  // namespace platform::audio

#pragma once
// One effect: plays its sound `loop` times (0: without end), each play from `startOffset`
// at the effect volume of that moment, then calls its callback and tells the manager.
// Stopping or destroying it silences it for good: no callback, no completion notice.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/Channel.h"

namespace app::controller::sound {

class FxSound : public std::enable_shared_from_this<FxSound> {
public:
    using Callback = std::function<void()>;

    FxSound(std::string soundId, uint32_t loop, Callback callback, int groupId, uint32_t startOffset);
    FxSound(const FxSound&) = delete;
    FxSound& operator=(const FxSound&) = delete;

    // Starts the first play (after construction, so that the manager can hear the end).
    // False when the platform gave no channel: the caller then ends it with finishNow,
    // once it has registered it.
    bool start(std::function<void(FxSound&)> onFinished, std::function<void(FxSound&)> onAbort);
    // Ends the effect as if its last play had ended: callback, then the completion notice.
    void finishNow() { finish(); }
    void stop();
    void destroy() { stop(); }
    // Gives the playing channel the current effect volume.
    void update();

    bool stopped() const { return stopped_; }
    bool finished() const { return finished_; }

    const std::string sound_id;
    const int groupId;
    const uint32_t loop;
    uint32_t count = 0;

private:
    bool playOnce();
    void onPlayEnded();
    void finish();

    Callback callback_;
    const uint32_t startOffset_;
    platform::audio::Channel channel_;
    std::function<void(FxSound&)> onFinished_;
    std::function<void(FxSound&)> onAbort_;
    bool stopped_ = false;
    bool finished_ = false;
};

// The one music loop.
class BgSound {
public:
    explicit BgSound(const std::string& id = "");
    void changeSound(const std::string& id);
    void update();
    const std::string& sound_id() const { return soundId_; }
    bool playing() const { return channel_.playing(); }

private:
    std::string soundId_;
    platform::audio::Channel channel_;
};

}  // namespace app::controller::sound

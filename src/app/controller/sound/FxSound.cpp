#include "app/controller/sound/FxSound.h"

#include "app/controller/sound/SoundCtrller.h"
#include "platform/audio/Mixer.h"

namespace app::controller::sound {

using platform::audio::Mixer;
using platform::audio::PlayStatus;

FxSound::FxSound(std::string soundId, uint32_t loopCount, Callback callback, int group,
                 uint32_t startOffset)
    : sound_id(std::move(soundId)), groupId(group), loop(loopCount),
      callback_(std::move(callback)), startOffset_(startOffset) {}

bool FxSound::start(std::function<void(FxSound&)> onFinished, std::function<void(FxSound&)> onAbort) {
    onFinished_ = std::move(onFinished);
    onAbort_ = std::move(onAbort);
    return playOnce();
}

bool FxSound::playOnce() {
    if (stopped_ || finished_) return true;
    const double volume = SoundCtrller::getInstance().fxVolume();
    auto result = Mixer::instance().play(sound_id, volume, startOffset_, 1);
    // No channel for this play: the effect is to end now rather than never, so that its
    // caller and the exclusive queue are not left waiting for the rest of the run.
    if (result.status == PlayStatus::NoFreeChannel) return false;
    channel_ = result.channel;
    std::weak_ptr<FxSound> weak = weak_from_this();
    channel_.onComplete([weak] {
        if (auto self = weak.lock()) self->onPlayEnded();
    });
    return true;
}

void FxSound::onPlayEnded() {
    if (stopped_ || finished_) return;
    ++count;
    if ((loop == 0 || count < loop) && playOnce()) return;
    finish();
}

void FxSound::finish() {
    if (finished_) return;
    finished_ = true;
    channel_ = {};
    // Held: the callback may replace or release this very effect.
    auto keep = shared_from_this();
    if (callback_) {
        Callback cb = std::move(callback_);
        cb();
    }
    if (onFinished_) {
        auto notice = std::move(onFinished_);
        notice(*this);
    }
}

void FxSound::stop() {
    if (stopped_) return;
    stopped_ = true;
    channel_.stop();
    channel_ = {};
    callback_ = nullptr;
    onFinished_ = nullptr;
    if (onAbort_ && !finished_) {
        auto abort = std::move(onAbort_);
        abort(*this);
    }
}

void FxSound::update() { channel_.setVolume(SoundCtrller::getInstance().fxVolume()); }

BgSound::BgSound(const std::string& id) {
    if (!id.empty()) changeSound(id);
}

void BgSound::changeSound(const std::string& id) {
    if (id == soundId_) return;
    channel_.stop();
    soundId_ = id;
    // An endless play: the mixer repeats it without a gap, at the volume last given.
    auto result = Mixer::instance().play(id, SoundCtrller::getInstance().bgVolume(), 0, 0);
    channel_ = result.channel;
}

void BgSound::update() { channel_.setVolume(SoundCtrller::getInstance().bgVolume()); }

}  // namespace app::controller::sound

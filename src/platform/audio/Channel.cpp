/*
 * Forwards calls on a handle to the mixer core under the play's generation; once that play has
 * ended or the core is gone, the handle reads as not playing at volume 0 and changes nothing.
 */
#include "platform/audio/Channel.h"

#include "platform/audio/MixerCore.h"

namespace platform::audio {

bool Channel::playing() const {
    auto core = core_.lock();
    return core && core->live(play_);
}

void Channel::setVolume(double volume) {
    if (auto core = core_.lock()) core->setVolume(play_, volume);
}

double Channel::volume() const {
    auto core = core_.lock();
    return core ? core->volume(play_) : 0;
}

void Channel::stop() {
    if (auto core = core_.lock()) core->stop(play_);
}

void Channel::onComplete(std::function<void()> callback) {
    if (auto core = core_.lock()) core->setOnComplete(play_, std::move(callback));
}

}  // namespace platform::audio

/*
 * Passes the public calls on to one shared MixerCore, which holds all the state; apart from the
 * length lookup nothing is decided here. The core sits behind a shared pointer because the handles
 * that play() returns point back to it weakly, and so may outlive this object.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/MixerCore.h"

namespace platform::audio {

// The core must be owned by a shared_ptr: it makes its handles with weak_from_this(), which would
// otherwise give empty pointers and dead handles.
Mixer::Mixer() : core_(std::make_shared<MixerCore>()) {}

Mixer::~Mixer() { core_->shutdown(); }

Mixer& Mixer::instance() {
    static Mixer mixer;
    return mixer;
}

bool Mixer::init(MixerOptions options) { return core_->init(std::move(options)); }
void Mixer::shutdown() { core_->shutdown(); }
bool Mixer::initialised() const { return core_->initialised(); }
bool Mixer::silent() const { return core_->silent(); }
std::string_view Mixer::backendName() const { return core_->backendName(); }
int Mixer::channelCount() const { return core_->channelCount(); }
int Mixer::busyChannels() const { return core_->busyChannels(); }

PlayResult Mixer::play(std::string_view id, double volume, double offsetMs, int loops) {
    return core_->play(id, volume, offsetMs, loops);
}

void Mixer::update() { core_->update(); }
void Mixer::stopAll() { core_->stopAll(SoundEvent::Kind::Stop); }
void Mixer::setMasterVolume(double volume) { core_->setMasterVolume(volume); }
double Mixer::masterVolume() const { return core_->masterVolume(); }
void Mixer::pauseAll() { core_->pauseAll(); }
void Mixer::resumeAll() { core_->resumeAll(); }
bool Mixer::paused() const { return core_->paused(); }
const SoundManifest& Mixer::manifest() const { return core_->manifest(); }
void Mixer::setStream(std::shared_ptr<PcmStream> stream) { core_->setStream(std::move(stream)); }
const std::shared_ptr<PcmStream>& Mixer::stream() const { return core_->stream(); }
int Mixer::frequency() const { return core_->frequency(); }

// This is the full length of one repetition, whatever offset or loop count a play uses.
double Mixer::lengthMs(std::string_view id) const {
    const SoundEntry* e = core_->manifest().find(id);
    return e ? e->lengthMs : 0;
}

void Mixer::setRecorder(std::shared_ptr<SoundRecorder> recorder) {
    core_->setRecorder(std::move(recorder));
}

}  // namespace platform::audio

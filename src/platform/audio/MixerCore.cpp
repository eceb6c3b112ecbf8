/*
 * Keeps the records of live plays and decides which play holds which channel, while a back-end
 * does the sounding. A play's generation number keys plays_, marks its slot in owner_ and is
 * carried by its Channel handle, so a stale handle finds nothing once the number has left the map.
 * Plays that need no channel wait in dueNext_, and update() completes them along with the channels
 * the back-end reports. Callbacks may call back in, so plays_ and owner_ are settled before one is
 * run or destroyed.
 */
#include "platform/audio/MixerCore.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SdlBackend.h"
#include "platform/audio/SilentBackend.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {

double clamp01(double v) {
    if (!(v > 0)) return 0;  // also NaN
    return std::min(v, 1.0);
}

double cleanOffset(double ms) { return std::isfinite(ms) && ms > 0 ? ms : 0; }

// Clears a flag when the scope ends, also when a callback throws.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

// Begins with a full shutdown, so the plays of an earlier run are gone before the channel table is
// replaced. nextPlay_ is not reset: generations go on counting, and an old handle cannot match a
// new play. The root volume and the recorder carry over too.
bool MixerCore::init(MixerOptions options) {
    shutdown();
    soundsDir_ = options.soundsDir.empty() ? platform::assets::path("sounds") : options.soundsDir;
    if (options.manifest) {
        manifest_ = std::move(*options.manifest);
    } else {
        std::vector<std::string> problems;
        manifest_ = SoundManifest::load(soundsDir_ + "/manifest.json", &problems);
        for (const auto& p : problems) log::warn(p);
    }
    const int channels = std::max(options.channels, 1);
    if (options.backend != BackendChoice::Silent) {
        SdlOpenOptions sdl;
        sdl.channels = channels;
        sdl.frequency = options.frequency;
        sdl.allowNullDriver = options.backend == BackendChoice::Device;
        std::string why;
        backend_ = SdlBackend::open(sdl, why);
        if (!backend_) log::info("sound: running silent (" + why + ")");
    }
    // backend_ is null here both when silence was asked for and when the device failed to open, so
    // init never ends without a back-end.
    if (!backend_) backend_ = std::make_unique<SilentBackend>(channels);
    // Sized by what the back-end really has, which may differ from the count requested.
    owner_.assign(static_cast<std::size_t>(backend_->channelCount()), 0);
    paused_ = false;
    if (stream_) {
        backend_->setStream(stream_);
        backend_->setStreamVolume(master_);
    }
    return !backend_->silent();
}

void MixerCore::setStream(std::shared_ptr<PcmStream> stream) {
    stream_ = std::move(stream);
    if (backend_) {
        backend_->setStream(stream_);
        backend_->setStreamVolume(master_);
    }
}

int MixerCore::frequency() const { return backend_ ? backend_->frequency() : 44100; }

void MixerCore::shutdown() {
    // Plays are stopped first because stopAll() needs the back-end to silence their channels.
    stopAll(SoundEvent::Kind::Stop);
    stream_.reset();
    if (backend_) {
        backend_->close();
        backend_.reset();
    }
    owner_.clear();
    manifest_ = SoundManifest();
    paused_ = false;
}

bool MixerCore::silent() const { return !backend_ || backend_->silent(); }

std::string_view MixerCore::backendName() const { return backend_ ? backend_->name() : "none"; }

int MixerCore::channelCount() const { return static_cast<int>(owner_.size()); }

int MixerCore::busyChannels() const {
    return static_cast<int>(std::count_if(owner_.begin(), owner_.end(),
                                          [](std::uint64_t p) { return p != 0; }));
}

void MixerCore::record(SoundEvent::Kind kind, const std::string& id, int channel, double volume,
                       double offsetMs, int loops) {
    if (!recorder_) return;
    recorder_->record(SoundEvent{kind, id, channel, volume, offsetMs, loops, platform::nowMs()});
}

int MixerCore::freeChannel() const {
    for (std::size_t i = 0; i < owner_.size(); ++i) {
        if (owner_[i] == 0) return static_cast<int>(i);
    }
    return -1;
}

Channel MixerCore::handle(std::uint64_t play, int channel) {
    return Channel(weak_from_this(), play, channel);
}

// Ends in one of four ways: unknown id, nothing left to sound, no free channel, or started. All
// but the no-channel case create a record, so the caller can still attach onComplete to the handle
// before the next update. A negative loop count becomes 1, while 0 is passed on as endless.
PlayResult MixerCore::play(std::string_view idView, double volume, double offsetMs, int loops) {
    std::string id(idView);
    volume = clamp01(volume);
    offsetMs = cleanOffset(offsetMs);
    if (loops < 0) loops = 1;

    const SoundEntry* entry = manifest_.find(id);
    if (!entry || !backend_) {
        log::warnOnce("audio.unknown:" + id,
                      backend_ ? "sound: the library has no sound \"" + id + "\""
                               : "sound: \"" + id + "\" played before the mixer was set up");
        const std::uint64_t gen = nextPlay_++;
        plays_.emplace(gen, Play{id, -1, volume, offsetMs, loops, {}});
        dueNext_.push_back(gen);
        record(SoundEvent::Kind::Unknown, id, -1, volume, offsetMs, loops);
        return {PlayStatus::UnknownId, handle(gen, -1)};
    }
    // For an 800 ms sound, an offset of 800 or more lands here, as does a sound of length 0 at
    // offset 0. No channel is taken, so this succeeds even when all are busy.
    if (offsetMs >= entry->lengthMs) {
        // Nothing left to sound: done on the next update, like any play, never inside play().
        const std::uint64_t gen = nextPlay_++;
        plays_.emplace(gen, Play{id, -1, volume, offsetMs, loops, {}});
        dueNext_.push_back(gen);
        record(SoundEvent::Kind::Play, id, -1, volume, offsetMs, loops);
        return {PlayStatus::Playing, handle(gen, -1)};
    }
    const int ch = freeChannel();
    if (ch < 0) {
        record(SoundEvent::Kind::NoChannel, id, -1, volume, offsetMs, loops);
        return {PlayStatus::NoFreeChannel, Channel()};
    }
    const std::uint64_t gen = nextPlay_++;
    plays_.emplace(gen, Play{id, ch, volume, offsetMs, loops, {}});
    owner_[static_cast<std::size_t>(ch)] = gen;
    // The back-end gets the product of both volumes while the record keeps the play's own: 0.5
    // under a root volume of 0.4 starts at 0.2, and a later root change is worked out afresh from
    // 0.5.
    backend_->start(BackendPlay{ch, soundsDir_ + "/" + entry->file, entry->lengthMs,
                                volume * master_, offsetMs, loops});
    record(SoundEvent::Kind::Play, id, ch, volume, offsetMs, loops);
    return {PlayStatus::Playing, handle(gen, ch)};
}

void MixerCore::update() {
    if (updating_) return;  // an update from inside a completion callback
    FlagScope scope(updating_);

    std::vector<std::uint64_t> done;
    // Taking the list first means that a play without a channel started by a callback below waits
    // in dueNext_ for the next update, so a callback that replays such a sound cannot keep this
    // loop running.
    done.swap(dueNext_);
    if (backend_) {
        std::vector<int> channels;
        backend_->takeFinished(channels);
        for (int ch : channels) {
            if (ch < 0 || ch >= channelCount()) continue;
            auto& owner = owner_[static_cast<std::size_t>(ch)];
            if (owner == 0) continue;
            done.push_back(owner);
            owner = 0;  // free before the callbacks run, so they can play again
        }
    }
    for (std::uint64_t gen : done) {
        // A callback run earlier in this loop may have stopped this play: then it is gone.
        auto node = plays_.extract(gen);
        if (node.empty()) continue;
        Play& p = node.mapped();
        record(SoundEvent::Kind::Complete, p.id, p.channel, p.volume, p.offsetMs, p.loops);
        std::function<void()> callback = std::move(p.onComplete);
        // The record is dropped before the callback runs, so inside its own callback the play
        // already reads as ended and stopping it does nothing.
        node = {};
        if (callback) callback();
    }
}

// Also works from a callback inside update(): the generations still to be completed there are no
// longer found in plays_, so their callbacks are not run.
void MixerCore::stopAll(SoundEvent::Kind recordAs) {
    std::map<std::uint64_t, Play> plays;
    plays.swap(plays_);
    dueNext_.clear();
    for (auto& [gen, p] : plays) {
        if (p.channel >= 0 && backend_) backend_->stop(p.channel);
        record(recordAs, p.id, p.channel, p.volume, p.offsetMs, p.loops);
    }
    std::fill(owner_.begin(), owner_.end(), 0);
    // The callbacks are destroyed here, with the mixer already consistent.
}

void MixerCore::setVolume(std::uint64_t play, double volume) {
    auto it = plays_.find(play);
    if (it == plays_.end()) return;
    Play& p = it->second;
    p.volume = clamp01(volume);
    if (p.channel >= 0 && backend_) backend_->setVolume(p.channel, p.volume * master_);
    record(SoundEvent::Kind::Volume, p.id, p.channel, p.volume, p.offsetMs, p.loops);
}

double MixerCore::volume(std::uint64_t play) const {
    auto it = plays_.find(play);
    return it == plays_.end() ? 0 : it->second.volume;
}

void MixerCore::stop(std::uint64_t play) {
    auto node = plays_.extract(play);
    if (node.empty()) return;
    Play& p = node.mapped();
    // A finished play waiting its turn in update() still names its channel, though that is already
    // free and may be taken again. If plays 5 and 6 end together on channels 0 and 1, and the
    // callback of 5 starts 7 and 8 there, stopping 6 must not silence 8.
    if (p.channel >= 0 && p.channel < channelCount() &&
        owner_[static_cast<std::size_t>(p.channel)] == play) {
        if (backend_) backend_->stop(p.channel);
        owner_[static_cast<std::size_t>(p.channel)] = 0;
    }
    record(SoundEvent::Kind::Stop, p.id, p.channel, p.volume, p.offsetMs, p.loops);
    // node (and the callback it holds) goes here, after the mixer is consistent again.
}

void MixerCore::setOnComplete(std::uint64_t play, std::function<void()> callback) {
    auto it = plays_.find(play);
    if (it == plays_.end()) return;
    std::function<void()> old = std::move(it->second.onComplete);
    it->second.onComplete = std::move(callback);
    // old is destroyed here; if that re-enters the mixer, the map is already settled.
}

void MixerCore::setMasterVolume(double volume) {
    master_ = clamp01(volume);
    if (backend_) {
        backend_->setStreamVolume(master_);
        for (const auto& [gen, p] : plays_) {
            if (p.channel >= 0) backend_->setVolume(p.channel, p.volume * master_);
        }
    }
    record(SoundEvent::Kind::Master, "", -1, master_, 0, 1);
}

// Pauses do not nest: the guard drops repeated calls, and one resumeAll() undoes them all.
void MixerCore::pauseAll() {
    if (paused_) return;
    paused_ = true;
    if (backend_) backend_->pause();
    record(SoundEvent::Kind::Pause, "", -1, 0, 0, 1);
}

void MixerCore::resumeAll() {
    if (!paused_) return;
    paused_ = false;
    if (backend_) backend_->resume();
    record(SoundEvent::Kind::Resume, "", -1, 0, 0, 1);
}

}  // namespace platform::audio

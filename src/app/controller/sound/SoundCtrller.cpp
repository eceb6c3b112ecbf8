/*
 * Requests for effects either play at once or, for group 0, wait until no other exclusive effect
 * holds the turn. Playing effects are registered by id, and a new one replaces the one under the
 * same id. An effect's end comes back through onFxComplete, which frees its entry and starts the
 * next waiting request. Sequences are built on the same path: each step's completion requests the
 * next, and a serial number makes callbacks of an ended sequence harmless.
 */
#include "app/controller/sound/SoundCtrller.h"

#include <cmath>

#include "app/Log.h"
#include "app/core/Resets.h"
#include "app/vo/DayNightListener.h"
#include "platform/core/Random.h"

namespace app::controller::sound {

namespace {
std::unique_ptr<SoundCtrller>& slot() {
    static std::unique_ptr<SoundCtrller> s;
    return s;
}
constexpr const char* kTag = "controller.sound.SoundCtrller";
}  // namespace

SoundCtrller& SoundCtrller::getInstance() {
    if (!slot()) slot() = std::make_unique<SoundCtrller>();
    return *slot();
}

void SoundCtrller::resetForTests() {
    if (slot()) slot()->stopAllFxs();
    slot().reset();
}

// A mute overrides the stored levels without changing them, and both mutes must be off for sound
// to return. The initial levels give 0.3 * 0.8 = 0.24.
double SoundCtrller::bgVolume() const {
    return (isVideoMute_ || isAutoMute_) ? 0 : bgVolume_ * bgMulti_;
}

double SoundCtrller::fxVolume() const { return (isVideoMute_ || isAutoMute_) ? 0 : fxVolume_; }

void SoundCtrller::showFx(const std::string& sound_id, uint32_t loop, Callback onComplete,
                          bool group, Callback onStart, uint32_t startOffset) {
    request({sound_id, loop, std::move(onComplete), std::move(onStart), group ? 1 : 0, startOffset, nullptr});
}

void SoundCtrller::request(Request r) {
    if (r.group == 1 || (appendList_.empty() && !isFxPlaying_)) play(std::move(r));
    else appendList_.push_back(std::move(r));
}

void SoundCtrller::play(Request r) {
    if (r.group == 0) isFxPlaying_ = true;
    app::log(kTag, "show fx", r.sound_id);
    auto fx = std::make_shared<FxSound>(r.sound_id, r.loop, std::move(r.onComplete), r.group,
                                        r.startOffset);
    const bool started =
        fx->start([this](FxSound& done) { onFxComplete(done); }, std::move(r.onAbort));
    // The new effect takes the id first; the old one is silenced after, so that whatever
    // its silencing sets off finds the registry already in order.
    std::shared_ptr<FxSound> replaced;
    auto& entry = fxList_[r.sound_id];
    replaced.swap(entry);
    entry = fx;
    if (replaced) replaced->destroy();
    if (r.onStart) r.onStart();
    // Without a channel the effect ends right here, but only after it is registered and onStart
    // has run, so onFxComplete finds its entry and the caller hears start before completion.
    if (!started) fx->finishNow();
}

void SoundCtrller::onFxComplete(FxSound& fx) {
    for (auto it = fxList_.begin(); it != fxList_.end();) {
        // Matched by object, not by id: the effect's own callback runs before this and may already
        // have put a newer effect under the same id.
        it = it->second.get() == &fx ? fxList_.erase(it) : std::next(it);
    }
    if (fx.groupId == 0) {
        isFxPlaying_ = false;
        if (!appendList_.empty()) {
            Request next = std::move(appendList_.front());
            appendList_.pop_front();
            // Played directly, since request would send it to the back: with B and C waiting, B
            // would end up behind C.
            play(std::move(next));
        }
    }
}

void SoundCtrller::stopFx(const std::string& sound_id) {
    auto it = fxList_.find(sound_id);
    if (it == fxList_.end()) return;
    // This copy keeps the effect alive while its abort notice runs, which may replace the map
    // entry.
    std::shared_ptr<FxSound> fx = it->second;
    fx->stop();
}

void SoundCtrller::stopAllFxs() {
    // Emptied before anything is stopped, so effects started by an abort notice go into the fresh
    // map and are not stopped by this loop.
    auto all = std::move(fxList_);
    fxList_.clear();
    appendList_.clear();
    isFxPlaying_ = false;
    for (auto& [id, fx] : all) fx->stop();
}

bool SoundCtrller::hasFx(const std::string& sound_id) const { return fxList_.count(sound_id) > 0; }

void SoundCtrller::tryShow(const std::string& sound_id) {
    if (!hasFx(sound_id)) showFx(sound_id, 1, nullptr, true);
}

void SoundCtrller::showBalloon() {
    const int n = static_cast<int>(std::floor(platform::rng().random() * 2)) + 1;
    showFx("FX_BALLOON_BOMB_" + std::to_string(n));
}

void SoundCtrller::showMusic(const std::string& id) { music_.changeSound(id); }

void SoundCtrller::playQueen(const std::vector<std::string>& ids, Callback onComplete,
                             Callback onCut) {
    if (queue_.active) {
        // A newer sequence takes over: the old one's caller hears that it was cut off.
        cutQueue(queue_.serial);
    }
    queue_.ids.assign(ids.begin(), ids.end());
    queue_.onComplete = std::move(onComplete);
    queue_.onCut = std::move(onCut);
    queue_.serial = ++queueSerial_;
    queue_.active = true;
    queueNext(queue_.serial);
}

void SoundCtrller::queueNext(uint64_t serial) {
    if (serial != queue_.serial) return;
    // An empty list completes at once, before playQueen returns. The state is cleared first, so
    // the callback can start a new sequence without cutting this one.
    if (queue_.ids.empty()) {
        Callback done = std::move(queue_.onComplete);
        queue_.onComplete = nullptr;
        queue_.onCut = nullptr;
        queue_.active = false;
        if (done) done();
        return;
    }
    const std::string id = queue_.ids.front();
    // Removed before the request, because an effect that gets no channel completes inside request
    // and re-enters this method.
    queue_.ids.pop_front();
    // A step's effect that is stopped or replaced before it ends can never lead on: then
    // the sequence's caller is told it was cut off.
    request({id, 1, [this, serial] { queueNext(serial); }, nullptr, 1, 0,
             [this, serial](FxSound&) { cutQueue(serial); }});
}

void SoundCtrller::cutQueue(uint64_t serial) {
    if (serial != queue_.serial) return;
    Callback cut = std::move(queue_.onCut);
    queue_.ids.clear();
    queue_.onComplete = nullptr;
    queue_.onCut = nullptr;
    // The new serial makes a second cut or a late completion of this sequence return early, so
    // onCut runs once.
    queue_.serial = ++queueSerial_;
    queue_.active = false;
    if (cut) cut();
}

void SoundCtrller::applyVolumes() {
    music_.update();
    for (auto& [id, fx] : fxList_) fx->update();
}

void SoundCtrller::autoMute(bool flag) {
    isAutoMute_ = flag;
    applyVolumes();
}

void SoundCtrller::videoMute(bool flag) {
    isVideoMute_ = flag;
    applyVolumes();
}

void SoundCtrller::setBgVolume(double v) {
    bgVolume_ = v;
    music_.update();
}

void SoundCtrller::setFxVolume(double v) {
    fxVolume_ = v;
    for (auto& [id, fx] : fxList_) fx->update();
}

void SoundCtrller::changeBgMulti(double m) {
    bgMulti_ = m;
    music_.update();
}

void SoundCtrller::toggleMusic() { setBgVolume(1 - bgVolume_); }

void SoundCtrller::toggleFx() { setFxVolume(1 - fxVolume()); }

namespace {
// The day-night switch sounds through the sound controller.
const bool kSwitchCue = (vo::DayNightListener::setSwitchCue([] { SoundCtrller::getInstance().showFx("FX_SWITCH_DAY_NIGHT"); }), true);
}  // namespace

APP_REGISTER_RESET(Services, "controller.sound.SoundCtrller", &SoundCtrller::resetForTests)

}  // namespace app::controller::sound

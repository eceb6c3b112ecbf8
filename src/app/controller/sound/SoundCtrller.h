#pragma once
// Every piece of music and every effect the app starts goes through here: one music loop,
// any number of effects (at most one per id), an exclusive queue for prompts that must not
// overlap, sequences of ids played back to back, and the mutes for the background, ad
// videos and cartoons.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/controller/sound/FxSound.h"

namespace app::controller::sound {

class SoundCtrller {
public:
    using Callback = std::function<void()>;

    static SoundCtrller& getInstance();
    static void resetForTests();

    void showFx(const std::string& sound_id, uint32_t loop = 1, Callback onComplete = nullptr,
                bool group = true, Callback onStart = nullptr, uint32_t startOffset = 0);
    void stopFx(const std::string& sound_id);
    void stopAllFxs();
    bool hasFx(const std::string& sound_id) const;
    void tryShow(const std::string& sound_id);
    void showBalloon();
    void showMusic(const std::string& id);
    // Plays the ids one after another, then onComplete. A sequence that cannot finish (a
    // newer sequence starts, or one of its effects is stopped or replaced) calls onCut
    // instead, so its caller always hears one of the two.
    void playQueen(const std::vector<std::string>& ids, Callback onComplete = nullptr,
                   Callback onCut = nullptr);
    void autoMute(bool flag);
    void videoMute(bool flag);

    double bgVolume() const;
    double fxVolume() const;
    void setBgVolume(double v);
    void setFxVolume(double v);
    void changeBgMulti(double m);
    void toggleMusic();
    void toggleFx();

    bool isFxPlaying() const { return isFxPlaying_; }
    bool isAutoMute() const { return isAutoMute_; }
    bool isVideoMute() const { return isVideoMute_; }
    const BgSound& music() const { return music_; }
    size_t waiting() const { return appendList_.size(); }

private:
    struct Request {
        std::string sound_id;
        uint32_t loop = 1;
        Callback onComplete;
        Callback onStart;
        int group = 1;
        uint32_t startOffset = 0;
        // Told when the effect is stopped or replaced before it ends (sequences only).
        std::function<void(FxSound&)> onAbort;
    };
    struct Queue {
        std::deque<std::string> ids;
        Callback onComplete;
        Callback onCut;
        uint64_t serial = 0;
        bool active = false;
    };

    void request(Request r);
    void play(Request request);
    void onFxComplete(FxSound& fx);
    void applyVolumes();
    void queueNext(uint64_t serial);
    void cutQueue(uint64_t serial);

    BgSound music_;
    std::map<std::string, std::shared_ptr<FxSound>> fxList_;
    std::deque<Request> appendList_;
    bool isFxPlaying_ = false;
    double bgVolume_ = 0.3;
    double bgMulti_ = 0.8;
    double fxVolume_ = 1;
    bool isAutoMute_ = false;
    bool isVideoMute_ = false;
    Queue queue_;
    uint64_t queueSerial_ = 0;
};

}  // namespace app::controller::sound

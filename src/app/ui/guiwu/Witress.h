#pragma once
// The witch group beside the haunted house's object layer: the witch (`witress`: 1 idle,
// 2 blowing a kiss, 3 casting a spell; on 2 and 3 her first child is the animation the
// Ticker steps a frame a tick), the brew `soap` (frame n: ingredient n's colour), the fire
// `fires` with the bubbles `paopao` and `paopao2`, the firewood `muCai` and the layer
// `container` into which a dropped ingredient sinks.
//
// A sunk ingredient is counted once per run (the sixth different one reports egg 7 and drops
// a crystal ball), queued for a spell (at most two waiting) and sent home.
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "platform/library/MovieClip.h"

namespace app::ui::guiwu {

class YaoCai;

class Witress : public platform::MovieClip {
public:
    static constexpr int FRAME_IDLE = 1;
    static constexpr int FRAME_KISS = 2;
    static constexpr int FRAME_SPELL = 3;
    static constexpr int KISS_SOUND_FRAME = 10;
    static constexpr int SPELL_SOUND_FRAME = 8;
    static constexpr int SPELL_BREW_FRAME = 12;
    static constexpr double SINK_MS = 500;
    static constexpr double SINK_TO_Y = 141;
    static constexpr double BALL_X = -36;
    static constexpr double BALL_Y = 124;

    std::string className() const override { return "ui.guiwu.Witress"; }

    // The spell queue after brew `n` lands, with the witch on `witchFrame` and the spell
    // animation on `spellFrame`. `startsSpell` is set when the witch is not casting (she
    // then starts a spell for [n]).
    static std::vector<int> queueAfterLanding(int witchFrame, int spellFrame, std::vector<int> queue, int n,
                                              bool* startsSpell = nullptr);

    // Sinks the ingredient into the cauldron; its brew follows when it has sunk.
    void addItem(const std::shared_ptr<YaoCai>& item);

    const std::vector<int>& addedItems() const { return addedItems_; }
    const std::vector<int>& idxQueue() const { return idxQueue_; }
    const std::shared_ptr<platform::MovieClip>& curAni() const { return curAni_; }
    bool fireOn() const;
    std::shared_ptr<platform::MovieClip> part(const char* name) const;

protected:
    void onConstructed() override;

private:
    void onFirewood(platform::Event& e);
    void onWitch(platform::Event& e);
    void sunk(const std::shared_ptr<YaoCai>& item);
    void land(int n);
    // The witch on `frame`, her animation there stopped on its first frame and stepped.
    void startAnimation(int frame);
    void stopAnimation();
    void onTick(core::TickVo& tick);

    std::shared_ptr<platform::MovieClip> witch_, soap_, fires_, paopao_, paopao2_, muCai_, container_;
    std::vector<int> addedItems_;
    std::vector<int> idxQueue_;
    std::shared_ptr<platform::MovieClip> curAni_;
    bool ticking_ = false;
};

}  // namespace app::ui::guiwu

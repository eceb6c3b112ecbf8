#pragma once
// The dance screen. A game starts when the mat seats a character (`startGame`): after a
// 2.5 s cue (the picture `txts` frame 1 flying in and out) arrows rise one at a time on
// `shapes` from y 300 at 0.1 units per ms, a new one once the last has left above y -300.
// A press on the pad of the current arrow while the arrow is above y 155 scores: the arrow
// grows and fades for 0.5 s, the dancer on the mat does a move, and the next arrow starts at
// the bottom. Each pad ripples once per 0.5 s. The game ends (`stopGame`) when the mat is
// empty again or the screen leaves the stage; presses while no game runs go on to whatever
// lies behind. The dance music "FX_DANCE" loops while a game runs.
#include <array>
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Sequence.h"

namespace platform {
class TextField;
}

namespace app::ui::youleshi {

class TiaoWuTan : public platform::MovieClip {
public:
    static constexpr double minY = -300;
    static constexpr double maxY = 300;
    static constexpr double SPEED = 0.1;
    static constexpr double SCORE_LINE = 155;
    static constexpr double CUE_MS = 2500;
    static constexpr double EFFECT_MS = 500;

    std::string className() const override { return "ui.youleshi.TiaoWuTan"; }

    void startGame();
    void stopGame();

    bool isGameStarted() const { return isGameStarted_; }
    bool isRight() const { return isRight_; }
    int score() const { return score_; }
    int curIdx() const { return curIdx_; }
    bool cuePending() const { return cue_.isActive(); }
    const std::shared_ptr<platform::MovieClip>& shapes() const { return shapes_; }
    const std::shared_ptr<platform::MovieClip>& txts() const { return txts_; }
    std::shared_ptr<platform::DisplayObjectContainer> pad(int n) const { return pads_.at(n - 1); }

protected:
    void onConstructed() override;

private:
    void onPad(platform::Event& e);
    void onTick(core::TickVo& tick);
    void onCueEnd();
    void newArrow();
    void listen(bool on);

    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 4> pads_;
    std::shared_ptr<platform::MovieClip> shapes_;
    std::shared_ptr<platform::MovieClip> txts_;
    std::shared_ptr<platform::TextField> scoreTxt_;
    platform::Sequence cue_;
    int score_ = 0;
    int curIdx_ = 1;
    bool isGameStarted_ = false;
    bool isRight_ = false;
};

}  // namespace app::ui::youleshi

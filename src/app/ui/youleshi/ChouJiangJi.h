#pragma once
// The game room's slot machine. A press on `btn` spins the reels `f1`, `f2`, `f3` one after
// another (the press is consumed; ignored while a spin runs). About half the spins are wins
// while prizes remain: all three reels land on one symbol and, once the third rests, the
// next prize of `rewardArr` (1 to 15, shuffled once when the machine is built, never
// refilled) drops into the tray `container` and bounces onto its line y 0. A losing spin
// never shows three alike. The reels move only while the machine is on the stage; the light
// chaser `lights` plays while a spin runs.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {
class InteractiveObj;
}

namespace app::ui::youleshi {

class ChouJiangFruit;

class ChouJiangJi : public platform::MovieClip {
public:
    static constexpr int PRIZES = 15;
    static constexpr double DROP = 60;  // how far a prize falls into the tray

    std::string className() const override { return "ui.youleshi.ChouJiangJi"; }

    // The three targets of a spin, and whether it is a win: with prizes left, a uniform
    // number above 0.5 wins on one symbol; otherwise each reel draws its own, and a triple
    // has its third turned to the first plus one (6 wraps to 1).
    struct Outcome {
        std::array<int, 3> targets{};
        bool win = false;
    };
    static Outcome decide(bool prizesLeft);

    const std::vector<int>& rewardArr() const { return rewardArr_; }
    bool isRunning() const { return isRunning_; }
    bool hasReward() const { return hasReward_; }
    // 1 to 3 while a spin runs, 0 otherwise.
    int curFruitIdx() const { return curFruitIdx_; }
    const std::shared_ptr<ChouJiangFruit>& fruit(int n) const { return fruits_.at(n - 1); }
    // The prize dropped last, or none.
    const std::shared_ptr<base::InteractiveObj>& lastPrize() const { return lastPrize_; }

protected:
    void onConstructed() override;

private:
    void onBtn(platform::Event& e);
    void onTick(core::TickVo& tick);
    void finish();
    void dropPrize();

    std::array<std::shared_ptr<ChouJiangFruit>, 3> fruits_;
    std::shared_ptr<platform::MovieClip> lights_;
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<base::InteractiveObj> lastPrize_;
    std::vector<int> rewardArr_;
    int curFruitIdx_ = 0;
    bool isRunning_ = false;
    bool hasReward_ = false;
};

}  // namespace app::ui::youleshi

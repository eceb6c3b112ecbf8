/*
 * Settles the result of a spin before a reel moves. onBtn takes the targets from decide, arms all
 * three reels and starts onTick, which drives just the reel `curFruitIdx_` points at. When the
 * third is done, finish stops the ticking and, on a win, has dropPrize take a number from
 * `rewardArr_`.
 */
#include "app/ui/youleshi/ChouJiangJi.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/youleshi/ChouJiangFruit.h"
#include "app/ui/youleshi/Shuffle.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::youleshi {

using controller::MouseTouch;
using controller::sound::SoundCtrller;

namespace {
constexpr const char* RUN = "FX_LAO_HU_JI_RUN";
constexpr const char* PRIZE = "FX_LAO_HU_JI_JIANG_PIN";

int symbol() { return static_cast<int>(std::floor(platform::rng().random() * 5)) + 1; }
}  // namespace

void ChouJiangJi::onConstructed() {
    MovieClip::onConstructed();
    for (int n = 1; n <= 3; ++n) {
        // A missing reel is logged and stays null; onTick passes over it, so a spin still ends.
        fruits_[n - 1] = getChild<ChouJiangFruit>("f" + std::to_string(n));
        if (!fruits_[n - 1]) platform::log::warn(className() + ": no reel \"f" + std::to_string(n) + "\"");
    }
    lights_ = getChild<platform::MovieClip>("lights");
    if (lights_) lights_->stop();
    container_ = getChild<platform::DisplayObjectContainer>("container");
    for (int n = 1; n <= PRIZES; ++n) rewardArr_.push_back(n);
    shuffle(rewardArr_);
    if (auto btn = getChildByName("btn")) {
        MouseTouch::addEventListener(*btn, platform::MouseEvent::MOUSE_DOWN, this, &ChouJiangJi::onBtn);
    } else {
        platform::log::warn(className() + ": no \"btn\"; the machine cannot be started");
    }
}

ChouJiangJi::Outcome ChouJiangJi::decide(bool prizesLeft) {
    Outcome o;
    if (prizesLeft && platform::rng().random() > 0.5) {
        const int s = symbol();
        o.targets = {s, s, s};
        o.win = true;
        return o;
    }
    for (int& t : o.targets) t = symbol();
    // A chance triple must not look like a win: 2, 2, 2 becomes 2, 2, 3, and 5, 5, 5 becomes 5, 5,
    // 1.
    if (o.targets[0] == o.targets[1] && o.targets[1] == o.targets[2]) o.targets[2] = o.targets[0] % 5 + 1;
    return o;
}

void ChouJiangJi::onBtn(platform::Event& e) {
    // Consumed before the running check, so a press during a spin goes no further either.
    e.stopImmediatePropagation();
    if (isRunning_) return;
    if (lights_) lights_->play();
    isRunning_ = true;
    curFruitIdx_ = 1;
    hasReward_ = false;
    const Outcome o = decide(!rewardArr_.empty());
    hasReward_ = o.win;
    for (int n = 0; n < 3; ++n) {
        // All three are armed now, but the second and third wait at the top until their turn.
        if (fruits_[n]) fruits_[n]->init(o.targets[n]);
    }
    SoundCtrller::getInstance().showFx(RUN);
    core::Ticker::getInstance().addListener(&ChouJiangJi::onTick, this);
}

void ChouJiangJi::onTick(core::TickVo& tick) {
    // Off the stage the spin pauses and later goes on from the same place. An index of 0 would
    // reach before the first reel below.
    if (!stage() || curFruitIdx_ == 0) return;
    const auto& reel = fruits_[curFruitIdx_ - 1];
    if (reel) reel->doTick(tick);
    if (reel && !reel->isComplete()) return;
    if (curFruitIdx_ < 3) {
        ++curFruitIdx_;
        SoundCtrller::getInstance().showFx(RUN);
        return;
    }
    finish();
}

// The running state is cleared before the prize drops, so a new spin can start while it is still
// falling.
void ChouJiangJi::finish() {
    curFruitIdx_ = 0;
    isRunning_ = false;
    core::Ticker::getInstance().removeListener(&ChouJiangJi::onTick, this);
    if (lights_) lights_->stop();
    if (hasReward_) dropPrize();
}

void ChouJiangJi::dropPrize() {
    // Tested before the pop, so a missing tray uses up no number.
    if (rewardArr_.empty() || !container_) return;
    const int n = rewardArr_.back();
    rewardArr_.pop_back();
    auto prize = platform::library::create<base::InteractiveObj>("Reward" + std::to_string(n));
    if (!prize) {
        platform::log::warn(className() + ": prize \"Reward" + std::to_string(n) + "\" cannot be made");
        return;
    }
    container_->addChild(prize);
    // The symbol is drawn around its origin, so half its height above y 0 rests its lower edge on
    // the line. A prize 80 high starts at -100 and moves to -40.
    const double half = prize->getBounds(prize.get()).height / 2;
    prize->setPosition(0, -half - DROP);
    prize->moveTo(0, -half);
    lastPrize_ = prize;
    SoundCtrller::getInstance().showFx(PRIZE);
}

PLATFORM_REGISTER_CLASS("ui.youleshi.ChouJiangJi", ChouJiangJi);

}  // namespace app::ui::youleshi

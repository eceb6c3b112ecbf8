/*
 * Runs the arrow game as a small state machine driven by the ticker, a cue sequence and presses on
 * four pads. `startGame` resets the display and plays the cue, whose end sets `isGameStarted_` and
 * releases the first arrow. From then on ticks move the arrow and pads judge it, while `isRight_`
 * holds both back during a hit's effect. The mat starts and stops the game from outside, and a hit
 * calls back to the mat so that its dancer moves.
 */
#include "app/ui/youleshi/TiaoWuTan.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/youleshi/TiaoWuTanContainer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::youleshi {

using controller::MouseTouch;
using controller::sound::SoundCtrller;

namespace {
constexpr const char* MUSIC = "FX_DANCE";
// Frames of `txts`: the first is shown during the cue, the second after a game has stopped, the
// third before any game has started.
constexpr int CUE_FRAME = 1;
constexpr int END_FRAME = 2;
constexpr int WAIT_FRAME = 3;
}  // namespace

void TiaoWuTan::onConstructed() {
    MovieClip::onConstructed();
    shapes_ = getChild<platform::MovieClip>("shapes");
    txts_ = getChild<platform::MovieClip>("txts");
    scoreTxt_ = getChild<platform::TextField>("scoreTxt");
    for (int n = 1; n <= 4; ++n) {
        pads_[n - 1] = getChild<platform::DisplayObjectContainer>("a" + std::to_string(n));
        if (pads_[n - 1]) {
            MouseTouch::addEventListener(*pads_[n - 1], platform::MouseEvent::MOUSE_DOWN, this, &TiaoWuTan::onPad);
        } else {
            platform::log::warn(className() + ": no pad \"a" + std::to_string(n) + "\"");
        }
    }
    if (txts_) txts_->gotoAndStop(WAIT_FRAME);
    if (shapes_) {
        shapes_->gotoAndStop(1);
        shapes_->setY(maxY);
    }
}

void TiaoWuTan::listen(bool on) {
    auto& ticker = core::Ticker::getInstance();
    if (on) {
        ticker.addListener(&TiaoWuTan::onTick, this);
    } else {
        ticker.removeListener(&TiaoWuTan::onTick, this);
    }
}

void TiaoWuTan::startGame() {
    // Two fingers can empty the mat and seat a new dancer within one frame: the earlier cue
    // must not start this game early.
    cue_.kill();
    auto& tw = platform::tweens();
    if (txts_) {
        // A tween left on the picture would go on writing y and alpha over the values set here.
        tw.killTweensOf(*txts_);
        txts_->gotoAndStop(CUE_FRAME);
        txts_->setY(110);
        txts_->setAlpha(0);
        txts_->setVisible(true);
    }
    score_ = 0;
    if (scoreTxt_) scoreTxt_->setText("0");
    if (shapes_) {
        shapes_->setScaleX(1);
        shapes_->setScaleY(1);
        shapes_->setAlpha(1);
    }
    // With the picture the steps last 1000 + 500 + 500 + 500 = 2500 ms, the same as the plain wait
    // of `CUE_MS` without it, so the game starts at the same moment either way. Keep the two equal
    // when changing a delay.
    cue_ = tw.sequence({.onComplete = [this] { onCueEnd(); }, .owner = platform::LifetimeRef(*this)});
    if (txts_) {
        cue_.to(*txts_, 500, {{"alpha", 1}, {"y", 0}}, {.delayMs = 1000, .ease = platform::ease::backOut(1.6)})
            .to(*txts_, 500, {{"y", -100}, {"alpha", 0}}, {.delayMs = 500});
    } else {
        cue_.wait(CUE_MS);
    }
    // Ticks are wanted during the cue too: leaving the stage before the first arrow must still end
    // the game.
    listen(true);
    SoundCtrller::getInstance().showFx(MUSIC, 0);
}

void TiaoWuTan::onCueEnd() {
    cue_ = {};
    if (txts_) txts_->setVisible(false);
    newArrow();
    isRight_ = false;
    isGameStarted_ = true;
}

void TiaoWuTan::newArrow() {
    // The result runs from 1 to 4, as the random number stays below 1: 0.6 gives floor(2.4) + 1 =
    // 3. It serves both as the frame of `shapes` and as the number of the matching pad.
    curIdx_ = static_cast<int>(std::floor(platform::rng().random() * 4)) + 1;
    if (!shapes_) return;
    shapes_->gotoAndStop(curIdx_);
    shapes_->setY(maxY);
}

void TiaoWuTan::stopGame() {
    isGameStarted_ = false;
    isRight_ = false;
    if (shapes_) shapes_->setY(maxY);
    // Killing the cue keeps `onCueEnd` from starting a game after the stop.
    cue_.kill();
    cue_ = {};
    if (txts_) {
        platform::tweens().killTweensOf(*txts_);
        txts_->gotoAndStop(END_FRAME);
        txts_->setY(0);
        txts_->setAlpha(1);
        txts_->setVisible(true);
    }
    SoundCtrller::getInstance().stopFx(MUSIC);
    listen(false);
}

void TiaoWuTan::onTick(core::TickVo& tick) {
    if (!stage()) {
        stopGame();
        return;
    }
    if (!isGameStarted_ || isRight_ || !shapes_) return;
    // Up is towards smaller y. A 16 ms tick moves the arrow 1.6 units, so the whole way from 300
    // to -300 takes about 6 seconds.
    shapes_->setY(shapes_->y() - tick.dt * SPEED);
    if (shapes_->y() < minY) newArrow();
}

void TiaoWuTan::onPad(platform::Event& e) {
    if (!isGameStarted_ || isRight_) return;
    e.stopImmediatePropagation();
    auto* target = e.currentTarget();
    std::shared_ptr<platform::DisplayObjectContainer> pad;
    for (const auto& p : pads_) {
        if (p && p.get() == target) pad = p;
    }
    // The ripple is itself added to the pad, so a pad of two children counts three until its tween
    // ends. A press in that time neither ripples nor scores.
    if (!pad || pad->numChildren() > 2) return;

    if (pad->numChildren() > 1) {
        const auto shape = pad->getChildAt(1);
        if (auto ripple = platform::library::cloneOf(*shape)) {
            ripple->setPosition(shape->x(), shape->y());
            ripple->setAlpha(0.7);
            pad->addChild(ripple);
            // The callback holds the ripple weakly, so it does not keep it alive and does nothing
            // if it has already gone.
            std::weak_ptr<platform::DisplayObject> weak = ripple;
            platform::tweens().to(*ripple, EFFECT_MS, {{"scaleX", 3}, {"scaleY", 3}, {"alpha", 0.1}},
                                  {.onComplete = [weak] {
                                      if (auto r = weak.lock()) r->removeFromParent();
                                  }});
        }
    }

    // The number is read from the pad's name after its first letter: "a3" gives 3.
    const int number = std::atoi(pad->name().substr(1).c_str());
    // An arrow starting at 300 needs (300 - 155) / 0.1 = 1450 ms to come within reach; at exactly
    // 155 it does not score yet.
    if (number != curIdx_ || !shapes_ || shapes_->y() >= SCORE_LINE) return;
    ++score_;
    SoundCtrller::getInstance().showFx("FX_DANCE_RIGHT");
    if (scoreTxt_) scoreTxt_->setText(std::to_string(score_));
    // Set before the effect starts, so the arrow stands still and further presses cannot score it
    // twice.
    isRight_ = true;
    platform::tweens().to(*shapes_, EFFECT_MS, {{"scaleX", 3}, {"scaleY", 3}, {"alpha", 0.1}},
                          {.onComplete =
                               [this] {
                                   // The same clip shows the next arrow, so its size and alpha
                                   // must be restored before it is used again.
                                   shapes_->setScaleX(1);
                                   shapes_->setScaleY(1);
                                   shapes_->setAlpha(1);
                                   newArrow();
                                   isRight_ = false;
                               },
                           .owner = platform::LifetimeRef(*this)});
    if (auto mat = TiaoWuTanContainer::instance()) mat->doAction();
}

PLATFORM_REGISTER_CLASS("ui.youleshi.TiaoWuTan", TiaoWuTan);

}  // namespace app::ui::youleshi

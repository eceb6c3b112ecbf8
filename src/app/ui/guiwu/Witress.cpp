/*
 * Runs the witch, her fire and the brewing of ingredients. addItem sinks an ingredient into the
 * pot; sunk counts it and land queues its number, starting the spell if it is not already playing.
 * onTick steps the witch's clip and, at the brew frame, takes the front of idxQueue_ as the new
 * frame of soap_. Taps on the witch play a kiss through the same startAnimation, onTick and
 * stopAnimation, with ticking_ keeping a single listener.
 */
#include "app/ui/guiwu/Witress.h"

#include <algorithm>

#include "app/controller/CaiDanController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/controller/sound/ViewAndSound.h"
#include "app/core/Ticker.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/guiwu/YaoCai.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::guiwu {

using controller::CaiDanController;
using controller::MouseTouch;
using controller::sound::SoundCtrller;
using controller::sound::ViewAndSound;
using platform::MovieClip;

namespace {
constexpr const char* FX_BUBBLES = "FX_MO_YAO_PAO";
constexpr const char* FX_FIRE = "FX_FIRE";
constexpr size_t BREWS = 6;
}  // namespace

std::vector<int> Witress::queueAfterLanding(int witchFrame, int spellFrame, std::vector<int> queue, int n,
                                            bool* startsSpell) {
    // Anything but the spell, a kiss included, gives way to a new spell that holds only this
    // number.
    if (startsSpell) *startsSpell = witchFrame != FRAME_SPELL;
    if (witchFrame != FRAME_SPELL) return {n};
    // The current round has already brewed, so the queue holds later rounds, two at most, and a
    // further landing replaces the second. From an empty queue, landings 2, 5 and 3 give [2], [2,
    // 5], then [2, 3].
    if (spellFrame > SPELL_BREW_FRAME) {
        if (queue.size() < 2) {
            queue.push_back(n);
        } else {
            queue[1] = n;
        }
    } else if (queue.empty()) {
        queue.push_back(n);
    } else {
        // The front has not been brewed yet, so the newest ingredient takes its place in this
        // round.
        queue[0] = n;
    }
    return queue;
}

std::shared_ptr<MovieClip> Witress::part(const char* name) const {
    auto found = getChild<MovieClip>(name);
    if (!found) {
        const std::string line = std::string("ui.guiwu.Witress: the art has no part \"") + name + "\"";
        // The message is also the key, so each missing part gets its own warning. Callers must
        // cope with the null that follows.
        platform::log::warnOnce(line, line);
    }
    return found;
}

void Witress::onConstructed() {
    MovieClip::onConstructed();
    witch_ = part("witress");
    soap_ = part("soap");
    fires_ = part("fires");
    paopao_ = part("paopao");
    paopao2_ = part("paopao2");
    muCai_ = part("muCai");
    container_ = part("container");
    if (witch_) {
        witch_->gotoAndStop(FRAME_IDLE);
        MouseTouch::addEventListener(*witch_, platform::MouseEvent::MOUSE_DOWN, this, &Witress::onWitch);
    }
    if (soap_) soap_->gotoAndStop(1);
    if (fires_) {
        fires_->setVisible(false);
        // The flames take no presses, so they do not block what lies beneath them.
        fires_->setMouseEnabled(false);
        fires_->setMouseChildren(false);
    }
    if (paopao_) paopao_->gotoAndStop(1);
    if (paopao2_) paopao2_->setVisible(false);
    if (muCai_) MouseTouch::addEventListener(*muCai_, platform::MouseEvent::MOUSE_DOWN, this, &Witress::onFirewood);
}

bool Witress::fireOn() const { return fires_ && fires_->visible(); }

void Witress::onFirewood(platform::Event&) {
    // Not consumed: the press goes on up the tree.
    if (!fires_) return;
    // The visibility of fires_ is the only record of whether the fire burns; fireOn reads it too.
    const bool on = !fires_->visible();
    fires_->setVisible(on);
    if (paopao2_) paopao2_->setVisible(on);
    auto& sounds = ViewAndSound::getInstance();
    if (on) {
        if (paopao_) paopao_->play();
        sounds.addItem(self(), FX_BUBBLES);
        sounds.addItem(self(), FX_FIRE);
    } else {
        if (paopao_) paopao_->gotoAndStop(1);
        sounds.removeItem(FX_BUBBLES);
        sounds.removeItem(FX_FIRE);
    }
}

void Witress::onWitch(platform::Event& e) {
    e.stopImmediatePropagation();
    // Only an idle witch reacts, so a tap cannot cut short a spell or restart a kiss.
    if (witch_ && witch_->currentFrame() == FRAME_IDLE) startAnimation(FRAME_KISS);
}

void Witress::addItem(const std::shared_ptr<YaoCai>& item) {
    if (!item || !container_) return;
    item->stopMove();
    item->setInCauldron(true);
    base::moveKeepingPlace(*container_, item);
    // Measured after the move into container_. The tween shifts y by the gap between the top edge
    // and SINK_TO_Y, so it is the top, not the origin, that is aimed at that line whatever the
    // ingredient's size.
    const double top = item->getValidRect(*this).top();
    // The callback holds the ingredient weakly, and sunk returns on null if it has gone before the
    // tween ends.
    std::weak_ptr<YaoCai> weak = item;
    platform::tweens().to(*item, SINK_MS, {{"y", item->y() + (SINK_TO_Y - top)}},
                          {.onComplete = [this, weak] { sunk(weak.lock()); }, .owner = *this});
}

void Witress::sunk(const std::shared_ptr<YaoCai>& item) {
    if (!item) return;
    SoundCtrller::getInstance().showFx("FX_MAGIC_ITEM_IN_PAN");
    const int n = item->number();
    // Each number counts once, and the size is tested only when a new one is added. The list
    // therefore reaches BREWS a single time, and repeats of any ingredient bring no second ball.
    if (n >= 1 && std::find(addedItems_.begin(), addedItems_.end(), n) == addedItems_.end()) {
        addedItems_.push_back(n);
        if (addedItems_.size() == BREWS) {
            CaiDanController::getInstance().check(CaiDanController::CAI_DAN_CRYSTAL_BALL);
            if (auto ball = platform::library::create<base::InteractiveObj>("guiwu.CrystalBall")) {
                ball->setPosition(BALL_X, BALL_Y);
                addChild(ball);
                ball->moveByAndRelease({0, 0}, nullptr);
            }
        }
    }
    // A number below 1 brews nothing, but the ingredient is still reborn.
    if (n >= 1) land(n);
    item->setInCauldron(false);
    item->reborn();
}

void Witress::land(int n) {
    if (!witch_) return;
    const int spellFrame = witch_->currentFrame() == FRAME_SPELL && curAni_ ? curAni_->currentFrame() : 0;
    bool starts = false;
    idxQueue_ = queueAfterLanding(witch_->currentFrame(), spellFrame, idxQueue_, n, &starts);
    if (starts) startAnimation(FRAME_SPELL);
}

// Callers check witch_ first. The clip belongs to the frame, so it is fetched after the jump.
void Witress::startAnimation(int frame) {
    witch_->gotoAndStop(frame);
    curAni_ = witch_->numChildren() > 0 ? std::dynamic_pointer_cast<MovieClip>(witch_->getChildAt(0)) : nullptr;
    if (!curAni_) {
        platform::log::warnOnce("ui.guiwu.Witress.ani", "ui.guiwu.Witress: the witch has no animation on frame " +
                                                            std::to_string(frame));
        witch_->gotoAndStop(FRAME_IDLE);
        // With no clip there is no round to use up the queue, so it is dropped along with the
        // animation.
        idxQueue_.clear();
        return;
    }
    curAni_->gotoAndStop(1);
    // A spell that interrupts a kiss finds the listener already there and must not add it again.
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(&Witress::onTick, this);
    }
}

void Witress::stopAnimation() {
    if (witch_) witch_->gotoAndStop(FRAME_IDLE);
    curAni_ = nullptr;
    if (ticking_) {
        ticking_ = false;
        core::Ticker::getInstance().removeListener(&Witress::onTick, this);
    }
}

void Witress::onTick(core::TickVo&) {
    if (!curAni_ || !witch_) {
        stopAnimation();
        return;
    }
    // The clip moves one frame a tick, so the equality tests below each match once a round. Frame
    // 1 is set elsewhere and not tested here, so a sound or brew frame must come after it.
    curAni_->gotoAndStop(curAni_->currentFrame() + 1);
    const int f = curAni_->currentFrame();
    auto& sound = SoundCtrller::getInstance();
    if (witch_->currentFrame() == FRAME_KISS) {
        if (f == KISS_SOUND_FRAME) sound.showFx("FX_WITRESS_KISS");
        if (f >= curAni_->totalFrames()) stopAnimation();
        return;
    }
    if (f == SPELL_SOUND_FRAME) sound.showFx("FX_SHOW_MAGIC");
    if (f == SPELL_BREW_FRAME && !idxQueue_.empty()) {
        // The ingredient number is the frame of soap_ to show. Removing it here leaves only the
        // numbers for later rounds.
        if (soap_) soap_->gotoAndStop(idxQueue_.front());
        idxQueue_.erase(idxQueue_.begin());
    }
    if (f >= curAni_->totalFrames()) {
        // Each number left gets a full round: with [2, 3] the spell plays twice more, brewing 2
        // and then 3, before the witch goes idle.
        if (!idxQueue_.empty()) {
            curAni_->gotoAndStop(1);
        } else {
            stopAnimation();
        }
    }
}

PLATFORM_REGISTER_CLASS("ui.guiwu.Witress", Witress);

}  // namespace app::ui::guiwu

/*
 * Joins a mallet that follows a finger with four moles that run on time. A press moves the mallet
 * into the board's parent and plays its clip, whose frame script calls strike; stage listeners
 * move it and finally release it. The moles do not listen to the Ticker themselves: the board
 * passes them its ticks while it is on the stage.
 */
#include "app/ui/youleshi/DaDiShu.h"

#include <cmath>
#include <vector>

#include "app/controller/CaiDanController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/ui/youleshi/DiShu.h"
#include "app/ui/youleshi/Shuffle.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::youleshi {

using controller::MouseTouch;
using controller::sound::SoundCtrller;
using platform::Point;

void DaDiShu::onConstructed() {
    MovieClip::onConstructed();
    hammer_ = getChild<platform::MovieClip>("hammer");
    objs_ = getChild<platform::DisplayObjectContainer>("objs");
    txt_ = getChild<platform::TextField>("_txt");
    if (txt_) txt_->setText("0");
    for (int n = 1; n <= 4; ++n) {
        // A mole that is not found leaves a null slot, which the loops over `moles_` skip.
        if (objs_) moles_[n - 1] = objs_->getChild<DiShu>("a" + std::to_string(n));
        if (!moles_[n - 1]) platform::log::warn(className() + ": no mole \"a" + std::to_string(n) + "\"");
    }
    if (hammer_) {
        hammer_->stop();
        hammer_->addFrameScript(STRIKE_FRAME, [this] { strike(); });
        MouseTouch::addEventListener(*hammer_, platform::MouseEvent::MOUSE_DOWN, this, &DaDiShu::onHammerDown);
    } else {
        platform::log::warn(className() + ": no \"hammer\"");
    }
    addEventListener(platform::events::ADDED_TO_STAGE, this, &DaDiShu::onAdded);
    addEventListener(platform::events::REMOVED_FROM_STAGE, this, &DaDiShu::onRemoved);
    // A board already on the stage has missed the added event, so onAdded is called by hand;
    // otherwise its moles would get no ticks.
    if (stage()) {
        platform::Event added(platform::events::ADDED_TO_STAGE);
        onAdded(added);
    }
}

void DaDiShu::onAdded(platform::Event&) {
    // Done once: on a later return the moles go on from the state and countdown they had.
    if (!inited_) firstTiming();
    core::Ticker::getInstance().addListener(&DaDiShu::onTick, this);
}

void DaDiShu::onRemoved(platform::Event&) { core::Ticker::getInstance().removeListener(&DaDiShu::onTick, this); }

void DaDiShu::firstTiming() {
    inited_ = true;
    std::vector<int> orders{1, 2, 3, 4};
    shuffle(orders);
    // The shuffled order decides which mole comes first, and each next one follows 0.5 to 1 s
    // later. With every draw at 0.5 the countdowns are 5500, 6250, 7000 and 7750 ms.
    double t = 5 + platform::rng().random();
    for (int n : orders) {
        if (const auto& m = moles_[n - 1]) m->setTime(static_cast<int>(t * 1000));
        t += 0.5 + 0.5 * platform::rng().random();
    }
}

void DaDiShu::onTick(core::TickVo& tick) {
    for (const auto& m : moles_) {
        if (m) m->tick(tick);
    }
}

void DaDiShu::onHammerDown(platform::Event& e) {
    e.stopImmediatePropagation();
    auto* home = parent();
    if (!hammer_ || !home) return;
    hammer_->play();
    // The tween of an earlier release may still run and would pull the mallet away from the
    // finger.
    platform::tweens().killTweensOf(*hammer_);
    touchId_ = MouseTouch::touchId(e);
    held_ = true;
    home->addChild(hammer_);
    // Must follow addChild, because the point is converted into the coordinates of the mallet's
    // current parent.
    follow(MouseTouch::stagePoint(e));
    MouseTouch::watchStage(heard_, *this, true, this, &DaDiShu::onStageMove, &DaDiShu::onStageUp);
}

void DaDiShu::follow(const Point& stagePt) {
    auto* at = hammer_->parent();
    if (!at) return;
    const Point p = at->globalToLocal(stagePt);
    hammer_->setPosition(p.x, p.y);
}

void DaDiShu::onStageMove(platform::Event& e) {
    // After another finger takes over, `touchId_` is that finger's, so moves and releases of the
    // first are ignored.
    if (!held_ || MouseTouch::touchId(e) != touchId_) return;
    follow(MouseTouch::stagePoint(e));
    // While held, the mallet shares the board's parent, so the difference of the two x values is
    // its offset from the board.
    hammer_->setScaleX(hammer_->x() - x() > MIRROR_X ? -1 : 1);
}

void DaDiShu::onStageUp(platform::Event& e) {
    if (!held_ || MouseTouch::touchId(e) != touchId_) return;
    release();
}

void DaDiShu::release() {
    held_ = false;
    if (!hammer_) return;
    hammer_->gotoAndStop(1);
    if (auto st = heard_.lock()) {
        MouseTouch::watchStage(heard_, *st, false, this, &DaDiShu::onStageMove, &DaDiShu::onStageUp);
    }
    // Converts the position from the parent's coordinates to the board's, so the way back starts
    // where the mallet was let go. With the mallet at (500, 300) and the board at (400, 200) it is
    // (100, 100). This relies on the board being neither scaled nor rotated.
    const Point at{hammer_->x() - x(), hammer_->y() - y()};
    const auto keep = hammer_;
    hammer_->removeFromParent();
    hammer_->setPosition(at.x, at.y);
    // Counted after the removal, this puts the mallet just below the board's topmost child.
    addChildAt(hammer_, numChildren() > 0 ? numChildren() - 1 : 0);
    platform::tweens().to(*hammer_, RETURN_MS, {{"rotation", 0}, {"x", REST.x}, {"y", REST.y}});
}

void DaDiShu::strike() {
    if (!hammer_ || !objs_) return;
    // Going through global coordinates takes the mirrored scale into account. The point is fixed
    // before the loop, so the release on the twentieth hit does not shift it for the remaining
    // moles.
    const Point impact = objs_->globalToLocal(hammer_->localToGlobal(IMPACT));
    auto& sounds = SoundCtrller::getInstance();
    sounds.showFx("FX_HAMMER");
    for (const auto& m : moles_) {
        if (!m || !m->canHit()) continue;
        // The distance is measured to the head, and exactly 100 is a miss: a mole at (100, 50) has
        // its head at (180, 95), so an impact at (240, 175) does not count.
        if (std::hypot(impact.x - (m->x() + DiShu::HEAD_X), impact.y - (m->y() + DiShu::HEAD_Y)) >= REACH) continue;
        // Leaves the hittable states at once, so a mole counts once per rise, though one strike
        // can hit several moles.
        m->doHit();
        sounds.showFx(platform::rng().random() < 0.5 ? "FX_HAMMER_HIT1" : "FX_HAMMER_HIT2");
        ++count_;
        if (txt_) txt_->setText(std::to_string(count_));
        // The count only grows, so equality makes this happen once.
        if (count_ == EGG_HITS) {
            controller::CaiDanController::getInstance().check(controller::CaiDanController::CAI_DAN_HIT_MOUSE);
            release();
            events::ExEvent show("PlayAnimation", events::PlayAnimationData{"mouse", {}}, true);
            dispatchEvent(show);
        }
    }
}

PLATFORM_REGISTER_CLASS("ui.youleshi.DaDiShu", DaDiShu);

}  // namespace app::ui::youleshi

/*
 * Turns player state into the look of the bar, and taps and drags into calls on the player. Time
 * and duration set the text and a fraction, which setProgress maps onto the thumb's travel between
 * thumbMin_ and thumbMax_. A drag takes the thumb over until the finger lifts, and the player then
 * gets the chosen fraction. The full-screen button rescales the parts, recomputes the travel and
 * puts the stored fraction back in place.
 */
#include "app/media/CtrlBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/controller/MouseTouch.h"
#include "app/media/Clips.h"
#include "app/media/VPlayerAndroid.h"
#include "platform/display/Stage.h"
#include "platform/tween/TweenManager.h"

namespace app::media {

using controller::MouseTouch;

CtrlBar::CtrlBar(std::shared_ptr<platform::MovieClip> clip) : view_(std::move(clip)) {
    if (!view_) return;
    playMc_ = clipOf(view_.get(), "playMc");
    btnFullScreen_ = clipOf(view_.get(), "btnFullScreen");
    thumb_ = view_->getChildByName("thumb");
    progressBar_ = view_->getChildByName("progressBar");
    pbarMask_ = view_->getChildByName("pbarMask");
    pbarBg_ = view_->getChildByName("pbarBg");
    ctrlBarBg_ = view_->getChildByName("ctrlBarBg");
    timeTxt_ = textOf(view_.get(), "timeTxt");
    gotoFrame(playMc_, 1);
    gotoFrame(btnFullScreen_, 1);
    if (playMc_) MouseTouch::addEventListener(*playMc_, platform::MouseEvent::CLICK, this, &CtrlBar::onPlayClick);
    if (btnFullScreen_)
        MouseTouch::addEventListener(*btnFullScreen_, platform::MouseEvent::CLICK, this, &CtrlBar::onFullScreenClick);
    if (thumb_) MouseTouch::addEventListener(*thumb_, platform::MouseEvent::MOUSE_DOWN, this, &CtrlBar::onThumbDown);
    if (progressBar_ && pbarMask_) progressBar_->setMask(pbarMask_);
    // The thumb's x is its left edge, so its width comes off the travel: with a width of 41 it
    // runs from 213 to 213 + 924 - 41 = 1096.
    thumbMax_ = thumbMin_ + BAR_LENGTH - thumbWidth();
    setProgress(0);
}

// A bar destroyed in mid-drag is still registered on the stage, so both listeners are taken off
// here if the stage is alive.
CtrlBar::~CtrlBar() {
    if (auto st = heard_.lock()) {
        MouseTouch::removeEventListener(*st, platform::MouseEvent::MOUSE_MOVE, this, &CtrlBar::onStageMove);
        MouseTouch::removeEventListener(*st, platform::MouseEvent::MOUSE_UP, this, &CtrlBar::onStageUp);
    }
}

std::string CtrlBar::formatTime(double t, bool hasHour) {
    // Written as a negated test so that NaN also becomes 0; casting NaN to an integer would be
    // undefined.
    if (!(t > 0)) t = 0;
    const long long whole = static_cast<long long>(std::floor(t));
    const long long hours = whole / 3600;
    const long long minutes = (whole / 60) % 60;
    const long long seconds = whole % 60;
    auto two = [](long long n) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%02lld", n);
        return std::string(buf);
    };
    std::string out;
    // 3725 seconds give "01:02:05"; 65 seconds give "01:05", or "00:01:05" with hasHour.
    if (hours > 0 || hasHour) out = two(hours) + ":";
    return out + two(minutes) + ":" + two(seconds);
}

std::string CtrlBar::timeText() const { return formatTime(time_, hasHour_) + "/" + durationStr_; }

void CtrlBar::writeTime() { setText(timeTxt_, timeText()); }

void CtrlBar::reset() {
    hasHour_ = false;
    duration_ = 0;
    durationStr_ = "00:00";
    time_ = 0;
    gotoFrame(playMc_, 1);
    writeTime();
    setProgress(0);
}

void CtrlBar::setDuration(double seconds) {
    duration_ = seconds > 0 ? seconds : 0;
    durationStr_ = formatTime(duration_, false);
    // Set before writeTime, so that from 3600 seconds up the elapsed part shows hours too and
    // matches the duration's form.
    hasHour_ = duration_ >= 3600;
    writeTime();
}

void CtrlBar::setTime(double seconds) {
    time_ = seconds > 0 ? seconds : 0;
    writeTime();
    if (dragging_) return;  // the finger holds the thumb
    setProgress(duration_ > 0 ? std::clamp(time_ / duration_, 0.0, 1.0) : 0);
}

double CtrlBar::thumbWidth() const { return thumb_ ? thumb_->width() : 41; }

// The filled bar is shifted under its mask, not stretched: its right edge lands at `share` of the
// thumb's width. With the thumb at 213, width 41, share 0.5 and a bar 924 wide, x is 213 + 20.5 -
// 924 = -690.5.
void CtrlBar::placeBarEnd(double thumbX, double share) {
    if (!progressBar_) return;
    progressBar_->setX(thumbX + share * thumbWidth() - progressBar_->width());
}

// The fraction is expected in 0..1 and is not clamped here. It is kept so that a new layout can
// place the thumb again.
void CtrlBar::setProgress(double fraction) {
    progress_ = fraction;
    const double x = thumbMin_ + fraction * (thumbMax_ - thumbMin_);
    if (thumb_) thumb_->setX(x);
    placeBarEnd(x, 0.05);
}

// The frame doubles as the play state: 2 while playing, 1 while stopped. onPlayClick reads it back
// to decide what to ask for.
void CtrlBar::setPlay() { gotoFrame(playMc_, 2); }
void CtrlBar::setResume() { gotoFrame(playMc_, 2); }
void CtrlBar::setPause() { gotoFrame(playMc_, 1); }
void CtrlBar::setFinished() { gotoFrame(playMc_, 1); }

void CtrlBar::onPlayClick(platform::Event&) {
    if (!playMc_) return;
    auto& tw = platform::tweens();
    // A bounce still running is stopped and the scale put back first, so quick taps don't start
    // from a half-grown button.
    tw.killTweensOf(*playMc_);
    playMc_->setScale(baseScale_);
    const double base = baseScale_;
    std::weak_ptr<platform::MovieClip> weak = playMc_;
    tw.to(*playMc_, BOUNCE_MS, {{"scaleX", 1.1 * base}, {"scaleY", 1.1 * base}},
          {.onComplete = [weak, base] {
               if (auto mc = weak.lock()) platform::tweens().to(*mc, BOUNCE_MS, {{"scaleX", base}, {"scaleY", base}});
           }});
    // Frame 1 means stopped, so the player is asked to play, otherwise to pause. The frame itself
    // is left for the set methods to change.
    if (vp) vp->onCtrlBarPlay(playMc_->currentFrame() == 1);
}

void CtrlBar::layoutParts(double s, double w) {
    if (ctrlBarBg_) {
        if (isFullScreen_) {
            ctrlBarBg_->setScaleY(s);
            ctrlBarBg_->setWidth(w);
        } else {
            ctrlBarBg_->setScale(1);
        }
    }
    auto place = [&](const std::shared_ptr<platform::DisplayObject>& part, double x, double y) {
        if (!part) return;
        part->setScale(s);
        part->setPosition(x, y);
    };
    place(playMc_, 110 * s, 78 * s);
    place(btnFullScreen_, w - 70 * s, 82 * s);
    place(timeTxt_, 194 * s, 103 * s);
    if (thumb_) {
        thumb_->setScale(s);
        thumb_->setY(84 * s);
    }
    const double length = isFullScreen_ ? (1920 - 360) * s : BAR_LENGTH;
    for (const auto& part : {pbarBg_, pbarMask_, progressBar_}) {
        if (!part) continue;
        part->setScaleY(s);
        // Back to scale 1 first, so that width() gives the natural width to divide by; a part 462
        // wide then needs scale 2 for a length of 924. An empty part is left at 1 to avoid
        // dividing by zero.
        part->setScaleX(1);
        const double drawn = part->width();
        if (drawn > 0) part->setScaleX(length / drawn);
        part->setY(82.6 * s);
    }
    if (pbarBg_) pbarBg_->setX(191.8 * s);
    if (pbarMask_) pbarMask_->setX(191.8 * s);
    thumbMin_ = THUMB_MIN * s;
    // Needs the thumb already scaled above, since thumbWidth reads its present width.
    thumbMax_ = THUMB_MIN * s + length - thumbWidth();
}

void CtrlBar::onFullScreenClick(platform::Event&) {
    if (!btnFullScreen_) return;
    btnFullScreen_->gotoAndStop(btnFullScreen_->currentFrame() == 2 ? 1 : 2);
    isFullScreen_ = btnFullScreen_->currentFrame() == 2;
    double s = 1, w = NORMAL_WIDTH;
    if (isFullScreen_) {
        double h = 0;
        stageSize(view_.get(), w, h);
        s = w / 1920.0;
    }
    layoutParts(s, w);
    // Must follow layoutParts: the same fraction now falls on a different x because the ends of
    // the travel have moved.
    setProgress(progress_);
    baseScale_ = s;
    if (vp) vp->setFullScreen(isFullScreen_);
}

double CtrlBar::barX(const platform::Event& e) const {
    return view_->globalToLocal(MouseTouch::stagePoint(e)).x;
}

void CtrlBar::onThumbDown(platform::Event& e) {
    if (!thumb_ || dragging_) return;
    // Remembers where on the thumb the finger landed, so the thumb doesn't jump. Pressed at 230
    // with the thumb at 213, the offset is 17, and a move to 330 puts the thumb at 313.
    touchedOffsetX_ = barX(e) - thumb_->x();
    dragId_ = MouseTouch::touchId(e);
    dragging_ = true;
    // The stage hears the drag, so a release anywhere ends it.
    MouseTouch::watchStage(heard_, *view_, true, this, &CtrlBar::onStageMove, &CtrlBar::onStageUp);
    if (vp) vp->onCtrlBarDragStart();
}

void CtrlBar::onStageMove(platform::Event& e) {
    // Moves of other fingers are ignored. progress_ stays as it was until the release.
    if (!dragging_ || MouseTouch::touchId(e) != dragId_) return;
    const double x = std::clamp(barX(e) - touchedOffsetX_, thumbMin_, thumbMax_);
    thumb_->setX(x);
    placeBarEnd(x, 0.5);
}

void CtrlBar::onStageUp(platform::Event& e) {
    if (!dragging_ || MouseTouch::touchId(e) != dragId_) return;
    dragging_ = false;
    MouseTouch::watchStage(heard_, *view_, false, this, &CtrlBar::onStageMove, &CtrlBar::onStageUp);
    const double range = thumbMax_ - thumbMin_;
    // The inverse of setProgress: with a travel of 213 to 1096, a thumb at 654.5 gives 441.5 / 883
    // = 0.5. A travel of no length gives 0.
    const double f = range > 0 ? std::clamp((thumb_->x() - thumbMin_) / range, 0.0, 1.0) : 0;
    progress_ = f;
    if (vp) vp->onCtrlBarDragStop(f);
}

}  // namespace app::media

/*
 * Plays one video at a time through a chain of asynchronous steps: the availability answer makes
 * the surface and the connection, the Connected report makes the stream, and an address that comes
 * earlier waits in waitVideo_. From then on status reports and the control bar's calls move
 * status_ between not set, playing, paused and stopped. The frame handler writes the time to the
 * bar and hides the bar after a quiet spell. play_ identifies the current play, so that late
 * reports from an earlier one can be dropped.
 */
#include "app/media/VPlayerAndroid.h"

#include <algorithm>

#include "app/Log.h"
#include "app/controller/MouseTouch.h"
#include "app/media/Clips.h"
#include "platform/core/Clock.h"
#include "platform/display/Stage.h"
#include "platform/tween/TweenManager.h"

namespace app::media {

namespace {
constexpr const char* kTag = "VPlayerAndroid";
}

using controller::MouseTouch;
using platform::media::VideoStatus;

VPlayerAndroid::VPlayerAndroid(std::shared_ptr<platform::MovieClip> view) : VPlayer(std::move(view)) {
    if (!view_) return;
    loadingView_ = view_->getChildByName("loading");
    vpBg_ = view_->getChildByName("vpBg");
    if (loadingView_) loadingView_->setVisible(false);
    ctrlBar_ = std::make_unique<CtrlBar>(view_->getChild<platform::MovieClip>("ctrlBar"));
    // A plain pointer back to the owner; the bar is held by this player and goes with it.
    ctrlBar_->vp = this;
    MouseTouch::addEventListener(*view_, platform::MouseEvent::MOUSE_DOWN, this, &VPlayerAndroid::onPointerDown);
    MouseTouch::addEventListener(*view_, platform::MouseEvent::MOUSE_MOVE, this, &VPlayerAndroid::onPointerMove);
    platform::media::requestAvailability([this](bool planes) { onAvailability(planes); }, lifetime());
}

VPlayerAndroid::~VPlayerAndroid() {
    stopTick();
    if (ctrlBar_ && ctrlBar_->view()) platform::tweens().killTweensOf(*ctrlBar_->view());
    if (stream_) stream_->close();
}

void VPlayerAndroid::onAvailability(bool planes) {
    if (nc_) return;  // set up once
    if (planes) app::log(kTag, "a hardware plane is reported, but the plain surface is used");
    normalVideo_ = platform::make<platform::media::VideoSurface>(VIDEO_W, VIDEO_H);
    normalVideo_->setName("normalVideo");
    normalVideo_->setPosition(VIDEO_X, VIDEO_Y);
    // Index 1 puts the surface just above the lowest child; min falls back to 0 for a clip without
    // children.
    view_->addChildAt(normalVideo_, std::min(1, view_->numChildren()));
    fitSurface();
    nc_ = platform::media::backend().makeConnection();
    // The listener is set before connect, so a Connected report that comes at once is not missed.
    nc_->setListener(this, lifetime());
    nc_->connect();
}

void VPlayerAndroid::createStream() {
    // A repeated Connected report keeps the stream that is already there.
    if (stream_ || !nc_) return;
    stream_ = nc_->createStream();
    stream_->setListener(this, lifetime());
    stream_->setBufferTime(BUFFER_TIME);
    stream_->attach(normalVideo_);
    if (!waitVideo_.empty()) {
        const std::string address = waitVideo_;
        waitVideo_.clear();
        startPlay(address);
    }
}

void VPlayerAndroid::playVideo(const std::string& address) {
    VPlayer::playVideo(address);
    if (!stream_) {
        // Only the latest request waits: a second call before the stream exists replaces the
        // first.
        waitVideo_ = address;
        return;
    }
    startPlay(address);
}

void VPlayerAndroid::startPlay(const std::string& address) {
    if (status_ != STATUS_NOT_SET && status_ != STATUS_STOPPED) {
        // The flag tells onVideoStatus that the coming PlayStop is the result of this close and
        // not the end of a video; without it the owner would move on to the next episode. It is
        // raised before close because the notice may come during that call.
        stop4Clean_ = true;
        stream_->close();
    }
    setLoading(true);
    status_ = STATUS_NOT_SET;
    uiStatus_ = UI_STATUS_NORMAL;
    onCtrlBarShow(true);
    lastCheck_ = platform::nowMs();
    auto bar = ctrlBar_->view();
    if (bar) {
        platform::tweens().killTweensOf(*bar);
        bar->setMouseChildren(true);
        platform::tweens().to(*bar, FADE_MS, {{"alpha", 1}});
    }
    ctrlBar_->reset();
    // The time stays off the bar until BufferFull calls startCheck.
    checkTime_ = false;
    startTick();
    // Cleared before play, so that the old video's length cannot be used for a seek in the new
    // one.
    duration_ = 0;
    play_ = stream_->play(address);
}

void VPlayerAndroid::onVideoStatus(const platform::media::StatusReport& report) {
    app::log(kTag, std::string(platform::media::statusName(report.code)),
             report.detail.empty() ? std::string() : " (" + report.detail + ")");
    // These two codes are handled ahead of the check on play_: Connected belongs to no play, and
    // the stop after a deliberate close must lower stop4Clean_ even when a newer play is current.
    switch (report.code) {
        case VideoStatus::Connected:
            createStream();
            return;
        case VideoStatus::PlayStop:
            if (stop4Clean_) {
                stop4Clean_ = false;
                return;
            }
            if (report.play != play_) return;  // a play that was closed since
            setLoading(false);
            stopCheck();
            status_ = STATUS_STOPPED;
            ctrlBar_->setPause();
            onPlayComplete();
            return;
        default:
            break;
    }
    if (report.play != play_) return;
    switch (report.code) {
        case VideoStatus::BufferFull:
            setLoading(false);
            // Only the first BufferFull of a play starts the checks; later ones just remove the
            // loading sign. If the user paused during loading, status_ is no longer "not set" and
            // the player stays paused.
            if (status_ == STATUS_NOT_SET) {
                status_ = STATUS_PLAYING;
                startCheck();
                ctrlBar_->setPlay();
            }
            break;
        case VideoStatus::SeekStart:
            setLoading(false);
            // Dragging pauses the stream but leaves status_ alone, so status_ still tells whether
            // the video should go on after the seek.
            if (status_ == STATUS_PAUSED) stream_->pause();
            else stream_->resume();
            break;
        case VideoStatus::SeekComplete:
            setLoading(true);
            break;
        case VideoStatus::Paused:
            stopCheck();
            ctrlBar_->setPause();
            break;
        case VideoStatus::Resumed:
            startCheck();
            ctrlBar_->setResume();
            break;
        default:
            break;
    }
}

void VPlayerAndroid::onMetaData(const platform::media::MetaData& data) {
    for (const auto& [key, value] : data.fields()) app::log(kTag, key, "=", value);
    // 0 stands for an unknown duration, and onCtrlBarDragStop then does not seek.
    duration_ = data.duration.value_or(0);
    if (duration_ != 0) ctrlBar_->setDuration(duration_);
    // Both sizes must be present and not zero; otherwise the former ratio stays, which also avoids
    // a division by zero.
    if (data.width && data.height && *data.width != 0 && *data.height != 0) videoRatio_ = *data.width / *data.height;
    // The ratio may have changed, so the video is fitted again. No event goes out, because the
    // state is the same.
    if (fullScreen_) setFullScreen(true);
}

void VPlayerAndroid::onCuePoint(const std::string& text) { app::log(kTag, "cue point", text); }
void VPlayerAndroid::onPlayStatus(const std::string& text) { app::log(kTag, "play status", text); }
void VPlayerAndroid::onVideoError(const std::string& text) { app::log(kTag, "error", text); }

void VPlayerAndroid::startCheck() {
    checkTime_ = true;
    checkUI_ = true;
    // The quiet spell is counted from now, so time spent loading or paused does not hide the bar
    // at once.
    lastCheck_ = platform::nowMs();
}

void VPlayerAndroid::stopCheck() {
    checkTime_ = false;
    checkUI_ = false;
    // With the countdown off, a hidden bar would stay hidden, so it is brought back and, with
    // false, left up.
    if (uiStatus_ == UI_STATUS_HIDE) showBar(false);
}

// With rearm the countdown to hiding starts again; without it checkUI_ keeps its value. The
// running fade is killed first, since a fade-out and a fade-in would both drive alpha.
void VPlayerAndroid::showBar(bool rearm) {
    if (rearm) checkUI_ = true;
    lastCheck_ = platform::nowMs();
    uiStatus_ = UI_STATUS_NORMAL;
    if (auto bar = ctrlBar_->view()) {
        platform::tweens().killTweensOf(*bar);
        bar->setMouseChildren(true);
    }
    onCtrlBarShow(true);
    if (auto bar = ctrlBar_->view()) platform::tweens().to(*bar, FADE_MS, {{"alpha", 1}});
}

void VPlayerAndroid::startTick() {
    // ticking_ keeps the frame listener from being added twice, as startPlay, reShow and onActive
    // may each call this.
    if (ticking_ || !view_) return;
    ticking_ = true;
    view_->addEventListener(platform::events::ENTER_FRAME, this, &VPlayerAndroid::onFrame);
}

void VPlayerAndroid::stopTick() {
    if (!ticking_ || !view_) return;
    ticking_ = false;
    view_->removeEventListener(platform::events::ENTER_FRAME, this, &VPlayerAndroid::onFrame);
}

void VPlayerAndroid::reShow() {
    VPlayer::reShow();
    startTick();
}

void VPlayerAndroid::onFrame(platform::Event&) {
    if (checkTime_ && stream_) ctrlBar_->setTime(stream_->time());
    if (checkUI_ && uiStatus_ == UI_STATUS_NORMAL && platform::nowMs() - lastCheck_ > HIDE_AFTER_MS) {
        onCtrlBarShow(false);
        // Cleared so that the fade starts once and not on each following frame.
        checkUI_ = false;
        uiStatus_ = UI_STATUS_HIDE;
        if (auto bar = ctrlBar_->view()) {
            // A faded bar must not react to presses: the first press only brings it back through
            // onPointerDown.
            bar->setMouseChildren(false);
            platform::tweens().to(*bar, FADE_MS, {{"alpha", 0}});
        }
    }
}

// Movement postpones the hiding but does not bring back a bar that is already hidden.
void VPlayerAndroid::onPointerMove(platform::Event&) { lastCheck_ = platform::nowMs(); }

void VPlayerAndroid::onPointerDown(platform::Event&) {
    if (uiStatus_ != UI_STATUS_HIDE) return;
    showBar(true);
}

// The argument is not used; status_ decides. After the end, the seek to 0 starts the video over,
// and SeekStart resumes the stream because status_ is already playing. In the last branch a video
// still loading becomes paused as well.
void VPlayerAndroid::onCtrlBarPlay(bool) {
    if (!stream_) return;
    if (status_ == STATUS_PAUSED) {
        status_ = STATUS_PLAYING;
        stream_->resume();
    } else if (status_ == STATUS_STOPPED) {
        status_ = STATUS_PLAYING;
        stream_->seek(0);
    } else {
        status_ = STATUS_PAUSED;
        stream_->pause();
    }
}

void VPlayerAndroid::onCtrlBarDragStart() {
    if (stream_) stream_->pause();
}

void VPlayerAndroid::onCtrlBarDragStop(double fraction) {
    if (!stream_) return;
    // Before the duration is known there is nowhere to go.
    if (!(duration_ > 0)) {
        // The start of the drag paused the stream and no seek will follow to resume it, so a
        // playing video is set going here.
        if (status_ == STATUS_PLAYING) stream_->resume();
        return;
    }
    // The bar gives a share of the length: 0.25 of a 120 second video seeks to 30.
    stream_->seek(std::clamp(fraction, 0.0, 1.0) * duration_);
}

void VPlayerAndroid::layout(double scale) {
    VPlayer::layout(scale);
    // Uses the clip's position as it is now, so the owner has to place the clip before calling
    // this.
    videoRect_ = {view_->x() + VIDEO_X * scale, view_->y() + VIDEO_Y * scale, VIDEO_W * scale, VIDEO_H * scale};
    hasRect_ = true;
}

void VPlayerAndroid::setFullScreen(bool full) {
    // The owner hears only of real changes; onMetaData calls with the same value just to fit the
    // video again.
    if (full != fullScreen_) VPlayer::setFullScreen(full);
    const bool entering = full && !fullScreen_;
    fullScreen_ = full;
    if (vpBg_) vpBg_->setAlpha(full ? 0 : 1);
    double W = 1920, H = 1080;
    stageSize(view_.get(), W, H);
    const double s = W / 1920.0;
    auto bar = ctrlBar_->view();
    if (full) {
        // The normal geometry is saved only on the way in. Saving it again while already in full
        // screen would overwrite it with the full-screen values.
        if (entering) {
            lastInfo_.x = view_->x();
            lastInfo_.y = view_->y();
            lastInfo_.scale = view_->scaleX();
            if (bar) {
                lastInfo_.barX = bar->x();
                lastInfo_.barY = bar->y();
            }
            if (vpBg_) {
                lastInfo_.bgW = vpBg_->width();
                lastInfo_.bgH = vpBg_->height();
            }
            lastInfo_.videoRect = videoRect_;
            if (loadingView_) {
                lastInfo_.loadingX = loadingView_->x();
                lastInfo_.loadingY = loadingView_->y();
                lastInfo_.loadingScale = loadingView_->scaleX();
            }
        }
        // Fits the video to the width first, and to the height if the stage is wider than the
        // video. A 4:3 video on 1920 by 1080 becomes 1440 by 1080, with 240 free on each side.
        double w = W, h = W / videoRatio_;
        if (W / H > videoRatio_) {
            w = H * videoRatio_;
            h = H;
        }
        videoRect_ = {(W - w) / 2, (H - h) / 2, w, h};
        view_->setScale(1);
        view_->setPosition(0, 0);
        if (vpBg_) {
            vpBg_->setPosition(0, 0);
            vpBg_->setWidth(W);
            vpBg_->setHeight(H);
        }
        if (bar) bar->setPosition(0, H - 157 * s);
        if (loadingView_) {
            loadingView_->setScale(s);
            loadingView_->setPosition(videoRect_.x + videoRect_.width / 2, videoRect_.y + videoRect_.height / 2);
        }
    } else if (entering == false && lastInfo_.bgW > 0) {
        // Reached only when a saved background width shows that there is a geometry to go back to.
        view_->setScale(lastInfo_.scale);
        view_->setPosition(lastInfo_.x, lastInfo_.y);
        if (bar) bar->setPosition(lastInfo_.barX, lastInfo_.barY);
        if (vpBg_) {
            vpBg_->setPosition(0, 0);
            vpBg_->setWidth(lastInfo_.bgW);
            vpBg_->setHeight(lastInfo_.bgH);
        }
        videoRect_ = lastInfo_.videoRect;
        if (loadingView_) {
            loadingView_->setScale(lastInfo_.loadingScale);
            loadingView_->setPosition(lastInfo_.loadingX, lastInfo_.loadingY);
        }
    }
    fitSurface();
}

// The plain surface shows the video where the hardware plane would: its own place in the
// clip in normal size, the letterbox rectangle in full screen (the clip is then at scale 1
// from the stage's corner).
void VPlayerAndroid::fitSurface() {
    if (!normalVideo_) return;
    if (fullScreen_) {
        normalVideo_->setPosition(videoRect_.x, videoRect_.y);
        normalVideo_->setBox(videoRect_.width, videoRect_.height);
    } else {
        normalVideo_->setPosition(VIDEO_X, VIDEO_Y);
        normalVideo_->setBox(VIDEO_W, VIDEO_H);
    }
}

void VPlayerAndroid::onActive(bool active) {
    VPlayer::onActive(active);
    if (active) {
        // Time spent in the background does not count as quiet, so the bar is not hidden right
        // after the return.
        lastCheck_ = platform::nowMs();
        if (status_ == STATUS_PLAYING && stream_) stream_->resume();
        startTick();
    } else {
        // status_ is left as it was, so that on return a playing video goes on and one the user
        // paused stays paused.
        if (stream_) stream_->pause();
        stopTick();
    }
}

// Ends the play but keeps the stream and the connection, so the next playVideo can start without
// waiting for them.
void VPlayerAndroid::destroy() {
    VPlayer::destroy();
    stopTick();
    if (stream_) {
        // Only a play under way sends a stop notice when it is closed.
        stop4Clean_ = status_ == STATUS_PLAYING || status_ == STATUS_PAUSED;
        stream_->close();
    } else {
        stop4Clean_ = false;
    }
    waitVideo_.clear();
    play_ = 0;
    status_ = STATUS_NOT_SET;
    // Also brings a hidden bar back, so the screen has it up when it is opened again.
    stopCheck();
}

void VPlayerAndroid::setLoading(bool shown) {
    if (loadingView_) loadingView_->setVisible(shown);
}

}  // namespace app::media

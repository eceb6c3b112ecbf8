#pragma once
// The video player's control bar: the play/pause button, the full-screen button, the seek
// thumb over the progress bar and the "elapsed/duration" text. It lays out its own parts for
// normal size and full screen and passes the user's commands to its player; the player
// places and fades the bar clip itself.
#include <memory>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/library/MovieClip.h"

namespace app::media {

class VPlayerAndroid;

class CtrlBar : public platform::Trackable {
public:
    static constexpr double THUMB_MIN = 213;
    static constexpr double BAR_LENGTH = 924;
    static constexpr double NORMAL_WIDTH = 1280;
    static constexpr double BOUNCE_MS = 300;

    explicit CtrlBar(std::shared_ptr<platform::MovieClip> clip);
    ~CtrlBar() override;
    CtrlBar(const CtrlBar&) = delete;
    CtrlBar& operator=(const CtrlBar&) = delete;

    // "00:00"-style text of t seconds; hours shown when there are any or `hasHour`.
    static std::string formatTime(double t, bool hasHour);

    VPlayerAndroid* vp = nullptr;

    void reset();
    void setDuration(double seconds);
    // Clamps the position to 0..1 (a stream may run a little past its duration).
    void setTime(double seconds);
    void setProgress(double fraction);
    void setPlay();
    void setResume();
    void setPause();
    void setFinished();

    const std::shared_ptr<platform::MovieClip>& view() const { return view_; }
    double duration() const { return duration_; }
    const std::string& durationStr() const { return durationStr_; }
    bool hasHour() const { return hasHour_; }
    double thumbMin() const { return thumbMin_; }
    double thumbMax() const { return thumbMax_; }
    bool isFullScreen() const { return isFullScreen_; }
    double baseScale() const { return baseScale_; }
    double progress() const { return progress_; }
    bool dragging() const { return dragging_; }
    std::string timeText() const;

    // The buttons' handlers (also for tests).
    void onPlayClick(platform::Event& e);
    void onFullScreenClick(platform::Event& e);

private:
    void onThumbDown(platform::Event& e);
    void onStageMove(platform::Event& e);
    void onStageUp(platform::Event& e);
    void writeTime();
    void layoutParts(double s, double w);
    double thumbWidth() const;
    double barX(const platform::Event& e) const;
    void placeBarEnd(double thumbX, double share);

    std::shared_ptr<platform::MovieClip> view_;
    std::shared_ptr<platform::MovieClip> playMc_, btnFullScreen_;
    std::shared_ptr<platform::DisplayObject> thumb_, progressBar_, pbarMask_, pbarBg_, ctrlBarBg_;
    std::shared_ptr<platform::TextField> timeTxt_;
    double duration_ = 0;
    std::string durationStr_ = "00:00";
    double time_ = 0;
    bool hasHour_ = false;
    double thumbMin_ = THUMB_MIN;
    double thumbMax_ = THUMB_MIN + BAR_LENGTH - 41;
    bool isFullScreen_ = false;
    double baseScale_ = 1;
    double progress_ = 0;
    double touchedOffsetX_ = 0;
    int dragId_ = 0;
    bool dragging_ = false;
    std::weak_ptr<platform::DisplayObject> heard_;
};

}  // namespace app::media

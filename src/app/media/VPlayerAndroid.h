#pragma once
// The one video player: plays an episode's stream on the plain video surface inside its clip
// (no hardware plane is offered here), carries out the control bar's commands, fades the bar
// out after 5000 ms without pointer movement while an episode plays, and letterboxes the
// video over the whole stage in full screen.
//
// Every play has a number; a stop notice of an older play is never taken for the end of the
// current one, and `destroy` waits for a stop notice only while an episode plays or is paused.
#include <memory>
#include <string>

#include "app/media/CtrlBar.h"
#include "app/media/VPlayer.h"
#include "platform/display/Geometry.h"
#include "platform/media/VideoStream.h"
#include "platform/tween/Tween.h"

namespace app::media {

class VPlayerAndroid : public VPlayer, public platform::media::StreamListener {
public:
    static constexpr int STATUS_NOT_SET = 0;
    static constexpr int STATUS_PAUSED = 1;
    static constexpr int STATUS_PLAYING = 2;
    static constexpr int STATUS_STOPPED = 3;
    static constexpr int UI_STATUS_NORMAL = 1;
    static constexpr int UI_STATUS_HIDE = 2;
    static constexpr double HIDE_AFTER_MS = 5000;
    static constexpr double FADE_MS = 500;
    static constexpr double BUFFER_TIME = 0.1;
    static constexpr double VIDEO_X = 44, VIDEO_Y = 50, VIDEO_W = 1280, VIDEO_H = 720;

    explicit VPlayerAndroid(std::shared_ptr<platform::MovieClip> view);
    ~VPlayerAndroid() override;

    void onActive(bool active) override;
    void layout(double scale) override;
    void destroy() override;
    void playVideo(const std::string& address) override;
    void reShow() override;
    void setFullScreen(bool full) override;

    // Control bar commands.
    void onCtrlBarPlay(bool showsPlay);
    void onCtrlBarDragStart();
    void onCtrlBarDragStop(double fraction);

    // Stream callbacks.
    void onVideoStatus(const platform::media::StatusReport& report) override;
    void onMetaData(const platform::media::MetaData& data) override;
    void onCuePoint(const std::string& text) override;
    void onPlayStatus(const std::string& text) override;
    void onVideoError(const std::string& text) override;

    int status() const { return status_; }
    int uiStatus() const { return uiStatus_; }
    bool isReady() const { return stream_ != nullptr; }
    const std::string& waitVideo() const { return waitVideo_; }
    double duration() const { return duration_; }
    double videoRatio() const { return videoRatio_; }
    const platform::Rect& videoRect() const { return videoRect_; }
    bool checkTime() const { return checkTime_; }
    bool checkUI() const { return checkUI_; }
    bool stop4Clean() const { return stop4Clean_; }
    bool ticking() const { return ticking_; }
    CtrlBar& ctrlBar() { return *ctrlBar_; }
    const std::shared_ptr<platform::media::VideoSurface>& normalVideo() const { return normalVideo_; }
    const std::shared_ptr<platform::DisplayObject>& loadingView() const { return loadingView_; }
    platform::media::Stream* stream() const { return stream_.get(); }

private:
    struct LastInfo {
        double x = 0, y = 0, scale = 1;
        double barX = 0, barY = 0;
        double bgW = 0, bgH = 0;
        platform::Rect videoRect;
        double loadingX = 0, loadingY = 0, loadingScale = 1;
    };

    void onAvailability(bool planes);
    void createStream();
    void startPlay(const std::string& address);
    void startCheck();
    void stopCheck();
    void showBar(bool rearm);
    void onFrame(platform::Event& e);
    void onPointerMove(platform::Event& e);
    void onPointerDown(platform::Event& e);
    void startTick();
    void stopTick();
    void setLoading(bool shown);
    void fitSurface();

    std::unique_ptr<platform::media::Connection> nc_;
    std::unique_ptr<platform::media::Stream> stream_;
    std::shared_ptr<platform::media::VideoSurface> normalVideo_;
    std::string waitVideo_;
    std::unique_ptr<CtrlBar> ctrlBar_;
    std::shared_ptr<platform::DisplayObject> loadingView_;
    std::shared_ptr<platform::DisplayObject> vpBg_;
    double duration_ = 0;
    int status_ = STATUS_NOT_SET;
    int uiStatus_ = UI_STATUS_NORMAL;
    double lastCheck_ = 0;
    bool checkTime_ = false;
    bool checkUI_ = false;
    platform::Rect videoRect_;
    bool hasRect_ = false;
    double videoRatio_ = 1280.0 / 720.0;
    bool stop4Clean_ = false;
    bool fullScreen_ = false;
    LastInfo lastInfo_;
    bool ticking_ = false;
    uint64_t play_ = 0;  // the current play's number; 0: none
};

}  // namespace app::media

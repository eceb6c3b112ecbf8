#pragma once
// The app's ad policy, one instance for the run:
//   - the start gate: on Android it asks for four runtime permissions, starts the ad
//     extension once each has been answered and opens the gate when the splash ad is over
//     (or when the splash has not reported within splashTimeoutMs); elsewhere ads are off
//     for the run and the gate opens at once, inside init;
//   - full-screen ads on request: each requester's callback runs exactly once, when the ad
//     it waits for has closed, or at once, inside the request, when none is shown;
//   - the banner, rewarded videos and toasts, passed on to the ad extension;
//   - the idle watch: more than 8000 ms without a press, move or release brings a
//     full-screen ad, counting only while the app has the foreground and no ad is on screen;
//   - the quit alert on the device's back and home keys (Android).
// Everything runs on the frame loop's thread; extension reports arrive there as events.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/tween/Tween.h"

namespace platform {
class Event;
class KeyboardEvent;
class Stage;
}  // namespace platform

namespace app::riloads {
class RiloAds;
}
namespace app::permissionreq {
class PermissionResultEvent;
}

namespace app {

class RiloAdsManager : public platform::Trackable {
public:
    using Callback = std::function<void()>;
    using VideoCallback = std::function<void(bool rewarded)>;

    static constexpr std::array<const char*, 4> PERMISSIONS = {
        "android.permission.READ_PHONE_STATE", "android.permission.ACCESS_FINE_LOCATION",
        "android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.READ_EXTERNAL_STORAGE"};
    // Idle time after which a full-screen ad is asked for (more than this, not equal).
    static constexpr double IDLE_LIMIT_MS = 8000;
    // How long the start waits for the splash report once the ad extension has started.
    static constexpr double DEFAULT_SPLASH_TIMEOUT_MS = 6000;

    static constexpr const char* QUIT_TITLE = "退出?";
    static constexpr const char* QUIT_MESSAGE = "你确定要退出游戏吗？";
    static constexpr const char* QUIT_YES = "是的";
    static constexpr const char* QUIT_NO = "不";

    static RiloAdsManager& getInstance();
    // A fresh manager and fresh extension wrappers (tests).
    static void resetForTests();

    RiloAdsManager() = default;
    ~RiloAdsManager() override;
    RiloAdsManager(const RiloAdsManager&) = delete;
    RiloAdsManager& operator=(const RiloAdsManager&) = delete;

    // The start gate. `callback` runs once, with no arguments; when an owner is given it
    // runs only while the owner lives. Off Android it runs before init returns.
    void init(Callback callback, const platform::Trackable* owner = nullptr, bool test = false,
              std::string serverUrl = "");
    // One full-screen request (see the top of this file). A request made while an ad is on
    // screen waits for that ad to close; no second ad is stacked on it.
    void showInterstitial(Callback callback = nullptr, const platform::Trackable* owner = nullptr);
    // While ads are on: a banner at position 0 (top) or 1 (bottom), widthPercent of the
    // screen width wide.
    void showBanner(int position, double widthPercent);
    // Starts the idle watch (once per run; later calls do nothing).
    void startTick();
    // One rewarded video; the callback gets true when the reward was earned (false at once
    // when no video is ready). A newer request replaces the callback of a running one.
    void showVideo(VideoCallback callback = nullptr, const platform::Trackable* owner = nullptr);
    void makeToast(const std::string& text);
    // While true, the idle watch does not count.
    void pause(bool flag) { paused_ = flag; }
    void hideBanner(bool flag);
    void changeBannerPosition(int position);

    // Ads are off (not Android, or the ad extension is missing).
    bool isClean() const { return isClean_; }
    // A full-screen ad or a rewarded video that this manager started is on screen.
    bool isAdShowing() const { return interstitialShowing_ || videoShowing_; }
    bool hasForeground() const { return foreground_; }
    double idleMs() const { return idleMs_; }
    int permissionAnswers() const { return answerCount_; }
    bool started() const { return gateOpen_; }

    // How long the start waits for the splash report once the ad extension has started;
    // then it goes on as if the splash had ended. 0 or less waits for ever.
    void setSplashTimeoutMs(double ms) { splashTimeoutMs_ = ms; }

private:
    // A callback and the owner it belongs to (none: always called).
    struct Request {
        Callback fn;
        std::weak_ptr<const void> owner;
        bool owned = false;
        void run() const;
    };
    static Request makeRequest(Callback fn, const platform::Trackable* owner);

    std::shared_ptr<platform::Stage> stage() const;
    void offAds(const std::string& why);
    void openGate(const char* how);
    void startExtension();

    void onPermission(permissionreq::PermissionResultEvent& e);
    void onSplashComplete(platform::Event& e);
    void onInterstitialClose(platform::Event& e);
    void onVideoClose(platform::Event& e);
    void onVideoReward(platform::Event& e);
    void onVideoLoaded(platform::Event& e);
    void onKey(platform::KeyboardEvent& e);
    void onActivate(platform::Event& e);
    void onDeactivate(platform::Event& e);
    void onInput(platform::Event& e);
    void onIdleFrame(platform::Event& e);
    void completeVideo();
    void stopIdleWatch();

    riloads::RiloAds* ads_ = nullptr;
    Request start_;
    bool gateOpen_ = false;
    bool initDone_ = false;
    bool test_ = false;
    std::string serverUrl_;
    int answerCount_ = 0;
    bool isClean_ = false;
    bool foreground_ = true;
    double splashTimeoutMs_ = DEFAULT_SPLASH_TIMEOUT_MS;
    platform::DelayedCall splashTimeout_;

    bool interstitialShowing_ = false;
    std::vector<Request> waiting_;  // requesters of the full-screen ad on screen

    bool videoShowing_ = false;
    bool reward_ = false;
    VideoCallback videoFn_;
    std::weak_ptr<const void> videoOwner_;
    bool videoOwned_ = false;

    bool tickStarted_ = false;
    bool paused_ = false;
    double previousMs_ = 0;
    double idleMs_ = 0;
    std::weak_ptr<platform::Stage> watchedStage_;
};

}  // namespace app

/*
 * Turns the ad extension's events into calls of stored callbacks. init stores the start callback,
 * and the way to it leads through the permission answers, startExtension and the splash event to
 * openGate; a missing extension goes straight to openGate, and a failed permission request
 * straight to startExtension. Full-screen requests wait in waiting_ until onInterstitialClose
 * empties it, and a video's callback waits in videoFn_ until completeVideo takes it. Until init
 * has found the extension ads_ is null, and requests are answered at once. The idle watch shares
 * idleMs_ with the input, close and activation handlers, which set it back to 0.
 */
#include "app/RiloAdsManager.h"

#include <exception>

#include "app/Log.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "app/permissionreq/PermissionRequest.h"
#include "app/permissionreq/PermissionResultEvent.h"
#include "app/riloads/RiloAds.h"
#include "app/vo/GameData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/system/Alert.h"
#include "platform/system/AppExit.h"
#include "platform/system/DeviceInfo.h"
#include "platform/tween/TweenManager.h"

namespace app {

using platform::MouseEvent;
using platform::TouchEvent;

namespace {

constexpr const char* TAG = "RiloAdsManager";

// A static inside a function is built on the first call, so the slot is usable even from code that
// runs during static initialisation.
std::unique_ptr<RiloAdsManager>& slot() {
    static std::unique_ptr<RiloAdsManager> s;
    return s;
}

// The input that counts as activity for the idle watch.
constexpr std::array<const char*, 6> kInputEvents = {
    MouseEvent::MOUSE_DOWN,   MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP,
    TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END};

}  // namespace

RiloAdsManager& RiloAdsManager::getInstance() {
    if (!slot()) slot() = std::make_unique<RiloAdsManager>();
    return *slot();
}

// The manager goes before the extension wrapper, so no live manager is left with ads_ pointing at
// a wrapper that is gone. References taken from getInstance earlier are dead after this.
void RiloAdsManager::resetForTests() {
    slot().reset();
    riloads::RiloAds::resetForTests();
    permissionreq::PermissionRequest::resetForTests();
}

// The timeout's lambda holds a bare this, so it is killed here. The listeners come off the stage
// remembered in watchedStage_, because GameData::stage may be empty or changed by now.
RiloAdsManager::~RiloAdsManager() {
    splashTimeout_.kill();
    if (auto st = watchedStage_.lock()) st->removeListenersOf(this);
}

void RiloAdsManager::Request::run() const {
    if (!fn) return;
    if (owned && owner.expired()) return;
    fn();
}

RiloAdsManager::Request RiloAdsManager::makeRequest(Callback fn, const platform::Trackable* owner) {
    Request r;
    r.fn = std::move(fn);
    if (owner) {
        r.owner = owner->lifetime();
        // An empty weak_ptr also reads as expired, so this flag is what tells "no owner, run it"
        // from "the owner is gone, skip it".
        r.owned = true;
    }
    return r;
}

std::shared_ptr<platform::Stage> RiloAdsManager::stage() const { return vo::GameData::stage.lock(); }

void RiloAdsManager::init(Callback callback, const platform::Trackable* owner, bool test,
                          std::string serverUrl) {
    if (initDone_) {
        platform::log::warn("[RiloAdsManager] init is called once per run; this call is ignored");
        return;
    }
    // Set before any callback can run, so a start callback that calls init again gets the warning
    // instead of a second start.
    initDone_ = true;
    foreground_ = true;
    interstitialShowing_ = videoShowing_ = false;
    tickStarted_ = false;
    isClean_ = false;
    // Stored ahead of the branches below, because openGate takes the callback from start_ and may
    // do so before init returns.
    start_ = makeRequest(std::move(callback), owner);

    if (!platform::system::isAndroid()) {
        offAds("not Android");
        openGate("at once");
        return;
    }
    test_ = test;
    serverUrl_ = std::move(serverUrl);
    auto st = stage();
    if (st) {
        watchedStage_ = st;
        // Added before the extension is looked up, so the quit alert also works in a run where
        // that lookup fails.
        st->addEventListener(platform::events::KEY_DOWN, this, &RiloAdsManager::onKey);
    } else {
        platform::log::warn("[RiloAdsManager] no stage: the back and home keys open no quit alert");
    }
    try {
        ads_ = &riloads::RiloAds::getInstance();
    } catch (const std::exception& e) {
        // Without the ad extension the start would wait for a splash that never comes.
        platform::log::error(std::string("[RiloAdsManager] ") + e.what());
        offAds("the ad extension is missing");
        openGate("at once");
        return;
    }
    ads_->addEventListener(riloads::RiloAds::SPLASH_COMPLETE, this, &RiloAdsManager::onSplashComplete);
    ads_->addEventListener(riloads::RiloAds::INTERSTITIAL_CLOSE, this, &RiloAdsManager::onInterstitialClose);
    ads_->addEventListener(riloads::RiloAds::VIDEO_CLOSE, this, &RiloAdsManager::onVideoClose);
    ads_->addEventListener(riloads::RiloAds::VIDEO_REWARD, this, &RiloAdsManager::onVideoReward);
    ads_->addEventListener(riloads::RiloAds::VIDEO_LOADED, this, &RiloAdsManager::onVideoLoaded);
    try {
        auto& permissions = permissionreq::PermissionRequest::getInstance();
        // The listener is in place before the request goes out, so an answer reported during the
        // request itself is counted too.
        permissions.addEventListener(permissionreq::PermissionResultEvent::PERMISSION_RESULT, this,
                                     &RiloAdsManager::onPermission);
        permissions.requestPermission(std::vector<std::string>(PERMISSIONS.begin(), PERMISSIONS.end()));
    } catch (const std::exception& e) {
        // No answers will come: start the ad extension without them.
        platform::log::error(std::string("[RiloAdsManager] ") + e.what() +
                             "; the ads start without asking for permissions");
        startExtension();
    }
}

void RiloAdsManager::offAds(const std::string& why) {
    isClean_ = true;
    app::log(TAG, "ads are off for this run: " + why);
}

// The timeout starts here, after the permission answers, so the time the user spends on those
// questions does not use it up. Whichever of the splash event and the timeout comes second finds
// the gate open and is dropped there.
void RiloAdsManager::startExtension() {
    if (!ads_) return;
    ads_->init(test_, serverUrl_);
    if (splashTimeoutMs_ > 0) {
        splashTimeout_ = platform::tweens().delayedCall(
            splashTimeoutMs_, [this] { openGate("the splash did not report in time"); }, *this);
    }
}

void RiloAdsManager::openGate(const char* how) {
    if (gateOpen_) {
        app::log(TAG, std::string("start already open; ignored: ") + how);
        return;
    }
    gateOpen_ = true;
    splashTimeout_.kill();
    app::log(TAG, std::string("start: ") + how);
    // In both cases where ads are off, ads_ is still null, so the foreground is not followed. With
    // the extension present these listeners keep foreground_ right for the idle watch.
    if (!isClean_ || ads_) {
        if (auto st = stage()) {
            watchedStage_ = st;
            st->addEventListener(platform::events::ACTIVATE, this, &RiloAdsManager::onActivate);
            st->addEventListener(platform::events::DEACTIVATE, this, &RiloAdsManager::onDeactivate);
        }
    }
    // The callback is moved to a local and start_ is cleared before it runs, so it is released
    // after this one call. The explicit clear matters because a moved-from std::function may still
    // hold something.
    const Request start = std::move(start_);
    start_ = {};
    start.run();
}

void RiloAdsManager::onPermission(permissionreq::PermissionResultEvent& e) {
    ++answerCount_;
    app::log(TAG, "permission", e.permission.name, e.permission.granted ? "granted" : "denied");
    // Denied answers count like granted ones. With four permissions the third answer still waits
    // and the fourth starts the extension; the test for equality keeps a fifth from starting it
    // again.
    if (answerCount_ == static_cast<int>(PERMISSIONS.size())) startExtension();
}

void RiloAdsManager::onSplashComplete(platform::Event&) { openGate("the splash is over"); }

void RiloAdsManager::showInterstitial(Callback callback, const platform::Trackable* owner) {
    app::log(TAG, "这里出插屏广告");
    Request request = makeRequest(std::move(callback), owner);
    if (isClean_ || !ads_) {
        request.run();
        return;
    }
    if (interstitialShowing_) {
        // An ad is on screen already: this requester goes on when it closes.
        waiting_.push_back(std::move(request));
        return;
    }
    if (!ads_->isInterstitialReady()) {
        request.run();
        return;
    }
    // The flag and the queue entry are set before the call, so a close event raised from inside it
    // would still find its requester.
    interstitialShowing_ = true;
    waiting_.push_back(std::move(request));
    ads_->showInterstitial();
}

void RiloAdsManager::onInterstitialClose(platform::Event&) {
    interstitialShowing_ = false;
    idleMs_ = 0;
    std::vector<Request> done;
    // The list is swapped out and the flag cleared before the callbacks run. A callback that asks
    // for the next ad then fills a new waiting_ instead of changing the vector being walked, and
    // its request is not mistaken for one made during the old ad.
    done.swap(waiting_);
    for (const Request& r : done) r.run();
}

void RiloAdsManager::showBanner(int position, double widthPercent) {
    if (isClean_ || !ads_) return;
    ads_->showBanner(position, widthPercent);
}

void RiloAdsManager::hideBanner(bool flag) {
    if (ads_) ads_->hideBanner(flag);
}

void RiloAdsManager::changeBannerPosition(int position) {
    if (ads_) ads_->setBannerPosition(position);
}

void RiloAdsManager::makeToast(const std::string& text) {
    if (ads_) ads_->makeToast(text);
}

void RiloAdsManager::showVideo(VideoCallback callback, const platform::Trackable* owner) {
    // Cleared for each request, so a reward from an earlier video cannot count for this one.
    // onVideoReward sets it, and completeVideo passes it on at the close, so the reward has to be
    // reported before the close.
    reward_ = false;
    videoFn_ = std::move(callback);
    videoOwned_ = owner != nullptr;
    videoOwner_ = owner ? owner->lifetime() : std::weak_ptr<const void>{};
    if (ads_ && ads_->isVideoReady()) {
        videoShowing_ = true;
        controller::sound::SoundCtrller::getInstance().autoMute(true);
        ads_->showVideo();
        return;
    }
    completeVideo();
}

void RiloAdsManager::onVideoReward(platform::Event&) { reward_ = true; }

void RiloAdsManager::onVideoClose(platform::Event&) {
    idleMs_ = 0;
    completeVideo();
}

void RiloAdsManager::onVideoLoaded(platform::Event&) {}

void RiloAdsManager::completeVideo() {
    videoShowing_ = false;
    controller::sound::SoundCtrller::getInstance().autoMute(false);
    // Taken out of the member before the call, so the callback may itself call showVideo and store
    // a new one without it being wiped afterwards.
    VideoCallback fn = std::move(videoFn_);
    videoFn_ = nullptr;
    const bool alive = !videoOwned_ || !videoOwner_.expired();
    if (fn && alive) fn(reward_);
}

void RiloAdsManager::startTick() {
    if (tickStarted_) return;
    tickStarted_ = true;
    paused_ = false;
    // Starting from the present time keeps the first frame from adding the whole clock value to
    // the idle time.
    previousMs_ = platform::nowMs();
    idleMs_ = 0;
    auto st = stage();
    if (!st) {
        platform::log::warn("[RiloAdsManager] no stage: no idle watch");
        return;
    }
    watchedStage_ = st;
    for (const char* type : kInputEvents) {
        // Capture sees every input before anything can stop it; the target phase adds the
        // presses on the bare stage, which have no capture phase.
        st->addEventListener(type, this, &RiloAdsManager::onInput, {.useCapture = true});
        st->addEventListener(type, this, &RiloAdsManager::onInput);
    }
    st->addEventListener(platform::events::ENTER_FRAME, this, &RiloAdsManager::onIdleFrame);
}

// Each input type was added twice, with and without capture, and a removal matches one of the two,
// so both are taken off. The key and activation listeners stay.
void RiloAdsManager::stopIdleWatch() {
    auto st = watchedStage_.lock();
    if (!st) return;
    for (const char* type : kInputEvents) {
        st->removeEventListener(type, this, &RiloAdsManager::onInput, true);
        st->removeEventListener(type, this, &RiloAdsManager::onInput, false);
    }
    st->removeEventListener(platform::events::ENTER_FRAME, this, &RiloAdsManager::onIdleFrame);
}

void RiloAdsManager::onInput(platform::Event&) { idleMs_ = 0; }

void RiloAdsManager::onIdleFrame(platform::Event&) {
    const double now = platform::nowMs();
    const double dt = now - previousMs_;
    // Moved on before the early returns below, so time spent paused, under an ad or in the
    // background is dropped and not added in one lump on the next counted frame.
    previousMs_ = now;
    if (isClean_) {
        stopIdleWatch();
        return;
    }
    if (paused_ || isAdShowing() || !foreground_) return;
    idleMs_ += dt;
    // At 40 ms a frame, 7990 becomes 8030 and asks for an ad, while exactly 8000 does not yet. The
    // count is cleared first, so when no ad is ready the next try comes after another full wait
    // and not on the next frame.
    if (idleMs_ > IDLE_LIMIT_MS) {
        idleMs_ = 0;
        showInterstitial();
    }
}

void RiloAdsManager::onActivate(platform::Event&) {
    foreground_ = true;
    idleMs_ = 0;  // time in the background is not idle time
}

void RiloAdsManager::onDeactivate(platform::Event&) { foreground_ = false; }

void RiloAdsManager::onKey(platform::KeyboardEvent& e) {
    if (e.keyCode != platform::KeyboardEvent::BACK && e.keyCode != platform::KeyboardEvent::HOME) return;
    platform::system::showAlert({QUIT_TITLE, QUIT_MESSAGE, QUIT_YES, QUIT_NO},
                                [] { platform::system::requestExit(); });
}

APP_REGISTER_RESET(Services, "RiloAdsManager", &RiloAdsManager::resetForTests)

}  // namespace app

/*
 * Keeps one wrapper around a native extension context and passes requests down and reports up.
 * Downward, the public methods go through call, which gives null when there is no Android or no
 * context, so elsewhere they quietly do nothing. Upward, the listener set in the constructor hands
 * each report to onStatus, which splits its level text and dispatches an event for the
 * combinations it knows. The context must exist before the listener is added, and the listener
 * goes before the wrapper does.
 */
#include "app/riloads/RiloAds.h"

#include <stdexcept>

#include "app/Log.h"
#include "app/core/Resets.h"
#include "platform/system/DeviceInfo.h"

namespace app::riloads {

namespace {

std::unique_ptr<RiloAds>& slot() {
    static std::unique_ptr<RiloAds> s;
    return s;
}

// The level's fields: "Interstitial|Closed" gives ("Interstitial", "Closed"); a level
// without "|" is all kind and no sub-word.
std::pair<std::string, std::string> splitLevel(const std::string& level) {
    const auto bar = level.find('|');
    if (bar == std::string::npos) return {level, ""};
    const auto next = level.find('|', bar + 1);
    return {level.substr(0, bar),
            level.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1)};
}

}  // namespace

RiloAds& RiloAds::getInstance() {
    // The constructor may throw; the assignment then never happens, the slot stays empty and the
    // next call tries again.
    if (!slot()) slot() = std::make_unique<RiloAds>();
    return *slot();
}

void RiloAds::resetForTests() { slot().reset(); }

bool RiloAds::isSupported() { return platform::system::isAndroid(); }

RiloAds::RiloAds() {
    if (!isSupported()) return;
    context_ = platform::native::createContext(EXTENSION_ID, "");
    if (!context_) throw std::runtime_error(CREATE_FAILED);
    // The lambda holds a bare this, so the destructor has to remove it: the context is shared and
    // may outlive the wrapper.
    context_->addStatusListener(*this, [this](const platform::native::StatusEvent& e) { onStatus(e); });
}

RiloAds::~RiloAds() {
    if (context_) context_->removeStatusListeners(*this);
}

nlohmann::json RiloAds::call(const char* name, nlohmann::json args) {
    if (!isSupported() || !context_) return nullptr;
    return context_->call(name, args);
}

bool RiloAds::ask(const char* name) {
    const nlohmann::json answer = call(name);
    // Anything but a Boolean true (a malformed answer too) means "not ready".
    return answer.is_boolean() && answer.get<bool>();
}

void RiloAds::init(bool test, const std::string& customServerUrl) {
    call("init", nlohmann::json::array({test, customServerUrl}));
}

bool RiloAds::isInterstitialReady() { return ask("isInterstitialReady"); }

void RiloAds::showInterstitial() { call("showInterstitial"); }

bool RiloAds::isVideoReady() { return ask("isVideoReady"); }

void RiloAds::showVideo() { call("showVideo"); }

void RiloAds::showBanner(int position, double widthPercent) {
    call("showBanner", nlohmann::json::array({position, widthPercent}));
}

void RiloAds::removeBanner() { call("removeBanner"); }

void RiloAds::hideBanner(bool flag) { call("hideBanner", nlohmann::json::array({flag})); }

void RiloAds::setBannerPosition(int position) {
    call("setBannerPosition", nlohmann::json::array({position}));
}

void RiloAds::makeToast(const std::string& message) {
    call("makeToast", nlohmann::json::array({message}));
}

void RiloAds::powerLock(bool flag) { call("powerLock", nlohmann::json::array({flag})); }

void RiloAds::onStatus(const platform::native::StatusEvent& report) {
    app::log("RiloAds", "status", report.level, report.code);
    // Reports with another code are logged and go no further.
    if (report.code != "call_as") return;
    const auto [kind, sub] = splitLevel(report.level);
    const char* type = nullptr;
    if (kind == "Splash") {
        type = SPLASH_COMPLETE;
    } else if (kind == "Interstitial") {
        // A kind with an unknown or empty sub-word leaves type null and sends nothing:
        // "Video|Reward" gives VIDEO_REWARD, plain "Video" gives no event.
        if (sub == "Closed") type = INTERSTITIAL_CLOSE;
    } else if (kind == "Video") {
        if (sub == "Closed") type = VIDEO_CLOSE;
        else if (sub == "Reward") type = VIDEO_REWARD;
    }
    if (type) dispatchEvent(platform::Event(type));
}

APP_REGISTER_RESET(Services, "riloads.RiloAds", &RiloAds::resetForTests)

}  // namespace app::riloads

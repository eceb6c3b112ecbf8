#pragma once
// The ad extension's wrapper: one call per function of the native ad extension (splash,
// full-screen ads, banner, rewarded videos, toast), each made only on Android, and the
// extension's status reports turned into named events of this object. Only the ads manager
// uses it. Not to be confused with the house-ad overlay app::ui::RiloAds.
#include <memory>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/native/ExtensionContext.h"

namespace app::riloads {

class RiloAds : public platform::EventDispatcher, public platform::Trackable {
public:
    static constexpr const char* EXTENSION_ID = "com.riloworks.anes.riloads";
    static constexpr const char* CREATE_FAILED = "create csj extension failed ";

    static constexpr int BANNER_POSITION_TOP = 0;
    static constexpr int BANNER_POSITION_BOTTOM = 1;

    static constexpr const char* SPLASH_COMPLETE = "riloads_splash_complete";
    static constexpr const char* INTERSTITIAL_CLOSE = "riloads_interstitial_close";
    static constexpr const char* VIDEO_CLOSE = "riloads_video_close";
    static constexpr const char* VIDEO_REWARD = "riloads_video_reward";
    static constexpr const char* FULLVIDEO_CLOSE = "riloads_fullvideo_close";  // never sent
    static constexpr const char* VIDEO_LOADED = "riloads_video_loaded";        // never sent

    // The one wrapper, made on first use. On Android, when the extension context cannot be
    // made, this throws std::runtime_error(CREATE_FAILED) and no instance remains.
    static RiloAds& getInstance();
    static void resetForTests();

    // True when the device's maker string contains "Android".
    static bool isSupported();

    RiloAds();
    ~RiloAds() override;
    RiloAds(const RiloAds&) = delete;
    RiloAds& operator=(const RiloAds&) = delete;

    // The extension starts and shows its splash ad; "Splash" is reported when it is over.
    void init(bool test = false, const std::string& customServerUrl = "");
    bool isInterstitialReady();
    void showInterstitial();
    bool isVideoReady();
    void showVideo();
    void showBanner(int position, double widthPercent);
    void removeBanner();
    void hideBanner(bool flag);
    void setBannerPosition(int position);
    void makeToast(const std::string& message);
    void powerLock(bool flag);

    // One status report of the extension (code and level), as it arrives.
    void onStatus(const platform::native::StatusEvent& report);

private:
    // The extension's function, only on Android with a context; null otherwise.
    nlohmann::json call(const char* name, nlohmann::json args = nlohmann::json::array());
    bool ask(const char* name);

    std::shared_ptr<platform::native::ExtensionContext> context_;
};

}  // namespace app::riloads

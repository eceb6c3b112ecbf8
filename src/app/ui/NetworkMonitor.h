#pragma once
// The reachability probe and its waiting-and-progress panel (library clip "NetworkMonitor",
// class ui.NetworkMonitor), made and held by the remote configuration. The panel is hidden
// from the start; when it joins the display it watches the maker's web site (the setting
// outreach.siteRoot) and, on the first report that the site answers, stops watching and sends
// "NetworkOK" once. A report that it does not answer shows the hint view; `retryBtn` shows the
// wait view for 5000 ms instead; `btnClose` hides the panel. Laid out again on every "RESIZE".
#include <memory>
#include <string>

#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"

namespace platform::net {
class ReachabilityMonitor;
}
namespace app::core {
struct BroadcastVo;
}

namespace app::ui {

class NetworkMonitor : public platform::MovieClip {
public:
    static constexpr const char* NETWORK_OK = "NetworkOK";
    static constexpr double RETRY_WAIT_MS = 5000;

    NetworkMonitor();
    ~NetworkMonitor() override;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Writes the numbers into the progress view; nothing when loaded / total is not a number.
    void setProgress(double loaded, double total);

    bool siteReached() const { return reached_; }
    bool watching() const;
    // The monitor's report (the platform's monitor calls it; tests may too).
    void onReport(bool available);

protected:
    void onConstructed() override;

private:
    void onAdded(platform::Event& e);
    void onRetry(platform::Event& e);
    void onClose(platform::Event& e);
    void layout(core::BroadcastVo& payload);
    void doLayout();
    void setShown(const char* part, bool shown);

    std::unique_ptr<platform::net::ReachabilityMonitor> monitor_;
    platform::DelayedCall waitDone_;
    bool reached_ = false;
    bool started_ = false;
};

}  // namespace app::ui

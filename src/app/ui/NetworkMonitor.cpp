/*
 * Drives a panel that waits for a site to answer and then turns into a progress display. Joining
 * the stage starts the monitor, whose reports come in through onReport and decide which of the
 * three views is visible. The first good report sets reached_, and from then on later reports
 * change nothing. The retry button works on the views alone, through the delayed call in
 * waitDone_, while the monitor runs on.
 */
#include "app/ui/NetworkMonitor.h"

#include <algorithm>
#include <cmath>

#include "app/Log.h"
#include "app/controller/OutreachLinks.h"
#include "app/controller/ScreenSolution.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/net/ReachabilityMonitor.h"
#include "platform/tween/TweenManager.h"

namespace app::ui {

namespace {
constexpr const char* TAG = "ui.NetworkMonitor";

void setText(platform::DisplayObjectContainer* view, const char* name, const std::string& text) {
    if (!view) return;
    if (auto field = view->getChild<platform::TextField>(name)) field->setText(text);
}
}  // namespace

NetworkMonitor::NetworkMonitor() = default;

// The delayed call captures this, so it must not outlive the panel. The destructor stands here
// because monitor_ points to a type the header only declares, and deleting it needs the full
// class.
NetworkMonitor::~NetworkMonitor() { waitDone_.kill(); }

void NetworkMonitor::onConstructed() {
    MovieClip::onConstructed();
    setVisible(false);
    setShown("hintView", false);
    setShown("loadingProgressView", false);
    auto progress = getChild<platform::DisplayObjectContainer>("loadingProgressView");
    setText(progress.get(), "loadedTxt", "");
    setText(progress.get(), "totalTxt", "");
    setText(progress.get(), "progressTxt", "0%");
    addEventListener(platform::events::ADDED_TO_STAGE, this, &NetworkMonitor::onAdded);
}

void NetworkMonitor::setShown(const char* part, bool shown) {
    if (auto p = getChildByName(part)) p->setVisible(shown);
}

bool NetworkMonitor::watching() const { return monitor_ && monitor_->running(); }

void NetworkMonitor::onAdded(platform::Event&) {
    // Joining the stage a second time must not add the listeners again or replace the monitor.
    if (started_) return;
    started_ = true;
    controller::ScreenSolution::getInstance().addListener(&NetworkMonitor::layout, this);
    doLayout();
    // The panel is built before the input mode is chosen: its buttons hear the mouse.
    if (auto hint = getChild<platform::DisplayObjectContainer>("hintView")) {
        if (auto retry = hint->getChildByName("retryBtn")) {
            retry->addEventListener(platform::MouseEvent::CLICK, this, &NetworkMonitor::onRetry);
        }
    }
    if (auto close = getChildByName("btnClose")) {
        close->addEventListener(platform::MouseEvent::CLICK, this, &NetworkMonitor::onClose);
    }
    // A good report can arrive through the public onReport before the panel is on the stage; no
    // monitor is needed then.
    if (reached_) return;
    monitor_ = std::make_unique<platform::net::ReachabilityMonitor>();
    monitor_->addListener([this](bool available) { onReport(available); }, this);
    monitor_->start(controller::outreach::siteRoot() + "/");
}

void NetworkMonitor::onReport(bool available) {
    if (reached_) return;
    if (!available) {
        setShown("hintView", true);
        setShown("waitView", false);
        return;
    }
    reached_ = true;
    // This call may come from inside the monitor's own listener, so the monitor is stopped but
    // kept alive.
    if (monitor_) monitor_->stop();
    waitDone_.kill();
    setShown("hintView", false);
    setShown("waitView", false);
    setShown("loadingProgressView", true);
    app::log(TAG, "site reached");
    platform::Event ok(NETWORK_OK);
    dispatchEvent(ok);
}

void NetworkMonitor::onRetry(platform::Event&) {
    setShown("hintView", false);
    setShown("waitView", true);
    // A second press starts the full wait afresh; the earlier call would otherwise end it too
    // soon.
    waitDone_.kill();
    waitDone_ = platform::tweens().delayedCall(
        RETRY_WAIT_MS,
        [this] {
            setShown("hintView", true);
            setShown("waitView", false);
        },
        *this);
}

void NetworkMonitor::onClose(platform::Event&) { hide(); }

void NetworkMonitor::setProgress(double loaded, double total) {
    const double ratio = loaded / total;
    // 0 / 0 gives NaN and leaves the old texts. For 512 of 2048 the texts become "512", "/2048"
    // and "25%", and the bar goes to frame 26.
    if (std::isnan(ratio)) return;
    auto progress = getChild<platform::DisplayObjectContainer>("loadingProgressView");
    if (!progress) return;
    const double percent = std::round(ratio * 100);
    auto number = [](double v) {
        std::string s = std::to_string(v);
        // std::to_string writes six decimals: "1.500000" becomes "1.5", and "20.000000" becomes
        // "20." and then "20".
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    setText(progress.get(), "loadedTxt", number(loaded));
    setText(progress.get(), "totalTxt", "/" + number(total));
    setText(progress.get(), "progressTxt", number(percent) + "%");
    if (auto bar = progress->getChild<platform::MovieClip>("progressBar")) {
        // Frames 1 to 101 stand for 0 to 100 percent, so 150 percent still gives 101. A total of 0
        // with something loaded makes the percentage infinite, which cannot be cast to int, so the
        // bar stays put.
        if (std::isfinite(percent)) bar->gotoAndStop(static_cast<int>(std::clamp(percent, 0.0, 100.0)) + 1);
    }
}

void NetworkMonitor::layout(core::BroadcastVo&) { doLayout(); }

void NetworkMonitor::doLayout() {
    const auto& s = controller::ScreenSolution::getInstance();
    if (std::isnan(s.scale)) return;
    if (auto close = getChildByName("btnClose")) {
        close->setScale(s.scale);
        // At scale 0.5 with yPlaceHolder 100 the button stands at (45, 143).
        close->setPosition(90 * s.scale, s.yPlaceHolder + 86 * s.scale);
    }
    if (auto bg = getChildByName("bg")) {
        // The background takes each axis's own scale, while the views below keep their
        // proportions.
        bg->setScaleX(s.scaleX);
        bg->setScaleY(s.scaleY);
        bg->setPosition(s.curW * 0.5, s.curH * 0.5);
    }
    for (const char* name : {"loadingProgressView", "hintView", "waitView"}) {
        if (auto v = getChildByName(name)) {
            v->setScale(s.scale);
            v->setPosition(s.curW * 0.5, s.curH * 0.5);
        }
    }
}

PLATFORM_REGISTER_CLASS("ui.NetworkMonitor", NetworkMonitor);

}  // namespace app::ui

#pragma once
// Watches whether an address answers. It probes the address (HEAD) at once on start()
// and then every interval; any HTTP answer, whatever its status, counts as available, no
// answer (refused, unreachable, timed out, TLS failure) as unavailable. Listeners hear
// the first result after start() and then every change, on the frame loop (inside the
// poll() of the Http it was given).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/net/Http.h"

namespace platform::net {

class ReachabilityMonitor : public Trackable {
public:
    using Listener = std::function<void(bool available)>;
    using ListenerId = int;

    // Probe limits used unless start() is given others.
    static Options defaultProbe();

    explicit ReachabilityMonitor(Http& client = http());
    ~ReachabilityMonitor() override;  // stops
    ReachabilityMonitor(const ReachabilityMonitor&) = delete;
    ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;

    // Starts (or restarts, forgetting what was known) watching `url`; intervalMs is the
    // pause between the end of one probe and the start of the next.
    void start(const std::string& url, double intervalMs = 10000, const Options& probe = defaultProbe());
    void stop();
    bool running() const { return running_; }
    const std::string& url() const { return url_; }

    // Unknown (nullopt) from start() until the first probe has finished.
    std::optional<bool> available() const { return available_; }

    // A listener with an owner is skipped and dropped once the owner is gone. Listeners
    // may add or remove listeners, and stop or restart the monitor, while being called.
    ListenerId addListener(Listener listener, const Trackable* owner = nullptr);
    void removeListener(ListenerId id);

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool hasOwner;
        std::weak_ptr<const void> owner;
    };

    void probe(double delayMs);
    void onAnswer(const Result& result);
    void notify(bool availableNow);

    Http& http_;
    std::string url_;
    double intervalMs_ = 10000;
    Options options_;
    bool running_ = false;
    RequestId probe_ = 0;
    std::optional<bool> available_;
    std::vector<Entry> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace platform::net

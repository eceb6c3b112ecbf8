/*
 * Keeps at most one probe request pending and turns its outcome into a yes or no that listeners
 * hear when it changes. start() sends the first probe without delay, onAnswer() records the
 * outcome and queues the next one, and stop() breaks this chain by cancelling the pending request.
 * The pause between probes is the request's own delay, so there is no timer.
 */
#include "platform/net/ReachabilityMonitor.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform::net {

Options ReachabilityMonitor::defaultProbe() {
    Options o;
    o.headOnly = true;
    o.maxBytes = 64 * 1024;
    o.timeoutMs = 5000;
    o.connectTimeoutMs = 5000;
    return o;
}

ReachabilityMonitor::ReachabilityMonitor(Http& client) : http_(client) {}

ReachabilityMonitor::~ReachabilityMonitor() { stop(); }

void ReachabilityMonitor::start(const std::string& url, double intervalMs, const Options& probeOptions) {
    stop();
    url_ = url;
    intervalMs_ = intervalMs > 0 ? intervalMs : 0;
    options_ = probeOptions;
    options_.delayMs = 0;
    // With nothing known, the first answer counts as a change whichever way it goes.
    available_.reset();
    running_ = true;
    probe(0);
}

void ReachabilityMonitor::stop() {
    running_ = false;
    if (probe_ != 0) http_.cancel(probe_);
    probe_ = 0;
}

void ReachabilityMonitor::probe(double delayMs) {
    Options o = options_;
    o.delayMs = delayMs;
    probe_ = http_.get(url_, o, [this](const Result& r) { onAnswer(r); }, this);
}

void ReachabilityMonitor::onAnswer(const Result& result) {
    probe_ = 0;
    // The status decides, not ok: a 404 is a failed result but still an answer.
    const bool answered = result.status > 0;
    if (!answered) log::debug("[net] " + url_ + " unavailable: " + result.error);
    const bool changed = !available_ || *available_ != answered;
    available_ = answered;
    // Queued before the listeners are told, so that a listener calling stop() finds the new probe
    // and cancels it. Nothing may follow notify(), since a listener may have destroyed the
    // monitor.
    if (running_) probe(intervalMs_);
    if (changed) notify(answered);
}

void ReachabilityMonitor::notify(bool availableNow) {
    const auto alive = lifetime();
    // The loop runs over a copy because listeners may change the list; one added during the round
    // first hears the next change.
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
        if (alive.expired()) return;  // a listener destroyed the monitor
        if (e.hasOwner && e.owner.expired()) continue;
        // A listener called earlier in this round may have removed this one.
        const bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                                [&](const Entry& x) { return x.id == e.id; });
        if (stillListening && e.listener) e.listener(availableNow);
    }
    if (alive.expired()) return;
    std::erase_if(listeners_, [](const Entry& x) { return x.hasOwner && x.owner.expired(); });
}

ReachabilityMonitor::ListenerId ReachabilityMonitor::addListener(Listener listener, const Trackable* owner) {
    Entry e{nextListener_++, std::move(listener), owner != nullptr, {}};
    if (owner) e.owner = owner->lifetime();
    listeners_.push_back(std::move(e));
    return listeners_.back().id;
}

void ReachabilityMonitor::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& x) { return x.id == id; });
}

}  // namespace platform::net

/*
 * Carries reports from whichever thread makes them to a listener on the frame thread, and holds
 * the program's one back-end. Each post queues a closure with a weak pointer to the sink; when it
 * runs, the sink and then the listener are looked up again, so either may have gone in between.
 */
#include "platform/media/VideoStream.h"

#include <sstream>

#include "platform/core/MainQueue.h"
#include "platform/media/FfmpegVideo.h"

namespace platform::media {

std::vector<std::pair<std::string, std::string>> MetaData::fields() const {
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&](const char* key, const std::optional<double>& v) {
        if (!v) return;
        std::ostringstream s;
        // Default stream formatting keeps six significant digits: 1920 gives "1920", 123.4567
        // gives "123.457".
        s << *v;
        out.emplace_back(key, s.str());
    };
    add("duration", duration);
    add("width", width);
    add("height", height);
    add("framerate", frameRate);
    return out;
}

void ReportSink::setListener(StreamListener* listener, std::weak_ptr<const void> lifetime) {
    listener_ = listener;
    // Must be read before the move below empties the token. An empty token leaves this false, and
    // live() then returns the listener without any lifetime check.
    hasLifetime_ = !lifetime.expired();
    lifetime_ = std::move(lifetime);
}

StreamListener* ReportSink::live() const {
    if (!listener_) return nullptr;
    if (hasLifetime_ && lifetime_.expired()) return nullptr;
    return listener_;
}

void ReportSink::postTask(std::function<void()> fn) {
    mainqueue::post([weak = weak_from_this(), fn = std::move(fn)] {
        // Only the sink's life is tested here, so a task runs even when no listener is set.
        if (weak.lock()) fn();
    });
}

void ReportSink::post(StatusReport report) {
    mainqueue::post([weak = weak_from_this(), report = std::move(report)] {
        if (auto self = weak.lock()) self->deliver(report);
    });
}

void ReportSink::deliver(const StatusReport& report) {
    // The listener is looked up at delivery: one set after the report was posted is the one that
    // receives it.
    if (auto* l = live()) l->onVideoStatus(report);
}

void ReportSink::postMetaData(MetaData data) {
    mainqueue::post([weak = weak_from_this(), data = std::move(data)] {
        if (auto self = weak.lock())
            if (auto* l = self->live()) l->onMetaData(data);
    });
}

void ReportSink::postError(std::string text) {
    mainqueue::post([weak = weak_from_this(), text = std::move(text)] {
        if (auto self = weak.lock())
            if (auto* l = self->live()) l->onVideoError(text);
    });
}

namespace {
std::shared_ptr<VideoBackend>& installed() {
    static std::shared_ptr<VideoBackend> b;
    return b;
}
}  // namespace

VideoBackend& backend() {
    // Made on first use, and again on the first use after setBackend(nullptr).
    if (!installed()) installed() = std::make_shared<FfmpegBackend>();
    return *installed();
}

void setBackend(std::shared_ptr<VideoBackend> b) { installed() = std::move(b); }

void requestAvailability(std::function<void(bool)> fn, std::weak_ptr<const void> owner) {
    const bool planes = backend().planesAvailable();
    mainqueue::post([fn = std::move(fn), owner = std::move(owner), planes] {
        // Unlike the sink, an empty owner counts as gone here, so fn is then not called. The
        // answer itself was read at the time of the request.
        if (!owner.expired()) fn(planes);
    });
}

}  // namespace platform::media

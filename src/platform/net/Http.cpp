/*
 * Keeps a table of requests and moves each through its states until its callback has run. get and
 * load only check the source and add an entry; failures found there are queued too, so callbacks
 * run from poll and not from inside the call that made the request. Each poll drops requests whose
 * owner is gone, starts what is due, collects what libcurl finished and then delivers. The ready
 * queue holds only ids, so cancelling just removes the table entry and a leftover id is skipped.
 * Nothing here locks, so calls must not overlap across threads.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <deque>
#include <map>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/net/Address.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/Json.h"
#include "platform/net/LocalFile.h"

namespace platform::net {

namespace {

enum class State {
    Waiting,  // a transfer whose delay has not passed yet
    Running,  // a transfer handed to libcurl
    Local,    // a file to read on a poll
    Ready,    // finished, waiting for delivery
};

struct Request {
    // Ready is the default, so a request refused before it starts needs only its result filled in;
    // add() then queues it.
    State state = State::Ready;
    std::string source;  // as the caller gave it
    std::string where;   // the checked address, or the canonical file path
    Options options;
    std::function<void(Result)> deliver;
    // Needed because an empty weak_ptr also counts as expired; without it, requests made with no
    // owner would be dropped.
    bool hasOwner = false;
    std::weak_ptr<const void> owner;
    double startAtMs = 0;
    bool loopback = false;  // to this machine (127.x.x.x, localhost, [::1])
    std::unique_ptr<CurlTransfer> transfer;
    Result result;
};

Result failed(const std::string& source, Failure failure, std::string error) {
    Result r;
    r.source = source;
    r.failure = failure;
    r.error = std::move(error);
    return r;
}

// Whether a checked address goes to this machine.
bool isLoopbackUrl(const std::string& url) {
    const auto start = url.find("://");
    if (start == std::string::npos) return false;
    std::string host = url.substr(start + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (host.rfind("[::1]", 0) == 0) return true;
    host = host.substr(0, host.find(':'));
    return host == "localhost" || host.rfind("127.", 0) == 0;
}

std::function<void(Result)> parsingJson(JsonCallback callback) {
    // The wrapper itself is never empty, so a missing callback has to be tested inside it. Parsing
    // happens at delivery.
    return [cb = std::move(callback)](Result r) {
        if (cb) cb(toJson(std::move(r)));
    };
}

}  // namespace

// The state behind Http. A request is in the multi set exactly while it holds a transfer, and
// start() and stop() keep the two in step.
struct Http::Impl {
    CURLM* multi = nullptr;
    // Counts up and is not reused, so an old id left in the queue cannot match a newer request.
    RequestId nextId = 1;
    std::map<RequestId, Request> requests;
    std::deque<RequestId> ready;  // in the order the requests finished
    std::string base;
    std::vector<std::string> roots;
    bool polling = false;
    double settleMs = 0;

    bool anyLoopbackRunning() const {
        for (const auto& entry : requests) {
            if (entry.second.state == State::Running && entry.second.loopback) return true;
        }
        return false;
    }

    // Waits, up to settleMs of real time, for the transfers under way to this machine to
    // finish (one to another host is never waited for).
    void settle() {
        // A steady clock is used, so the wait is measured in real time whatever nowMs() returns.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(settleMs);
        collectFinished();
        while (anyLoopbackRunning() && std::chrono::steady_clock::now() < until) {
            int fds = 0;
            // Sleeps until there is socket activity or 20 ms have passed, so the deadline can be
            // overrun by about one such wait.
            curl_multi_poll(multi, nullptr, 0, 20, &fds);
            collectFinished();
        }
    }

    RequestId add(Request request, const Trackable* owner) {
        const RequestId id = nextId++;
        if (owner) {
            request.hasOwner = true;
            request.owner = owner->lifetime();
        }
        // Stored before it is started, because start() and finish() work on the entry in place.
        // Map references stay valid when other entries come or go.
        auto& r = requests.emplace(id, std::move(request)).first->second;
        if (r.state == State::Ready) {
            ready.push_back(id);
        } else if (r.state == State::Waiting && r.startAtMs <= nowMs()) {
            // A transfer with no delay joins the set at once, but its data moves only in poll().
            // Local files wait for startDue() even without a delay.
            start(id, r);
        }
        return id;
    }

    void finish(RequestId id, Request& r, Result result) {
        r.state = State::Ready;
        r.result = std::move(result);
        // Puts back the text the caller gave, since a transfer reports the normalised address.
        r.result.source = r.source;
        ready.push_back(id);
    }

    void start(RequestId id, Request& r) {
        auto transfer = std::make_unique<CurlTransfer>(id, r.where, r.options);
        // Failures here go through finish(), so the caller hears of them by callback like any
        // other result. The local pointer then frees the unused transfer.
        if (!transfer->valid()) {
            finish(id, r, failed(r.source, Failure::Other, transfer->setupError()));
            return;
        }
        if (CURLMcode rc = curl_multi_add_handle(multi, transfer->handle()); rc != CURLM_OK) {
            finish(id, r, failed(r.source, Failure::Other,
                                 std::string("could not start the transfer: ") + curl_multi_strerror(rc)));
            return;
        }
        // Ownership passes to the request only once the handle is in the set, so stop() never
        // removes one that was not added.
        r.transfer = std::move(transfer);
        r.state = State::Running;
    }

    void stop(Request& r) {
        if (r.transfer) {
            // The handle must leave the set before the transfer destroys it. Without a transfer
            // this does nothing, so stop() may be called in any state.
            curl_multi_remove_handle(multi, r.transfer->handle());
            r.transfer.reset();
        }
    }

    void dropOrphans() {
        for (auto it = requests.begin(); it != requests.end();) {
            if (it->second.hasOwner && it->second.owner.expired()) {
                // Stopped before erasing, since erasing would destroy a handle still in the set.
                // erase() returns the next entry, which keeps the loop valid.
                stop(it->second);
                it = requests.erase(it);
            } else {
                ++it;
            }
        }
    }

    void startDue() {
        const double now = nowMs();
        for (auto& [id, r] : requests) {
            // Leaves out requests still in their delay. start() and finish() change entries but do
            // not add or erase any, so the loop over the map stays valid.
            if (r.startAtMs > now) continue;
            if (r.state == State::Waiting) {
                start(id, r);
            } else if (r.state == State::Local) {
                // The whole file is read here, inside poll(), and is ready for delivery in the
                // same poll.
                finish(id, r, readLocalFile(r.where, r.options.maxBytes));
            }
        }
    }

    void collectFinished() {
        int running = 0;
        if (CURLMcode rc = curl_multi_perform(multi, &running); rc != CURLM_OK) {
            log::warnOnce("net.multi_perform", std::string("[net] transfers stalled: ") + curl_multi_strerror(rc));
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            auto* transfer = reinterpret_cast<CurlTransfer*>(priv);
            // Copied now because the message is no longer valid once stop() takes the handle out
            // of the set.
            const CURLcode code = msg->data.result;
            if (!transfer) continue;
            auto it = requests.find(transfer->id());
            // Accepts the message only if the request still owns this very transfer.
            if (it == requests.end() || it->second.transfer.get() != transfer) continue;
            Request& r = it->second;
            // The result is taken before stop(), which destroys the transfer and its body.
            Result result = transfer->finish(code);
            stop(r);
            finish(it->first, r, std::move(result));
        }
    }

    int deliver() {
        int delivered = 0;
        // Only what finished before this point: requests made by the callbacks below
        // wait for the next poll.
        for (std::size_t n = ready.size(); n > 0 && !ready.empty(); --n) {
            const RequestId id = ready.front();
            ready.pop_front();
            auto it = requests.find(id);
            // Skips ids whose request was cancelled or dropped after it finished.
            if (it == requests.end() || it->second.state != State::Ready) continue;
            // Moved out and erased before the callback runs, so the callback may cancel, add or
            // clear requests without destroying the function being run. Cancelling its own id then
            // returns false.
            Request r = std::move(it->second);
            requests.erase(it);
            // Checked again because an earlier callback in this round may have destroyed the
            // owner.
            if (r.hasOwner && r.owner.expired()) continue;
            if (!r.deliver) continue;
            ++delivered;
            r.deliver(std::move(r.result));
        }
        return delivered;
    }

    RequestId remote(const std::string& source, const std::string& url, const Options& options,
                     std::function<void(Result)> deliverTo, const Trackable* owner) {
        Request r;
        r.source = source;
        r.options = options;
        r.deliver = std::move(deliverTo);
        CheckedUrl checked = checkUrl(url);
        // Covers the first address only; the transfer's protocol list holds redirects to the same
        // rule.
        if (checked.ok && options.httpsOnly && checked.url.rfind("https://", 0) != 0) {
            checked.ok = false;
            checked.error = "only https is allowed here: " + checked.url;
        }
        if (checked.ok) {
            r.state = State::Waiting;
            r.where = checked.url;
            r.loopback = isLoopbackUrl(checked.url);
            // A negative delay counts as none. With nowMs() at 1000 and a delay of 250, the
            // request starts on the first poll at 1250 or later.
            r.startAtMs = nowMs() + (options.delayMs > 0 ? options.delayMs : 0);
        } else {
            r.result = failed(source, Failure::BadAddress, checked.error);
        }
        return add(std::move(r), owner);
    }

    RequestId any(const std::string& source, const Options& options, std::function<void(Result)> deliverTo,
                  const Trackable* owner) {
        // The base is read on each call, so a later setLocalBase() affects new requests only;
        // without one, the assets folder is used.
        const Source s = resolveSource(source, base.empty() ? assets::dir() : base, roots);
        // Goes through remote() so that httpsOnly, the delay and the loopback test apply to load()
        // as they do to get().
        if (s.kind == Source::Kind::Remote) return remote(source, s.where, options, std::move(deliverTo), owner);
        Request r;
        r.source = source;
        r.options = options;
        r.deliver = std::move(deliverTo);
        if (s.kind == Source::Kind::Local) {
            r.state = State::Local;
            r.where = s.where;
            r.startAtMs = nowMs() + (options.delayMs > 0 ? options.delayMs : 0);
        } else {
            r.result = failed(source, Failure::BadAddress, s.error);
        }
        return add(std::move(r), owner);
    }
};

Http::Http() : impl_(std::make_unique<Impl>()) {
    // Must come before curl_multi_init. It also completes the global object before this one, so
    // for the shared instance libcurl is shut down after Http is destroyed.
    ensureCurlGlobal();
    impl_->multi = curl_multi_init();
    if (!impl_->multi) log::error("[net] could not create the transfer set; every request will fail");
}

Http::~Http() {
    // Handles are removed and freed before the set they belong to. No callbacks run for what is
    // cancelled.
    cancelAll();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

RequestId Http::get(const std::string& url, const Options& options, Callback callback, const Trackable* owner) {
    return impl_->remote(url, url, options, std::move(callback), owner);
}

RequestId Http::getJson(const std::string& url, const Options& options, JsonCallback callback,
                        const Trackable* owner) {
    return impl_->remote(url, url, options, parsingJson(std::move(callback)), owner);
}

RequestId Http::load(const std::string& source, const Options& options, Callback callback, const Trackable* owner) {
    return impl_->any(source, options, std::move(callback), owner);
}

RequestId Http::loadJson(const std::string& source, const Options& options, JsonCallback callback,
                         const Trackable* owner) {
    return impl_->any(source, options, parsingJson(std::move(callback)), owner);
}

void Http::setLocalBase(const std::string& folder) { impl_->base = folder; }

void Http::allowLocalRoot(const std::string& folder) {
    // An empty folder is ignored.
    if (!folder.empty()) impl_->roots.push_back(folder);
}

bool Http::cancel(RequestId id) {
    auto it = impl_->requests.find(id);
    if (it == impl_->requests.end()) return false;
    // The id may stay in the ready queue; deliver() passes over it.
    impl_->stop(it->second);
    impl_->requests.erase(it);
    return true;
}

void Http::cancelAll() {
    for (auto& entry : impl_->requests) impl_->stop(entry.second);
    impl_->requests.clear();
    impl_->ready.clear();
}

int Http::poll() {
    // A callback that calls poll() gets 0 back instead of starting a second delivery inside the
    // first.
    if (impl_->polling) return 0;
    impl_->polling = true;
    struct Reset {
        bool& flag;
        // Clears the flag on every way out, also when a callback throws; otherwise each later poll
        // would return at once.
        ~Reset() { flag = false; }
    } reset{impl_->polling};

    // First, so that no transfer is started and no file read for an owner that is gone.
    impl_->dropOrphans();
    impl_->startDue();
    // Without a transfer set, local files and queued failures are still delivered.
    if (impl_->multi) {
        if (impl_->settleMs > 0) impl_->settle();
        else impl_->collectFinished();
    }
    return impl_->deliver();
}

// Includes finished requests not yet delivered. During a callback its own request is no longer
// counted.
std::size_t Http::pending() const { return impl_->requests.size(); }

// Zero or less turns waiting off, and poll() then only collects what has already finished.
void Http::setSettleMs(double ms) { impl_->settleMs = ms > 0 ? ms : 0; }

Http& http() {
    static Http shared;
    return shared;
}

}  // namespace platform::net

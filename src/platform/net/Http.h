#pragma once
// Asynchronous GET of text and binary over http and https, and loading of local files the
// program allowed, all finished on the frame loop: the frame loop calls poll() once per
// frame, and every result and error reaches its callback inside poll(), never inside the
// call that asked for it. There is no thread of ours (libcurl may start a resolver thread
// of its own for host names).
//
// Callback lifetime: pass an owner (a platform::Trackable) and the callback never runs
// once the owner is gone; its transfer is dropped on the next poll. Without an owner the
// caller cancels in its destructor.
//
// A callback may call get(), load(), cancel() and pending() of the same Http; it must not
// destroy it or call poll() (a nested poll() does nothing).
#include <memory>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/net/Result.h"

namespace platform::net {

class Http {
public:
    Http();
    ~Http();  // cancels everything still pending; no callback runs
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // GET of an http or https address. Any other address is a Failure::BadAddress result,
    // delivered on the next poll like any other. A status outside 200-299 is a
    // Failure::Http result that keeps the status and the body.
    RequestId get(const std::string& url, const Options& options, Callback callback,
                  const Trackable* owner = nullptr);
    // get(), then the body parsed as JSON on delivery (see Json.h for the errors).
    RequestId getJson(const std::string& url, const Options& options, JsonCallback callback,
                      const Trackable* owner = nullptr);

    // An http or https address is fetched as get() does. A path without a scheme, or a
    // "file://" address of an absolute path, is read from disk on the next poll; a
    // relative path is taken relative to the local base (the assets folder unless
    // setLocalBase() chose another). A local path must lie inside the local base or an
    // allowed root (allowLocalRoot()), or the result is Failure::BadAddress.
    RequestId load(const std::string& source, const Options& options, Callback callback,
                   const Trackable* owner = nullptr);
    RequestId loadJson(const std::string& source, const Options& options, JsonCallback callback,
                       const Trackable* owner = nullptr);

    // The folder relative paths are taken from; "" (the default) means the assets folder
    // as it is at the time of each load.
    void setLocalBase(const std::string& folder);
    // A further folder whose files load() may read (the user's data folder, say).
    void allowLocalRoot(const std::string& folder);

    // Drops a pending request: its callback never runs. False when the id is unknown,
    // already delivered or already cancelled.
    bool cancel(RequestId id);
    void cancelAll();

    // Moves every transfer on without blocking and delivers what has finished.
    // Returns the number of callbacks run.
    int poll();

    // Requests asked for and not yet delivered or cancelled.
    std::size_t pending() const;

    // Each poll first waits, up to this many ms of real time, for the transfers under way
    // to this machine (127.x.x.x, localhost, [::1]; started and not finished) to finish; 0 (the default) waits for nothing. Headless runs
    // on the manual clock set it, since their game time does not pass while a reply travels,
    // so a reply from a local server arrives at the same frame on every run.
    void setSettleMs(double ms);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The program's shared client, polled by the frame loop.
Http& http();

}  // namespace platform::net

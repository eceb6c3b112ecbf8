/*
 * Runs one HTTP exchange on a libcurl easy handle and turns its end into a Result. The constructor
 * sets the options; while the owner drives the handle, libcurl passes body chunks to onWrite,
 * which gathers them up to the limit. When libcurl reports the end, finish combines its code with
 * the HTTP status and the tooLarge_ flag to choose success or a kind of failure. libcurl keeps
 * pointers to this object and its error buffer, so it must stay at one address while the handle
 * lives.
 */
#include "platform/net/CurlTransfer.h"

#include <cstring>
#include <limits>

namespace platform::net {

namespace {

constexpr long kMaxRedirects = 5;

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
};

// Redirects are followed by libcurl, so a 3xx status that gets this far is not a success.
bool success(long status) { return status >= 200 && status < 300; }

}  // namespace

// A function-local static is built once even when threads race here, and destroyed at exit.
void ensureCurlGlobal() { static CurlGlobal global; }

CurlTransfer::CurlTransfer(RequestId id, const std::string& url, const Options& options)
    : id_(id), url_(url), options_(options), handle_(curl_easy_init()) {
    // Without a handle configure() must not run; the error text makes valid() false and tells the
    // caller why.
    if (!handle_) {
        setupError_ = "could not create a transfer";
        return;
    }
    configure();
}

CurlTransfer::~CurlTransfer() {
    // Runs before the members are destroyed, so the error buffer libcurl points to is still there.
    // The handle must already be out of any multi set.
    if (handle_) curl_easy_cleanup(handle_);
}

void CurlTransfer::configure() {
    bool fine = true;
    // Remembers a failure but carries on, so one check at the end covers every option. A refused
    // option, such as the protocol limit, makes the whole transfer invalid.
    auto set = [&](CURLoption option, auto value) {
        if (curl_easy_setopt(handle_, option, value) != CURLE_OK) fine = false;
    };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, errorBuffer_);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_USERAGENT, "playpark");
    // Only http and https, also after a redirect, and only a few redirects.
#if LIBCURL_VERSION_NUM >= 0x075500
    const char* protocols = options_.httpsOnly ? "https" : "http,https";
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
#else
    // Older libcurl takes the protocols as a bit mask; the same set applies to the first address
    // and to redirects.
    const long protocols = options_.httpsOnly ? static_cast<long>(CURLPROTO_HTTPS)
                                              : static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS);
    set(CURLOPT_PROTOCOLS, protocols);
    set(CURLOPT_REDIR_PROTOCOLS, protocols);
#endif
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Certificates are always checked.
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, options_.timeoutMs > 0 ? options_.timeoutMs : 0L);
    set(CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs > 0 ? options_.connectTimeoutMs : 0L);
    if (options_.headOnly) {
        set(CURLOPT_NOBODY, 1L);
    } else {
        set(CURLOPT_HTTPGET, 1L);
        // Lets libcurl stop early when the server announces a length over the limit. A reply
        // without a length is caught in onWrite. A HEAD reply may announce a length without
        // sending a body, so no limit is set for it.
        if (options_.maxBytes > 0) {
            // curl_off_t is signed, so a larger size_t is capped instead of turning negative.
            const auto limit = options_.maxBytes > static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max())
                                   ? std::numeric_limits<curl_off_t>::max()
                                   : static_cast<curl_off_t>(options_.maxBytes);
            set(CURLOPT_MAXFILESIZE_LARGE, limit);
        }
    }
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onWrite);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    if (!fine) setupError_ = "could not set up the transfer";
}

std::size_t CurlTransfer::onWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    // With a limit of 1000 and 900 bytes held, a chunk of 100 is kept and one of 101 ends the
    // transfer with none of it added. A limit of 0 means no limit.
    if (t->options_.maxBytes > 0 && t->body_.size() + n > t->options_.maxBytes) {
        t->tooLarge_ = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    // An exception must not pass through libcurl's C code. Running out of memory becomes a write
    // error, with tooLarge_ left false so finish() can tell the two apart.
    try {
        t->body_.append(data, n);
    } catch (...) {
        return 0;
    }
    return n;
}

// Call it once, while the handle is alive: it moves the body out. A body cut short by a failure is
// also passed on.
Result CurlTransfer::finish(CURLcode code) {
    Result r;
    r.source = url_;
    long status = 0;
    // Stays 0 when no reply arrived.
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    r.body = std::move(body_);
    const std::string detail = errorBuffer_[0] ? std::string(errorBuffer_) : curl_easy_strerror(code);

    auto fail = [&](Failure failure, std::string text) {
        r.ok = false;
        r.failure = failure;
        r.error = std::move(text);
    };
    const bool overLimit = code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && tooLarge_);

    // An HTTP error outranks the size limit: a 404 whose page is too large is reported as "HTTP
    // 404", because the status tells the caller more.
    if (code == CURLE_OK || (overLimit && status > 0 && !success(status))) {
        if (success(status)) {
            r.ok = true;
        } else {
            fail(Failure::Http, "HTTP " + std::to_string(status));
        }
        return r;
    }
    switch (code) {
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_WRITE_ERROR:
            if (overLimit) {
                fail(Failure::TooLarge, "reply larger than " + std::to_string(options_.maxBytes) + " bytes");
            } else {
                fail(Failure::Other, "could not keep the reply: " + detail);
            }
            break;
        case CURLE_OPERATION_TIMEDOUT: {
            curl_off_t connectUs = 0;
            curl_easy_getinfo(handle_, CURLINFO_CONNECT_TIME_T, &connectUs);
            // The connect limit can be the cause only if it is set and shorter than the total one.
            // With 5000 and 30000 ms and no connection made, the message names 5000; once
            // connected, it names 30000.
            const bool connectLimit = options_.connectTimeoutMs > 0 &&
                                      (options_.timeoutMs <= 0 || options_.connectTimeoutMs < options_.timeoutMs);
            if (connectUs == 0 && connectLimit) {
                fail(Failure::Timeout,
                     "could not connect: timed out after " + std::to_string(options_.connectTimeoutMs) + " ms");
            } else {
                fail(Failure::Timeout, "timed out after " + std::to_string(options_.timeoutMs) + " ms");
            }
            break;
        }
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
            fail(Failure::Connect, "could not connect: " + detail);
            break;
        // Also reached through a redirect, for example from https to http when httpsOnly is set.
        case CURLE_UNSUPPORTED_PROTOCOL:
            fail(Failure::BadAddress, "address not allowed: " + detail);
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            fail(Failure::Other, "too many redirects (more than " + std::to_string(kMaxRedirects) + ")");
            break;
        default:
            fail(Failure::Other, detail);
            break;
    }
    return r;
}

}  // namespace platform::net

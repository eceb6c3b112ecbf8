#pragma once
// What a request asks for (Options) and what it gets back (Result), shared by the HTTP
// client, local loads and the reachability monitor.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::net {

// Identifies one request of one Http object; 0 is never a valid id.
using RequestId = std::uint64_t;

struct Options {
    // Largest body accepted, in bytes. A reply that announces more (Content-Length) or
    // sends more is aborted with Failure::TooLarge. 0 means no limit.
    std::size_t maxBytes = 16 * 1024 * 1024;
    // Whole request, from the start of the transfer to its last byte. 0 means no limit.
    long timeoutMs = 30000;
    // Connecting (name lookup, TCP and TLS handshakes). 0 means libcurl's default.
    long connectTimeoutMs = 10000;
    // The transfer starts no earlier than this many ms (platform clock) after the call.
    double delayMs = 0;
    // Asks with HEAD instead of GET: only the status counts, there is no body.
    bool headOnly = false;
    // Only https, also after a redirect: a plain http address is Failure::BadAddress and a
    // redirect to one fails the transfer.
    bool httpsOnly = false;
};

enum class Failure {
    None,        // ok
    BadAddress,  // not an http/https address, or a local path that is not allowed
    Connect,     // no connection (refused, unreachable, name not found, TLS failure)
    Timeout,     // over Options::timeoutMs (or the connect time-out)
    TooLarge,    // over Options::maxBytes
    Http,        // the server answered with a status outside 200-299
    Malformed,   // the body is not what the caller asked for (JSON that does not parse)
    File,        // a local file could not be read
    Other,       // anything else libcurl reports
};

struct Result {
    bool ok = false;
    // HTTP status of the last answer; 0 when no HTTP answer came (and for local files).
    long status = 0;
    // The body as received (binary safe: it may hold any bytes, NUL included).
    std::string body;
    Failure failure = Failure::None;
    // Empty when ok; otherwise a short sentence for the log ("HTTP 404",
    // "timed out after 300 ms", "reply larger than 1000 bytes", "could not connect: ...").
    std::string error;
    // The address or path the request was made for.
    std::string source;

    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
};

// A Result whose body was parsed as JSON (json is null unless ok).
struct JsonResult : Result {
    nlohmann::json json;
};

using Callback = std::function<void(Result)>;
using JsonCallback = std::function<void(JsonResult)>;

}  // namespace platform::net

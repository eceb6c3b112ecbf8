#pragma once
// Which addresses a video stream (or a remote art library of the player) may come from.
// Addresses arrive as downloaded data, so only https to a host of the allow-list is played;
// plain http only to the loopback address, and only when the setting allows it (local test
// servers). The decoder is then limited to the protocols of that one scheme, so neither the
// stream nor a playlist inside it can reach a local file or any other scheme.
#include <string>
#include <vector>

namespace platform::media {

struct StreamPolicy {
    // Host names (lower case, exact) that https addresses may name.
    std::vector<std::string> hosts;
    // http://127.0.0.1, http://localhost and http://[::1] are allowed (tests).
    bool loopbackHttp = false;
    // Limits of opening a stream: bytes read and time spent to find what it holds, and the
    // longest wait for the network.
    long long probeBytes = 2 * 1024 * 1024;
    double probeSeconds = 5;
    double ioTimeoutSeconds = 10;
};

// The program's policy (empty allow-list, no loopback: nothing remote plays).
StreamPolicy& streamPolicy();

struct CheckedStream {
    bool ok = false;
    std::string url;
    std::string scheme;  // "https" or "http"
    std::string host;
    std::string error;   // why it was refused
    // The protocols the decoder may use for this address.
    std::string protocols() const { return scheme == "https" ? "https,tls,tcp" : "http,tcp"; }
};

CheckedStream checkStreamUrl(const std::string& url, const StreamPolicy& policy = streamPolicy());

}  // namespace platform::media

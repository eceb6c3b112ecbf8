/*
 * Decides whether an address may be played by taking it apart as text and comparing its scheme and
 * host with the policy. The checks run in order and the first that fails returns a refusal with
 * its reason; ok is set only after the last. The default policy is one object shared by the whole
 * program.
 */
#include "platform/media/StreamPolicy.h"

#include <algorithm>
#include <cctype>

namespace platform::media {

StreamPolicy& streamPolicy() {
    static StreamPolicy policy;
    return policy;
}

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool loopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// ok keeps its default of false, and scheme and host stay empty even if they had been read before
// the refusal.
CheckedStream refuse(const std::string& url, std::string why) {
    CheckedStream c;
    c.url = url;
    c.error = std::move(why);
    return c;
}

}  // namespace

CheckedStream checkStreamUrl(const std::string& url, const StreamPolicy& policy) {
    if (url.empty()) return refuse(url, "no address");
    if (url.size() > 4096) return refuse(url, "the address is too long");
    for (unsigned char c : url) {
        // Bytes from 0x7F up are refused too, so the lower-casing and comparing below deal with
        // plain ASCII only.
        if (c <= 0x20 || c >= 0x7F) return refuse(url, "the address holds spaces or control characters");
    }
    const auto sep = url.find("://");
    if (sep == std::string::npos) return refuse(url, "the address has no scheme");
    const std::string scheme = lower(url.substr(0, sep));
    if (scheme != "https" && scheme != "http") return refuse(url, "the scheme \"" + scheme + "\" is not played");
    const std::size_t start = sep + 3;
    // The authority ends at the first of these three, so an '@' or ':' later in the path or query
    // is not taken for a user or a port.
    std::size_t end = url.find_first_of("/?#", start);
    if (end == std::string::npos) end = url.size();
    std::string authority = url.substr(start, end - start);
    if (authority.find('@') != std::string::npos) return refuse(url, "the address names a user");
    std::string host = authority;
    if (!host.empty() && host.front() == '[') {
        const auto close = host.find(']');
        if (close == std::string::npos) return refuse(url, "the address has a broken host");
        const std::string rest = host.substr(close + 1);
        // The brackets stay part of the host, as loopback() compares with them: for "[::1]:8080"
        // close is 4, host becomes "[::1]" and rest is ":8080".
        host = host.substr(0, close + 1);
        if (!rest.empty() && (rest[0] != ':' || rest.size() == 1)) return refuse(url, "the address has a broken port");
    } else if (const auto colon = host.find(':'); colon != std::string::npos) {
        const std::string port = host.substr(colon + 1);
        if (port.empty() || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
            return refuse(url, "the address has a broken port");
        host = host.substr(0, colon);
    }
    host = lower(host);
    if (host.empty()) return refuse(url, "the address has no host");
    CheckedStream c;
    c.url = url;
    c.scheme = scheme;
    c.host = host;
    if (scheme == "http") {
        // The loopback exception is for http alone; https to localhost still needs localhost on
        // the allow-list. The port has been cut off by now and plays no part in either test.
        if (!(policy.loopbackHttp && loopback(host)))
            return refuse(url, "plain http is played only from this machine, when allowed");
    } else if (std::find(policy.hosts.begin(), policy.hosts.end(), host) == policy.hosts.end()) {
        return refuse(url, "the host \"" + host + "\" is not on the allow-list");
    }
    c.ok = true;
    return c;
}

}  // namespace platform::media

/*
 * Decides which outside addresses the app may use, by splitting the text first and judging the
 * parts afterwards. parseUrl does the splitting and lower-cases scheme and host, so the later
 * tests can compare plainly. serverAllowed judges the scheme alone, fetchAllowed adds the host
 * list, and storeLinkAllowed has its own rule for market links. The host list is passed in by the
 * caller, and allowedHosts builds one from the settings. Refusals return false or nullopt and
 * write a reason when the caller gave a string for it.
 */
#include "app/controller/OutreachLinks.h"

#include <algorithm>
#include <cctype>

#include "platform/system/Settings.h"

namespace app::controller::outreach {

namespace {

// The refusal text in parseUrl spells this number out, so the two must change together.
constexpr std::size_t kMaxUrl = 2048;
constexpr std::string_view kMarket = "market://details?id=";

std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Returns false in each case, so a check can refuse and give its reason in one return statement. A
// null why drops the text.
bool set(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

std::string trimSlash(std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

// The whole host must match: "a.shop.example" is not covered by "shop.example". The port plays no
// part.
bool onHost(const Url& u, const std::vector<std::string>& hosts) {
    return std::find(hosts.begin(), hosts.end(), u.host) != hosts.end();
}

}  // namespace

std::string configServer() {
    return trimSlash(platform::system::setting("outreach.configServer", "https://cp.riloworks.example"));
}

std::string siteRoot() {
    return trimSlash(platform::system::setting("outreach.siteRoot", "https://www.riloworks.example"));
}

std::string packagePrefix() { return platform::system::setting("outreach.packagePrefix", "air."); }

bool loopbackHttpAllowed() { return platform::system::settingFlag("outreach.allowLoopbackHttp", false); }

// The settings are read anew on each call, so the list is never stale. A server or site address
// that does not parse adds nothing, and a repeated host is kept once.
std::vector<std::string> allowedHosts() {
    std::vector<std::string> hosts;
    auto add = [&](const std::string& h) {
        if (!h.empty() && std::find(hosts.begin(), hosts.end(), h) == hosts.end()) hosts.push_back(h);
    };
    if (auto u = parseUrl(configServer())) add(u->host);
    if (auto u = parseUrl(siteRoot())) add(u->host);
    const std::string extra = platform::system::setting("outreach.allowedHosts", "");
    std::size_t start = 0;
    // The test is <= because a trailing comma puts start exactly at the end. That last item is
    // empty and gets dropped.
    while (start <= extra.size()) {
        const auto comma = extra.find(',', start);
        std::string item = extra.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        item.erase(std::remove_if(item.begin(), item.end(), [](unsigned char c) { return std::isspace(c); }), item.end());
        // A bare host name only: letters, digits, '-' and '.'.
        if (!item.empty() && std::all_of(item.begin(), item.end(), [](unsigned char c) {
                return std::isalnum(c) || c == '-' || c == '.';
            })) {
            // From " CDN.Example , b_c" this adds "cdn.example", while "b_c" is left out for its
            // underscore. Lower case is needed because parseUrl gives hosts that way.
            add(lower(item));
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return hosts;
}

std::optional<Url> parseUrl(std::string_view url, std::string* why) {
    if (url.empty() || url.size() > kMaxUrl) {
        set(why, url.empty() ? "an empty address" : "an address over 2048 bytes");
        return std::nullopt;
    }
    // After this loop only printable ASCII is left, so the character tests further down never meet
    // a byte of a multi-byte letter.
    for (unsigned char c : url) {
        if (c <= 0x20 || c >= 0x7f) {
            set(why, "an address with a space, a control or a non-ASCII byte");
            return std::nullopt;
        }
    }
    const auto sep = url.find("://");
    // Refusing a separator at position 0 also guarantees that the scheme has a first letter to
    // test below.
    if (sep == std::string_view::npos || sep == 0) {
        set(why, "not a scheme://host address");
        return std::nullopt;
    }
    Url u;
    u.scheme = lower(url.substr(0, sep));
    if (!std::isalpha(static_cast<unsigned char>(u.scheme[0])) ||
        !std::all_of(u.scheme.begin(), u.scheme.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '+' || c == '-' || c == '.';
        })) {
        set(why, "a malformed scheme");
        return std::nullopt;
    }
    std::string_view after = url.substr(sep + 3);
    // The authority ends at the first of these characters, so an '@' or ':' later in the path or
    // query is not mistaken for part of it.
    const auto end = after.find_first_of("/?#");
    std::string_view authority = after.substr(0, end);
    u.rest = end == std::string_view::npos ? "" : std::string(after.substr(end));
    if (authority.find('@') != std::string_view::npos) {
        set(why, "an address with a user part");
        return std::nullopt;
    }
    std::string_view host = authority;
    std::string_view port;
    // This address holds colons itself, so it is matched before the split at the first colon.
    // "[::1]:8080" gives the port "8080", and "[::1]x" is refused. Another bracketed address falls
    // to the colon split, leaves a host starting with "[" and fails the character test.
    if (authority.rfind("[::1]", 0) == 0) {
        host = authority.substr(0, 5);
        if (authority.size() > 5) {
            if (authority[5] != ':') {
                set(why, "a malformed host");
                return std::nullopt;
            }
            port = authority.substr(6);
        }
    } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) {
        set(why, "an address without a host");
        return std::nullopt;
    }
    if (host != "[::1]" && !std::all_of(host.begin(), host.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '-' || c == '.';
        })) {
        set(why, "a malformed host");
        return std::nullopt;
    }
    u.host = lower(host);
    if (!port.empty() || authority.find(':') != std::string_view::npos) {
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) {
            set(why, "a malformed port");
            return std::nullopt;
        }
        // At most five digits get here, so std::stoi cannot overflow. The range test then turns
        // away 0 and 65536.
        u.port = std::stoi(std::string(port));
        if (u.port < 1 || u.port > 65535) {
            set(why, "a port out of range");
            return std::nullopt;
        }
    }
    return u;
}

// Expects the host as parseUrl gives it: lower case, without a port.
bool isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (host.rfind("127.", 0) != 0) return false;
    return std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; });
}

// Any host passes over https here; tying the address to known hosts is left to fetchAllowed.
bool serverAllowed(std::string_view url, std::string* why) {
    std::string reason;
    auto u = parseUrl(url, &reason);
    if (!u) return set(why, reason);
    if (u->scheme == "https") return true;
    if (u->scheme == "http" && isLoopbackHost(u->host)) {
        if (loopbackHttpAllowed()) return true;
        return set(why, "plain http to this machine needs the setting outreach.allowLoopbackHttp");
    }
    return set(why, "only https is allowed, not " + u->scheme);
}

bool fetchAllowed(std::string_view url, const std::vector<std::string>& hosts, std::string* why) {
    if (!serverAllowed(url, why)) return false;
    // Dereferenced without a test below, because serverAllowed has just parsed the same text with
    // success. Loopback http gets no exception from the host list.
    auto u = parseUrl(url);
    if (!onHost(*u, hosts)) return set(why, "the host " + u->host + " is not an allowed one");
    return true;
}

bool isApplicationId(std::string_view id) {
    if (id.empty() || id.size() > 255) return false;
    int parts = 1;
    // True while the current part has no character yet. "com..game" fails at its second dot,
    // "com." ends with it still true, and "com" has only one part.
    bool start = true;
    for (unsigned char c : id) {
        if (c == '.') {
            if (start) return false;
            start = true;
            ++parts;
        } else if (std::isalnum(c) || c == '_') {
            start = false;
        } else {
            return false;
        }
    }
    return !start && parts >= 2;
}

bool storeLinkAllowed(std::string_view link, const std::vector<std::string>& hosts, std::string* why) {
    if (link.rfind(kMarket, 0) == 0) {
        if (isApplicationId(link.substr(kMarket.size()))) return true;
        return set(why, "a store link without a plain application id");
    }
    std::string reason;
    auto u = parseUrl(link, &reason);
    if (!u) return set(why, reason);
    if (u->scheme != "https") return set(why, "only https and store links are opened, not " + u->scheme);
    if (!onHost(*u, hosts)) return set(why, "the host " + u->host + " is not an allowed one");
    return true;
}

// Works byte by byte: a space becomes "%20", and the two UTF-8 bytes C3 A9 become "%C3%A9". The
// unsigned type keeps the shift below within the 16 digits.
std::string urlEncode(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace app::controller::outreach

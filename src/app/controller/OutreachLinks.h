#pragma once
// The outreach features' settings and the rules every address from outside must pass.
//
// Settings (platform::system settings, "--setting NAME=VALUE" on the command line):
//   outreach.configServer      the remote configuration's server (https://host[:port])
//   outreach.siteRoot          the maker's web site: the reachability probe and its pages
//   outreach.packagePrefix     what the packaging puts before the application id
//   outreach.allowLoopbackHttp plain http to this machine (127.0.0.1, localhost, [::1]) is
//                              allowed too: tests against a local server, never a release
//   outreach.allowedHosts      further hosts (comma-separated) that links and the resource
//                              clip may name, beside the server's and the site's
//
// Addresses are printable ASCII without spaces, at most 2048 bytes, with no user part
// ("user@host"). A fetch goes to https (or, by setting, loopback http) on an allowed host;
// a store link is "market://details?id=" and an application id, or https on an allowed host.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::controller::outreach {

std::string configServer();
std::string siteRoot();
std::string packagePrefix();
bool loopbackHttpAllowed();
// The configuration server's host, the site's and the setting's, lower case, without ports.
std::vector<std::string> allowedHosts();

struct Url {
    std::string scheme;  // lower case
    std::string host;    // lower case; "[::1]" for that address
    int port = -1;       // -1: none given
    std::string rest;    // path, query and fragment as they came ("" or from '/', '?' or '#')
};
// A hierarchical address "scheme://host[:port][rest]", or nullopt (with the reason).
std::optional<Url> parseUrl(std::string_view url, std::string* why = nullptr);
bool isLoopbackHost(std::string_view host);

// Whether the server setting may be asked: https, or loopback http when allowed.
bool serverAllowed(std::string_view url, std::string* why = nullptr);
// Whether a download (the resource clip, its pictures) may come from this address: as
// serverAllowed, and on one of `hosts`.
bool fetchAllowed(std::string_view url, const std::vector<std::string>& hosts, std::string* why = nullptr);
// Whether a store link may be opened: "market://details?id=" and an application id (letters,
// digits and underscores in two or more parts joined by dots), or https on one of `hosts`.
bool storeLinkAllowed(std::string_view link, const std::vector<std::string>& hosts, std::string* why = nullptr);
// Letters, digits and underscores in two or more dot-separated parts.
bool isApplicationId(std::string_view id);

// Percent-encodes everything but letters, digits and "-._~".
std::string urlEncode(std::string_view value);

}  // namespace app::controller::outreach

// The rules every outside address passes, and the encoding of request values.
#include <gtest/gtest.h>

#include "app/controller/OutreachLinks.h"
#include "platform/system/Settings.h"

namespace {

namespace outreach = app::controller::outreach;

// Clears the settings when the test's scope ends, also when the test returns early, so no test
// inherits another one's hosts.
struct SettingsGuard {
    ~SettingsGuard() { platform::system::clearSettings(); }
};

// A market link must be exactly one application id of at least two parts joined by dots, with
// nothing after it. For https the host decides: letter case and port do not matter, and what
// stands before an @ is user information, so the host there is elsewhere.example.net. A space or a
// non-ASCII byte rules a link out even on an allowed host.
TEST(OutreachLinks, StoreLinksAreMarketPagesOfApplicationIdsOrHttpsOnAllowedHosts) {
    const std::vector<std::string> hosts = {"cp.example.org", "www.example.org"};
    const std::vector<std::pair<std::string, bool>> cases = {
        {"market://details?id=org.example.game", true},
        {"market://details?id=org.example.game_2.huawei", true},
        {"market://details?id=game", false},
        {"market://details?id=org.example.game&x=1", false},
        {"market://details?id=org..game", false},
        {"market://details?id=", false},
        {"https://www.example.org/app/1", true},
        {"HTTPS://WWW.EXAMPLE.ORG/app/1", true},
        {"https://www.example.org:8443/app", true},
        {"https://elsewhere.example.net/app", false},
        {"https://www.example.org@elsewhere.example.net/", false},
        {"http://www.example.org/app", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,hi", false},
        {"https://www.example.org/a b", false},
        {"https://www.example.org/\xc3\xa9", false},
        {"", false},
    };
    for (const auto& [link, ok] : cases) EXPECT_EQ(outreach::storeLinkAllowed(link, hosts), ok) << link;
}

TEST(OutreachLinks, DownloadsComeOverHttpsOrByTheSettingFromThisMachine) {
    SettingsGuard guard;
    const std::vector<std::string> hosts = {"127.0.0.1", "cp.example.org"};
    struct Case {
        std::string url;
        bool loopbackAllowed;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"https://cp.example.org/res/clip.json", false, true},
        {"https://cdn.example.net/res/clip.json", false, false},
        {"http://cp.example.org/res/clip.json", true, false},
        {"http://127.0.0.1:8080/res/clip.json", false, false},
        {"http://127.0.0.1:8080/res/clip.json", true, true},
        {"http://localhost:8080/res/clip.json", true, false},  // not among the hosts
        {"ftp://cp.example.org/clip.json", true, false},
        {"https://cp.example.org:99999/", false, false},
    };
    for (const auto& c : cases) {
        // Written in both directions, so a case never runs with the value of the one before it.
        platform::system::setSetting("outreach.allowLoopbackHttp", c.loopbackAllowed ? "1" : "0");
        EXPECT_EQ(outreach::fetchAllowed(c.url, hosts), c.ok) << c.url << " loopback " << c.loopbackAllowed;
    }
}

// The list is built in a fixed order: server, site, then the extra entries. Hosts are put in lower
// case and lose their port; entries are trimmed, and the empty one and the one with a slash are
// dropped. The server address itself keeps its case and port and loses just the final slash, so a
// path can be appended.
TEST(OutreachLinks, AllowedHostsAreTheServersTheSitesAndTheSettingsBareHosts) {
    SettingsGuard guard;
    platform::system::setSetting("outreach.configServer", "https://CP.example.org:8443/");
    platform::system::setSetting("outreach.siteRoot", "https://www.example.org");
    platform::system::setSetting("outreach.allowedHosts", " apps.example.net, bad/host , ,x.example.com");
    EXPECT_EQ(outreach::allowedHosts(),
              (std::vector<std::string>{"cp.example.org", "www.example.org", "apps.example.net", "x.example.com"}));
    EXPECT_EQ(outreach::configServer(), "https://CP.example.org:8443");
}

// Letters, digits and . _ - ~ pass unchanged; every other byte becomes % and two upper-case hex
// digits. A space is %20, not a plus sign. Encoding works on bytes, so one Chinese character of
// three UTF-8 bytes gives three groups.
TEST(OutreachLinks, ValuesAreUrlEncoded) {
    EXPECT_EQ(outreach::urlEncode("org.example_a-b~c"), "org.example_a-b~c");
    EXPECT_EQ(outreach::urlEncode("a&b=c d#e/f?"), "a%26b%3Dc%20d%23e%2Ff%3F");
    EXPECT_EQ(outreach::urlEncode("\xe4\xb8\xad"), "%E4%B8%AD");
}

}  // namespace

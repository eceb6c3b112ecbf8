// The remote configuration against a real local server: the probe, the request, the reply's
// checks, the resource clip, the retries and the windows of thumbnails.
#include <gtest/gtest.h>

#include <set>

#include "app/outreach/OutreachWorld.h"
#include "app/ui/NetworkMonitor.h"

namespace {

using app::controller::ExternalResManager;
using nlohmann::json;

// The server, the reply builders and start() come from the base class. gtest makes a new fixture
// for each test, not for each case, so tests that loop over cases reset the ExternalResManager
// singleton themselves.
class RemoteConfig : public outreachtest::OutreachWorld {};

TEST_F(RemoteConfig, TheRequestCarriesItsFourKeysEncodedAndAFreshCacheEachTime) {
    // A 404 makes the manager ask again after RETRY_MS, which yields a second request to compare
    // without a restart.
    server.route(ExternalResManager::PATH, {404, "no"});
    auto& m = start();
    const auto first = configRequests();
    ASSERT_EQ(first.size(), 1u);
    // rfind with position 0 matches only at the start of the line. The expected text stops at "0."
    // because the digits after it differ from request to request.
    EXPECT_EQ(first[0].rfind("GET /cp/getinfo/?version=2&orien=landscape&app_id=org.playpark.park&platform=huawei&_cache=0.", 0), 0u)
        << first[0];
    EXPECT_EQ(m.curAppId(), "org.playpark.park");
    hs.advance(ExternalResManager::RETRY_MS + 100);
    const auto second = configRequests();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(second[0], second[1]) << "a new _cache on the retry";
}

TEST_F(RemoteConfig, ThePackagingPrefixIsStrippedOnlyWhenTheIdBeginsWithIt) {
    struct Case {
        std::string id, prefix, sent;
    };
    // "air." alone stays as it is, since stripping it would leave an empty id. "org.air.park" has
    // the prefix in the middle, where it does not count. The last row shows that the prefix is a
    // parameter, not a fixed "air.".
    const std::vector<Case> cases = {
        {"air.org.example.park", "air.", "org.example.park"},
        {"org.example.park", "air.", "org.example.park"},
        {"air.", "air.", "air."},
        {"org.air.park", "air.", "org.air.park"},
        {"xyz.org.example.park", "xyz.", "org.example.park"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExternalResManager::stripPrefix(c.id, c.prefix), c.sent) << c.id;
}

// One table of what the server does and what the configuration makes of it.
TEST_F(RemoteConfig, ServerCases) {
    enum class Expect { Ready, NotReady };
    struct Case {
        std::string name;
        // Replies are built inside the lambdas, when the case runs, and not stored in the table:
        // the loop changes `prefix` just before, and the symbol names in the clip depend on it.
        std::function<void(OutreachWorld&)> serveFirst;
        std::function<void(OutreachWorld&)> thenServe;  // after the first attempt, or nothing
        Expect first;
        Expect afterRetry;
        std::size_t thumbs;      // kept after the retry (those waiting for their clip too)
        std::size_t configAsks;  // requests for the configuration, in all
    };
    auto good = [](OutreachWorld& w) { w.serve(w.config(3), 3); };
    // Asks tell a retry from a final refusal. After a 404, a 500 or a body of 300 KiB the
    // configuration is asked for again, so there are two. A 200 whose body is broken or no object
    // is final: one ask, although a good reply is waiting by then. In the last row three thumbs
    // meet a clip with two views, and two are kept.
    const std::vector<Case> cases = {
        {"404 then 200", [](OutreachWorld& w) { w.server.route(ExternalResManager::PATH, {404, "gone"}); }, good,
         Expect::NotReady, Expect::Ready, 3, 2},
        {"500", [](OutreachWorld& w) { w.server.route(ExternalResManager::PATH, {500, "{}"}); }, good, Expect::NotReady,
         Expect::Ready, 3, 2},
        {"malformed JSON", [](OutreachWorld& w) { w.server.route(ExternalResManager::PATH, {200, "{\"thumbs\": [1,"}); },
         good, Expect::NotReady, Expect::NotReady, 0, 1},
        {"not an object", [](OutreachWorld& w) { w.server.route(ExternalResManager::PATH, {200, "[1, 2]"}); }, good,
         Expect::NotReady, Expect::NotReady, 0, 1},
        {"300 KiB", [](OutreachWorld& w) { w.server.route(ExternalResManager::PATH, {200, std::string(300 * 1024, ' ')}); },
         good, Expect::NotReady, Expect::Ready, 3, 2},
        {"javascript: and file: links",
         [](OutreachWorld& w) {
             // Four thumbs, three of them spoiled, so only t0 remains. A market: link is accepted
             // as such; t3 is dropped for what follows its id.
             json c = w.config(4);
             c["info"]["t1"]["link"] = "javascript:alert(1)";
             c["info"]["t2"]["link"] = "file:///etc/passwd";
             c["info"]["t3"]["link"] = "market://details?id=a.b;rm -rf";
             w.serve(c, 4);
         },
         nullptr, Expect::Ready, Expect::Ready, 1, 1},
        {"fields of the wrong type",
         [](OutreachWorld& w) {
             // The first two thumbs are lost to a numeric id and a list as view, which leaves one.
             // The wrong types of `movies` and `movieSetting` do not keep the manager from getting
             // ready.
             json c = w.config(3);
             c["thumbs"][0]["id"] = 7;
             c["thumbs"][1]["view"] = json::array();
             c["movies"] = "not a list";
             c["movieSetting"] = json::array();
             w.serve(c, 3);
         },
         nullptr, Expect::Ready, Expect::Ready, 1, 1},
        {"resURL on another host",
         [](OutreachWorld& w) {
             json c = w.config(2);
             // A clip on another host discards the whole reply: no thumbs are kept and nothing is
             // asked again.
             c["resURL"] = "https://elsewhere.example.net/clip.json";
             w.serve(c, 2);
         },
         nullptr, Expect::NotReady, Expect::NotReady, 0, 1},
        {"a broken clip",
         [](OutreachWorld& w) {
             // serve() comes first and sets up both routes; the next line then replaces the clip
             // alone. The configuration is good, so its two thumbs wait, and the retry fetches
             // just the clip: still one ask for the configuration.
             w.serve(w.config(2), 2);
             w.server.route("/res/clip.json", {200, "{\"symbols\": {\"x\": {\"conten\": []}}, \"root\": \"x\"}"});
         },
         [](OutreachWorld& w) { w.serve(w.config(2), 2); }, Expect::NotReady, Expect::Ready, 2, 1},
        {"a clip naming a class",
         [](OutreachWorld& w) {
             w.serve(w.config(1), 1);
             json clip = json::parse(w.clip({"v0"}));
             // A symbol that names a class makes the clip unusable. The thumb stays in the list,
             // waiting, but the manager does not get ready.
             clip["symbols"][w.prefix + ".Thumb0"]["class"] = "ui.StartScene";
             w.server.route("/res/clip.json", {200, clip.dump()});
         },
         nullptr, Expect::NotReady, Expect::NotReady, 1, 1},
        {"a view missing in the clip", [](OutreachWorld& w) { w.serve(w.config(3), 2); }, nullptr, Expect::Ready,
         Expect::Ready, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExternalResManager::resetForTests();
        // A request still under way from the case before could otherwise reach the server now and
        // be counted here.
        platform::net::http().cancelAll();
        // The server's record runs through all cases, so the asks of one case are a difference.
        const auto before = configRequests().size();
        prefix += "x";  // fresh symbol names for each case's clip
        // The routes must stand before start(), which sends the first request.
        c.serveFirst(*this);
        auto& m = start();
        EXPECT_EQ(m.isResReady(), c.first == Expect::Ready);
        // Swapped only after the first outcome is checked, so that the good reply can be met by a
        // retry alone.
        if (c.thenServe) c.thenServe(*this);
        // Cases without a second reply wait out the retry time too. That is what proves they do
        // not ask again.
        hs.advance(ExternalResManager::RETRY_MS + 200);
        hs.frames(4);
        EXPECT_EQ(m.isResReady(), c.afterRetry == Expect::Ready);
        EXPECT_EQ(m.thumbCount(), c.thumbs);
        EXPECT_EQ(configRequests().size() - before, c.configAsks);
    }
}

TEST_F(RemoteConfig, DownThenUpFetchesOnceTheSiteAnswers) {
    // The server starts refusing connections (a reserved port that is not listening).
    nettest::TestServer site(false);
    // Both settings are pointed at `site` before init(), so the probe and the configuration
    // request go to the server that is down.
    platform::system::setSetting("outreach.siteRoot", site.url(""));
    platform::system::setSetting("outreach.configServer", site.url(""));
    auto& m = ExternalResManager::getInstance();
    m.init(hs.stage());
    hs.frames(4);
    auto monitor = std::dynamic_pointer_cast<app::ui::NetworkMonitor>(m.probePanel());
    ASSERT_TRUE(monitor);
    EXPECT_FALSE(monitor->siteReached());
    // Still at the first step: while the site is unreached, no configuration is asked for.
    EXPECT_EQ(m.loadStep(), 0);
    EXPECT_TRUE(monitor->getChildByName("hintView")->visible()) << "unavailable: the hint shows (the panel does not)";
    EXPECT_FALSE(monitor->visible());
    prefix += "d";
    // All routes are in place before listen(), so the first probe that gets through finds a
    // complete site.
    site.route("/", {200, "site"});
    std::vector<std::string> views = {"v0", "v1"};
    site.route(ExternalResManager::PATH, {200, [&] {
                                              json c = config(2);
                                              // The clip is served by `site` in this test, so the
                                              // reply's address for it has to be moved there.
                                              c["resURL"] = site.url("/res/clip.json");
                                              return c.dump();
                                          }()});
    site.route("/res/clip.json", {200, clip(views)});
    site.listen();
    hs.advance(10500);  // the monitor's next probe
    hs.frames(6);
    EXPECT_TRUE(monitor->siteReached());
    EXPECT_FALSE(monitor->watching()) << "probes no more";
    EXPECT_TRUE(m.isResReady());
    int configs = 0;
    // The targets also hold the probes and the clip, so configuration requests are picked out by
    // their path.
    for (const auto& t : site.targets()) configs += t.rfind("GET /cp/getinfo/", 0) == 0;
    EXPECT_EQ(configs, 1);
    monitor->onReport(true);  // a later report changes nothing
    hs.frames(3);
    configs = 0;
    for (const auto& t : site.targets()) configs += t.rfind("GET /cp/getinfo/", 0) == 0;
    EXPECT_EQ(configs, 1);
}

TEST_F(RemoteConfig, WindowsGoRoundTheThumbsAndEachEntryHasAViewOfItsOwn) {
    struct Case {
        int thumbs;
        int n;
        std::vector<std::vector<std::string>> windows;
    };
    // A window starts where the last one ended. With seven thumbs and windows of four, the second
    // takes t4 to t6 and wraps to t0, and the third goes on from t1. Two thumbs fill a window of
    // four by repeating, and no thumbs give empty windows although the manager is ready.
    const std::vector<Case> cases = {
        {7, 4, {{"t0", "t1", "t2", "t3"}, {"t4", "t5", "t6", "t0"}, {"t1", "t2", "t3", "t4"}}},
        {2, 4, {{"t0", "t1", "t0", "t1"}, {"t0", "t1", "t0", "t1"}}},
        {0, 4, {{}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.thumbs) + " thumbs");
        ExternalResManager::resetForTests();
        prefix += "w";
        serve(config(c.thumbs), c.thumbs);
        auto& m = start();
        ASSERT_TRUE(m.isResReady());
        for (const auto& expected : c.windows) {
            const auto window = m.getCrossPromoConfig(c.n);
            std::vector<std::string> ids;
            // A set of pointers: if two entries shared one view, it would be smaller than the
            // window.
            std::set<const platform::DisplayObject*> views;
            for (const auto& e : window) {
                ids.push_back(e.id);
                EXPECT_TRUE(e.view);
                views.insert(e.view.get());
                // substr(1) takes the number from the id: "t4" must link to app4.
                EXPECT_EQ(e.link, "market://details?id=org.example.app" + e.id.substr(1));
            }
            EXPECT_EQ(ids, expected);
            EXPECT_EQ(views.size(), window.size()) << "a repeated thumb still gets a view of its own";
        }
    }
}

TEST_F(RemoteConfig, TheReplysListsAreHandedOutInTheirTypesAndNullBefore) {
    auto& m = ExternalResManager::getInstance();
    // Before any reply the getters give JSON null, which a caller can tell from an empty list.
    EXPECT_TRUE(m.getMoviesConfig().is_null());
    EXPECT_TRUE(m.getMovieSetting().is_null());
    serve(config(1), 1);
    start();
    EXPECT_EQ(m.getMoviesConfig(), json::array({{{"id", 1}}}));
    EXPECT_EQ(m.getMovieSetting(), json({{"on", true}}));
    EXPECT_EQ(m.getRateURL(), "5");
    EXPECT_TRUE(m.getCoversConfig().is_null());
}

TEST_F(RemoteConfig, AServerSettingThatIsNotHttpsIsNeverAsked) {
    // The test server speaks plain http on the local machine, so with this permission off its
    // address no longer qualifies.
    platform::system::setSetting("outreach.allowLoopbackHttp", "0");
    testsupport::LogLines log;
    serve(config(1), 1);
    auto& m = start();
    EXPECT_TRUE(configRequests().empty());
    // Stopped, not waiting for a retry: the setting would be no better the next time.
    EXPECT_TRUE(m.stopped());
    EXPECT_TRUE(log.has("configuration server is refused"));
}

}  // namespace

#pragma once
// The start-up's world with a real HTTP server on 127.0.0.1 standing in for the maker's web
// site and configuration server (the settings point there, loopback http allowed), each
// frame's HTTP poll waiting for the local replies, and a resource clip whose symbol names are
// new for each test (the clip library keeps what it loaded for the process).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/controller/ExternalResManager.h"
#include "app/startup/StartupWorld.h"
#include "platform/net/Http.h"
#include "platform/system/Settings.h"
#include "support/TestServer.h"

namespace outreachtest {

class OutreachWorld : public startuptest::StartupWorld {
protected:
    explicit OutreachWorld(bool listening = true) : server(listening) {
        static int tests = 0;
        prefix = "rc" + std::to_string(++tests);
        platform::system::setSetting("outreach.configServer", server.url(""));
        platform::system::setSetting("outreach.siteRoot", server.url(""));
        platform::system::setSetting("outreach.allowLoopbackHttp", "1");
        platform::net::http().setSettleMs(3000);
        server.route("/", {200, "site"});
        app::controller::ScreenSolution::getInstance().init(1920, 1080);
        app::controller::ScreenSolution::getInstance().update(1920, 1080);
    }
    ~OutreachWorld() override {
        platform::net::http().setSettleMs(0);
        platform::net::http().cancelAll();
        platform::system::clearSettings();
    }

public:  // the helpers, also for the lambdas of case tables
    using ExternalResManager = app::controller::ExternalResManager;

    // A resource clip: a root with one child per view name, each its own little picture.
    std::string clip(const std::vector<std::string>& views) const {
        nlohmann::json symbols = nlohmann::json::object();
        nlohmann::json content = nlohmann::json::array();
        for (std::size_t i = 0; i < views.size(); ++i) {
            const std::string sym = prefix + ".Thumb" + std::to_string(i);
            symbols[sym] = {{"content", {{{"roundRect", {0, 0, 180, 180, 30}}, {"fill", "#48DBFB"}}}}};
            content.push_back({{"symbol", sym}, {"name", views[i]}});
        }
        symbols[prefix + ".Root"] = {{"content", content}};
        return nlohmann::json({{"root", prefix + ".Root"}, {"symbols", symbols}}).dump();
    }
    // A configuration reply with thumbs t0.. tn-1 (views v0..), their store links and resURL.
    nlohmann::json config(int n, const std::string& resPath = "/res/clip.json") const {
        nlohmann::json thumbs = nlohmann::json::array(), info = nlohmann::json::object();
        for (int i = 0; i < n; ++i) {
            const std::string id = "t" + std::to_string(i);
            thumbs.push_back({{"id", id}, {"view", "v" + std::to_string(i)}});
            info[id] = {{"link", "market://details?id=org.example.app" + std::to_string(i)}};
        }
        return {{"thumbs", thumbs}, {"info", info}, {"resURL", server.url(resPath)},
                {"movies", nlohmann::json::array({{{"id", 1}}})}, {"movieSetting", {{"on", true}}}, {"rate", "5"}};
    }
    void serve(const nlohmann::json& reply, int views) {
        server.route(ExternalResManager::PATH, {200, reply.dump()});
        std::vector<std::string> names;
        for (int i = 0; i < views; ++i) names.push_back("v" + std::to_string(i));
        server.route("/res/clip.json", {200, clip(names)});
    }
    // The configuration's requests so far.
    std::vector<std::string> configRequests() const {
        std::vector<std::string> out;
        for (const auto& t : server.targets()) {
            if (t.rfind(std::string("GET ") + ExternalResManager::PATH, 0) == 0) out.push_back(t);
        }
        return out;
    }
    int clipRequests() const {
        int n = 0;
        for (const auto& t : server.targets()) n += t.rfind("GET /res/", 0) == 0;
        return n;
    }
    // init on the stage, then a few frames for the probe, the reply and the clip.
    ExternalResManager& start(int frames = 6) {
        auto& m = ExternalResManager::getInstance();
        m.init(hs.stage());
        hs.frames(frames);
        return m;
    }

    nettest::TestServer server;
    std::string prefix;
};

}  // namespace outreachtest

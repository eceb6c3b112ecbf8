// The built program, headless, against a real HTTP server on 127.0.0.1 that stands in for the
// maker's web site and configuration server: the start scene's column fills from the served
// configuration and clip, a thumbnail bounces, the privacy page's address is logged; in the
// game the town map opens, a coming-soon building speaks, the park's own building closes the
// map, a long fast swipe never blanks it, and inside a venue the bar shows the back button.
// A second run in Simplified Chinese opens the WeChat panel and saves the QR picture.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/EnvGuard.h"
#include "support/RunProgram.h"
#include "support/ScriptedRun.h"
#include "support/TestServer.h"

namespace {

using nlohmann::json;
using testsupport::dumpNodeAt;

struct Script {
    std::string text;
    Script& line(const std::string& s) {
        text += s + "\n";
        return *this;
    }
    Script& wait(int ms) { return line("wait " + std::to_string(ms)); }
    Script& tap(int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        return line("press mouse " + at).line("release mouse " + at);
    }
    Script& shot(const std::string& name) { return line("shot " + name).line("dump " + name); }
};

// The site, the configuration with four thumbnails and its clip.
void serveSite(nettest::TestServer& server) {
    json symbols = json::object(), content = json::array(), thumbs = json::array(), info = json::object();
    const char* colours[] = {"#E84A5F", "#1DD1A1", "#FECA57", "#A55EEA"};
    for (int i = 0; i < 4; ++i) {
        const std::string sym = "promo.Thumb" + std::to_string(i);
        symbols[sym] = {{"content",
                         {{{"roundRect", {0, 0, 180, 180, 36}}, {"fill", colours[i]}, {"stroke", "#2D3436"}, {"strokeWidth", 6}},
                          {{"circle", {90, 90, 46}}, {"fill", "#FFFFFF"}}}}};
        content.push_back({{"symbol", sym}, {"name", "v" + std::to_string(i)}});
        thumbs.push_back({{"id", "t" + std::to_string(i)}, {"view", "v" + std::to_string(i)}});
        info["t" + std::to_string(i)] = {{"link", "market://details?id=org.example.app" + std::to_string(i)}};
    }
    symbols["promo.Root"] = {{"content", content}};
    server.route("/", {200, "site"});
    server.route("/res/clip.json", {200, json({{"root", "promo.Root"}, {"symbols", symbols}}).dump()});
    server.route("/cp/getinfo/", {200, json({{"thumbs", thumbs}, {"info", info}, {"resURL", server.url("/res/clip.json")},
                                               {"movies", json::array()}})
                                         .dump()});
}

std::vector<std::string> settingsFor(const nettest::TestServer& server) {
    return {"--setting", "outreach.configServer=" + server.url(""), "--setting", "outreach.siteRoot=" + server.url(""),
            "--setting", "outreach.allowLoopbackHttp=1"};
}

bool visibleAt(const json& dump, const std::string& path) {
    const json* n = dumpNodeAt(dump, path);
    return n && (*n)["visible"].get<bool>();
}

TEST(OutreachRun, TheColumnTheMapAndTheVenuesBackButtonAgainstALocalServer) {
    nettest::TestServer server;
    serveSite(server);
    Script s;
    s.wait(10500).shot("01-start-column");
    s.tap(1800, 156).wait(290).shot("02-thumb-bounce").wait(600);
    s.tap(85, 994).wait(200);                                   // the privacy page
    s.tap(960, 760).wait(2600).shot("03-park");                  // into the game
    s.tap(87, 86).wait(700).shot("04-map");                      // the town map
    // A slow drag of 1433 to the left (no glide) brings building 8 (coming soon on huawei) in.
    s.line("press mouse 1700 500").line("move mouse 267 500 3000").wait(400).line("release mouse 267 500").wait(300);
    s.shot("05-map-moved").tap(1155, 640).wait(300);
    // And back: building 4, this app's own, closes the map.
    s.line("press mouse 267 500").line("move mouse 1700 500 3000").wait(400).line("release mouse 1700 500").wait(300);
    s.tap(1154, 640).wait(300).shot("06-map-closed");
    // A long fast swipe: the glide never leaves the window without town.
    s.tap(87, 86).wait(700);
    s.line("press mouse 1800 500").line("move mouse 100 500 120").line("release mouse 100 500");
    s.wait(80).shot("07-swipe-gliding").wait(400).shot("08-swipe-later").wait(2500).shot("09-swipe-stopped");
    s.tap(98, 98).wait(300);  // the map's back button
    // Into the restaurant: the bar shows the back button, not the map button.
    s.line("press mouse 1600 500").line("move mouse 200 500 1166").wait(300).line("release mouse 200 500").wait(1500);
    s.tap(1380, 750).wait(500).tap(1380, 750).wait(2500).shot("10-restaurant");

    testsupport::ScriptedRun run(PLAYPARK_BINARY);
    const auto result = run.play(s.text, settingsFor(server));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string log = run.log();

    const json start = run.dump("01-start-column");
    for (int i = 0; i < 4; ++i) {
        const json* frame = dumpNodeAt(start, "main.crossPromo.promoColumn.c" + std::to_string(i));
        ASSERT_TRUE(frame) << "frame " << i;
        const json* holder = dumpNodeAt(start, "main.crossPromo.promoColumn.c" + std::to_string(i) + ".c");
        ASSERT_TRUE(holder);
        EXPECT_EQ((*holder)["children"].size(), 1u) << "each frame shows its thumbnail";
    }
    const json bounce = run.dump("02-thumb-bounce");
    const json* bounced = dumpNodeAt(bounce, "main.crossPromo.promoColumn.c0");
    ASSERT_TRUE(bounced);
    EXPECT_GT((*bounced)["scaleX"].get<double>(), 1.05) << "the tapped thumbnail bounces";
    EXPECT_NE(log.find("[ui.CrossPromo] page," + server.url("/app-privacy1.html")), std::string::npos);

    EXPECT_TRUE(visibleAt(run.dump("04-map"), "main.vovaViro"));
    EXPECT_NE(log.find("[LOG]大地图"), std::string::npos);
    EXPECT_NE(log.find("[LOG]地图太空馆"), std::string::npos) << "the coming-soon building was tapped";
    EXPECT_FALSE(visibleAt(run.dump("06-map-closed"), "main.vovaViro")) << "the park's own building closes the map";
    for (const char* name : {"07-swipe-gliding", "08-swipe-later", "09-swipe-stopped"}) {
        const json d = run.dump(name);
        const json* a = dumpNodeAt(d, "main.vovaViro.root.mapView");
        const json* b = dumpNodeAt(d, "main.vovaViro.root.mapView1");
        ASSERT_TRUE(a && b) << name;
        const double ax = (*a)["bounds"]["x"], bx = (*b)["bounds"]["x"], w = (*a)["bounds"]["width"];
        const double left = std::min(ax, bx), right = std::max(ax, bx) + w;
        EXPECT_LE(left, 0) << name;
        EXPECT_GE(right, 1920) << name;
        EXPECT_LE(std::abs(ax - bx), w + 1) << name << ": the copies touch";
    }
    const json venue = run.dump("10-restaurant");
    EXPECT_TRUE(visibleAt(venue, "main.crossPromo.btnBack"));
    EXPECT_FALSE(visibleAt(venue, "main.crossPromo.btnMap"));
    for (const char* shot : {"01-start-column", "04-map", "07-swipe-gliding", "10-restaurant"}) EXPECT_TRUE(run.isPng(shot));
}

TEST(OutreachRun, TheWechatPanelInSimplifiedChineseSavesThePicture) {
    nettest::TestServer server;
    serveSite(server);
    testsupport::ScriptedRun run(PLAYPARK_BINARY);
    const std::string pictures = run.dir + "/pictures";
    std::filesystem::create_directories(pictures);
    testsupport::EnvGuard env;
    env.set("XDG_PICTURES_DIR", pictures.c_str());
    Script s;
    s.wait(10500).shot("01-start-zh");
    s.tap(235, 994).wait(600).shot("02-wechat-panel");
    s.line("press mouse 960 580").wait(1600).line("release mouse 960 580").wait(200);
    s.tap(200, 300).wait(200).shot("03-panel-closed");
    auto extra = settingsFor(server);
    extra.insert(extra.end(), {"--lang", "zh-cn"});
    const auto result = run.play(s.text, extra);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(visibleAt(run.dump("01-start-zh"), "main.crossPromo.wechat"));
    EXPECT_TRUE(visibleAt(run.dump("02-wechat-panel"), "main.wechatInfo"));
    EXPECT_FALSE(visibleAt(run.dump("03-panel-closed"), "main.wechatInfo"));
    int saved = 0;
    for (const auto& e : std::filesystem::directory_iterator(pictures)) saved += e.path().extension() == ".png";
    EXPECT_EQ(saved, 1);
    EXPECT_NE(run.log().find("[ui.WechatInfo] saved"), std::string::npos);
}

}  // namespace

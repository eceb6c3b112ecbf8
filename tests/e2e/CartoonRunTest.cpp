// The cartoon player in the built program, headless, against a real HTTP server on 127.0.0.1
// that serves the remote configuration (twelve episodes, made here with the ffmpeg command,
// and the player's settings: on, newest episode 3, five a page) and the episodes themselves.
// Started with the option that names the player's art library: the start scene shows the
// cartoon button and the new-episode popup; its watch button opens the list; page 2, episode
// 6 plays its test picture; after 5 s without a move the bar fades, a press brings it back,
// the thumb goes to the middle (a seek), full screen letterboxes the picture over the stage,
// and at the end episode 7 follows; back, back: the start scene with its music. A second run
// on the same data folder shows no popup (episode 3 was announced).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/controller/MoviesController.h"
#include "app/ui/StartScene.h"
#include "platform/display/BitmapData.h"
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

constexpr int kEpisodes = 12;
constexpr int kEpisodeSeconds = 12;

// Two test pictures with a tone: odd episodes show one, even ones the other.
bool makeEpisode(const std::string& path, int kind) {
    const std::string pattern = kind == 1 ? "testsrc" : "testsrc2";
    const auto r = testsupport::runProgram(
        "/usr/bin/ffmpeg",
        {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", pattern + "=size=640x360:rate=24", "-f", "lavfi", "-i",
         "sine=frequency=" + std::to_string(330 + 110 * kind) + ":sample_rate=44100", "-t", std::to_string(kEpisodeSeconds),
         "-c:v", "mpeg4", "-q:v", "5", "-c:a", "aac", "-shortest", "-movflags", "+faststart", path});
    return r.exitCode == 0;
}

const json& node(const json& dump, const std::string& path) {
    static const json none;
    const json* n = dumpNodeAt(dump, path);
    EXPECT_TRUE(n) << "no " << path;
    return n ? *n : none;
}
bool has(const json& dump, const std::string& path) { return dumpNodeAt(dump, path) != nullptr; }
bool shown(const json& dump, const std::string& path) {
    const json* n = dumpNodeAt(dump, path);
    return n && (*n)["visible"].get<bool>() && (*n)["alpha"].get<double>() > 0;
}
std::string text(const json& dump, const std::string& path) { return node(dump, path).value("text", std::string("?")); }
int frame(const json& dump, const std::string& path) { return node(dump, path).value("currentFrame", 0); }

// Saturated colours (each channel near 0 or 255, not all alike) along a row of the picture.
std::set<uint32_t> barColours(const platform::BitmapData& shot, int x0, int x1, int y) {
    std::set<uint32_t> colours;
    for (int x = x0; x < x1; x += 8) {
        const uint32_t c = shot.getPixel32(x, y) & 0xFFFFFF;
        bool saturated = true;
        for (int shift : {16, 8, 0}) {
            const int v = static_cast<int>((c >> shift) & 0xFF);
            saturated = saturated && (v < 40 || v > 215);
        }
        if (saturated && c != 0 && c != 0xFFFFFF) colours.insert(c & 0x808080);  // the colour, not its shade
    }
    return colours;
}

class CartoonRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder() = testsupport::freshTestDir("episodes");
        made() = makeEpisode(folder() + "/odd.mp4", 1) && makeEpisode(folder() + "/even.mp4", 2);
    }
    static std::string& folder() {
        static std::string f;
        return f;
    }
    static bool& made() {
        static bool m = false;
        return m;
    }

    void SetUp() override {
        ASSERT_TRUE(made()) << "the ffmpeg command did not make the episodes";
        json movies = json::array();
        for (int n = 1; n <= kEpisodes; ++n) {
            const std::string path = "/movies/ep" + std::to_string(n) + ".mp4";
            nettest::Reply clip{200, testsupport::readFile(folder() + (n % 2 ? "/odd.mp4" : "/even.mp4"))};
            clip.ranges = true;  // the decoder seeks with byte ranges
            server.route(path, clip);
            const json entry = {{"movie", server.url(path)}, {"time", "00:" + std::to_string(kEpisodeSeconds)}};
            movies.push_back({{"zh", entry}, {"en", entry}});
        }
        server.route("/", {200, "site"});
        server.route("/cp/getinfo/", {200, json({{"movies", movies},
                                                  {"movieSetting", {{"status", "on"}, {"newVideo", 3}, {"limit", 5}}},
                                                  {"thumbs", json::array()}})
                                               .dump()});
    }

    std::vector<std::string> options() const {
        return {"--setting", "outreach.configServer=" + server.url(""), "--setting", "outreach.siteRoot=" + server.url(""),
                "--setting", "outreach.allowLoopbackHttp=1", "--cartoon-library", "movies/player.json"};
    }

    nettest::TestServer server;
};

TEST_F(CartoonRun, FromTheStartScenesPopupThroughTwoEpisodesAndBackAndNoPopupOnTheNextRun) {
    const std::string list = "main.movieList.content", player = "main.moviesView", bar = "main.moviesView.vplayer.ctrlBar";
    const std::string strip = "main.moviesView.movieList.container";
    Script s;
    s.wait(11000).shot("01-start-popup");                  // the configuration has come
    s.tap(960, 650).wait(700).shot("02-list");              // the popup's watch button
    s.tap(960, 500).wait(300).shot("03-page2");             // the page button "6-10"
    s.tap(480, 785).wait(2000).shot("04-playing");          // episode 6
    s.wait(5600).shot("05-bar-faded");                      // no move for over 5 s
    s.tap(700, 500).wait(600).shot("06-bar-back");          // a press on the picture
    // The thumb (at x 906.9 on the screen now) taken and dropped at the middle of the bar.
    s.line("press mouse 927 905").line("move mouse 771 905 300").wait(100).line("release mouse 771 905").wait(500);
    s.tap(1305, 895).wait(1000).shot("07-full-screen");    // the full-screen button
    s.wait(6000).shot("08-next");                           // episode 6 ended 1.5 s ago
    s.tap(98, 98).wait(600).shot("09-list-again");          // the player's back button
    s.tap(98, 98).wait(600).shot("10-start-again");         // the list's back button

    testsupport::ScriptedRun run(PLAYPARK_BINARY);
    auto result = run.play(s.text, options());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string log = run.log();
    EXPECT_NE(log.find("[MainApplication] the cartoon player is loaded with,movies/player.json"), std::string::npos);

    const json start = run.dump("01-start-popup");
    EXPECT_TRUE(shown(start, "main.container.startScene.btnCartoon"));
    EXPECT_TRUE(shown(start, "main.newVideoHint.newMovieHint")) << "the newest episode is announced";
    EXPECT_FALSE(has(start, "main.movieList"));

    const json listed = run.dump("02-list");
    EXPECT_FALSE(has(listed, "main.newVideoHint"));
    EXPECT_FALSE(shown(listed, "main.container")) << "the app is hidden while the player is open";
    EXPECT_EQ(text(listed, list + ".groupList.b1.txt"), "1-5");
    EXPECT_EQ(text(listed, list + ".groupList.b2.txt"), "6-10");
    EXPECT_EQ(text(listed, list + ".groupList.b3.txt"), "11-12");
    EXPECT_TRUE(shown(listed, list + ".p0"));
    EXPECT_NE(log.find("[MoviesController] opened; the app is silent"), std::string::npos);

    const json page2 = run.dump("03-page2");
    EXPECT_FALSE(shown(page2, list + ".p0"));
    EXPECT_TRUE(shown(page2, list + ".p1"));
    EXPECT_EQ(frame(page2, list + ".groupList.b2.bg"), 1) << "the current page's button";

    const json playing = run.dump("04-playing");
    EXPECT_FALSE(has(playing, "main.movieList"));
    EXPECT_TRUE(shown(playing, "main.moviesView.vplayer.normalVideo"));
    EXPECT_FALSE(shown(playing, "main.moviesView.vplayer.loading"));
    EXPECT_EQ(text(playing, bar + ".timeTxt"), "00:01/00:12");
    EXPECT_EQ(frame(playing, bar + ".playMc"), 2) << "playing: the pause symbol";
    EXPECT_EQ(frame(playing, strip + ".item6.bg"), 2) << "the strip marks episode 6";
    {
        auto picture = platform::BitmapData::fromPng(run.out + "/04-playing.png");
        ASSERT_TRUE(picture) << picture.error();
        // The video area is (96, 251, 1280, 720): the test picture's colour bars are there.
        EXPECT_GE(barColours(**picture, 100, 1370, 400).size(), 5u) << "the test picture shows in the player";
    }

    const json faded = run.dump("05-bar-faded");
    EXPECT_EQ(node(faded, bar)["alpha"], 0) << "faded after 5 s without a move";
    EXPECT_EQ(text(faded, bar + ".timeTxt"), "00:07/00:12") << "the episode plays on under it";
    EXPECT_EQ(node(run.dump("06-bar-back"), bar)["alpha"], 1);

    const json full = run.dump("07-full-screen");
    EXPECT_EQ(text(full, bar + ".timeTxt"), "00:07/00:12") << "dropped at the middle: 6 s, and 1.5 s since";
    const json& video = node(full, "main.moviesView.vplayer.normalVideo");
    EXPECT_EQ(video["bounds"], json({{"x", 0}, {"y", 0}, {"width", 1920}, {"height", 1080}})) << "16:9 fills the stage";
    EXPECT_FALSE(shown(full, "main.moviesView.movieList"));
    EXPECT_FALSE(shown(full, "main.moviesView.bg"));
    EXPECT_EQ(frame(full, bar + ".btnFullScreen"), 2);
    {
        auto picture = platform::BitmapData::fromPng(run.out + "/07-full-screen.png");
        ASSERT_TRUE(picture) << picture.error();
        EXPECT_GE(barColours(**picture, 0, 1920, 500).size(), 5u) << "the picture across the whole stage";
    }

    const json next = run.dump("08-next");
    EXPECT_EQ(frame(next, strip + ".item7.bg"), 2) << "episode 7 follows at the end";
    EXPECT_EQ(frame(next, strip + ".item6.bg"), 1);
    EXPECT_EQ(text(next, bar + ".timeTxt"), "00:01/00:12");
    EXPECT_EQ(frame(next, bar + ".btnFullScreen"), 2) << "still full screen";

    const json again = run.dump("09-list-again");
    EXPECT_FALSE(has(again, player));
    EXPECT_TRUE(shown(again, list + ".p1")) << "the page shown survives";

    const json back = run.dump("10-start-again");
    EXPECT_FALSE(has(back, "main.movieList"));
    EXPECT_TRUE(shown(back, "main.container.startScene"));
    EXPECT_NE(log.find(std::string("[MoviesController] closed; the sound is back, music,") + app::ui::StartScene::MUSIC + ",playing"),
              std::string::npos)
        << "the start scene's music again";
    const std::string saved = testsupport::readFile(run.dir + "/data/" + app::controller::MoviesController::RECORD + ".json");
    const json record = json::parse(saved, nullptr, false);
    ASSERT_TRUE(record.is_object() && record.contains("data")) << saved;
    EXPECT_EQ(record["data"].value("video", std::string()), "3") << saved;

    // The same data folder: episode 3 was announced, so the button shows and the popup does not.
    Script second;
    second.wait(11000).shot("11-start-again-no-popup");
    result = run.play(second.text, options());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const json quiet = run.dump("11-start-again-no-popup");
    EXPECT_TRUE(shown(quiet, "main.container.startScene.btnCartoon"));
    EXPECT_FALSE(has(quiet, "main.newVideoHint"));
    EXPECT_NE(run.log().find("[MainApplication] the cartoon player is loaded with"), std::string::npos);
}

}  // namespace

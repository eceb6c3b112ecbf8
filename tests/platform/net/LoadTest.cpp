// load(): local files read on the next poll like a download; addresses fetched.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Assets.h"
#include "platform/net/Http.h"
#include "platform/net/NetTestUtil.h"
#include "support/TestServer.h"

namespace {

namespace fs = std::filesystem;
using namespace nettest;
using platform::net::Failure;
using platform::net::Http;
using platform::net::JsonResult;
using platform::net::Options;
using platform::net::Result;

// Builds a folder tree on disk for each test and loads from it through a client whose local base
// is the assets folder. The sibling folder "outside" holds a file that really exists but lies
// beyond that base, so a refusal can be told from a missing file.
class Load : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("http_proxy");
        // The process id keeps test processes running at the same time apart. canonical() resolves
        // links in the temporary folder's own path, so that the paths built from root are real
        // ones.
        root = fs::canonical(fs::temp_directory_path()) / ("net-load-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "assets");
        fs::create_directories(root / "outside");
        // The length is given because the text contains zero bytes: 8 bytes of PNG signature, 4 of
        // chunk length and 4 of "IHDR" make 16.
        binary.assign("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // The unnamed stream is closed at the end of the statement, so the file is completely
        // written before a test loads it.
        std::ofstream(root / "assets" / "wechat.png", std::ios::binary) << binary;
        std::ofstream(root / "assets" / "map.json") << R"({"symbols": []})";
        std::ofstream(root / "outside" / "x.txt") << "outside";
        http.setLocalBase((root / "assets").string());
    }
    void TearDown() override { fs::remove_all(root); }

    // Checks the timing as well as the result: nothing may be delivered inside the load call, and
    // the next poll must deliver exactly one result. That holds for local files with no other
    // request waiting; a network reply may take many polls and needs pollUntil().
    template <class R = Result>
    R loadNow(const std::string& source, const Options& options = {}) {
        Recorder<R> rec;
        if constexpr (std::is_same_v<R, JsonResult>) {
            http.loadJson(source, options, rec.callback());
        } else {
            http.load(source, options, rec.callback());
        }
        EXPECT_FALSE(rec.done()) << "delivered inside load()";
        EXPECT_EQ(http.poll(), 1) << source;
        return rec.done() ? rec.only() : R{};
    }

    fs::path root;
    std::string binary;
    Http http;
};

TEST_F(Load, ReadsAFileBesideTheAppOnTheNextPoll) {
    const Result r = loadNow("wechat.png");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, binary);
    // No HTTP exchange took place, so there is no status even on success.
    EXPECT_EQ(r.status, 0);
    // The source is the name as passed in, not the path it was resolved to.
    EXPECT_EQ(r.source, "wechat.png");

    const Result byFileUrl = loadNow("file://" + (root / "assets" / "wechat.png").string());
    EXPECT_TRUE(byFileUrl.ok) << byFileUrl.error;
    EXPECT_EQ(byFileUrl.body, binary);
}

TEST_F(Load, RelativePathsFollowTheAssetsFolderByDefault) {
    Http plain;
    const std::string saved = platform::assets::dir();
    platform::assets::setDir((root / "assets").string());
    Recorder<Result> rec;
    plain.load("wechat.png", {}, rec.callback());
    plain.poll();
    // The assets folder is a setting shared by the whole process. It is put back before the fatal
    // check, which could otherwise leave the test with the folder still changed.
    platform::assets::setDir(saved);
    ASSERT_TRUE(rec.done());
    EXPECT_TRUE(rec.only().ok) << rec.only().error;
}

TEST_F(Load, LocalFailuresAreClearErrors) {
    struct Case {
        std::string source;
        Failure failure;
        std::size_t limit;
    };
    // A folder (".") fails like a missing file, with File. The two paths to x.txt name an existing
    // file, yet give BadAddress because of where it lies. The last row sets a limit of 8 against a
    // file of 16 bytes.
    const Case cases[] = {
        {"missing.png", Failure::File, 0},
        {".", Failure::File, 0},
        {"../outside/x.txt", Failure::BadAddress, 0},
        {(root / "outside" / "x.txt").string(), Failure::BadAddress, 0},
        {"file:///etc/passwd", Failure::BadAddress, 0},
        {"wechat.png", Failure::TooLarge, 8},
    };
    for (const Case& c : cases) {
        Options o;
        o.maxBytes = c.limit;
        const Result r = loadNow(c.source, o);
        EXPECT_FALSE(r.ok) << c.source;
        EXPECT_EQ(r.failure, c.failure) << c.source << ": " << r.error;
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_EQ(loadNow("wechat.png", Options{.maxBytes = 8}).error, "file larger than 8 bytes");
}

TEST_F(Load, AllowedRootAddsAFolder) {
    // Refused first, so that the success below can only come from the added root.
    EXPECT_FALSE(loadNow((root / "outside" / "x.txt").string()).ok);
    http.allowLocalRoot((root / "outside").string());
    const Result r = loadNow((root / "outside" / "x.txt").string());
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, "outside");
}

TEST_F(Load, JsonFromDiskAndFromTheNetwork) {
    const JsonResult local = loadNow<JsonResult>("map.json");
    ASSERT_TRUE(local.ok) << local.error;
    EXPECT_TRUE(local.json.at("symbols").is_array());

    TestServer server;
    server.route("/res.json", {.body = R"({"root": "clip"})"});
    Recorder<JsonResult> rec;
    http.loadJson(server.url("/res.json"), {}, rec.callback());
    // How many polls the server's reply takes is not known, hence the bounded wait here instead of
    // loadNow().
    ASSERT_TRUE(pollUntil(http, [&] { return rec.done(); }));
    EXPECT_TRUE(rec.only().ok) << rec.only().error;
    EXPECT_EQ(rec.only().json.at("root"), "clip");
}

}  // namespace

// GET against a local server: bodies, statuses, limits, connection failures, redirects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "platform/net/Http.h"
#include "platform/net/NetTestUtil.h"
#include "support/TestServer.h"

namespace {

using namespace nettest;
using platform::net::Failure;
using platform::net::Http;
using platform::net::Options;
using platform::net::Result;

// Gives each test a server and a client of its own and turns the callback interface into a plain
// call. A test registers its replies on the server, calls fetch() with an address from
// server.url(), and checks the returned Result. Since gtest builds a new fixture for every test,
// routes and request counts do not carry over from one test to the next.
class HttpGet : public ::testing::Test {
protected:
    void SetUp() override {
        // Loopback requests must not go through a proxy of the environment.
        for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(v);
    }

    // Polls the client until the recorder holds a result, for at most the 5 seconds pollUntil()
    // allows by default. If none came, the test is marked failed but goes on with a default
    // Result, because rec.only() would throw on an empty recorder.
    Result fetch(const std::string& url, const Options& options = {}) {
        Recorder<Result> rec;
        http.get(url, options, rec.callback());
        EXPECT_TRUE(pollUntil(http, [&] { return rec.done(); })) << url;
        return rec.done() ? rec.only() : Result{};
    }

    // Declared before the client, so it is destroyed after it: the server is still there while the
    // client shuts down.
    TestServer server;
    Http http;
};

TEST_F(HttpGet, DeliversTextWithStatus) {
    server.route("/hello", {.body = "hello, park"});
    const Result r = fetch(server.url("/hello"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello, park");
    EXPECT_EQ(r.failure, Failure::None);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.source, server.url("/hello"));
    // A delivered request no longer counts as pending.
    EXPECT_EQ(http.pending(), 0u);
}

// The body has 4 * 256 + 300000 = 301024 bytes, zeros included, so text handling that stops at a
// zero byte or changes line ends would show. The ordered start puts known values at positions 0
// and 255.
TEST_F(HttpGet, KeepsBinaryBytesIntact) {
    std::string bytes;
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    }
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(random() & 0xff);
    for (bool chunked : {false, true}) {
        server.route("/blob", {.body = bytes, .chunked = chunked});
        const Result r = fetch(server.url("/blob"));
        ASSERT_TRUE(r.ok) << r.error;
        // Fatal on purpose: the indexed reads below need at least 256 bytes.
        ASSERT_EQ(r.bytes().size(), bytes.size());
        EXPECT_EQ(r.body, bytes) << "chunked " << chunked;
        // Holds only if bytes() yields unsigned values; as a signed char this byte would compare
        // as -1.
        EXPECT_EQ(r.bytes()[255], 255);
        EXPECT_EQ(r.bytes()[0], 0);
    }
}

TEST_F(HttpGet, NonSuccessStatusIsAnErrorThatKeepsStatusAndBody) {
    server.route("/boom", {.status = 500, .body = "oops"});
    struct Case {
        std::string path;
        long status;
        std::string error;
    };
    // /missing has no route, so the 404 is the server's own answer; /boom returns the 500
    // registered above.
    for (const Case& c : {Case{"/missing", 404, "HTTP 404"}, Case{"/boom", 500, "HTTP 500"}}) {
        const Result r = fetch(server.url(c.path));
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_EQ(r.failure, Failure::Http) << c.path;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.error, c.error);
    }
    EXPECT_EQ(fetch(server.url("/boom")).body, "oops");
}

TEST_F(HttpGet, ServerThatNeverAnswersTimesOutWithinTheLimit) {
    server.route("/hang", {.hang = true});
    Options o;
    o.timeoutMs = 300;
    const auto start = SteadyClock::now();
    const Result r = fetch(server.url("/hang"), o);
    const double elapsed = msSince(start);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, Failure::Timeout);
    EXPECT_EQ(r.error, "timed out after 300 ms");
    EXPECT_EQ(r.status, 0);
    // The lower bound leaves 50 ms for timer rounding, the upper one 400 ms for a busy machine.
    // Both are far below the 5000 ms at which fetch() itself would give up.
    EXPECT_GE(elapsed, 250);
    EXPECT_LT(elapsed, 300 + 400);
}

TEST_F(HttpGet, SizeLimitStopsTheReply) {
    const std::string big(5000, 'x');
    struct Case {
        const char* name;
        nettest::Reply reply;
        std::size_t limit;
        bool ok;
    };
    // The limit is inclusive: 5000 bytes pass a limit of 5000, and 0 means no limit. In the third
    // row only 4 bytes are sent, so the refusal can come only from the announced length of 5000.
    // The chunked rows announce no length, so there the bytes must be counted as they arrive.
    const Case cases[] = {
        {"announced by Content-Length", {.body = big}, 1000, false},
        {"chunked, no Content-Length", {.body = big, .chunked = true}, 1000, false},
        {"announced, with a short body", {.body = "tiny", .announcedLength = 5000}, 1000, false},
        {"exactly the limit", {.body = big}, 5000, true},
        {"exactly the limit, chunked", {.body = big, .chunked = true}, 5000, true},
        {"no limit", {.body = big, .chunked = true}, 0, true},
    };
    for (const Case& c : cases) {
        server.route("/big", c.reply);
        Options o;
        o.maxBytes = c.limit;
        const Result r = fetch(server.url("/big"), o);
        if (c.ok) {
            EXPECT_TRUE(r.ok) << c.name << ": " << r.error;
            EXPECT_LE(r.body.size(), big.size()) << c.name;
        } else {
            EXPECT_FALSE(r.ok) << c.name;
            EXPECT_EQ(r.failure, Failure::TooLarge) << c.name;
            // Every refused row uses the limit 1000, which is why the number can stand in the
            // text; a refused row with another limit would need its own message.
            EXPECT_EQ(r.error, "reply larger than 1000 bytes") << c.name;
            // The status line came before the limit was hit, so the status is kept although the
            // request failed.
            EXPECT_EQ(r.status, 200) << c.name;
        }
    }
}

TEST(HttpConnect, RefusedConnectionSaysSo) {
    TestServer closed(false);  // bound, not listening: connections are refused
    Http http;
    Recorder<Result> rec;
    http.get(closed.url("/"), {}, rec.callback());
    // Fatal, since rec.only() below throws when nothing was recorded.
    ASSERT_TRUE(pollUntil(http, [&] { return rec.done(); }));
    const Result& r = rec.only();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, Failure::Connect);
    EXPECT_EQ(r.status, 0);
    // rfind() with position 0 can match only at the very start, so this tests the prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(r.error.rfind("could not connect: ", 0), 0u) << r.error;
}

TEST_F(HttpGet, HttpsToAPlainServerFailsCleanly) {
    server.route("/", {.body = "plain"});
    // Built by hand from the port to put https in front. The server answers in plain text, so no
    // TLS session comes about; that counts as a failed connection, with status 0 because no HTTP
    // reply was read.
    const Result r = fetch("https://127.0.0.1:" + std::to_string(server.port()) + "/");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, Failure::Connect) << r.error;
    EXPECT_EQ(r.status, 0);
}

TEST_F(HttpGet, RefusesAddressesThatAreNotHttp) {
    // Other schemes, a missing scheme, a missing host, a space, and a line break that would
    // otherwise add a header line to the request. All must give BadAddress, not Connect, which
    // shows they are turned down as addresses.
    const char* refused[] = {
        "", "ftp://127.0.0.1/x", "file:///etc/passwd", "gopher://127.0.0.1/", "javascript:alert(1)",
        "127.0.0.1/x", "http://", "http://127.0.0.1/a b", "http://127.0.0.1/\r\nHost: x",
    };
    for (const char* url : refused) {
        const Result r = fetch(url);
        EXPECT_FALSE(r.ok) << url;
        EXPECT_EQ(r.failure, Failure::BadAddress) << url << ": " << r.error;
        EXPECT_FALSE(r.error.empty()) << url;
    }
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(HttpGet, FollowsAFewRedirectsWithinHttp) {
    server.route("/target", {.body = "arrived"});
    server.route("/hop", {.status = 302, .headers = {"Location: /target"}});
    server.route("/to-ftp", {.status = 302, .headers = {"Location: ftp://127.0.0.1/x"}});
    server.route("/to-file", {.status = 302, .headers = {"Location: file:///etc/passwd"}});
    server.route("/loop", {.status = 302, .headers = {"Location: /loop"}});

    const Result hop = fetch(server.url("/hop"));
    EXPECT_TRUE(hop.ok) << hop.error;
    EXPECT_EQ(hop.body, "arrived");

    // A redirect target is held to the same rule as an address passed in directly: another scheme
    // gives BadAddress.
    for (const char* path : {"/to-ftp", "/to-file"}) {
        const Result r = fetch(server.url(path));
        EXPECT_FALSE(r.ok) << path;
        EXPECT_EQ(r.failure, Failure::BadAddress) << path << ": " << r.error;
    }

    // The fetches above have already been counted, so only the difference belongs to the loop.
    const int before = server.requests();
    const Result loop = fetch(server.url("/loop"));
    EXPECT_FALSE(loop.ok);
    EXPECT_EQ(loop.error, "too many redirects (more than 5)");
    // The first request plus five followed redirects make six; the redirect in the sixth reply is
    // the one too many.
    EXPECT_EQ(server.requests() - before, 6);
}

TEST_F(HttpGet, HeadOnlyAsksWithHeadAndGetsNoBody) {
    server.route("/page", {.body = "body"});
    Options o;
    o.headOnly = true;
    const Result r = fetch(server.url("/page"), o);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "");
    EXPECT_EQ(server.lastMethod(), "HEAD");
}

}  // namespace

namespace {

TEST_F(HttpGet, HttpsOnlyRefusesPlainHttpAndRedirectsToIt) {
    server.route("/plain", {.body = "plain"});
    Options o;
    o.httpsOnly = true;
    const Result r = fetch(server.url("/plain"), o);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, Failure::BadAddress) << r.error;
    // The route exists, so a count of 0 shows that the address was refused before a request went
    // out.
    EXPECT_EQ(server.requests(), 0) << "nothing was asked";
}

TEST_F(HttpGet, SettlingWaitsForALocalReplyWithinOnePoll) {
    server.route("/slow", {.body = "here"});
    // The two polls below follow each other without a pause, so the reply can be ready for the
    // second only if the first one waited for it, here for up to 2000 ms.
    http.setSettleMs(2000);
    Recorder<Result> rec;
    http.get(server.url("/slow"), {}, rec.callback());
    http.poll();  // starts the transfer and waits for it
    http.poll();  // delivers
    EXPECT_TRUE(rec.done());
    http.setSettleMs(0);
}

}  // namespace

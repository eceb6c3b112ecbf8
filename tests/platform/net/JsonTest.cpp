// JSON replies: parsed on delivery; a reply that does not parse is a clear error.
#include <gtest/gtest.h>

#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/net/NetTestUtil.h"
#include "support/TestServer.h"

namespace {

using namespace nettest;
using platform::net::Failure;
using platform::net::Http;
using platform::net::JsonResult;
using platform::net::Result;

// Positions count from 1. In the first text the second comma is byte 9; the second text is 16
// bytes long, so its missing end is reported at byte 17. In the trailing text the parser takes
// "tr" for the start of "true" and fails at the "a", byte 12. The last text needs its explicit
// length of 7, because a string built from the bare literal would stop at the zero byte, which is
// byte 6.
TEST(ParseJson, MalformedTextNamesWhatAndWhere) {
    struct Case {
        std::string text;
        std::string endsWith;
    };
    const Case cases[] = {
        {R"({"a": 1,,})", " at byte 9"},
        {R"({"thumbs": [1, 2)", " at byte 17"},
        {"", " at byte 1"},
        {"<html>502 Bad Gateway</html>", " at byte 1"},
        {R"({"a": 1} trailing)", " at byte 12"},
        {std::string("{\"a\":\0}", 7), " at byte 6"},
    };
    for (const Case& c : cases) {
        nlohmann::json out = 5;
        const std::string error = platform::net::parseJson(c.text, out);
        EXPECT_EQ(error.rfind("malformed JSON: ", 0), 0u) << c.text << " -> " << error;
        EXPECT_TRUE(error.ends_with(c.endsWith)) << c.text << " -> " << error;
        // The library puts its exception name and number in brackets before its message; that
        // prefix must not reach the caller.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    }
}

// The body is deliberately not JSON: had toJson() tried to parse it, the failure would have become
// Malformed instead of staying Http.
TEST(ParseJson, FailedRequestStaysAsItWas) {
    Result failed;
    failed.failure = Failure::Http;
    failed.status = 404;
    failed.error = "HTTP 404";
    failed.body = "{not json";
    const JsonResult r = platform::net::toJson(failed);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, Failure::Http);
    EXPECT_EQ(r.error, "HTTP 404");
    EXPECT_TRUE(r.json.is_null());
}

// A parser that called itself once per level could run out of stack at 20000 levels. The returned
// error is empty on success, so the balanced text must give "" and the unclosed one must not.
TEST(ParseJson, DeeplyNestedInputDoesNotCrash) {
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    nlohmann::json out;
    EXPECT_EQ(platform::net::parseJson(deep, out), "");
    const std::string broken = std::string(20000, '[');
    EXPECT_NE(platform::net::parseJson(broken, out), "");
}

class GetJson : public ::testing::Test {
protected:
    void SetUp() override { unsetenv("http_proxy"); }

    // Waits for the parsed reply as a plain call. On a timeout the test is marked failed and gets
    // a default JsonResult instead of an exception from the empty recorder.
    JsonResult fetch(const std::string& path) {
        Recorder<JsonResult> rec;
        http.getJson(server.url(path), {}, rec.callback());
        EXPECT_TRUE(pollUntil(http, [&] { return rec.done(); }));
        return rec.done() ? rec.only() : JsonResult{};
    }

    TestServer server;
    Http http;
};

TEST_F(GetJson, ParsesAnObjectReply) {
    server.route("/cp/getinfo/",
                 {.body = R"({"resURL": "http://127.0.0.1/res.json", "thumbs": [{"id": "a", "view": "v"}]})"});
    // The route was registered without the query, so this also relies on the server matching by
    // path alone.
    const JsonResult r = fetch("/cp/getinfo/?version=2&_cache=0.25");
    // Fatal, because at() below throws on a value that is not the expected object.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.json.at("resURL"), "http://127.0.0.1/res.json");
    EXPECT_EQ(r.json.at("thumbs").at(0).at("view"), "v");
}

TEST_F(GetJson, MalformedReplyIsAnErrorThatKeepsTheText) {
    server.route("/bad", {.body = R"({"a": 1,,})"});
    const JsonResult r = fetch("/bad");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, Failure::Malformed);
    // The transfer itself succeeded, so the status stays 200 and only the parsing step sets the
    // failure.
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, R"({"a": 1,,})");
    EXPECT_TRUE(r.json.is_null());
    EXPECT_EQ(r.error.rfind("malformed JSON: ", 0), 0u) << r.error;
    EXPECT_TRUE(r.error.ends_with(" at byte 9")) << r.error;
}

TEST_F(GetJson, TransportErrorsPassThrough) {
    // No route is registered, so the server answers 404, and that error must arrive unchanged
    // instead of being replaced by a parse error.
    const JsonResult r = fetch("/nothing-here");
    EXPECT_EQ(r.failure, Failure::Http);
    EXPECT_EQ(r.error, "HTTP 404");
}

}  // namespace

// When and whether callbacks run: only inside poll(), never after cancel, never for a
// dead owner, in a fixed order even when callbacks make or cancel requests.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/core/Lifetime.h"
#include "platform/net/Http.h"
#include "platform/net/NetTestUtil.h"
#include "support/TestServer.h"

namespace {

using namespace nettest;
using platform::Trackable;
using platform::net::Failure;
using platform::net::Http;
using platform::net::Options;
using platform::net::RequestId;
using platform::net::Result;

class Delivery : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"http_proxy", "all_proxy", "ALL_PROXY"}) unsetenv(v);
        server.route("/a", {.body = "A"});
        server.route("/b", {.body = "B"});
    }

    TestServer server;
    Http http;
};

TEST_F(Delivery, ResultsArriveOnlyInsidePollOnThePollingThread) {
    bool inPoll = false;
    std::vector<std::thread::id> threads;
    std::vector<bool> duringPoll;
    auto record = [&](Result) {
        threads.push_back(std::this_thread::get_id());
        duringPoll.push_back(inPoll);
    };
    // A good address, a bad one (refused at once) and a local file that is missing.
    http.get(server.url("/a"), {}, record);
    http.get("ftp://127.0.0.1/", {}, record);
    http.load("no-such-file.json", {}, record);
    EXPECT_TRUE(duringPoll.empty());

    // The server answers; without a poll nothing is delivered.
    for (int i = 0; i < 50; ++i) std::this_thread::sleep_for(Ms(2));
    EXPECT_TRUE(duringPoll.empty());

    const auto start = SteadyClock::now();
    while (duringPoll.size() < 3 && msSince(start) < 5000) {
        inPoll = true;
        http.poll();
        inPoll = false;
        std::this_thread::sleep_for(Ms(2));
    }
    ASSERT_EQ(duringPoll.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(duringPoll[i]);
        EXPECT_EQ(threads[i], std::this_thread::get_id());
    }
}

TEST_F(Delivery, CancelledRequestNeverCallsBack) {
    server.route("/hang", {.hang = true});
    int calls = 0;
    auto count = [&](Result) { ++calls; };
    // Cancelled before it started, while in flight, and once finished but not yet delivered.
    const RequestId early = http.get(server.url("/a"), {}, count);
    EXPECT_NE(early, 0u);
    EXPECT_TRUE(http.cancel(early));
    const RequestId inFlight = http.get(server.url("/hang"), {}, count);
    ASSERT_TRUE(pollUntil(http, [&] { return server.requests() >= 1; }));
    EXPECT_TRUE(http.cancel(inFlight));
    const RequestId finished = http.get("bad://x", {}, count);
    EXPECT_TRUE(http.cancel(finished));

    EXPECT_FALSE(http.cancel(early));
    EXPECT_FALSE(http.cancel(12345));
    EXPECT_EQ(http.pending(), 0u);
    pollFor(http, 200);
    EXPECT_EQ(calls, 0);
}

TEST_F(Delivery, CancelAfterDeliveryIsRefused) {
    Recorder<Result> rec;
    const RequestId id = http.get(server.url("/a"), {}, rec.callback());
    ASSERT_TRUE(pollUntil(http, [&] { return rec.done(); }));
    EXPECT_FALSE(http.cancel(id));
}

TEST_F(Delivery, CallbackMayCancelAnotherThatFinishedInTheSamePoll) {
    // Refused addresses are ready at once, so all three are delivered by one poll, in order.
    std::vector<std::string> seen;
    RequestId second = 0;
    http.get("bad://1", {}, [&](Result) {
        seen.push_back("1");
        EXPECT_TRUE(http.cancel(second));
    });
    second = http.get("bad://2", {}, [&](Result) { seen.push_back("2"); });
    http.get("bad://3", {}, [&](Result) { seen.push_back("3"); });
    EXPECT_EQ(http.poll(), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(http.poll(), 0);
}

TEST_F(Delivery, RequestsMadeInACallbackWaitForTheNextPoll) {
    std::vector<std::string> order;
    http.get("bad://first", {}, [&](Result) {
        order.push_back("first");
        http.get("bad://second", {}, [&](Result) { order.push_back("second"); });
    });
    EXPECT_EQ(http.poll(), 1);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    EXPECT_EQ(http.poll(), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Delivery, DeadOwnersCallbackNeverRuns) {
    struct Owner : Trackable {};
    int deadCalls = 0;
    int liveCalls = 0;
    auto dead = std::make_unique<Owner>();
    Owner live;
    http.get(server.url("/a"), {}, [&](Result) { ++deadCalls; }, dead.get());
    http.get(server.url("/b"), {}, [&](Result) { ++liveCalls; }, &live);
    http.load("missing.png", {}, [&](Result) { ++deadCalls; }, dead.get());
    dead.reset();
    ASSERT_TRUE(pollUntil(http, [&] { return liveCalls == 1; }));
    pollFor(http, 100);
    EXPECT_EQ(deadCalls, 0);
    EXPECT_EQ(http.pending(), 0u);  // the dead owner's requests were dropped
}

TEST_F(Delivery, OwnerDyingWithinThePollThatDeliversSkipsTheCallback) {
    struct Owner : Trackable {};
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    // Both results are ready for the same poll: the refused address first, then the file
    // read; the first callback kills the owner of the second.
    http.get("bad://x", {}, [&](Result) { owner.reset(); });
    http.load("missing.png", {}, [&](Result) { ++calls; }, owner.get());
    EXPECT_EQ(http.poll(), 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(Delivery, DestroyingTheClientDropsPendingRequests) {
    int calls = 0;
    server.route("/hang", {.hang = true});
    {
        Http local;
        // Two transfers in flight, and one result finished but not delivered.
        local.get(server.url("/hang"), {}, [&](Result) { ++calls; });
        local.get(server.url("/hang"), {}, [&](Result) { ++calls; });
        ASSERT_TRUE(pollUntil(local, [&] { return server.requests() == 2; }));
        local.get("bad://x", {}, [&](Result) { ++calls; });
        EXPECT_EQ(local.pending(), 3u);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(Delivery, DelayedRequestStartsOnlyAfterItsDelay) {
    Options o;
    o.delayMs = 150;
    Recorder<Result> rec;
    const auto start = SteadyClock::now();
    http.get(server.url("/a"), o, rec.callback());
    pollFor(http, 80);
    EXPECT_EQ(server.requests(), 0);
    ASSERT_TRUE(pollUntil(http, [&] { return rec.done(); }));
    EXPECT_GE(msSince(start), 150);
    EXPECT_TRUE(rec.only().ok);
}

TEST_F(Delivery, NestedPollDoesNothing) {
    int nested = -1;
    http.get("bad://x", {}, [&](Result) { nested = http.poll(); });
    http.get("bad://y", {}, [](Result) {});
    EXPECT_EQ(http.poll(), 2);
    EXPECT_EQ(nested, 0);
}

}  // namespace

namespace {

TEST(SharedClient, IsOneObjectAndShutsDownWithWorkPending) {
    nettest::TestServer server;
    server.route("/hang", {.hang = true});
    platform::net::Http& shared = platform::net::http();
    EXPECT_EQ(&shared, &platform::net::http());
    static int calls = 0;  // the callback may outlive this test
    // Left pending on purpose: the program's exit must release it without a leak report.
    shared.get(server.url("/hang"), {}, [](platform::net::Result) { ++calls; });
    ASSERT_TRUE(nettest::pollUntil(shared, [&] { return server.requests() == 1; }));
    EXPECT_EQ(calls, 0);
}

}  // namespace

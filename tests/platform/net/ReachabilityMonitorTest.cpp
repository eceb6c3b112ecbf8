// The reachability monitor: first result, then changes only; stop; listener lifetimes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/net/NetTestUtil.h"
#include "platform/net/ReachabilityMonitor.h"
#include "support/TestServer.h"

namespace {

using namespace nettest;
using platform::Trackable;
using platform::net::Http;
using platform::net::ReachabilityMonitor;

// Runs a monitor on a client that the test polls by hand, and collects each report in order.
// Probes and reports move forward only while http is polled, so the tests wait with pollUntil()
// for something to happen and with pollFor() to show that nothing more does.
class Reachability : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("http_proxy");
        monitor.addListener([this](bool up) { reports.push_back(up); });
    }

    Http http;
    // Declared after http because it is built on it; members are destroyed in reverse order, so
    // the monitor goes while the client still exists.
    ReachabilityMonitor monitor{http};
    std::vector<bool> reports;
};

TEST_F(Reachability, FlipsToAvailableWhenTheServerStartsAnswering) {
    TestServer server(false);  // connections refused for now
    monitor.start(server.url("/"), 20);
    // Before the first probe has finished the state is unknown, which is different from false.
    EXPECT_FALSE(monitor.available().has_value());
    ASSERT_TRUE(pollUntil(http, [&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(monitor.available(), false);

    // Several more probes fail: no further report while nothing changes.
    pollFor(http, 150);
    EXPECT_EQ(reports, std::vector<bool>{false});

    server.listen();  // unknown path: 404, which is still an answer
    // Waiting for the second report is enough: only a change is reported, so it must be the flip
    // to true.
    ASSERT_TRUE(pollUntil(http, [&] { return reports.size() == 2; }));
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    EXPECT_EQ(monitor.available(), true);
    EXPECT_EQ(server.lastMethod(), "HEAD");

    pollFor(http, 100);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_GE(server.requests(), 2);  // it went on probing
}

TEST_F(Reachability, StopEndsProbingAndReports) {
    TestServer server;
    monitor.start(server.url("/"), 10);
    ASSERT_TRUE(pollUntil(http, [&] { return !reports.empty(); }));
    monitor.stop();
    EXPECT_FALSE(monitor.running());
    // Stopping also drops a probe under way, so the client has nothing left to do.
    EXPECT_EQ(http.pending(), 0u);
    const int seen = server.requests();
    // At an interval of 10 ms, a monitor still running would have probed several times in these
    // 100 ms.
    pollFor(http, 100);
    EXPECT_EQ(server.requests(), seen);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(Reachability, ListenerCanStopTheMonitorOnTheFirstGoodReport) {
    TestServer server;
    int calls = 0;
    // Registered after the fixture's own listener. It stops the monitor from inside a report,
    // while the monitor is still calling its listeners.
    monitor.addListener([&](bool up) {
        ++calls;
        if (up) monitor.stop();
    });
    monitor.start(server.url("/"), 10);
    ASSERT_TRUE(pollUntil(http, [&] { return calls == 1; }));
    pollFor(http, 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reports, std::vector<bool>{true});  // the other listener heard it too
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(Reachability, RestartReportsTheFirstResultAgain) {
    TestServer server;
    monitor.start(server.url("/"), 1000);
    ASSERT_TRUE(pollUntil(http, [&] { return reports.size() == 1; }));
    // Starting again forgets the last result: the state is true both times, and without that the
    // second true would be no change and go unreported. The interval of 1000 ms keeps ordinary
    // repeat probes rare.
    monitor.start(server.url("/other"), 1000);
    ASSERT_TRUE(pollUntil(http, [&] { return reports.size() == 2; }));
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

TEST_F(Reachability, DeadListenerOwnerAndDeadMonitorAreSafe) {
    TestServer server;
    struct Owner : Trackable {};
    auto owner = std::make_unique<Owner>();
    int ownedCalls = 0;
    monitor.addListener([&](bool) { ++ownedCalls; }, owner.get());
    // The owner goes before the first probe, so its listener must be skipped when the report
    // comes.
    owner.reset();

    auto doomed = std::make_unique<ReachabilityMonitor>(http);
    int doomedCalls = 0;
    doomed->addListener([&](bool) { ++doomedCalls; });
    // Uses the same client as the fixture's monitor and is destroyed before any poll, so a report
    // from its probe would have to come through a client that is still in use.
    doomed->start(server.url("/"), 10);
    doomed.reset();  // its probe is dropped with it

    monitor.start(server.url("/"), 10);
    // The surviving monitor's report proves that the client kept working, which gives the two zero
    // counts below their meaning.
    ASSERT_TRUE(pollUntil(http, [&] { return !reports.empty(); }));
    pollFor(http, 50);
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(doomedCalls, 0);
}

TEST_F(Reachability, ListenerMayDestroyTheMonitor) {
    TestServer server;
    auto own = std::make_unique<ReachabilityMonitor>(http);
    int after = 0;
    // Destroys the monitor in the middle of its own report. The listener added after this one must
    // then not be called, and the monitor may not touch its members once the call returns.
    own->addListener([&](bool) { own.reset(); });
    own->addListener([&](bool) { ++after; });
    own->start(server.url("/"), 10);
    ASSERT_TRUE(pollUntil(http, [&] { return !own; }));
    pollFor(http, 50);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(http.pending(), 0u);
}

}  // namespace

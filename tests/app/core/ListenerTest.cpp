/*
 * Checks in which order a listener list calls member functions, which record they receive, and
 * what happens when a callback adds, removes or broadcasts during a broadcast. Most tests let
 * owners write their calls into one shared log, so a single comparison shows order, omissions and
 * repeats. Owners are Trackable, which lets the list drop one that was destroyed while registered.
 * Removal just marks an entry; marked entries are skipped and swept later, so a broadcast that is
 * still walking the list doesn't lose its place.
 */
#include "app/core/Listener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "support/LogLines.h"

namespace {

using app::core::BroadcastVo;
using app::core::Listener;

struct Log {
    std::vector<std::string> calls;
};

struct Owner : platform::Trackable {
    Owner(std::string n, Log* l) : name(std::move(n)), log(l) {}
    std::string name;
    Log* log;
    Listener* list = nullptr;
    // Runs inside the callback, after the call has been logged. Tests use it to change the list or
    // the record while a broadcast is under way.
    std::function<void(Owner&, BroadcastVo&)> extra;
    void onA(BroadcastVo& vo) {
        log->calls.push_back(name + ".a:" + vo.message);
        if (extra) extra(*this, vo);
    }
    void onB(BroadcastVo&) { log->calls.push_back(name + ".b"); }
};

TEST(Listener, SamePairOnceDifferentOwnersOrMethodsTwice) {
    Log log;
    Listener l;
    Owner x("x", &log), y("y", &log);
    l.addListener("L", &Owner::onA, &x);
    // List name, method and owner together identify a registration, so this repeat is ignored,
    // while the next two differ in owner or method and count.
    l.addListener("L", &Owner::onA, &x);
    l.addListener("L", &Owner::onA, &y);
    l.addListener("L", &Owner::onB, &x);
    l.broadcast("L");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"x.a:L", "y.a:L", "x.b"}));
    l.broadcast("nobody");  // a list nobody registered on does nothing
    EXPECT_EQ(log.calls.size(), 3u);
}

TEST(Listener, PriorityBucketsThenRegistrationOrder) {
    Log log;
    Listener l;
    Owner a("a", &log), b("b", &log), c("c", &log);
    l.addListener("L", &Owner::onA, &a);      // 5
    l.addListener("L", &Owner::onA, &b, 10);
    l.addListener("L", &Owner::onA, &c, 1);
    l.broadcast("L");
    // Lower numbers are called first, and without a number the priority is 5: c with 1, a with 5,
    // b with 10, whatever the order of registration.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"c.a:L", "a.a:L", "b.a:L"}));
}

TEST(Listener, ChangesDuringABroadcast) {
    Log log;
    Listener l;
    Owner first("first", &log), second("second", &log), late("late", &log), early("early", &log);
    // first: removes itself and second, adds late (same bucket: called now) and early
    // (an earlier bucket: waits for the next broadcast).
    first.extra = [&](Owner&, BroadcastVo&) {
        l.removeListener("L", &Owner::onA, &first);
        // second hasn't had its turn yet. Removal takes effect at once, so the running broadcast
        // must pass it over.
        l.removeListener("L", &Owner::onA, &second);
        l.addListener("L", &Owner::onA, &late);
        l.addListener("L", &Owner::onA, &early, 1);
    };
    l.addListener("L", &Owner::onA, &first);
    l.addListener("L", &Owner::onA, &second);
    l.broadcast("L");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first.a:L", "late.a:L"}));
    log.calls.clear();
    first.extra = nullptr;
    l.broadcast("L");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"early.a:L", "late.a:L"}));
    // Just late and early remain; the entries of first and second no longer count.
    EXPECT_EQ(l.count("L"), 2);
}

TEST(Listener, RemoveThenAddBeforeTheNextBroadcastRevivesInPlace) {
    Log log;
    Listener l;
    Owner a("a", &log), b("b", &log);
    l.addListener("L", &Owner::onA, &a);
    l.addListener("L", &Owner::onA, &b);
    l.removeListener("L", &Owner::onA, &a);
    // The entry of a was marked but not yet swept, so adding it again clears the mark and it keeps
    // its place before b. A new entry at the end would give b, a.
    l.addListener("L", &Owner::onA, &a);
    l.broadcast("L");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a.a:L", "b.a:L"}));
    EXPECT_TRUE(l.findListener("L", &Owner::onA, &a));
}

TEST(Listener, OnePayloadSharedByEveryCallback) {
    Log log;
    Listener l;
    Owner a("a", &log), b("b", &log);
    std::vector<int> seen;
    a.extra = [&](Owner&, BroadcastVo& vo) { vo.data = 7; };
    b.extra = [&](Owner&, BroadcastVo& vo) {
        // -1 stands for an empty data field, which tells "no value seen" apart from the 7 written
        // by a.
        seen.push_back(vo.data.has_value() ? std::any_cast<int>(vo.data) : -1);
        EXPECT_EQ(vo.message, "L");
    };
    l.addListener("L", &Owner::onA, &a);
    l.addListener("L", &Owner::onA, &b);
    // Owned by the test and passed by pointer, so what a writes into it is there when b is called
    // next.
    BroadcastVo payload;
    l.broadcast("L", &payload);
    EXPECT_EQ(seen, (std::vector<int>{7}));
    // Without a payload every callback gets a fresh record: b no longer sees a's field.
    l.broadcast("L");
    EXPECT_EQ(seen, (std::vector<int>{7, -1}));
}

struct TickOwner : platform::Trackable {
    int ticks = 0;
    void onTick(app::core::TickVo&) { ++ticks; }
};

TEST(Listener, ATypedCallbackSkipsAPayloadOfAnotherTypeAndSaysSoOnce) {
    testsupport::LogLines log;
    Listener l;
    TickOwner a, b;
    l.addListener("L", &TickOwner::onTick, &a);
    l.addListener("L", &TickOwner::onTick, &b);
    BroadcastVo plain;
    l.broadcast("L", &plain);
    l.broadcast("L");
    EXPECT_EQ(a.ticks + b.ticks, 0) << "never called with a record of another type";
    // Two broadcasts past two callbacks make four skips but two log lines: each callback complains
    // the first time and then stays quiet.
    EXPECT_EQ(log.count("list \"L\": a callback for another record type"), 2) << "once per callback";
    app::core::TickVo tick;
    l.broadcast("L", &tick);
    EXPECT_EQ(a.ticks, 1);
    EXPECT_EQ(b.ticks, 1);
    // Still the two lines from before, so the matching record added none.
    EXPECT_EQ(log.count("another record type"), 2);
}

TEST(Listener, ReentrantBroadcastSweepsOnlyAtTheOutermostLevel) {
    Log log;
    Listener l;
    Owner a("a", &log), b("b", &log), c("c", &log);
    int depth = 0;
    a.extra = [&](Owner&, BroadcastVo&) {
        // Only the first call goes on to broadcast. If a were wrongly called again from the inner
        // broadcast, the test would fail with a wrong list instead of recursing without end.
        if (depth++ == 0) {
            l.removeListener("L", &Owner::onA, &a);
            l.broadcast("L");  // inner broadcast: a is marked and skipped, not swept yet
        }
    };
    l.addListener("L", &Owner::onA, &a);
    l.addListener("L", &Owner::onA, &b);
    l.addListener("L", &Owner::onA, &c);
    l.broadcast("L");
    // Outer: a, [inner: b, c], then b and c of the outer walk, none skipped or repeated.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a.a:L", "b.a:L", "c.a:L", "b.a:L", "c.a:L"}));
    // The sweep has happened by now, after the outer walk ended. Sweeping at the end of the inner
    // broadcast would have shifted the entries under the outer one.
    EXPECT_EQ(l.count("L"), 2);
}

TEST(Listener, DeadOwnerNeverCalled) {
    Log log;
    Listener l;
    auto gone = std::make_unique<Owner>("gone", &log);
    Owner stays("stays", &log);
    l.addListener("L", &Owner::onA, gone.get());
    l.addListener("L", &Owner::onA, &stays);
    // The owner dies without having removed itself. The broadcast must notice this before calling,
    // and afterwards its entry is no longer counted.
    gone.reset();
    l.broadcast("L");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"stays.a:L"}));
    EXPECT_EQ(l.count("L"), 1);
}

}  // namespace

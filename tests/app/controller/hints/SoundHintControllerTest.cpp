// The idle voice prompt: when it comes, its callbacks, the next one after it, input and the
// foreground pushing it back, pause, restart and clear, and its exclusive place among effects.
#include "app/controller/SoundHintController.h"

#include "app/controller/hints/HintKit.h"

namespace {

using app::controller::SoundHintController;
using app::controller::sound::SoundCtrller;
using Kind = platform::audio::SoundEvent::Kind;

// Records each callback with the clock time at which it ran, as in "start@5000". It is Trackable
// because it is also handed over as the owner of the callbacks, whose lifetime decides whether
// they may still run.
struct Requester : platform::Trackable {
    std::vector<std::string> calls;
    void start() { calls.push_back("start@" + std::to_string(static_cast<int>(platform::nowMs()))); }
    void complete() { calls.push_back("complete@" + std::to_string(static_cast<int>(platform::nowMs()))); }
};

class SoundHintTest : public hintkit::HintTest {
protected:
    SoundHintTest() {
        shc().init(hs.stage());
        // The base for the times in the tests. Their figures are milliseconds after this moment,
        // whatever the clock showed when the stage was built.
        t0 = hs.nowMs();
    }
    static SoundHintController& shc() { return SoundHintController::getInstance(); }
    void registerFor(Requester& r, int delay = SoundHintController::DEFAULT_TIMES) {
        // The lambdas hold r by reference, so r is passed as owner too: once it is destroyed at
        // the end of a test body, the callbacks must not run.
        shc().registerPrompt("VO_PROMPT", [&r] { r.start(); }, [&r] { r.complete(); }, &r, delay);
    }
    // Prompt plays, as ms after t0.
    std::vector<int> prompts() const {
        std::vector<int> out;
        for (double t : playTimes("VO_PROMPT")) out.push_back(static_cast<int>(t - t0));
        return out;
    }
    std::string at(const char* what, int ms) const {
        // Builds the same text as Requester writes, from a time relative to t0, so whole call
        // lists can be compared.
        return std::string(what) + "@" + std::to_string(static_cast<int>(t0) + ms);
    }
    double t0 = 0;
};

TEST_F(SoundHintTest, ThePromptComesAtTheFirstTickAfterTheIdlePeriodAndAgainAfterEachEnd) {
    Requester r;
    registerFor(r);
    hs.advance(4900);
    EXPECT_TRUE(prompts().empty());
    hs.advance(100);
    EXPECT_EQ(prompts(), (std::vector<int>{5000}));
    EXPECT_EQ(r.calls, (std::vector<std::string>{at("start", 5000)})) << "onStart right after it starts";
    EXPECT_FALSE(shc().clockRunning()) << "no idle clock while it plays";
    // 1 s of prompt, then 5 s of idle.
    hs.advance(1000);
    EXPECT_EQ(r.calls, (std::vector<std::string>{at("start", 5000), at("complete", 6000)}));
    hs.advance(4900);
    EXPECT_EQ(prompts(), (std::vector<int>{5000}));
    hs.advance(100);
    // The next period counts from the end of the prompt: 5000 + 1000 of sound + 5000 of idle =
    // 11000. Counting from its start would give 10000.
    EXPECT_EQ(prompts(), (std::vector<int>{5000, 11000}));
}

TEST_F(SoundHintTest, APressOrAMoveOnTheStagePushesThePromptBack) {
    struct Row {
        const char* what;
        int at;
        int expected;
    };
    // Input starts the 5000 ms period afresh: a press at 4900 moves the prompt to 9900, a move at
    // 3000 to 8000.
    for (const Row row : {Row{"press", 4900, 9900}, Row{"move", 3000, 8000}, Row{"none", 0, 5000}}) {
        SCOPED_TRACE(row.what);
        // The clock runs on from row to row, so the recorded sounds are dropped and t0 is taken
        // again. Otherwise prompts() would still return the plays of the previous row.
        sounds->clear();
        t0 = hs.nowMs();
        Requester r;
        registerFor(r);
        hs.advance(row.at);
        if (std::string(row.what) == "press") {
            hs.press(hs.kMouse, 300, 300);
            hs.release(hs.kMouse, 300, 300);
        } else if (std::string(row.what) == "move") {
            hs.move(hs.kMouse, 400, 320);
        }
        // Brings each row to 12000 ms after its t0, past the latest expected prompt at 9900. The
        // row without input may by then have a second prompt at 11000, which is why the first
        // entry is compared.
        hs.advance(12000 - row.at);
        ASSERT_FALSE(prompts().empty());
        EXPECT_EQ(prompts().front(), row.expected);
        // Ends the row's prompt before r goes out of scope, and the stop after it leaves no effect
        // playing into the next row.
        shc().clear();
        SoundCtrller::getInstance().stopAllFxs();
    }
}

TEST_F(SoundHintTest, InputDuringThePromptDoesNotCutItShort) {
    Requester r;
    registerFor(r, 1000);
    hs.advance(1000);
    ASSERT_EQ(prompts().size(), 1u);
    hs.press(hs.kMouse, 10, 10);
    hs.release(hs.kMouse, 10, 10);
    hs.advance(1000);
    // The prompt runs from 1000 to 2000 and the press falls right at its start. No stop event and
    // an end at 2000 show that it played its full second.
    EXPECT_EQ(count(Kind::Stop, "VO_PROMPT"), 0);
    EXPECT_EQ(r.calls.back(), at("complete", 2000));
}

TEST_F(SoundHintTest, ComingBackToTheForegroundRestartsTheIdlePeriod) {
    Requester r;
    registerFor(r);
    hs.advance(3000);
    shc().reactive();
    hs.advance(4900);
    EXPECT_TRUE(prompts().empty());
    hs.advance(100);
    // The 3000 ms already waited are lost: 3000 + 5000 = 8000.
    EXPECT_EQ(prompts(), (std::vector<int>{8000}));
}

TEST_F(SoundHintTest, PauseStopsTheIdleClockAndRestartCountsFromThen) {
    Requester r;
    registerFor(r);
    hs.advance(2000);
    shc().pause();
    hs.advance(10000);
    EXPECT_TRUE(prompts().empty());
    shc().restart();
    hs.advance(5000);
    // The 2000 ms of idling before the pause are not carried over. The restart comes at 12000, so
    // the prompt is due at 17000; resuming the old count would give 15000.
    EXPECT_EQ(prompts(), (std::vector<int>{17000}));
}

TEST_F(SoundHintTest, ClearStopsThePlayingPromptForgetsTheCallbacksAndKeepsTheClockOff) {
    Requester r;
    registerFor(r);
    // Half way through the prompt, which plays from 5000 to 6000, so that clear() has something to
    // stop.
    hs.advance(5500);
    ASSERT_EQ(prompts().size(), 1u);
    shc().clear();
    EXPECT_EQ(count(Kind::Stop, "VO_PROMPT"), 1);
    hs.advance(20000);
    EXPECT_EQ(r.calls, (std::vector<std::string>{at("start", 5000)})) << "no onComplete";
    EXPECT_EQ(prompts().size(), 1u);
    EXPECT_FALSE(shc().clockRunning());
    EXPECT_EQ(shc().soundId(), "VO_PROMPT") << "the id and the period are kept";
    EXPECT_EQ(shc().times(), 5000);
}

TEST_F(SoundHintTest, ClearBeforeAWaitingPromptStartsKeepsItFromCallingBack) {
    SoundCtrller::getInstance().showFx("VO_OTHER", 1, nullptr, false);
    Requester r;
    registerFor(r, 1000);
    hs.advance(1000);
    EXPECT_TRUE(prompts().empty()) << "exclusive: it waits for the other exclusive effect";
    // The prompt has been requested but still waits in the effect queue. The 10 s that follow give
    // it ample time to start, and even then neither callback may run.
    shc().clear();
    hs.advance(10000);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_FALSE(shc().clockRunning());
}

TEST_F(SoundHintTest, TheExclusivePromptWaitsForAnotherOneAndCallsBackWhenItStarts) {
    SoundCtrller::getInstance().showFx("VO_OTHER", 1, nullptr, false);
    Requester r;
    registerFor(r, 1000);
    hs.advance(1000);
    EXPECT_TRUE(prompts().empty());
    hs.advance(1000);
    EXPECT_EQ(prompts(), (std::vector<int>{2000}));
    // onStart belongs to the moment the sound is heard, 2000, and not to the end of the idle
    // period at 1000, when it was merely queued.
    EXPECT_EQ(r.calls, (std::vector<std::string>{at("start", 2000)}));
}

TEST_F(SoundHintTest, ACallbackOwnerThatIsGoneIsNotCalled) {
    std::vector<std::string> calls;
    {
        auto r = std::make_unique<Requester>();
        // These callbacks capture the outer vector and not the Requester, so a call made by
        // mistake would show up in calls instead of touching a destroyed object.
        shc().registerPrompt("VO_PROMPT", [&calls] { calls.push_back("start"); },
                             [&calls] { calls.push_back("complete"); }, r.get(), 1000);
    }
    // Covers the prompt from 1000 to 2000 including its end, and stops before the next one at
    // 3000, so exactly one play is expected.
    hs.advance(2500);
    EXPECT_EQ(prompts().size(), 1u) << "the prompt itself still plays";
    EXPECT_TRUE(calls.empty());
}

}  // namespace

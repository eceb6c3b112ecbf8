/*
 * Checks how code that talks to native extensions can be tested without them: calls are recorded
 * and answered from a table, and status events are sent by the test itself. A test prepares a
 * ScriptedContext in the installed set, and createContext hands that same object to its caller by
 * id. Events take the other way: sendStatus only queues them, and mainqueue::drain delivers them
 * to the listeners on the draining thread. The installed set and the main queue are shared by the
 * whole process, so the fixture resets both around each test.
 */
#include "platform/native/ScriptedContext.h"

#include "platform/core/MainQueue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using nlohmann::json;
using platform::native::ScriptedContext;
using platform::native::StatusEvent;
namespace native = platform::native;

const char* const kAds = "com.riloworks.anes.riloads";
const char* const kPermissions = "com.riloworks.anes.permissionreq.PermissionRequest";
const char* const kStore = "com.riloworks.anes.huawei3";

// In this mode creation gives null whatever the id, known or not, with or without a type, so
// callers have to be ready for a missing extension.
TEST(UnavailableExtensions, CreationGivesNullptrForEveryId) {
    native::useUnavailableExtensions();
    for (const char* id : {kAds, kPermissions, kStore, "anything"}) {
        EXPECT_EQ(native::createContext(id), nullptr) << id;
        EXPECT_EQ(native::createContext(id, "some-type"), nullptr) << id;
    }
}

class ScriptedExtensionsTest : public ::testing::Test {
protected:
    // The queue is emptied first, so that no event from an earlier test is delivered here. The
    // returned set has to be kept: the installed extensions work only as long as the test holds
    // it.
    void SetUp() override {
        platform::mainqueue::clear();
        extensions = native::useScriptedExtensions();
    }
    void TearDown() override {
        native::useUnavailableExtensions();
        platform::mainqueue::clear();
    }
    std::shared_ptr<native::ScriptedExtensions> extensions;
};

TEST_F(ScriptedExtensionsTest, CallsAreRecordedAndAnsweredFromTheTable) {
    // Fetched before the code under test creates its context, so the answers are in place by the
    // first call.
    auto scripted = extensions->context(kAds);
    scripted->answer("isInterstitialReady", true);
    scripted->answerWith("checkPermission", [](const json& args) {
        return args.at(0) == "android.permission.READ_PHONE_STATE" ? 0 : -1;
    });

    auto context = native::createContext(kAds, "");
    ASSERT_EQ(context, scripted);  // the code under test gets the scripted context
    EXPECT_EQ(context->id(), kAds);

    EXPECT_EQ(context->call("isInterstitialReady"), true);
    EXPECT_EQ(context->call("showBanner", {0, 0.45}), nullptr);  // no answer: null
    EXPECT_EQ(context->call("checkPermission", json::array({"android.permission.READ_PHONE_STATE"})), 0);
    EXPECT_EQ(context->call("checkPermission", json::array({"android.permission.CAMERA"})), -1);
    // The permission list travels as one argument.
    const json perms = {"android.permission.READ_PHONE_STATE", "android.permission.ACCESS_FINE_LOCATION"};
    // Passed bare, the array would count as two arguments, just as {0, 0.45} does above; the outer
    // array makes it one.
    context->call("requestPermission", json::array({perms}));
    // null is no argument, a single value is the one argument.
    context->call("init", nullptr);
    context->call("makeToast", "已保存到相册");

    const std::vector<ScriptedContext::Call> expected = {
        {"isInterstitialReady", json::array()},
        {"showBanner", {0, 0.45}},
        {"checkPermission", {"android.permission.READ_PHONE_STATE"}},
        {"checkPermission", {"android.permission.CAMERA"}},
        {"requestPermission", json::array({perms})},
        {"init", json::array()},
        {"makeToast", {"已保存到相册"}},
    };
    EXPECT_EQ(scripted->calls(), expected);
    EXPECT_EQ(scripted->callsOf("checkPermission").size(), 2u);
    scripted->clearCalls();
    EXPECT_TRUE(scripted->calls().empty());
}

TEST_F(ScriptedExtensionsTest, StatusEventsArriveOnlyWhenTheFrameLoopDrains) {
    // The cast is unchecked. It holds because SetUp installed the scripted set, so the context
    // behind the general pointer is a ScriptedContext.
    auto context = std::static_pointer_cast<ScriptedContext>(native::createContext(kPermissions));
    platform::Trackable owner;
    std::vector<StatusEvent> heard;
    context->addStatusListener(owner, [&](const StatusEvent& e) { heard.push_back(e); });

    context->sendStatus("Result",
                        "android.permission.READ_PHONE_STATE|0#android.permission.ACCESS_FINE_LOCATION|-1");
    context->sendStatus("call_as", "Splash");
    EXPECT_TRUE(heard.empty());

    platform::mainqueue::drain();
    const std::vector<StatusEvent> expected = {
        {"Result", "android.permission.READ_PHONE_STATE|0#android.permission.ACCESS_FINE_LOCATION|-1"},
        {"call_as", "Splash"},
    };
    EXPECT_EQ(heard, expected);
    // A second drain finds nothing left: each event is delivered once.
    platform::mainqueue::drain();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ScriptedExtensionsTest, EventsSentFromAnotherThreadArriveOnTheFrameLoop) {
    auto context = std::static_pointer_cast<ScriptedContext>(native::createContext(kAds));
    platform::Trackable owner;
    std::vector<StatusEvent> heard;
    const auto mainThread = std::this_thread::get_id();
    context->addStatusListener(owner, [&](const StatusEvent& e) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard.push_back(e);
    });
    // Joined before the checks, so the send is complete when the queue is drained and the result
    // doesn't depend on timing.
    std::thread([&] { context->sendStatus("call_as", "Interstitial|Closed"); }).join();
    EXPECT_TRUE(heard.empty());
    platform::mainqueue::drain();
    EXPECT_EQ(heard, (std::vector<StatusEvent>{{"call_as", "Interstitial|Closed"}}));
}

TEST_F(ScriptedExtensionsTest, AListenerWhoseOwnerDiedIsSkippedAndDropped) {
    auto context = std::static_pointer_cast<ScriptedContext>(native::createContext(kAds));
    platform::Trackable keeper;
    int kept = 0;
    int gone = 0;
    auto shortLived = std::make_unique<platform::Trackable>();
    context->addStatusListener(*shortLived, [&](const StatusEvent&) { ++gone; });
    context->addStatusListener(keeper, [&](const StatusEvent&) { ++kept; });
    EXPECT_EQ(context->listenerCount(), 2u);

    context->sendStatus("call_as", "Video|Reward");
    shortLived.reset();  // dies between the send and the delivery
    // The count leaves out the dead owner's listener at once, before any delivery has run.
    EXPECT_EQ(context->listenerCount(), 1u);
    platform::mainqueue::drain();
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(kept, 1);

    // A weak token works the same way as a Trackable.
    auto token = std::make_shared<int>(0);
    context->addStatusListener(std::weak_ptr<const void>(token), [&](const StatusEvent&) { ++gone; });
    // This time the owner dies before the send, where the Trackable above died after it. The token
    // must have no other holder, or the listener would stay alive.
    token.reset();
    context->sendStatus("call_as", "Video|Closed");
    platform::mainqueue::drain();
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(kept, 2);
}

TEST_F(ScriptedExtensionsTest, ListenersChangedDuringDeliveryAreSafe) {
    auto context = std::static_pointer_cast<ScriptedContext>(native::createContext(kAds));
    platform::Trackable a;
    platform::Trackable b;
    platform::Trackable late;
    std::vector<std::string> order;
    context->addStatusListener(a, [&](const StatusEvent& e) {
        order.push_back("a:" + e.level);
        context->removeStatusListeners(b);  // b must not hear this event
        // Added in the middle of a delivery, so it misses the event being delivered: "one" is
        // logged by a alone, and late first hears "two".
        context->addStatusListener(late, [&](const StatusEvent& e2) { order.push_back("late:" + e2.level); });
    });
    context->addStatusListener(b, [&](const StatusEvent& e) { order.push_back("b:" + e.level); });

    context->sendStatus("call_as", "one");
    platform::mainqueue::drain();
    EXPECT_EQ(order, (std::vector<std::string>{"a:one"}));

    order.clear();
    // Left in place, this listener would log "two" as well and add a further late listener.
    context->removeStatusListeners(a);
    context->sendStatus("call_as", "two");
    platform::mainqueue::drain();
    EXPECT_EQ(order, (std::vector<std::string>{"late:two"}));
}

TEST_F(ScriptedExtensionsTest, DisposeEndsCallsAndDropsPendingEvents) {
    auto context = std::static_pointer_cast<ScriptedContext>(native::createContext(kStore));
    context->answer("gotoMarket", true);
    platform::Trackable owner;
    int heard = 0;
    context->addStatusListener(owner, [&](const StatusEvent&) { ++heard; });
    context->sendStatus("x", "y");
    // Disposing comes after the send, so the event already queued has to be dropped. The answer
    // set above no longer counts either: the later call gives null and is not recorded.
    context->dispose();
    platform::mainqueue::drain();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(context->call("gotoMarket", {"market://details?id=a"}), nullptr);
    EXPECT_TRUE(context->calls().empty());
    EXPECT_EQ(context->listenerCount(), 0u);

    // The next creation of that id gives a fresh context.
    auto next = native::createContext(kStore);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, context);
    EXPECT_FALSE(next->isDisposed());
}

TEST_F(ScriptedExtensionsTest, EventsOfADroppedContextAreNotDelivered) {
    // Made directly and not through the set, so this pointer is its only owner here and the reset
    // below ends it. The queued event must not keep it alive.
    auto context = std::make_shared<ScriptedContext>("temporary");
    platform::Trackable owner;
    int heard = 0;
    context->addStatusListener(owner, [&](const StatusEvent&) { ++heard; });
    context->sendStatus("x", "y");
    context.reset();
    platform::mainqueue::drain();
    EXPECT_EQ(heard, 0);
}

TEST_F(ScriptedExtensionsTest, ATestCanMakeOneExtensionMissing) {
    extensions->makeUnavailable(kPermissions);
    EXPECT_EQ(native::createContext(kPermissions), nullptr);
    EXPECT_NE(native::createContext(kAds), nullptr);
    // Counts the createContext calls that gave a context: the refused id stays at 0. find() adds
    // nothing, but the createContext beside it in the next check does, which makes 2.
    EXPECT_EQ(extensions->creations(kAds), 1);
    EXPECT_EQ(extensions->creations(kPermissions), 0);
    EXPECT_EQ(extensions->find(kAds), native::createContext(kAds));
    EXPECT_EQ(extensions->creations(kAds), 2);
    EXPECT_EQ(extensions->find(kStore), nullptr);

    // Once the test lets go of its set, nothing is available any more.
    extensions.reset();
    EXPECT_EQ(native::createContext(kAds), nullptr);
}

}  // namespace

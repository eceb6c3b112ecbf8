// The three native-extension wrappers: calls reach the extension only on Android, status
// reports become the wrappers' own events, a missing context is an error on Android (or, for
// the store, an inert wrapper) and nothing at all elsewhere.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/huawei/Huawei.h"
#include "app/permissionreq/PermissionRequest.h"
#include "app/permissionreq/PermissionResultEvent.h"
#include "app/riloads/RiloAds.h"
#include "app/startup/StartupWorld.h"

namespace {

using app::huawei::Huawei;
using app::permissionreq::PermissionRequest;
using app::permissionreq::PermissionResultEvent;
using app::permissionreq::PermissionStatusEvent;
using app::riloads::RiloAds;
using nlohmann::json;

// Runs the wrappers against scripted native contexts: calls are read back from a context's list,
// and reports are sent in to see which events come out. The platform and the extensions are set up
// before a wrapper's first getInstance, because that is where the context is made or found
// missing. To meet a wrapper under other conditions, a test resets it and asks for it again.
// Listeners capture locals by reference, so they are removed before those locals go out of scope.
class Wrappers : public startuptest::StartupWorld {
protected:
    // Every event the ad wrapper sends, by name, in order.
    std::vector<std::string> adEventsFor(const std::string& code, const std::string& level) {
        std::vector<std::string> seen;
        // Its address is the key under which the six listeners are removed together; its value is
        // not used.
        int owner = 0;
        // The list includes the two names that no report in the table below brings about, so that
        // an event sent by mistake would show up.
        for (const char* type : {RiloAds::SPLASH_COMPLETE, RiloAds::INTERSTITIAL_CLOSE, RiloAds::VIDEO_CLOSE,
                                 RiloAds::VIDEO_REWARD, RiloAds::FULLVIDEO_CLOSE, RiloAds::VIDEO_LOADED}) {
            RiloAds::getInstance().addEventListener(type, &owner, "t",
                                                    [&seen](platform::Event& e) { seen.push_back(e.type()); });
        }
        adReport(level, code);
        // The wrapper outlives this call and `seen` does not, so a listener left behind would
        // write into a dead vector on the next report.
        RiloAds::getInstance().removeListenersOf(&owner);
        return seen;
    }
};

// The level is split at "|": the first word picks the kind and the second has to match, except for
// Splash, which counts on its own. "Interstitial|Closed" gives the close event and
// "Interstitial|Shown" gives none. A third part is ignored.
TEST_F(Wrappers, AdReportsBecomeNamedEventsAndEverythingElseIsDropped) {
    becomeAndroid();
    struct Case {
        const char* code;
        const char* level;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"call_as", "Splash|Shown", {"riloads_splash_complete"}},
        {"call_as", "Splash", {"riloads_splash_complete"}},  // no "|", no sub-word
        {"call_as", "Interstitial|Closed", {"riloads_interstitial_close"}},
        {"call_as", "Interstitial|Shown", {}},
        {"call_as", "Video|Closed", {"riloads_video_close"}},
        {"call_as", "Video|Reward", {"riloads_video_reward"}},
        {"call_as", "Video|Loaded", {}},
        {"call_as", "FullVideo|Closed", {}},
        {"call_as", "Banner|Closed", {}},
        {"call_as", "", {}},
        {"other", "Splash", {}},  // only "call_as" is acted on
        {"call_as", "Interstitial|Closed|more", {"riloads_interstitial_close"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(adEventsFor(c.code, c.level), c.events) << c.code << " / " << c.level;
    }
}

TEST_F(Wrappers, AdCallsGoToTheExtensionWithTheirArgumentsOnAndroid) {
    becomeAndroid();
    // Answers are scripted before the wrapper asks for them.
    ads()->answer("isInterstitialReady", true);
    ads()->answer("isVideoReady", "yes");  // not a Boolean: not ready
    auto& w = RiloAds::getInstance();
    w.init(false, "");
    EXPECT_TRUE(w.isInterstitialReady());
    EXPECT_FALSE(w.isVideoReady());
    w.showInterstitial();
    w.showVideo();
    w.showBanner(RiloAds::BANNER_POSITION_TOP, 0.45);
    w.hideBanner(true);
    w.setBannerPosition(RiloAds::BANNER_POSITION_BOTTOM);
    w.makeToast("saved");
    w.powerLock(false);
    w.removeBanner();
    using Call = platform::native::ScriptedContext::Call;
    // The calls as the context received them. The position constants arrive as plain numbers, top
    // as 0 and bottom as 1, and a call without arguments carries an empty array.
    const std::vector<Call> expected = {
        {"init", json::array({false, ""})},     {"isInterstitialReady", json::array()},
        {"isVideoReady", json::array()},        {"showInterstitial", json::array()},
        {"showVideo", json::array()},           {"showBanner", json::array({0, 0.45})},
        {"hideBanner", json::array({true})},    {"setBannerPosition", json::array({1})},
        {"makeToast", json::array({"saved"})},  {"powerLock", json::array({false})},
        {"removeBanner", json::array()},
    };
    // The whole list is compared, so an extra call or a changed order fails too.
    EXPECT_EQ(ads()->calls(), expected);
}

TEST_F(Wrappers, OffAndroidTheAdWrapperMakesNoContextAndAnswersFalse) {
    extensions = platform::native::useScriptedExtensions();  // available, but not Android
    auto& w = RiloAds::getInstance();
    w.init();
    w.makeToast("nothing");
    EXPECT_FALSE(w.isInterstitialReady());
    EXPECT_FALSE(w.isVideoReady());
    // Zero creations shows that the wrapper does not even try, although a scripted extension was
    // there to answer.
    EXPECT_EQ(extensions->creations(RiloAds::EXTENSION_ID), 0);
}

TEST_F(Wrappers, AMissingContextOnAndroidIsAnErrorWithTheWrappersMessage) {
    becomeAndroid();
    // Both are taken away before either wrapper is first asked for, since the error comes out of
    // getInstance.
    extensions->makeUnavailable(RiloAds::EXTENSION_ID);
    extensions->makeUnavailable(PermissionRequest::EXTENSION_ID);
    try {
        RiloAds::getInstance();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The space at the end belongs to the message, and the comparison is exact.
        EXPECT_STREQ(e.what(), "create csj extension failed ");
    }
    try {
        PermissionRequest::getInstance();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cant create extension with ID com.riloworks.anes.permissionreq.PermissionRequest");
    }
}

TEST_F(Wrappers, PermissionAnswersAreOneEventEachInTheirOrder) {
    becomeAndroid();
    struct Answer {
        std::string name;
        bool granted;
        // Lets EXPECT_EQ compare whole vectors of answers, name and grant together.
        bool operator==(const Answer&) const = default;
    };
    struct Case {
        std::string level;
        std::vector<Answer> answers;
    };
    // Answers are separated by "#", and each is a name and a code with "|" between them. The code
    // is matched as text and "0" alone grants: "00", "1", an empty code and a missing one are
    // refusals. So "a|0#b|0#c|x" grants a and b and denies c, and an empty report still yields one
    // answer, with an empty name.
    const std::vector<Case> cases = {
        {"android.permission.READ_PHONE_STATE|0#android.permission.ACCESS_FINE_LOCATION|-1",
         {{"android.permission.READ_PHONE_STATE", true}, {"android.permission.ACCESS_FINE_LOCATION", false}}},
        {"a|1", {{"a", false}}},
        {"a|", {{"a", false}}},
        {"a|00", {{"a", false}}},
        {"justAName", {{"justAName", false}}},
        {"", {{"", false}}},
        {"a|0#b|0#c|x", {{"a", true}, {"b", true}, {"c", false}}},
    };
    auto& w = PermissionRequest::getInstance();
    for (const Case& c : cases) {
        std::vector<Answer> seen;
        int owner = 0;
        w.addEventListener(PermissionResultEvent::PERMISSION_RESULT, &owner, "t", [&](platform::Event& e) {
            // The cast relies on the wrapper sending its own event class under this type name.
            auto& r = static_cast<PermissionResultEvent&>(e);
            EXPECT_FALSE(r.bubbles());
            EXPECT_FALSE(r.cancelable());
            seen.push_back({r.permission.name, r.permission.granted});
        });
        permissions()->sendStatus("Result", c.level);
        // A frame runs before the answers are compared, so events that arrive with the next frame
        // are counted too.
        hs.frames(1);
        // One wrapper serves all the cases; without this, the next report would also reach this
        // round's listener and its dead vector.
        w.removeListenersOf(&owner);
        EXPECT_EQ(seen, c.answers) << c.level;
    }
}

TEST_F(Wrappers, PermissionReportsOfOtherCodesAreSentOnAsStatus) {
    becomeAndroid();
    auto& w = PermissionRequest::getInstance();
    std::vector<std::pair<std::string, std::string>> status;
    int answers = 0, owner = 0;
    w.addEventListener(PermissionStatusEvent::STATUS, &owner, "s", [&](platform::Event& e) {
        auto& s = static_cast<PermissionStatusEvent&>(e);
        status.emplace_back(s.code, s.level);
    });
    // Answers are counted as well, so that 0 shows the level "a|0" is not read as an answer under
    // a code other than "Result".
    w.addEventListener(PermissionResultEvent::PERMISSION_RESULT, &owner, "r", [&](platform::Event&) { ++answers; });
    permissions()->sendStatus("Progress", "a|0");
    hs.frames(1);
    EXPECT_EQ(answers, 0);
    ASSERT_EQ(status.size(), 1u);
    // Code and level are passed on unchanged.
    EXPECT_EQ(status[0], (std::pair<std::string, std::string>{"Progress", "a|0"}));
    w.removeListenersOf(&owner);
}

TEST_F(Wrappers, PermissionCallsReachTheExtensionOnlyOnAndroid) {
    {
        // Still off Android: the request goes nowhere and the check says DENIED. The block ends
        // the reference's scope together with the instance, which is reset so that the next
        // getInstance makes one on Android.
        auto& off = PermissionRequest::getInstance();
        off.requestPermission({"a"});
        EXPECT_EQ(off.checkPermission("a"), PermissionRequest::DENIED);
        PermissionRequest::resetForTests();
    }
    becomeAndroid();
    // The extension answers in numbers, which the wrapper turns into its own constants: 0 into
    // GRANTED and -1 into DENIED.
    permissions()->answerWith("checkPermission", [](const json& args) { return args[0] == "ok" ? 0 : -1; });
    auto& w = PermissionRequest::getInstance();
    w.requestPermission({"a", "b"});
    EXPECT_EQ(w.checkPermission("ok"), PermissionRequest::GRANTED);
    EXPECT_EQ(w.checkPermission("no"), PermissionRequest::DENIED);
    // The names travel as one argument that is itself an array, and not as two arguments.
    EXPECT_EQ(permissions()->callsOf("requestPermission"), std::vector<json>{json::array({json::array({"a", "b"})})});
}

TEST_F(Wrappers, TheStoreWrapperOpensPagesOnAndroidAndIsInertElsewhere) {
    startuptest::LogLines log;
    extensions = platform::native::useScriptedExtensions();
    // This getInstance makes the wrapper and logs the missing context. The next one reuses the
    // same wrapper, which is why the line is counted once.
    Huawei::getInstance().gotoMarket("market://details?id=a.b");
    EXPECT_FALSE(Huawei::getInstance().isActive());
    EXPECT_EQ(extensions->creations(Huawei::EXTENSION_ID), 0);
    EXPECT_EQ(log.count("cant create huawei extension"), 1);
    // Without the reset the inactive wrapper would be kept, and the context would not be looked
    // for again on Android.
    Huawei::resetForTests();

    becomeAndroid();
    // Held so that the calls can be read back after the wrapper has made them.
    auto store = extensions->context(Huawei::EXTENSION_ID);
    Huawei::getInstance().gotoMarket("market://details?id=a.b");
    Huawei::getInstance().gotoMarket("");  // an empty address goes on unchanged
    EXPECT_EQ(store->callsOf("gotoMarket"),
              (std::vector<json>{json::array({"market://details?id=a.b"}), json::array({""})}));
    Huawei::resetForTests();

    extensions->makeUnavailable(Huawei::EXTENSION_ID);
    // Unlike the other two wrappers, this one raises no error when the context is missing on
    // Android: it stays inactive and the call is dropped.
    EXPECT_NO_THROW(Huawei::getInstance().gotoMarket("market://details?id=a.b"));
    EXPECT_FALSE(Huawei::getInstance().isActive());
    // The log covers the whole test: one line from off Android, none while the context was there,
    // and one from this last wrapper.
    EXPECT_EQ(log.count("cant create huawei extension"), 2);
}

}  // namespace

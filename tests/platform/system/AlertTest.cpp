/*
 * Checks that an alert's answer, given by a hook or by the headless setting, decides whether its
 * callback runs. A yes puts the callback on the main queue, so it runs at the next drain and not
 * inside showAlert. Hook, setting and queue are global, and the fixture resets them around each
 * test.
 */
#include "platform/system/Alert.h"

#include "platform/core/MainQueue.h"

#include <gtest/gtest.h>

namespace {

namespace sys = platform::system;

const sys::AlertRequest kQuit{"退出?", "你确定要退出游戏吗？", "是的", "不"};

class AlertTest : public ::testing::Test {
protected:
    void SetUp() override { platform::mainqueue::clear(); }
    void TearDown() override {
        sys::setAlertHook(nullptr);
        sys::setHeadlessAlertAnswer(false);
        // Queued callbacks refer to a test's local counter; any left over must not run after it is
        // gone.
        platform::mainqueue::clear();
    }
};

TEST_F(AlertTest, TheHookSeesTheRequestAndConfirmingRunsTheCallbackOnTheFrameLoop) {
    std::vector<sys::AlertRequest> asked;
    sys::setAlertHook([&](const sys::AlertRequest& r) {
        asked.push_back(r);
        return true;
    });
    int confirmed = 0;
    sys::showAlert(kQuit, [&] { ++confirmed; });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "退出?");
    EXPECT_EQ(asked[0].message, "你确定要退出游戏吗？");
    EXPECT_EQ(asked[0].yesText, "是的");
    EXPECT_EQ(asked[0].noText, "不");
    EXPECT_EQ(confirmed, 0);  // not inside showAlert
    platform::mainqueue::drain();
    EXPECT_EQ(confirmed, 1);
    // A second drain shows that the callback was taken off the queue and runs once.
    platform::mainqueue::drain();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(AlertTest, TheSecondButtonNeverRunsTheCallback) {
    sys::setAlertHook([](const sys::AlertRequest&) { return false; });
    int confirmed = 0;
    sys::showAlert(kQuit, [&] { ++confirmed; });
    sys::showAlert(kQuit, [&] { ++confirmed; });
    platform::mainqueue::drain();
    EXPECT_EQ(confirmed, 0);
}

TEST_F(AlertTest, HeadlessWithoutAHookTheSettingAnswers) {
    int confirmed = 0;
    sys::showAlert(kQuit, [&] { ++confirmed; });  // default: no
    platform::mainqueue::drain();
    EXPECT_EQ(confirmed, 0);

    // The same call as above now confirms; only the setting has changed.
    sys::setHeadlessAlertAnswer(true);
    sys::showAlert(kQuit, [&] { ++confirmed; });
    platform::mainqueue::drain();
    EXPECT_EQ(confirmed, 1);

    sys::showAlert(kQuit, nullptr);  // no callback: nothing to run
    // The yes answer is still set, so the count of 0 comes from the absent callback alone.
    EXPECT_EQ(platform::mainqueue::drain(), 0);
}

}  // namespace

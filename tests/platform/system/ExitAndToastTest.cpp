/*
 * Exercises two pieces of state that outlive a test, the exit request with its code and the last
 * toast, by setting, reading and clearing them. The cases therefore clear before they start and
 * again at the end. The toast case also installs a manual clock, which makes the time stamps
 * exact.
 */
#include "platform/system/AppExit.h"
#include "platform/system/Toast.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

namespace {

namespace sys = platform::system;

TEST(AppExit, ARequestIsAFlagForTheFrameLoop) {
    sys::clearExitRequest();
    EXPECT_FALSE(sys::exitRequested());
    sys::requestExit();
    sys::requestExit();
    EXPECT_TRUE(sys::exitRequested());
    sys::clearExitRequest();
    EXPECT_FALSE(sys::exitRequested());
}

TEST(AppExit, AFailureCodeIsKeptUntilCleared) {
    sys::clearExitRequest();
    EXPECT_EQ(sys::exitCode(), 0);
    sys::requestExit();
    EXPECT_EQ(sys::exitCode(), 0);
    // The code goes from 0 to 1 and stays there: neither the later 3 nor the request without a
    // code replaces it.
    sys::requestExit(1);
    sys::requestExit(3);
    sys::requestExit();
    EXPECT_TRUE(sys::exitRequested());
    EXPECT_EQ(sys::exitCode(), 1) << "the first failure stays";
    sys::clearExitRequest();
    EXPECT_EQ(sys::exitCode(), 0);
}

TEST(Toast, TheLastToastIsKeptWithASerialThatTellsRepeatsApart) {
    auto clock = std::make_shared<platform::ManualClock>(500);
    platform::setClock(clock);
    sys::clearToast();
    EXPECT_FALSE(sys::lastToast());

    sys::showToast("长按二维码保存到手机相册");
    auto first = sys::lastToast();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "长按二维码保存到手机相册");
    EXPECT_EQ(first->atMs, 500);

    clock->advance(1500);
    sys::showToast("已保存到相册");
    sys::showToast("已保存到相册");
    auto last = sys::lastToast();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text, "已保存到相册");
    // Two equal texts in a row still raise the serial by 2, so a reader can tell a repeat from a
    // toast it has already shown.
    EXPECT_EQ(last->serial, first->serial + 2);
    EXPECT_EQ(last->atMs, 2000);

    sys::clearToast();
    EXPECT_FALSE(sys::lastToast());
    platform::setClock(nullptr);
}

}  // namespace

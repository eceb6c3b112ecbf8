/*
 * Steps a manual clock from 10 to 15, then checks that it will not go back.
 */
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ManualClock, MovesOnlyForwardWhenTold) {
    platform::ManualClock c(10);
    EXPECT_EQ(c.nowMs(), 10);
    c.advance(5);
    EXPECT_EQ(c.nowMs(), 15);
    c.advance(-3);
    c.set(12);
    EXPECT_EQ(c.nowMs(), 15);
}

}  // namespace

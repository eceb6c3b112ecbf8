/*
 * Drives a result type through two small helpers, one giving a value or a message, the other plain
 * success or failure. Callers test the result as a bool before they read the value.
 */
#include "platform/core/Result.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

platform::Result<int> half(int n) {
    if (n % 2) return platform::fail("odd: " + std::to_string(n));
    return n / 2;
}

platform::Status check(bool good) {
    if (!good) return platform::fail("");
    return platform::ok();
}

TEST(Result, CarriesTheValueOrTheMessage) {
    auto good = half(8);
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, 4);
    EXPECT_TRUE(good.error().empty());

    auto bad = half(7);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "odd: 7");
    EXPECT_EQ(bad.valueOr(-1), -1);
}

TEST(Result, AFailureNeverReadsAsSilence) {
    auto s = check(false);
    EXPECT_FALSE(s);
    EXPECT_EQ(s.error(), "failed");
    EXPECT_TRUE(check(true));
}

TEST(Result, MovesOutValuesThatCannotBeCopied) {
    platform::Result<std::unique_ptr<int>> r = std::make_unique<int>(3);
    ASSERT_TRUE(r);
    // The move lets value() hand over the pointer itself, as a unique_ptr has no copy; r is not
    // read afterwards.
    std::unique_ptr<int> p = std::move(r).value();
    EXPECT_EQ(*p, 3);
}

}  // namespace

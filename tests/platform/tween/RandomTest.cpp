/*
 * Tests the random source: a seed fixes its sequence, values stay in [0, 1), and integer ranges
 * include both ends. Scripted values can be queued ahead of the generator, which lets a test
 * dictate results. The last case swaps the source that the whole program shares and removes it
 * again.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace {

using platform::Random;

TEST(Random, ASeedGivesTheSameSequenceAndReseedRestartsIt) {
    Random a(42);
    Random b(42);
    Random c(43);
    std::vector<double> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double v = a.random();
        first.push_back(v);
        EXPECT_EQ(v, b.random());
        // Two seeds may agree on a single draw, so one difference in 100 is enough.
        differs = differs || v != c.random();
    }
    EXPECT_TRUE(differs);
    a.reseed(42);
    for (double v : first) EXPECT_EQ(a.random(), v);
    EXPECT_EQ(a.seed(), 42u);
}

TEST(Random, ValuesLieInTheHalfOpenUnitIntervalAndSpreadOverIt) {
    Random r(7);
    int buckets[10] = {};
    for (int i = 0; i < 100'000; ++i) {
        const double v = r.random();
        // These are assertions because the bucket index depends on them: a value of 1.0 would give
        // index 10, past the end of the array.
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        ++buckets[static_cast<int>(v * 10)];
    }
    // A fair spread puts 10,000 values in a bucket with a standard deviation of about 95, so a
    // margin of 1,000 is generous. The fixed seed makes the result repeatable.
    for (int n : buckets) {
        EXPECT_GT(n, 9'000);
        EXPECT_LT(n, 11'000);
    }
}

TEST(Random, IntInCoversBothEndsAndNothingElse) {
    struct Case {
        int a;
        int b;
    };
    // {5, 1} shows that the bounds may come in either order, and the last pair tries the
    // arithmetic at the lowest int.
    for (auto [a, b] : std::vector<Case>{{1, 2}, {0, 0}, {-3, 3}, {5, 1},
                                         {std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::min() + 1}}) {
        SCOPED_TRACE(std::to_string(a) + ".." + std::to_string(b));
        Random r(99);
        const int lo = std::min(a, b);
        const int hi = std::max(a, b);
        std::set<int> seen;
        for (int i = 0; i < 2'000; ++i) {
            const int v = r.intIn(a, b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(hi - lo + 1));
    }
}

TEST(Random, ScriptedValuesComeFirstThenTheGeneratorGoesOn) {
    Random r(5);
    Random plain(5);
    // A scripted value goes through the same mapping as a generated one: 0.999 on 1..10 gives 1 +
    // floor(9.99) = 10. Values outside [0, 1) are pulled into it, and NaN counts as 0.
    r.script({0.0, 0.5, 0.999, 1.0, -2, std::numeric_limits<double>::quiet_NaN()});
    EXPECT_EQ(r.scriptedLeft(), 6u);
    EXPECT_EQ(r.intIn(1, 2), 1);     // 0
    EXPECT_EQ(r.intIn(1, 2), 2);     // 0.5
    EXPECT_EQ(r.intIn(1, 10), 10);   // 0.999
    EXPECT_LT(r.random(), 1.0);      // 1 is held below 1
    EXPECT_EQ(r.random(), 0.0);      // -2
    EXPECT_EQ(r.realIn(2, 4), 2.0);  // NaN
    EXPECT_EQ(r.scriptedLeft(), 0u);
    EXPECT_EQ(r.random(), plain.random());  // the scripted values did not use the generator
}

TEST(Random, TheProgramsSourceCanBeReplaced) {
    auto mine = std::make_shared<Random>(1);
    platform::setRng(mine);
    mine->script({0.25});
    EXPECT_EQ(platform::rng().random(), 0.25);
    EXPECT_EQ(&platform::rng(), mine.get());
    platform::setRng(nullptr);
    EXPECT_NE(&platform::rng(), mine.get());
    // Seeding gives the program's own source a known state, whatever was drawn from it before.
    platform::rng().reseed(3);
    Random three(3);
    EXPECT_EQ(platform::rng().random(), three.random());
}

}  // namespace

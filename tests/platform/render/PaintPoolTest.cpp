// The paint pool runs every call of a run once, on its threads and the caller's, and returns
// only when all are done; the pixel block hands out cleared memory however it was written.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/render/PaintPool.h"

namespace {

using platform::render::PaintPool;
using platform::render::PixelBlock;

TEST(PaintPool, EveryCallRunsOnceAndIsDoneWhenRunReturns) {
    for (int threads : {0, 1, 4}) {
        PaintPool pool(threads);
        // Runs of every size, again and again, on the same threads.
        for (size_t n : {0, 1, 2, 3, 7, 64, 500}) {
            for (int round = 0; round < 20; ++round) {
                std::vector<std::atomic<int>> calls(n);
                pool.run(n, [&](size_t i) { calls[i].fetch_add(1); });
                for (size_t i = 0; i < n; ++i) {
                    ASSERT_EQ(calls[i].load(), 1) << threads << " threads, call " << i << " of " << n;
                }
            }
        }
    }
}

TEST(PaintPool, CallsGoSideBySideOnThePoolsThreads) {
    PaintPool pool(3);
    std::mutex m;
    std::set<std::thread::id> seen;
    std::atomic<int> inside{0}, most{0};
    pool.run(16, [&](size_t) {
        const int now = ++inside;
        for (int was = most.load(); now > was && !most.compare_exchange_weak(was, now);) {}
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        --inside;
        std::lock_guard<std::mutex> lock(m);
        seen.insert(std::this_thread::get_id());
    });
    EXPECT_GT(most.load(), 1);
    EXPECT_GT(seen.size(), 1u);
    EXPECT_LE(seen.size(), 4u);  // three threads and the caller's
}

TEST(PixelBlock, HandsOutClearedMemoryWhateverWasWrittenBefore) {
    PixelBlock block;
    struct Take {
        size_t bytes, atLeast;
    };
    // Smaller, larger than the block (it grows), then smaller again.
    for (const Take t : {Take{1000, 4096}, Take{300, 0}, Take{100000, 0}, Take{5000, 0}, Take{100000, 0}}) {
        unsigned char* p = block.take(t.bytes, t.atLeast);
        ASSERT_NE(p, nullptr);
        EXPECT_GE(block.size(), std::max(t.bytes, t.atLeast));
        for (size_t i = 0; i < t.bytes; ++i) ASSERT_EQ(p[i], 0) << "byte " << i << " of " << t.bytes;
        std::memset(p, 0xAB, t.bytes);
    }
}

}  // namespace

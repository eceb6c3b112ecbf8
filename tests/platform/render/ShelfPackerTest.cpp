#include "platform/render/ShelfPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::render::ShelfPacker;

bool overlap(const ShelfPacker::Spot& a, int aw, int ah, const ShelfPacker::Spot& b, int bw,
             int bh) {
    return a.x < b.x + bw && b.x < a.x + aw && a.y < b.y + bh && b.y < a.y + ah;
}

TEST(ShelfPacker, EntriesDoNotOverlapAndStayOnThePage) {
    ShelfPacker p(256, 256);
    struct Placed {
        ShelfPacker::Spot s;
        int w, h;
    };
    std::vector<Placed> placed;
    const int sizes[][2] = {{60, 30}, {100, 31}, {20, 20}, {250, 10}, {64, 64},
                            {64, 60}, {10, 100}, {90, 33}, {128, 16}, {40, 40}};
    for (auto& wh : sizes) {
        auto s = p.allocate(wh[0], wh[1]);
        ASSERT_TRUE(s) << wh[0] << "x" << wh[1];
        EXPECT_GE(s->x, 0);
        EXPECT_GE(s->y, 0);
        EXPECT_LE(s->x + wh[0], 256);
        EXPECT_LE(s->y + wh[1], 256);
        for (const Placed& o : placed) EXPECT_FALSE(overlap(*s, wh[0], wh[1], o.s, o.w, o.h));
        placed.push_back({*s, wh[0], wh[1]});
    }
    EXPECT_EQ(p.liveEntries(), 10);
}

TEST(ShelfPacker, RefusesWhatCannotFit) {
    ShelfPacker p(100, 100);
    EXPECT_FALSE(p.allocate(101, 10));
    EXPECT_FALSE(p.allocate(10, 101));
    EXPECT_FALSE(p.allocate(0, 10));
    ASSERT_TRUE(p.allocate(100, 60));
    EXPECT_FALSE(p.allocate(100, 60));  // the page is full below the first shelf
    EXPECT_TRUE(p.allocate(100, 40));
}

TEST(ShelfPacker, FreedShelvesAreReused) {
    ShelfPacker p(100, 100);
    auto a = p.allocate(50, 48);
    auto b = p.allocate(50, 48);
    auto c = p.allocate(100, 48);
    ASSERT_TRUE(a && b && c);
    EXPECT_FALSE(p.allocate(10, 10));  // full
    // Once a shelf is empty, its rows take new entries of another height.
    p.release(*a, 50);
    p.release(*b, 50);
    auto d = p.allocate(100, 40);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->y, a->y);
    // Emptying the top shelves gives their height back for taller rows.
    p.release(*d, 100);
    p.release(*c, 100);
    EXPECT_EQ(p.usedHeight(), 0);
    EXPECT_TRUE(p.allocate(100, 100));
}

// A page of one shelf, 100 wide, with entries of 20 at x 0, 20, 40 and 60 (room for 20 more
// after them): the spans freed by `freed` (indexes), then an entry of `w` placed at `x`
// (-1: no room).
TEST(ShelfPacker, FreedSpansTakeEntriesThatFitThem) {
    struct Case {
        const char* name;
        std::vector<int> freed;
        int w;
        int x;
    };
    const Case cases[] = {
        {"into the span of one freed entry", {1}, 20, 20},
        {"a narrower one too", {1}, 12, 20},
        {"too wide for the span: after the others", {1}, 30, -1},
        {"neighbouring spans join", {1, 2}, 40, 20},
        {"joined in the other order", {2, 1}, 40, 20},
        {"the narrowest span that fits", {0, 2, 3}, 20, 0},
        {"the last entry gives its width back to the end", {3}, 40, 60},
        {"and joins the spans before it", {2, 3}, 60, 40},
    };
    for (const Case& c : cases) {
        ShelfPacker p(100, 20);
        std::vector<ShelfPacker::Spot> spots;
        for (int i = 0; i < 4; ++i) spots.push_back(*p.allocate(20, 20));
        for (int i : c.freed) p.release(spots[static_cast<size_t>(i)], 20);
        const auto got = p.allocate(c.w, 20);
        if (c.x < 0) {
            EXPECT_FALSE(got) << c.name;
        } else {
            ASSERT_TRUE(got) << c.name;
            EXPECT_EQ(got->x, c.x) << c.name;
        }
    }
}

TEST(ShelfPacker, SimilarHeightsShareAShelfButTallOnesDoNot) {
    ShelfPacker p(400, 400);
    auto a = p.allocate(40, 40);
    auto b = p.allocate(40, 37);  // within the shelf's slack
    auto c = p.allocate(40, 10);  // much shorter: a shelf of its own
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->y, b->y);
    EXPECT_NE(c->y, a->y);
}

}  // namespace

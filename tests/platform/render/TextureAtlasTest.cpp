#include "platform/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/RenderTarget.h"

namespace {

using namespace platform;
using namespace platform::render;

class Atlas : public ::testing::Test {
protected:
    SoftwareTarget target{64, 64};
    std::vector<uint32_t> pixels = std::vector<uint32_t>(600 * 600, 0xFF336699u);
    SlotHandle add(TextureAtlas& a, int w, int h) {
        return a.add(pixels.data(), w * 4, w, h, false, true);
    }
};

TEST_F(Atlas, SmallPicturesSharePagesAndLargeOnesStandAlone) {
    TextureAtlas atlas(target.renderer());
    const SlotHandle a = add(atlas, 40, 30), b = add(atlas, 100, 100), big = add(atlas, 600, 20);
    ASSERT_FALSE(a.empty() || b.empty() || big.empty());
    EXPECT_EQ(atlas.pageCount(), 1);
    EXPECT_EQ(atlas.soloCount(), 1);
    const auto va = atlas.find(a), vb = atlas.find(b), vbig = atlas.find(big);
    ASSERT_TRUE(va && vb && vbig);
    EXPECT_EQ(va->texture, vb->texture);
    EXPECT_NE(va->texture, vbig->texture);
    EXPECT_EQ(va->rect.w, 40);
    EXPECT_EQ(va->rect.h, 30);
    EXPECT_EQ(vbig->texW, 600);
    // With a ring, the slot is two pixels larger each way.
    const SlotHandle ringed = atlas.add(pixels.data(), 40, 10, 10, true, true);
    EXPECT_EQ(atlas.find(ringed)->rect.w, 12);
}

TEST_F(Atlas, HandlesGoStaleAndAStaleReleaseLeavesTheNewOwnerAlone) {
    TextureAtlas atlas(target.renderer());
    const SlotHandle a = add(atlas, 20, 20);
    atlas.release(a);
    EXPECT_FALSE(atlas.find(a));
    const SlotHandle b = add(atlas, 20, 20);  // reuses the slot record
    EXPECT_EQ(b.index, a.index);
    atlas.release(a);  // stale: must not free b
    EXPECT_TRUE(atlas.find(b));
    atlas.clear();
    EXPECT_FALSE(atlas.find(b));
    EXPECT_EQ(atlas.liveSlots(), 0);
    EXPECT_TRUE(add(atlas, 0, 10).empty());
}

TEST_F(Atlas, FullPagesEvictPicturesNotDrawnLately) {
    AtlasLimits limits;
    limits.pageSize = 128;
    limits.maxPages = 1;
    limits.maxPagedSide = 64;
    limits.idleFrames = 10;
    TextureAtlas atlas(target.renderer(), limits);
    std::vector<SlotHandle> old;
    for (int i = 0; i < 4; ++i) old.push_back(add(atlas, 64, 64));  // fills the page
    atlas.beginFrame(50);
    const SlotHandle fresh = add(atlas, 64, 64);
    ASSERT_FALSE(fresh.empty());
    const auto v = atlas.find(fresh);
    ASSERT_TRUE(v);
    EXPECT_EQ(atlas.pageCount(), 1);
    EXPECT_EQ(atlas.soloCount(), 0);
    for (const SlotHandle& h : old) EXPECT_FALSE(atlas.find(h));
}

TEST_F(Atlas, PicturesDrawnThisFrameAreKeptUntilThePagesMustStartAfresh) {
    AtlasLimits limits;
    limits.pageSize = 128;
    limits.maxPages = 1;
    limits.maxPagedSide = 64;
    TextureAtlas atlas(target.renderer(), limits);
    int changes = 0;
    atlas.setBeforeChange([&] { ++changes; });
    atlas.beginFrame(1);
    std::vector<SlotHandle> h;
    for (int i = 0; i < 4; ++i) h.push_back(add(atlas, 64, 64));
    // No room and nothing idle: the page starts afresh once (queued quads drawn first) ...
    const SlotHandle fifth = add(atlas, 64, 64);
    EXPECT_TRUE(atlas.find(fifth));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(atlas.find(h[0]));
    for (int i = 0; i < 3; ++i) add(atlas, 64, 64);
    // ... and in the same frame, further pictures get textures of their own.
    const SlotHandle extra = add(atlas, 64, 64);
    EXPECT_TRUE(atlas.find(extra));
    EXPECT_EQ(atlas.soloCount(), 1);
}

TEST_F(Atlas, AnImageLargerThanAnyTextureIsRefused) {
    TextureAtlas atlas(target.renderer());
    if (atlas.maxTextureSide() > 20000) GTEST_SKIP() << "no texture size limit here";
    std::vector<uint32_t> wide(static_cast<size_t>(atlas.maxTextureSide()) + 1, 0xFFFFFFFFu);
    EXPECT_TRUE(atlas
                    .add(wide.data(), static_cast<int>(wide.size()) * 4,
                         static_cast<int>(wide.size()), 1, false, true)
                    .empty());
}

// Budgets: own textures of 100 x 100 (40,000 bytes) and pages of 128 x 128 (65,536 bytes).
class Budget : public Atlas {
protected:
    static constexpr size_t kSolo = 100 * 100 * 4;
    static AtlasLimits limits(size_t budget) {
        AtlasLimits l;
        l.pageSize = 128;
        l.maxPages = 8;
        l.maxPagedSide = 64;
        l.budget = budget;
        return l;
    }
};

TEST_F(Budget, TheTexturesDrawnLongestAgoGoFirst) {
    TextureAtlas atlas(target.renderer(), limits(2 * kSolo + kSolo / 2));
    atlas.beginFrame(1);
    const SlotHandle a = add(atlas, 100, 100);
    atlas.beginFrame(2);
    const SlotHandle b = add(atlas, 100, 100);
    atlas.beginFrame(5);
    ASSERT_TRUE(atlas.find(a));  // drawn again: now the newer of the two
    atlas.beginFrame(10);
    const SlotHandle c = add(atlas, 100, 100);
    ASSERT_FALSE(c.empty());
    EXPECT_FALSE(atlas.find(b)) << "drawn longest ago";
    EXPECT_TRUE(atlas.find(a));
    EXPECT_TRUE(atlas.find(c));
    EXPECT_EQ(atlas.textureBytes(), 2 * kSolo);
    EXPECT_EQ(atlas.soloCount(), 2);
}

TEST_F(Budget, IsPassedOnlyByWhatThisFrameAndTheOneBeforeDrew) {
    // Pictures of several sizes drawn in a sliding window of frames: at every frame's end the
    // textures held are within the budget plus what that frame and the one before drew, and
    // what was drawn in either of them is still there.
    const size_t budget = 3 * kSolo;
    TextureAtlas atlas(target.renderer(), limits(budget));
    std::vector<SlotHandle> made;
    std::vector<int> madeAt;
    size_t drewBefore = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        atlas.beginFrame(static_cast<uint64_t>(frame));
        // Draw again the pictures of the last two frames (a scroll: the newest ones) ...
        for (size_t i = 0; i < made.size(); ++i) {
            if (madeAt[i] >= frame - 2) {
                EXPECT_TRUE(atlas.find(made[i])) << "frame " << frame << ": picture " << i << " lost";
            }
        }
        // ... and make two new ones.
        for (int k = 0; k < 2; ++k) {
            const int w = 70 + (frame * 13 + k * 29) % 120;
            made.push_back(add(atlas, w, 80));
            madeAt.push_back(frame);
            ASSERT_FALSE(made.back().empty());
        }
        const size_t drew = atlas.drawnBytes();
        EXPECT_LE(atlas.textureBytes(), budget + drew + drewBefore) << "frame " << frame;
        drewBefore = drew;
    }
    // Drawing nothing new, the budget holds again two frames later.
    atlas.beginFrame(41);
    atlas.beginFrame(42);
    EXPECT_LE(atlas.textureBytes(), budget);
    EXPECT_GT(atlas.textureBytes(), 0u) << "only as much as needed goes";
}

TEST_F(Budget, APageGoesWholeWhenNoneOfItsPicturesWasDrawnLately) {
    TextureAtlas atlas(target.renderer(), limits(65536));
    int changes = 0;
    atlas.setBeforeChange([&] { ++changes; });
    atlas.beginFrame(1);
    std::vector<SlotHandle> paged;
    for (int i = 0; i < 3; ++i) paged.push_back(add(atlas, 60, 60));
    EXPECT_EQ(atlas.pageCount(), 1);
    atlas.beginFrame(3);
    ASSERT_TRUE(atlas.find(paged[1]));  // one picture drawn keeps the whole page
    atlas.beginFrame(4);
    const SlotHandle solo = add(atlas, 100, 100);
    ASSERT_FALSE(solo.empty());
    EXPECT_EQ(atlas.pageCount(), 1) << "drawn in the frame before";
    atlas.beginFrame(9);
    EXPECT_EQ(atlas.pageCount(), 0) << "over the budget: the page, drawn longest ago, goes";
    EXPECT_TRUE(atlas.find(solo));
    for (const SlotHandle& h : paged) EXPECT_FALSE(atlas.find(h));
    EXPECT_EQ(atlas.textureBytes(), kSolo);
    EXPECT_GE(changes, 1) << "queued quads are drawn before a texture goes";
}

TEST_F(Budget, APageLeftWithoutPicturesIsDestroyedAtTheNextFrame) {
    TextureAtlas atlas(target.renderer());  // no budget: empty pages go all the same
    atlas.beginFrame(1);
    const SlotHandle a = add(atlas, 30, 30), b = add(atlas, 20, 20);
    EXPECT_EQ(atlas.pageCount(), 1);
    atlas.release(a);
    atlas.beginFrame(2);
    EXPECT_EQ(atlas.pageCount(), 1) << "a picture is still on it";
    atlas.release(b);
    EXPECT_EQ(atlas.pageCount(), 1) << "destroyed at the next frame, not while quads may use it";
    atlas.beginFrame(3);
    EXPECT_EQ(atlas.pageCount(), 0);
    EXPECT_EQ(atlas.textureBytes(), 0u);
    // A new picture makes a page again.
    const SlotHandle c = add(atlas, 30, 30);
    const auto v = atlas.find(c);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->texture);
    EXPECT_EQ(atlas.pageCount(), 1);
}

}  // namespace

class Spares : public Atlas {
protected:
    std::vector<uint32_t> other = std::vector<uint32_t>(600 * 600, 0xFFCC2211u);
};

TEST_F(Spares, AFreedOwnTextureIsTakenByTheNextPictureOfItsSize) {
    TextureAtlas atlas(target.renderer());
    atlas.beginFrame(1);
    const SlotHandle big = add(atlas, 600, 20);
    SDL_Texture* first = atlas.find(big)->texture;
    atlas.beginFrame(2);
    atlas.release(big);
    EXPECT_EQ(atlas.spareCount(), 1);
    EXPECT_EQ(atlas.textureBytes(), size_t{600 * 20 * 4}) << "a spare counts in the budget";
    atlas.beginFrame(3);
    // Another size makes a texture of its own; the same size takes the spare.
    const SlotHandle wide = atlas.add(other.data(), 600 * 4, 600, 30, false, true);
    EXPECT_NE(atlas.find(wide)->texture, first);
    const SlotHandle again = atlas.add(other.data(), 600 * 4, 600, 20, false, true);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(atlas.find(again)->texture, first);
    EXPECT_EQ(atlas.spareCount(), 0);
    // It holds the new picture.
    SDL_Renderer* r = target.renderer();
    SDL_SetTextureBlendMode(first, SDL_BLENDMODE_NONE);
    const SDL_Rect from{0, 0, 64, 20};
    SDL_RenderCopy(r, first, &from, &from);
    uint32_t px = 0;
    const SDL_Rect one{5, 5, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4), 0);
    EXPECT_EQ(px, 0xFFCC2211u);
}

TEST_F(Spares, AreNotTakenInTheFrameTheyWereDrawnAndGoWhenUnusedOrForTheBudget) {
    TextureAtlas atlas(target.renderer());
    atlas.beginFrame(10);
    const SlotHandle a = add(atlas, 600, 20);
    SDL_Texture* first = atlas.find(a)->texture;
    atlas.release(a);  // drawn in this very frame
    const SlotHandle b = add(atlas, 600, 20);
    EXPECT_NE(atlas.find(b)->texture, first);
    EXPECT_EQ(atlas.spareCount(), 1);
    // Not taken for a while: destroyed.
    atlas.beginFrame(10 + AtlasLimits{}.spareFrames + 1);
    EXPECT_EQ(atlas.spareCount(), 0);
    // Under a budget the spares go before any picture.
    atlas.release(b);
    ASSERT_EQ(atlas.spareCount(), 1);
    atlas.setBudget(600 * 20 * 4);
    const SlotHandle c = atlas.add(other.data(), 600 * 4, 600, 30, false, true);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(atlas.spareCount(), 0);
    EXPECT_TRUE(atlas.find(c));
    // Spares are not kept where none may be.
    AtlasLimits none;
    none.spareBytes = 0;
    TextureAtlas plain(target.renderer(), none);
    plain.release(add(plain, 600, 20));
    EXPECT_EQ(plain.spareCount(), 0);
}

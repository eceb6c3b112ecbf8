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

}  // namespace

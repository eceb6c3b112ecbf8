// 32-bit textures of SDL's GL renderer are re-laid in the window's texel order: the GL stores
// them unsized (B,G,R,A on a software GL), and every channel still lands where it belongs.
#include <gtest/gtest.h>

#include <SDL_opengl.h>

#include <vector>

#include "RenderFixture.h"
#include "platform/render/GlTexelOrder.h"

namespace rendertest {
namespace {

using platform::render::glInternalFormat;
using platform::render::useWindowTexelOrder;

// Matches SDL's "opengl" driver by its exact name, so "opengles2" does not count. A failed query
// gives false before the name is looked at.
bool isGl(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && std::string(info.name) == "opengl";
}

TEST(GlTexelOrder, AReLaidTextureKeepsEveryChannelOfItsPixels) {
    Surface surface(Target::Window, 64, 32);
    if (!surface.unavailable().empty()) GTEST_SKIP() << surface.unavailable();
    SDL_Renderer* r = surface.sdl();
    if (!isGl(r)) GTEST_SKIP() << "not SDL's GL renderer";
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 32);
    ASSERT_NE(t, nullptr);
    // The sized format is checked first, so the unsized one found below can only come from the
    // call between them.
    EXPECT_EQ(glInternalFormat(r, t), GL_RGBA8);
    ASSERT_TRUE(useWindowTexelOrder(r, t));
    EXPECT_EQ(glInternalFormat(r, t), GL_RGBA);
    // Red, green and blue each vary on their own, so a swapped pair shows.
    std::vector<uint32_t> pixels(64 * 32);
    // Red runs 0 to 252 with x, green 0 to 248 with y, and blue falls from 255 to 129 with x: at x
    // = 10, y = 3 they are 40, 24 and 235, giving 0xFF2818EB.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            pixels[static_cast<size_t>(y * 64 + x)] =
                0xFF000000u | static_cast<uint32_t>(x * 4) << 16 | static_cast<uint32_t>(y * 8) << 8 |
                static_cast<uint32_t>(255 - x * 2);
        }
    }
    // Uploaded after the re-laying, so the pixels pass through the new storage. The last argument
    // is the row length in bytes, four to a pixel.
    ASSERT_EQ(SDL_UpdateTexture(t, nullptr, pixels.data(), 64 * 4), 0);
    // Texture and window are both 64 by 32, so an unblended, unfiltered copy puts each texel on
    // one pixel and the values can be compared exactly.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    std::vector<uint32_t> back(64 * 32);
    // Read before any present, after which SDL no longer promises what the back buffer holds.
    ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, back.data(), 64 * 4), 0);
    int wrong = 0;
    // The window's alpha is not under test: it is forced to opaque, as it is in every source
    // pixel.
    for (size_t i = 0; i < back.size(); ++i) wrong += (back[i] | 0xFF000000u) != pixels[i] ? 1 : 0;
    EXPECT_EQ(wrong, 0);
    SDL_DestroyTexture(t);
}

TEST(GlTexelOrder, LeavesOtherFormatsAndRenderersAlone) {
    Surface window(Target::Window, 16, 16);
    // An if and not a skip, so that the software half below still runs where there is no GL
    // window.
    if (window.unavailable().empty() && isGl(window.sdl())) {
        SDL_Texture* t = SDL_CreateTexture(window.sdl(), SDL_PIXELFORMAT_ABGR8888,
                                           SDL_TEXTUREACCESS_STATIC, 8, 8);
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(useWindowTexelOrder(window.sdl(), t));
        EXPECT_EQ(glInternalFormat(window.sdl(), t), GL_RGBA8);
        SDL_DestroyTexture(t);
    }
    Surface software(Target::Software, 16, 16);
    ASSERT_TRUE(software.unavailable().empty()) << software.unavailable();
    SDL_Texture* t = SDL_CreateTexture(software.sdl(), SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, 8, 8);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(useWindowTexelOrder(software.sdl(), t));
    // Without a GL renderer there is no internal format to report, and the answer is 0.
    EXPECT_EQ(glInternalFormat(software.sdl(), t), 0);
    SDL_DestroyTexture(t);
}

// The page textures and the texture a frame is kept in are re-laid: a frame drawn through
// them matches the reference painter.
TEST(GlTexelOrder, FramesKeptInATextureMatchTheReference) {
    RendererOptions options;
    // Without the probe the frame is kept in a texture, not in the window's own buffer.
    options.probeKeptBuffer = false;
    Surface surface(Target::Window, 120, 90, options);
    if (!surface.unavailable().empty()) GTEST_SKIP() << surface.unavailable();
    auto stage = make<Stage>();
    stage->setColor(0x204060);
    stage->addChild(box(0xE84A5F, 10, 10, 40, 30));
    stage->addChild(box(0x2ECC71, 60, 20, 50, 50, 0.5));
    stage->addChild(box(0x1E90FF, 30, 50, 30, 30));
    for (int i = 0; i < 2; ++i) {
        auto frame = frameOf(surface.renderer(), *stage);
        ASSERT_TRUE(frame);
        const auto expected = reference(*stage, 120, 90);
        const Comparison c = compare(*frame, *expected, 2, 0, testName());
        EXPECT_EQ(c.badPixels, 0) << c.report;
        // Moves the first box from 10 to 12 for the second pass, so that a changed frame is also
        // checked against a fresh reference.
        stage->children().front()->setX(12 + i);
    }
}

}  // namespace
}  // namespace rendertest

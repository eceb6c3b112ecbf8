// Pictures of the cartoon player through the real classes on a headless stage, to look at:
// the new-episode popup, the episode list (page 1 in English, page 2 in Chinese), the player
// screen with colour bars on the surface and the bar shown, full screen, and a pad's layout.
// With PLAYPARK_RENDER_DIR set the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/media/PlayerKit.h"
#include "platform/media/VideoStatus.h"

namespace {

using mediatest::PlayerWorld;
using mediatest::settings;

std::string shotPath(const std::string& name) {
    const char* dir = std::getenv("PLAYPARK_RENDER_DIR");
    return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
}

void shoot(testsupport::HeadlessStage& hs, const std::string& name) {
    hs.frames(1);
    std::string error;
    EXPECT_TRUE(hs.screenshot(shotPath(name), &error)) << error;
}

// Colour bars, as a test pattern shows them.
platform::BitmapDataPtr bars(int w, int h) {
    const uint32_t colours[] = {0xFFC0C0C0, 0xFFC0C000, 0xFF00C0C0, 0xFF00C000, 0xFFC000C0, 0xFFC00000, 0xFF0000C0};
    auto b = std::make_shared<platform::BitmapData>(w, h, false, 0xFF000000);
    for (int i = 0; i < 7; ++i) b->fillRect({i * w / 7.0, 0, w / 7.0 + 1, h * 0.75}, colours[i]);
    b->fillRect({0, h * 0.75, static_cast<double>(w), h * 0.25}, 0xFF202020);
    return b;
}

TEST(PlayerShots, PopupListAndPlayer) {
    PlayerWorld w;
    w.startView->graphics().beginFill(0x8FD3F4);
    w.startView->graphics().drawRect(0, 0, 1920, 1080);
    w.load(12, settings("on", "3", 5));
    w.movies().showNewVideoMessage();
    w.hs.advance(1000);
    shoot(w.hs, "player-popup");
    platform::Event click("click");
    app::media::NewVideoHint::getInstance().onWatch(click);
    shoot(w.hs, "player-list");
    w.movies().playVideo(2);
    w.hs.frames(1);
    w.stream().emitMetaData({.duration = 185, .width = 1280, .height = 720});
    w.report(platform::media::VideoStatus::BufferFull);
    w.player().normalVideo()->showFrame(bars(1280, 720));
    w.stream().currentTime = 61;
    w.hs.advance(500);
    shoot(w.hs, "player-screen");
    w.player().ctrlBar().onFullScreenClick(click);
    w.hs.advance(500);
    shoot(w.hs, "player-fullscreen");
}

TEST(PlayerShots, ChineseListPageTwoAndAPad) {
    {
        PlayerWorld w(1920, 1080, 2);
        w.load(12, settings("on", "3", 5));
        w.movies().show();
        auto& list = w.list();
        auto content = list.view()->getChild<platform::MovieClip>("content");
        auto group = content->getChild<platform::MovieClip>("groupList");
        auto b2 = group->getChildByName("b2");
        const platform::Point at{group->x() + b2->x(), group->y() + b2->y()};
        list.handleSlideTouch(at, at);
        shoot(w.hs, "player-list-zh-page2");
    }
    PlayerWorld w(1440, 1080);
    w.load(12, settings("on", "3", 5));
    w.movies().show();
    w.movies().playVideo(5);
    w.hs.frames(1);
    w.player().normalVideo()->showFrame(bars(1280, 720));
    w.hs.advance(500);
    shoot(w.hs, "player-pad");
}

}  // namespace

/*
 * Builds and tears down the world the player's tests run in, and drives it. The constructor clears
 * the process-wide state first, then installs the scripted back-end and puts the host container on
 * the stage, so a load finds them in place. load() hands generated episodes to the controller and
 * steps frames until the views exist; after that a test plays an episode or injects a report, and
 * a frame follows to let the effects arrive. The destructor clears the shared state again so that
 * the next test does not inherit it.
 */
#include "app/media/PlayerKit.h"

#include <gtest/gtest.h>

#include "app/controller/MouseTouch.h"
#include "app/core/Ticker.h"
#include "app/vo/GameData.h"
#include "platform/core/MainQueue.h"
#include "platform/tween/TweenManager.h"
#include "support/AppReset.h"

namespace mediatest {

nlohmann::json episodes(int n) {
    auto list = nlohmann::json::array();
    for (int k = 1; k <= n; ++k) {
        list.push_back({{"en", {{"movie", "ep" + std::to_string(k) + ".mp4"}, {"time", "0" + std::to_string(k) + ":00"}}},
                        {"zh", {{"movie", "zh/ep" + std::to_string(k) + ".mp4"}, {"time", std::to_string(k) + "分"}}}});
    }
    return list;
}

nlohmann::json settings(const std::string& status, const nlohmann::json& newVideo, const nlohmann::json& limit) {
    nlohmann::json s = nlohmann::json::object();
    s["status"] = status;
    // A null leaves the key out altogether, so callers can test a missing setting as well as a
    // wrong one.
    if (!newVideo.is_null()) s["newVideo"] = newVideo;
    if (!limit.is_null()) s["limit"] = limit;
    return s;
}

PlayerWorld::PlayerWorld(int width, int height, int lang) : hs({.width = width, .height = height}) {
    testsupport::resetAppSingletons();
    platform::mainqueue::clear();
    platform::tweens().reset();
    platform::media::setBackend(backend);
    app::vo::GameData::lang = lang;
    app::vo::GameData::stage = hs.stagePtr();
    app::core::Ticker::getInstance().init(hs.stagePtr(), 24);
    container = platform::make<platform::Sprite>();
    container->setName("host");
    startView = platform::make<platform::Sprite>();
    startView->setName("start");
    hiddenView = platform::make<platform::Sprite>();
    hiddenView->setName("hidden");
    hiddenView->setVisible(false);
    container->addChild(startView);
    container->addChild(hiddenView);
    hs.stage().addChild(container);
}

PlayerWorld::~PlayerWorld() {
    testsupport::resetAppSingletons();
    platform::mainqueue::clear();
    platform::media::setBackend(nullptr);
    platform::tweens().reset();
    container->removeFromParent();
}

void PlayerWorld::loadOnly(int count, const nlohmann::json& setting) {
    movies().load("movies/player.json", container, episodes(count), setting);
}

void PlayerWorld::load(int count, const nlohmann::json& setting) {
    loadOnly(count, setting);
    // The views and the stream come over later frames, so this waits for both, ten frames at most.
    // With autoConnect off no stream is expected and readiness alone ends the wait.
    for (int i = 0; i < 10 && !(movies().isReady() && (backend->lastStream() || !backend->autoConnect)); ++i)
        hs.frames(1);
    ASSERT_TRUE(movies().isReady()) << movies().libraryError();
}

platform::media::ScriptedStream& PlayerWorld::stream() { return *backend->lastStream(); }

void PlayerWorld::playEpisode(int n) {
    movies().show();
    movies().playVideo(n);
    hs.frames(1);
}

void PlayerWorld::report(platform::media::VideoStatus code) {
    stream().emit(code);
    hs.frames(1);
}

}  // namespace mediatest

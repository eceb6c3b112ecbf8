#pragma once
// A headless stage with the cartoon player loaded from the real art library
// (assets/movies/player.json) on the scripted video back-end: a host container holding two
// other views, a generated episode list, and helpers to reach the views and the stream.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/controller/MoviesController.h"
#include "app/media/MovieList.h"
#include "app/media/MoviePlay.h"
#include "app/media/NewVideoHint.h"
#include "platform/display/Sprite.h"
#include "platform/media/ScriptedVideo.h"
#include "support/HeadlessStage.h"

namespace mediatest {

// n episodes: "ep<k>.mp4" under "en", "zh/ep<k>.mp4" under "zh", times "0k:00" and "k分".
nlohmann::json episodes(int n);
nlohmann::json settings(const std::string& status, const nlohmann::json& newVideo, const nlohmann::json& limit);

class PlayerWorld {
public:
    explicit PlayerWorld(int width = 1920, int height = 1080, int lang = 1);
    ~PlayerWorld();

    // load() with the art library, then frames until the views and the stream are there.
    void load(int count, const nlohmann::json& setting = settings("on", "3", 5));
    void loadOnly(int count, const nlohmann::json& setting);
    void settle(int frames = 3) { hs.frames(frames); }

    app::controller::MoviesController& movies() { return app::controller::MoviesController::getInstance(); }
    app::media::MovieList& list() { return app::media::MovieList::getInstance(); }
    app::media::MoviePlay& screen() { return app::media::MoviePlay::getInstance(); }
    app::media::VPlayerAndroid& player() { return *screen().vplayer(); }
    platform::media::ScriptedStream& stream();
    // Plays episode n from the list and lets the reports arrive.
    void playEpisode(int n);
    // Sends a report about the current play and delivers it.
    void report(platform::media::VideoStatus code);

    testsupport::HeadlessStage hs;
    std::shared_ptr<platform::media::ScriptedBackend> backend = std::make_shared<platform::media::ScriptedBackend>();
    std::shared_ptr<platform::Sprite> container;
    std::shared_ptr<platform::Sprite> startView;   // shown before the player opens
    std::shared_ptr<platform::Sprite> hiddenView;  // hidden before the player opens
};

}  // namespace mediatest

#pragma once
// The cartoon player's one entry, one instance for the run. `load` takes the player's art
// library (a clip-library file: from the assets, or https on an allowed host), the host
// container, the episode list and the settings; once the library has arrived it builds the
// episode list, the player screen and the new-episode popup. It binds the start scene's
// cartoon button (shown only when the settings switch the player on), decides when the
// popup announces a new episode (each newest id once, remembered in "rilo_movie_hint"),
// and opens and closes the player over the rest of the container. Nothing in the app calls
// `load`, so unless a caller does, the button stays hidden and nothing opens.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Lifetime.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace app::controller {

class MoviesController : public platform::Trackable {
public:
    static constexpr const char* EVENT_VIDEO_BUTTON = "点击动画片按钮";
    static constexpr const char* RECORD = "rilo_movie_hint";
    static constexpr const char* FIELD_VIDEO = "video";
    // The art library is a small data file; anything larger is refused unread.
    static constexpr std::size_t LIBRARY_MAX_BYTES = 4 * 1024 * 1024;

    MoviesController();
    ~MoviesController() override;
    MoviesController(const MoviesController&) = delete;
    MoviesController& operator=(const MoviesController&) = delete;

    static MoviesController& getInstance();
    static void resetForTests();

    void load(const std::string& asset, const std::shared_ptr<platform::DisplayObjectContainer>& container,
              const nlohmann::json& movieConfig, const nlohmann::json& movieSetting);

    const nlohmann::json& getMoviesConfig() const { return movieConfig_; }
    const nlohmann::json& getMovieSetting() const { return movieSetting_; }
    int getMoviesCount() const;
    nlohmann::json getMovieConfig(int index) const;

    // Episode n, from 1: the list goes, the player screen plays it.
    void playVideo(int n);
    // Opens the player (once ready; while open, nothing).
    void show();
    // Closes it: the container's children get their visibility back, the sound comes back.
    void hide();
    void showNewVideoMessage();
    void stopShowNewVideo();

    // Keeps the button, sets its visibility and answers its clicks.
    void bindVideoBtn(const std::shared_ptr<platform::DisplayObject>& button);
    // Stops answering the held button's clicks and forgets it; nothing when none is held.
    void unbindVideoBtn();

    // "7" for 7, the text itself for a text, "" for anything else.
    static std::string idText(const nlohmann::json& value);

    bool isReady() const { return isReady_; }
    bool isLoading() const { return loading_; }
    bool isOpen() const { return open_; }
    bool videoOn() const { return videoOn_; }
    const std::string& newVideoId() const { return newVideoId_; }
    const std::string& lastVideoId() const { return lastVideoId_; }
    // The player has its episodes and its settings switch it on.
    bool isLoaded() const { return videoOn_; }
    bool newVideoMessageAllowed() const { return canShowNewVideoMessage_; }
    std::shared_ptr<platform::DisplayObject> videoBtn() const { return videoBtn_.lock(); }
    // The player was asked to open by the button this many times.
    int openRequests() const { return openRequests_; }
    // Why the art library was not taken, "" when it was (or has not come).
    const std::string& libraryError() const { return libraryError_; }

private:
    void onVideoBtnClick(platform::Event& e);
    void onLibrary(const std::string& name, const std::string& bytes, const std::string& error);
    // Checks and adds the library; its root symbol, or "" (with libraryError_ set).
    std::string takeLibrary(const std::string& name, const std::string& bytes);
    void buildViews(const std::string& root);
    void showNewVideoHint();
    void saveNewVideo();

    std::weak_ptr<platform::DisplayObjectContainer> container_;
    nlohmann::json movieConfig_ = nlohmann::json::array();
    nlohmann::json movieSetting_ = nlohmann::json::object();
    bool isReady_ = false;
    bool loading_ = false;
    bool videoOn_ = false;
    std::string newVideoId_;
    std::string lastVideoId_;
    bool canShowNewVideoMessage_ = false;
    std::weak_ptr<platform::DisplayObject> videoBtn_;
    std::vector<std::pair<std::weak_ptr<platform::DisplayObject>, bool>> visibleStatus_;
    bool open_ = false;
    int openRequests_ = 0;
    std::string libraryError_;
    std::shared_ptr<platform::DisplayObject> root_;
};

}  // namespace app::controller

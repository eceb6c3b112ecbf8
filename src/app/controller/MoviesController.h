#pragma once
// The cartoon player's controller, one instance for the run. It holds the start scene's
// cartoon button (visible only once the player is loaded with its settings switched on,
// which nothing in this app does, so the button stays hidden), answers its clicks, and
// keeps the permission to announce a new episode. It loads no player, episode list or video.
#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/display/DisplayObject.h"

namespace app::controller {

class MoviesController : public platform::Trackable {
public:
    static constexpr const char* EVENT_VIDEO_BUTTON = "点击动画片按钮";

    static MoviesController& getInstance();
    static void resetForTests();

    // Keeps the button, sets its visibility and answers its clicks.
    void bindVideoBtn(const std::shared_ptr<platform::DisplayObject>& button);
    // Stops answering the held button's clicks and forgets it; nothing when none is held.
    void unbindVideoBtn();
    // Allows the new-episode announcement (and makes it now when one is due).
    void showNewVideoMessage();
    void stopShowNewVideo();

    // The player has its episodes and its settings switch it on.
    bool isLoaded() const { return loaded_ && settingOn_; }
    bool newVideoMessageAllowed() const { return allowNewVideo_; }
    std::shared_ptr<platform::DisplayObject> videoBtn() const { return button_.lock(); }
    // The player was asked to open (by the button) this many times.
    int openRequests() const { return openRequests_; }

private:
    void onVideoBtnClick(platform::Event& e);
    void openPlayer();

    std::weak_ptr<platform::DisplayObject> button_;
    bool loaded_ = false;
    bool settingOn_ = false;
    bool allowNewVideo_ = false;
    int openRequests_ = 0;
};

}  // namespace app::controller

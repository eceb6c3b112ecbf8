#pragma once
// The player screen: the video player with its bar, the strip of all episodes, a
// background masked around the video rectangle, and a back button. It lays itself out once
// for pads or phones, moves on to the next episode when one ends, plays what the strip
// reports, and goes back to the episode list.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/media/ThumbsList.h"
#include "app/media/VPlayerAndroid.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/library/MovieClip.h"

namespace app::media {

class MoviePlay : public platform::Trackable {
public:
    static constexpr double PAD_RATIO = 1.4;

    static MoviePlay& getInstance();
    static void resetForTests();

    void init(std::shared_ptr<platform::MovieClip> clip, std::shared_ptr<platform::DisplayObjectContainer> container);
    void layout(double W, double H);
    void show(int n);

    bool isPad() const { return isPad_; }
    int curIndex() const { return curIndex_; }
    const std::shared_ptr<platform::MovieClip>& view() const { return view_; }
    VPlayerAndroid* vplayer() const { return vplayer_.get(); }
    ThumbsList* thumbsList() const { return thumbsList_.get(); }
    const std::shared_ptr<platform::Shape>& maskShape() const { return maskShape_; }
    const platform::Rect& videoRect() const { return R_; }
    bool shown() const;

    // The back button's handler (also for tests).
    void onBack(platform::Event& e);

private:
    void playEpisode(int n);
    void onComplete(platform::Event& e);
    void onThumb(platform::Event& e);
    void onBarShow(platform::Event& e);
    void onBarHide(platform::Event& e);
    void onFullScreen(platform::Event& e);
    void onNormalScreen(platform::Event& e);
    void onActivate(platform::Event& e);
    void onDeactivate(platform::Event& e);
    void listenActivation(bool on);

    std::weak_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::MovieClip> view_;
    std::shared_ptr<VPlayerAndroid> vplayer_;
    std::shared_ptr<ThumbsList> thumbsList_;
    nlohmann::json movieConfig_ = nlohmann::json::array();
    std::string lang_ = "en";
    std::shared_ptr<platform::Shape> maskShape_;
    bool isPad_ = false;
    int curIndex_ = 0;
    platform::Rect R_;
    std::weak_ptr<platform::DisplayObject> heardStage_;
};

}  // namespace app::media

#pragma once
// The strip of episode thumbnails on the player screen: a row along the bottom on pads, a
// column along the right on phones, scrolled by the finger. It marks the episode that plays,
// slides it to the middle, and reports a tap on any other episode with a ThumbEvent.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/controller/SlideCtrller.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/MovieClip.h"

namespace app::media {

class ThumbsList : public platform::EventDispatcher,
                   public controller::ISlideClient,
                   public std::enable_shared_from_this<ThumbsList> {
public:
    static constexpr double ITEM_W = 407, ITEM_H = 285, GAP = 27;
    static constexpr double TAP_DISTANCE = 50;

    // `movies`: the episode list (an array; anything else gives no items).
    ThumbsList(std::shared_ptr<platform::MovieClip> clip, const nlohmann::json& movies);

    void layout(double W, double H, double s, bool isPad);
    void setPlayed(int n);
    void show();
    void hide();
    void handleSlideTouch(const platform::Point& startPt, const platform::Point& endPt) override;

    const std::shared_ptr<platform::MovieClip>& view() const { return view_; }
    const std::shared_ptr<platform::Sprite>& layer() const { return container_; }
    const std::vector<std::shared_ptr<platform::MovieClip>>& items() const { return list_; }
    controller::SlideCtrller* slide() const { return slide_.get(); }
    // The number of the item marked as playing, 0 for none.
    int marked() const;

private:
    std::shared_ptr<platform::MovieClip> view_;
    std::vector<std::shared_ptr<platform::MovieClip>> list_;
    std::shared_ptr<platform::Sprite> container_;
    bool isPad_ = false;
    double stageW_ = 0, stageH_ = 0, scale_ = 1;
    std::unique_ptr<controller::SlideCtrller> slide_;
};

}  // namespace app::media

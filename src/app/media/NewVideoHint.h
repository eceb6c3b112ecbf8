#pragma once
// The new-episode popup: the popup clip over a half-transparent dark cover that takes every
// press, with a watch button that opens the player and a close button.
#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"
#include "platform/library/MovieClip.h"

namespace app::media {

class NewVideoHint : public platform::Trackable {
public:
    static constexpr uint32_t COVER_COLOR = 0x222222;
    static constexpr double COVER_ALPHA = 0.5;
    static constexpr double POP_MS = 600;
    static constexpr double POP_OVERSHOOT = 1.8;

    static NewVideoHint& getInstance();
    static void resetForTests();

    void init(std::shared_ptr<platform::MovieClip> clip, std::shared_ptr<platform::DisplayObjectContainer> container);
    void layout(double W, double H);
    void show();
    void hide();

    bool shown() const;
    const std::shared_ptr<platform::MovieClip>& view() const { return view_; }
    const std::shared_ptr<platform::Sprite>& viewWrapper() const { return viewWrapper_; }
    const std::shared_ptr<platform::Sprite>& cover() const { return shape_; }

    void onWatch(platform::Event& e);
    void onClose(platform::Event& e);

private:
    void onCoverPress(platform::Event& e);

    std::shared_ptr<platform::MovieClip> view_;
    std::shared_ptr<platform::Sprite> viewWrapper_;
    std::shared_ptr<platform::Sprite> shape_;
    std::weak_ptr<platform::DisplayObjectContainer> container_;
    double restScale_ = 1;  // the scale layout gave it: where every pop settles
};

}  // namespace app::media

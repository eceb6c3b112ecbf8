#pragma once
// A picture frame of the photo wall: it hangs one photo at its centre, when the photo's
// footprint overlaps the frame's own bounds by more than 60 across and 40 down; a photo
// already hanging there is pushed 10 to the right and dropped again elsewhere.
#include <memory>
#include <optional>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "platform/display/Sprite.h"

namespace app::ui::shiwai {

class PhotoFrame : public base::DropContainer {
public:
    static constexpr double MIN_OVERLAP_W = 60;
    static constexpr double MIN_OVERLAP_H = 40;

    PhotoFrame();
    std::string className() const override { return "ui.shiwai.PhotoFrame"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    // The frame's bounds in its own space, as taken at the first test.
    platform::Rect frameRect();

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<platform::Sprite> container_;
    std::optional<platform::Rect> hitRect_;
};

// The wall the frames hang on: it offers drops to its frames and takes nothing itself.
class PhotosWall : public base::DropContainer {
public:
    std::string className() const override { return "ui.shiwai.PhotosWall"; }

protected:
    bool canAccept(int) override { return false; }
};

}  // namespace app::ui::shiwai

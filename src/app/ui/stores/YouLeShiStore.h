#pragma once
// The game room. Its background drawing "bg" (5400 x 1080, at the scene's origin) is cut
// into slices when the scene first reaches the stage, for the window width then (a step of
// 1.2 windows, each slice 20 wider): the slices go into "bgLayer", the scene's bottom-most
// child, and only those near the window are attached (update, on every entry and scroll
// step). A slice's bitmap is drawn from the background when it is attached and released when
// it is detached; the drawing itself leaves the scene and is kept only to draw from.
#include <memory>
#include <string>

#include "app/ui/base/SliceStrip.h"
#include "app/ui/stores/VenueStores.h"
#include "platform/display/Sprite.h"

namespace app::ui::stores {

class YouLeShiStore : public VenueStore {
public:
    static constexpr double BG_WIDTH = 5400;
    static constexpr double BG_HEIGHT = 1080;

    std::string className() const override { return "ui.stores.YouLeShiStore"; }
    void update() override;

    const base::SliceStrip& slices() const { return strip_; }
    const std::shared_ptr<platform::Sprite>& backgroundLayer() const { return bgLayer; }

protected:
    void initData() override;
    void initUI() override;

    std::shared_ptr<platform::Sprite> bgLayer;

private:
    std::shared_ptr<platform::DisplayObject> slicePicture(const base::SliceStrip::Slice& s) const;

    base::SliceStrip strip_;
    std::shared_ptr<platform::DisplayObject> bg_;
};

}  // namespace app::ui::stores

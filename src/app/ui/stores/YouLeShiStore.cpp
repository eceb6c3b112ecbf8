/*
 * Replaces the game room's one wide background drawing with bitmap slices. initUI takes the
 * drawing out of the scene and gives the slice strip a function that makes a picture; from then on
 * update passes the strip the window's left and right edges in scene units, and slicePicture draws
 * a slice when the strip asks for one.
 */
#include "app/ui/stores/YouLeShiStore.h"

#include <cmath>

#include "app/controller/ScreenSolution.h"
#include "app/ui/stores/VenueFloorData.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::stores {

namespace {
// Without a measured window the slices are cut for the design width.
constexpr double kDesignWidth = 1920;
}  // namespace

void YouLeShiStore::initData() {
    VenueStore::initData();
    fillFrom(youLeShiFloor());
}

void YouLeShiStore::initUI() {
    VenueStore::initUI();
    bgLayer = platform::make<platform::Sprite>();
    bgLayer->setName("bgLayer");
    addChildAt(bgLayer, 0);

    const auto& screen = controller::ScreenSolution::getInstance();
    double windowWidth = screen.getBottomRight(*this).x - screen.getTopLeft(*this).x;
    if (!std::isfinite(windowWidth)) {
        platform::log::warn(className() + ": the window is not measured yet; the background is cut for 1920 units");
        windowWidth = kDesignWidth;
    }
    bg_ = getChildByName("bg");
    if (!bg_) {
        platform::log::warn(className() + ": no \"bg\"; the game room has no background");
        return;
    }
    // bg_ already owns the drawing here, so it survives leaving the scene and can still be drawn
    // from.
    removeChild(bg_.get());
    strip_.init(bgLayer, windowWidth, BG_WIDTH, [this](const base::SliceStrip::Slice& s) { return slicePicture(s); });
    strip_.attach(0);
}

std::shared_ptr<platform::DisplayObject> YouLeShiStore::slicePicture(const base::SliceStrip::Slice& s) const {
    // Rounding up keeps a fractional last column: a width of 1220.36 gives a bitmap 1221 wide.
    const int w = static_cast<int>(std::ceil(s.width));
    auto data = std::make_shared<platform::BitmapData>(w, static_cast<int>(BG_HEIGHT), true, 0);
    // The shift brings the slice's left edge to column 0 of the bitmap, and setX below puts it
    // back: for a slice at x 2304, background column 2304 is drawn at 0 and shown at 2304.
    data->draw(*bg_, platform::Matrix::translation(-s.x, 0));
    auto view = platform::make<platform::Bitmap>(data, true);
    view->setName("slice" + std::to_string(static_cast<long long>(s.x)));
    view->setX(s.x);
    return view;
}

void YouLeShiStore::update() {
    VenueStore::update();
    // The layer is made in initUI, so an update that comes earlier has nothing to do.
    if (!bgLayer) return;
    const auto& screen = controller::ScreenSolution::getInstance();
    strip_.update(screen.getTopLeft(*this).x, screen.getTopRight(*this).x);
}

PLATFORM_REGISTER_CLASS("ui.stores.YouLeShiStore", YouLeShiStore);

}  // namespace app::ui::stores

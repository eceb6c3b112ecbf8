/*
 * Keeps the mapping from window to design frame in public fields. Call init first, then update
 * with each window size: until then most fields are NaN. A banner reserves height and runs update
 * again with the last size, and the corner getters use that size too.
 */
#include "app/controller/ScreenSolution.h"

#include <algorithm>

#include "app/Log.h"
#include "app/core/Resets.h"
#include "platform/display/DisplayObject.h"
#include "platform/system/DeviceInfo.h"

namespace app::controller {

namespace {
std::unique_ptr<ScreenSolution>& slot() {
    static std::unique_ptr<ScreenSolution> s;
    return s;
}
}  // namespace

ScreenSolution& ScreenSolution::getInstance() {
    if (!slot()) slot() = std::make_unique<ScreenSolution>();
    return *slot();
}

void ScreenSolution::resetForTests() { slot().reset(); }

void ScreenSolution::init(double designW, double designH) {
    sw = designW;
    sh = designH;
    dragOffsetY = 0;
    yPlaceHolder = 0;
}

void ScreenSolution::update(double w, double h) {
    curW = w;
    curH = h;
    scale = std::min(w / 1920.0, h / 1080.0);
    // A 2400 x 1080 window with the 1920 x 1080 design has scale 1 and leaves 240 on each side.
    xOffset = (w - sw * scale) * 0.5;
    yOffset = yPlaceHolder + (h - yPlaceHolder - sh * scale) * 0.5;
    scaleX = w / sw;
    scaleY = h / sh;
    minScale = std::min(scaleX, scaleY);
    // Works in either orientation: 2048 x 1536 gives 0.75 and counts, 1920 x 1080 gives 0.56 and
    // does not.
    isPad = std::min(h / w, w / h) > 0.7;
    listener_.broadcast(RESIZE);
    // After the broadcast: listeners of this update still see the previous lift.
    dragOffsetY = -std::max(platform::system::screenDpi() / 72.0 - 1.0, 0.0) * 30.0;
}

void ScreenSolution::onBannerReceived(double bannerW, double bannerH) {
    app::log("controller.ScreenSolution", "received banner", bannerW, bannerH);
    if (bannerW <= 0) return;
    // The banner's height once stretched to the window's width: 320 x 50 in a 1920 window reserves
    // 300.
    yPlaceHolder = curW / bannerW * bannerH;
    update(curW, curH);
}

platform::Point ScreenSolution::getTopLeft(const platform::DisplayObject& c) const {
    return c.globalToLocal({0, 0});
}
platform::Point ScreenSolution::getTopRight(const platform::DisplayObject& c) const {
    return c.globalToLocal({curW, 0});
}
platform::Point ScreenSolution::getBottomLeft(const platform::DisplayObject& c) const {
    return c.globalToLocal({0, curH});
}
platform::Point ScreenSolution::getBottomRight(const platform::DisplayObject& c) const {
    return c.globalToLocal({curW, curH});
}

platform::Rect ScreenSolution::getViewport(const platform::DisplayObject& c) const {
    const platform::Point tl = getTopLeft(c), br = getBottomRight(c);
    return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

APP_REGISTER_RESET(Services, "controller.ScreenSolution", &ScreenSolution::resetForTests)

}  // namespace app::controller

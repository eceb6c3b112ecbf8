#pragma once
// Fits the 1920 x 1080 design frame to the window: the letterbox scale and offsets, the
// stretch factors, the tablet-shape flag and the lift of dragged objects on dense screens.
// Tells its "RESIZE" listeners on every update, and converts the window's corners into any
// container's coordinates.
#include <cmath>
#include <limits>
#include <memory>

#include "app/core/Listener.h"
#include "platform/display/Geometry.h"

namespace platform {
class DisplayObject;
}

namespace app::controller {

class ScreenSolution {
public:
    static constexpr const char* RESIZE = "RESIZE";
    static ScreenSolution& getInstance();
    static void resetForTests();

    void init(double designW, double designH);
    void update(double w, double h);
    void onBannerReceived(double bannerW, double bannerH);

    template <class T>
    void addListener(void (T::*method)(core::BroadcastVo&), T* owner) {
        listener_.addListener(RESIZE, method, owner);
    }
    template <class T>
    void removeListener(void (T::*method)(core::BroadcastVo&), T* owner) {
        listener_.removeListener(RESIZE, method, owner);
    }

    platform::Point getTopLeft(const platform::DisplayObject& container) const;
    platform::Point getTopRight(const platform::DisplayObject& container) const;
    platform::Point getBottomLeft(const platform::DisplayObject& container) const;
    platform::Point getBottomRight(const platform::DisplayObject& container) const;
    platform::Rect getViewport(const platform::DisplayObject& container) const;

    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    double sw = kUnset, sh = kUnset;
    double curW = kUnset, curH = kUnset;
    double scale = kUnset;
    double xOffset = kUnset, yOffset = kUnset;
    double scaleX = kUnset, scaleY = kUnset, minScale = kUnset;
    bool isPad = false;
    double dragOffsetY = 0;
    double yPlaceHolder = 0;

private:
    core::Listener listener_;
};

}  // namespace app::controller

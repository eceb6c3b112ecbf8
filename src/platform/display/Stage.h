#pragma once
// The root of the display tree: unscaled, aligned top-left, as large as the window's
// drawable pixels. The runtime sets its size (sending "resize") and its frame rate.
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class Stage : public DisplayObjectContainer {
public:
    std::string className() const override { return "Stage"; }

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Sets the size and sends "resize" when it changed.
    void setSize(int width, int height);

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps > 0 ? fps : 24; }

    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb);

    // Whether the app has the foreground ("activate" / "deactivate" are sent on change).
    bool active() const { return active_; }
    void setActive(bool active);

private:
    int width_ = 1920;
    int height_ = 1080;
    double frameRate_ = 24;
    uint32_t color_ = 0xFFFFFF;
    bool active_ = true;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform

#include "platform/media/VideoSurface.h"

#include <algorithm>
#include <cmath>

namespace platform::media {

VideoSurface::VideoSurface(double width, double height) : boxW_(width), boxH_(height) {
    picture_ = make<Bitmap>(nullptr, true);
    setBox(width, height);
    addChild(picture_);
    setMouseChildren(false);
}

void VideoSurface::setBox(double width, double height) {
    boxW_ = std::max(1.0, width);
    boxH_ = std::max(1.0, height);
    graphics().clear();
    graphics().beginFill(0x000000);
    graphics().drawRect(0, 0, boxW_, boxH_);
    graphics().endFill();
    place();
    noteTarget();
}

void VideoSurface::showFrame(BitmapDataPtr frame) {
    frame_ = std::move(frame);
    picture_->setBitmapData(frame_);
    ++shown_;
    place();
    noteTarget();
}

void VideoSurface::place() {
    if (!frame_ || frame_->width() <= 0 || frame_->height() <= 0) {
        picture_->setVisible(false);
        return;
    }
    const double s = std::min(boxW_ / frame_->width(), boxH_ / frame_->height());
    picture_->setScale(s);
    picture_->setPosition(std::round((boxW_ - frame_->width() * s) / 2), std::round((boxH_ - frame_->height() * s) / 2));
    picture_->setVisible(true);
}

void VideoSurface::noteTarget() {
    // The box in screen pixels, as placed now.
    const Matrix m = concatenatedMatrix();
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    const int w = std::clamp(static_cast<int>(std::lround(boxW_ * (sx > 0 ? sx : 1))), 16, 3840);
    const int h = std::clamp(static_cast<int>(std::lround(boxH_ * (sy > 0 ? sy : 1))), 16, 2160);
    target_->width.store(w);
    target_->height.store(h);
}

}  // namespace platform::media

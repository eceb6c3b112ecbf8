/*
 * Fits each frame into a box, paints black around it and publishes the box's size in screen pixels
 * for decoders. A new box and a new frame both run place() and then noteTarget(); place() moves
 * the picture and has paintBands() redraw the black only when the open rectangle has changed.
 */
#include "platform/media/VideoSurface.h"

#include <algorithm>
#include <cmath>

namespace platform::media {

VideoSurface::VideoSurface(double width, double height) : boxW_(width), boxH_(height) {
    picture_ = make<Bitmap>(nullptr, true);
    picture_->setStreamed(true);  // a new picture every frame: uploaded as it is
    addChild(picture_);
    setBox(width, height);
    setMouseChildren(false);
}

void VideoSurface::setBox(double width, double height) {
    boxW_ = std::max(1.0, width);
    boxH_ = std::max(1.0, height);
    // The bands depend on the box as well as on the picture's rectangle. Without this reset, a
    // resize that leaves the rectangle equal, such as the empty one before the first frame, would
    // keep the old black.
    bands_.reset();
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
        paintBands({});
        return;
    }
    // The smaller ratio makes the whole frame fit: 640 x 480 in 1280 x 720 gives min(2, 1.5) =
    // 1.5, so a picture of 960 x 720 at x = 160, y = 0.
    const double s = std::min(boxW_ / frame_->width(), boxH_ / frame_->height());
    const double x = std::round((boxW_ - frame_->width() * s) / 2), y = std::round((boxH_ - frame_->height() * s) / 2);
    picture_->setScale(s);
    picture_->setPosition(x, y);
    picture_->setVisible(true);
    paintBands({x, y, frame_->width() * s, frame_->height() * s});
}

void VideoSurface::paintBands(const Rect& shown) {
    // Frames of one size give the same rectangle each time, so the drawing is left alone while a
    // stream plays.
    if (bands_ && *bands_ == shown) return;
    bands_ = shown;
    auto& g = graphics();
    g.clear();
    const auto band = [&g](double x, double y, double w, double h) {
        if (w <= 0 || h <= 0) return;
        g.beginFill(0x000000);
        g.drawRect(x, y, w, h);
        g.endFill();
    };
    if (shown.isEmpty()) {
        band(0, 0, boxW_, boxH_);
        return;
    }
    // Each band reaches a unit under the picture, so that no seam opens at its edge.
    const double l = shown.x, t = shown.y, r = shown.right(), b = shown.bottom();
    // For a picture from 160 to 1120 in a box 1280 wide, the left band covers 0 to 161 and the
    // right one 1119 to 1280.
    if (l > 0) band(0, 0, std::min(boxW_, l + 1), boxH_);
    if (r < boxW_) band(std::max(0.0, r - 1), 0, boxW_ - std::max(0.0, r - 1), boxH_);
    if (t > 0) band(0, 0, boxW_, std::min(boxH_, t + 1));
    if (b < boxH_) band(0, std::max(0.0, b - 1), boxW_, boxH_ - std::max(0.0, b - 1));
}

void VideoSurface::noteTarget() {
    // The box in screen pixels, as placed now.
    const Matrix m = concatenatedMatrix();
    // The lengths of the matrix's two axes give the scale even when the surface is rotated. A box
    // of 1280 x 720 at scale 1.5 asks for 1920 x 1080; a scale of 0 counts as 1. A change in a
    // parent's scale is noticed at the next frame or setBox().
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    const int w = std::clamp(static_cast<int>(std::lround(boxW_ * (sx > 0 ? sx : 1))), 16, 3840);
    const int h = std::clamp(static_cast<int>(std::lround(boxH_ * (sy > 0 ? sy : 1))), 16, 2160);
    target_->width.store(w);
    target_->height.store(h);
}

}  // namespace platform::media

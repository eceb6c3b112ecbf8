#pragma once
// The plain video surface: a box (1280 x 720 units unless set) that shows a stream's
// frames, each fitted inside it with its shape kept, black where the frame leaves the box
// open (the whole box before the first frame; nothing under a frame that fills it, so the
// picture is the only thing drawn there). The picture is a streamed bitmap: the renderer
// uploads each frame as it is to a texture of its own. Frames are handed to it on
// the frame loop's thread; the size it shows them at on the screen is kept where a
// decoder thread can read it (targetSize), so frames can be made at the size they are drawn.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace platform::media {

// The pixel size frames are wanted at; written on the frame thread, read by decoders.
struct TargetSize {
    std::atomic<int> width{1280};
    std::atomic<int> height{720};
};

class VideoSurface : public Sprite {
public:
    explicit VideoSurface(double width = 1280, double height = 720);
    std::string className() const override { return "VideoSurface"; }

    void setBox(double width, double height);
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }

    // Shows a frame (opaque pixels), fitted into the box; nullptr shows black.
    void showFrame(BitmapDataPtr frame);
    const BitmapDataPtr& frame() const { return frame_; }
    uint64_t framesShown() const { return shown_; }
    const std::shared_ptr<Bitmap>& picture() const { return picture_; }

    const std::shared_ptr<TargetSize>& targetSize() const { return target_; }

private:
    void place();
    // Black over the box but for the picture's rectangle `shown` (empty: the whole box).
    void paintBands(const Rect& shown);
    void noteTarget();

    double boxW_, boxH_;
    std::shared_ptr<Bitmap> picture_;
    BitmapDataPtr frame_;
    uint64_t shown_ = 0;
    std::optional<Rect> bands_;  // the rectangle the black leaves open, as last painted
    std::shared_ptr<TargetSize> target_ = std::make_shared<TargetSize>();
};

}  // namespace platform::media

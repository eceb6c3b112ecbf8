#pragma once
// The photo corner's camera. Its screen shows a live preview of a fixed stretch of the
// outdoor floor (the floor point (4524, 160) at its top-left corner, scaled by
// 84 / 0.9 / 352 into 132 x 81 pixels), brought up to date on every tick while the screen
// can be seen and painted again only when something in that stretch has changed.
// A tap (press and release of one finger within 30 stage pixels) flashes the light for
// 0.6 s and prints a photo of the preview, which slides out of the slot at the camera's
// right side in 0.5 s; a photo still lying in the slot is pushed 10 to the right first. The
// third photo of the run awards the photography medal. The camera takes no drops.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace app::ui::shiwai {

class Photo;

class UCamera : public base::DropContainer {
public:
    static constexpr int PREVIEW_W = 132;
    static constexpr int PREVIEW_H = 81;
    static constexpr platform::Point PREVIEW_AT{-71, -87};
    static constexpr platform::Point FLOOR_CORNER{4524, 160};
    static constexpr double SCALE = 84 / 0.9 / 352;
    static constexpr platform::Point SLOT_AT{95, -98};
    static constexpr platform::Point PHOTO_AT{77, 52};
    static constexpr double SLOT_W = 154;
    static constexpr double SLOT_H = 104;
    static constexpr double FLASH_MS = 300;
    static constexpr double PRINT_MS = 500;
    static constexpr double TAP_REACH = 30;

    // The stretch of the floor that the preview shows, in floor units.
    static platform::Rect floorStretch() {
        return {FLOOR_CORNER.x, FLOOR_CORNER.y, PREVIEW_W / SCALE, PREVIEW_H / SCALE};
    }

    UCamera();
    ~UCamera() override;
    std::string className() const override { return "ui.shiwai.UCamera"; }

    std::shared_ptr<IDropHandler> findHandler(vo::TouchedPointItem& item, const IDropHandler* lastHandler) override;

    void createPhoto();
    void doCapture();
    void updateRect();
    void completePhoto();
    // Brings the preview up to date with the floor, painting it again only when something
    // in its stretch has changed (public so that the cost can be measured).
    void checkAndDraw(core::TickVo& tick);
    // Whether the preview was brought up to date on the last tick (its screen in the
    // window), and whether that took a painting.
    bool drewLastTick() const { return drewLastTick_; }
    bool repaintedLastTick() const { return repaintedLastTick_; }

    const platform::BitmapDataPtr& bmp() const { return bmp_; }
    const std::shared_ptr<platform::Bitmap>& preview() const { return preview_; }
    const std::shared_ptr<platform::Sprite>& photoContainer() const { return photoContainer_; }
    int photoCount() const { return photoCount_; }
    bool isCapturing() const { return isCapturing_; }
    const std::shared_ptr<platform::DisplayObject>& light() const { return light_; }

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
    void onStop(platform::Event& e);

    platform::BitmapDataPtr bmp_;
    std::shared_ptr<platform::Bitmap> preview_;
    std::shared_ptr<platform::Sprite> photoContainer_;
    std::shared_ptr<platform::DisplayObject> light_;
    int photoCount_ = 0;
    bool isCapturing_ = false;
    bool drewLastTick_ = false;
    bool repaintedLastTick_ = false;
    // What the stretch showed at the last painting (paintSignature), its scenery and the
    // rest, and the scenery's painting.
    bool painted_ = false;
    uint64_t scenerySignature_ = 0;
    uint64_t restSignature_ = 0;
    platform::BitmapDataPtr scenery_;
    std::optional<int> touchedId_;
    platform::Point touchedPt_;
    // The slot's clip window: it shows its content from viewX_ to viewX_ + viewW_.
    double viewX_ = 0;
    double viewW_ = SLOT_W;
};

}  // namespace app::ui::shiwai

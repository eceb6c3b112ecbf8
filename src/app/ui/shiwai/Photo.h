#pragma once
// A photo printed by the camera: a copy of the preview at the capture, drawn centred on the
// photo's origin. Photos never go back to a born place: sent back (the rubbish bin), a photo
// is gone for good.
#include <memory>
#include <string>

#include "app/ui/base/InteractiveObj.h"
#include "platform/display/Bitmap.h"

namespace app::ui::shiwai {

class Photo : public base::InteractiveObj {
public:
    static constexpr double PICTURE_X = -66;
    static constexpr double PICTURE_Y = -40;

    Photo();
    std::string className() const override { return "ui.shiwai.Photo"; }
    // A photo of `picture` (kept as given).
    static std::shared_ptr<Photo> of(platform::BitmapDataPtr picture);

    void reborn() override;
    const platform::BitmapDataPtr& bmp() const { return bmp_; }

private:
    platform::BitmapDataPtr bmp_;
};

}  // namespace app::ui::shiwai

/*
 * Builds photos from a given picture and, when one is sent back, destroys it and takes it off its
 * parent instead of returning it to a place.
 */
#include "app/ui/shiwai/Photo.h"

#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::shiwai {

Photo::Photo() { type = vo::Constant::TYPE_PHOTO; }

std::shared_ptr<Photo> Photo::of(platform::BitmapDataPtr picture) {
    auto photo = platform::library::create<Photo>();
    // Without an object from the library there is no photo, so callers must expect null.
    if (!photo) return nullptr;
    photo->bmp_ = std::move(picture);
    auto view = platform::make<platform::Bitmap>(photo->bmp_, true);
    view->setPosition(PICTURE_X, PICTURE_Y);
    photo->addChild(view);
    return photo;
}

void Photo::reborn() {
    destroy();
    removeFromParent();
}

PLATFORM_REGISTER_CLASS("ui.shiwai.Photo", Photo);

}  // namespace app::ui::shiwai

/*
 * Hangs one photo in a frame. canAcceptItem measures how far the photo overlaps the frame, and
 * handleDrop pushes out the old photo and centres the new one in container_.
 */
#include "app/ui/shiwai/PhotoFrame.h"

#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::shiwai {

using platform::Rect;

PhotoFrame::PhotoFrame() { acceptableList = {vo::Constant::TYPE_PHOTO}; }

void PhotoFrame::onConstructed() {
    DropContainer::onConstructed();
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
}

Rect PhotoFrame::frameRect() {
    // Taken once and kept, because a hung photo becomes a child of the frame and could widen its
    // bounds.
    if (!hitRect_) hitRect_ = getBounds(this);
    return *hitRect_;
}

bool PhotoFrame::canAcceptItem(vo::TouchedPointItem& item) {
    const auto photo = base::interactiveOf(item);
    if (!photo) return false;
    const Rect own = frameRect();
    const Rect i = photo->getValidRect(*this).intersection(own);
    // Both limits are strict: an overlap of 61 by 41 is enough, 60 by 50 is not.
    return i.width > MIN_OVERLAP_W && i.height > MIN_OVERLAP_H;
}

void PhotoFrame::handleDrop(vo::TouchedPointItem& item) {
    const auto photo = base::interactiveOf(item);
    if (!photo) return;
    const auto hung = container_->children();
    for (const auto& old : hung) {
        // A photo dropped back on its own frame must not push itself out.
        if (old == photo) continue;
        if (auto o = std::dynamic_pointer_cast<base::InteractiveObj>(old)) o->moveByAndRelease({10, 0}, handlerSelf());
    }
    photo->stopMove();
    base::moveKeepingPlace(*container_, photo);
    // A scale tween still running would overwrite the full size set next.
    platform::tweens().killTweensOf(*photo, {"scaleX", "scaleY"});
    photo->setScaleX(1);
    photo->setScaleY(1);
    photo->moveTo(0, 0);
}

PLATFORM_REGISTER_CLASS("ui.shiwai.PhotoFrame", PhotoFrame);
PLATFORM_REGISTER_CLASS("ui.shiwai.PhotosWall", PhotosWall);

}  // namespace app::ui::shiwai

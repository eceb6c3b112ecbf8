/*
 * Takes dropped objects into an inner container and shifts each one vertically onto a shelf.
 * handleDrop moves the object first, then measures it, asks landingY for the shelf and finally
 * sorts it among its neighbours.
 */
#include "app/ui/maxituan/ObjContainer.h"

#include <vector>

#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

double ObjContainer::landingY(const platform::Rect& r) {
    // An object reaching past either end of the upper shelf goes to the lower one at any height.
    // Otherwise a foot at -100 settles on -67, while a foot at exactly -67 already goes down to
    // 213.
    if (r.left() < UPPER_LEFT || r.right() > UPPER_RIGHT) return LOWER_Y;
    return r.bottom() < UPPER_Y ? UPPER_Y : LOWER_Y;
}

void ObjContainer::onConstructed() {
    DropContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    // The objects are collected first, because moving them inside the loop would change the child
    // list being walked.
    std::vector<std::shared_ptr<base::InteractiveObj>> placed;
    for (const auto& child : children()) {
        if (auto obj = std::dynamic_pointer_cast<base::InteractiveObj>(child)) placed.push_back(obj);
    }
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
    addChildContainer(container_);
    for (const auto& obj : placed) base::moveKeepingPlace(*container_, obj);
}

bool ObjContainer::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const platform::Rect r = obj->getValidRect(*this);
    return r.left() > LEFT && r.right() < RIGHT && r.bottom() < BOTTOM;
}

void ObjContainer::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*container_, obj);
    const platform::Rect r = obj->getValidRect(*container_);
    // Positive is downwards: a foot at 50 gives 163, and one at 215, still accepted, gives -2 and
    // is lifted.
    const double dy = landingY(r) - r.bottom();
    if (dy != 0) obj->moveBy(0, dy);
    base::SortChildren::sort(*container_, *obj, platform::Point{0, dy});
}

PLATFORM_REGISTER_CLASS("ui.maxituan.ObjContainer", ObjContainer);

}  // namespace app::ui::maxituan

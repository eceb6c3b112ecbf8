/*
 * Accepts objects by their footprint on the table and shifts them vertically to a believable
 * resting place, then sorts them by depth. canAcceptItem() and landingOffset() both measure in the
 * container's coordinates, so their numbers can be compared directly.
 */
#include "app/ui/maxituan/YuanZhuo.h"

#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/ui/maxituan/MagicHat.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

const vo::Eclipse& YuanZhuo::top() {
    static const vo::Eclipse e({2, 90}, 474.0 / 2, 61);
    return e;
}

double YuanZhuo::landingOffset(const platform::Rect& r) {
    const double bottom = r.bottom();
    // Touching the band is enough: a footprint from 90 to 150 counts, as 90 is below 94. An object
    // that passed canAcceptItem() has its bottom above 94, so here it sinks by more than 32; a
    // bottom at 90 moves 36.
    if (r.right() > BAND_LEFT && r.left() < BAND_RIGHT) return bottom < MIDDLE_Y ? MIDDLE_Y - bottom : 0;
    const auto [upper, lower] = top().getY(r.x + r.width / 2);
    if (bottom > lower) return lower - bottom;  // false beyond the ellipse's ends (not numbers)
    if (bottom < upper) return upper - bottom;
    return 0;
}

void YuanZhuo::onConstructed() {
    DropContainer::onConstructed();
    // Added to the base class's list, not put in its place.
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    hat_ = getChild<MagicHat>("hat");
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
    addChildContainer(container_);
    if (hat_) base::moveKeepingPlace(*container_, hat_);
}

bool YuanZhuo::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const platform::Rect r = obj->getValidRect(*container_);
    return r.left() > LEFT && r.right() < RIGHT && r.bottom() > TOP && r.bottom() < BOTTOM;
}

void YuanZhuo::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*container_, obj);
    // Measured after the move, since the offset is meant for container coordinates.
    const double dy = landingOffset(obj->getValidRect(*container_));
    if (dy != 0) obj->moveBy(0, dy);
    base::SortChildren::sort(*container_, *obj, platform::Point{0, dy});
}

PLATFORM_REGISTER_CLASS("ui.maxituan.YuanZhuo", YuanZhuo);

}  // namespace app::ui::maxituan

/*
 * Sets dropped objects on the steps of the staircase. canAcceptItem tests the footprint against
 * the area; handleDrop makes the object a child, asks landingY for the step, moves it by the
 * difference and re-sorts the children.
 */
#include "app/ui/guiwu/TaiJie.h"

#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::guiwu {

namespace {
struct Edge {
    platform::Point a, b;  // a above, b below
    // Straight line between the two ends, so an edge must not be vertical: equal x values would
    // divide by zero.
    double yAt(double x) const { return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x); }
    bool spans(double x) const { return x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x); }
};
constexpr Edge kLeft{{-186, -110}, {-271, 173}};
constexpr Edge kRight{{194, -113}, {324, 173}};
}  // namespace

bool TaiJie::inArea(double cx, double bottom) { return cx > LEFT && cx < RIGHT && bottom < BOTTOM; }

double TaiJie::landingY(double cx, double y) {
    // On a slanted side the given foot is dropped: at cx -228.5, halfway along the left edge, y
    // becomes 31.5 and the object lands on 55.
    if (kLeft.spans(cx)) {
        y = kLeft.yAt(cx);
    } else if (kRight.spans(cx)) {
        y = kRight.yAt(cx);
    }
    // Picks the first level strictly below y, so a foot exactly on 55 goes to 119. From 181 down
    // no level is left and y stays.
    for (double level : LEVELS) {
        if (level > y) return level;
    }
    return y;
}

void TaiJie::onConstructed() {
    DropContainer::onConstructed();
    removeChildren();
    disacceptableList.push_back(vo::Constant::TYPE_NAN_GUA_CHE);
}

bool TaiJie::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const platform::Rect r = obj->getValidRect(*this);
    return inArea(r.x + r.width / 2, r.bottom());
}

void TaiJie::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*this, obj);
    const platform::Rect r = obj->getValidRect(*this);
    const double dy = landingY(r.x + r.width / 2, r.bottom()) - r.bottom();
    obj->moveBy(0, dy);
    base::SortChildren::sort(*this, *obj, platform::Point{0, dy});
}

PLATFORM_REGISTER_CLASS("ui.guiwu.TaiJie", TaiJie);

}  // namespace app::ui::guiwu

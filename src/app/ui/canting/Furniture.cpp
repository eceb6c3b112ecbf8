/*
 * Decides whether an object let go over the counter, a table top, the rack or the shelf may lie
 * there, and where it comes to rest. Each canAcceptItem measures the object's valid rect in the
 * furniture's own space against fixed limits. Each handleDrop then takes the object in as a child
 * and, except on the table top, measures it again and shifts it to a line or bay. The handlers
 * don't repeat the limit checks, so a drop is expected to have passed canAcceptItem.
 */
#include "app/ui/canting/Furniture.h"

#include <cmath>

#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::canting {

using platform::Point;
using platform::Rect;

namespace {

bool between(double v, double lo, double hi) { return v > lo && v < hi; }

// The object's valid rect in `space`, or none when it is not a draggable object.
std::optional<Rect> rectIn(vo::TouchedPointItem& item, const platform::DisplayObject& space) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return std::nullopt;
    return obj->getValidRect(space);
}

}  // namespace

// --- the serving counter -------------------------------------------------------------------

void DaZhuo::onConstructed() {
    DropContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container_ = getChild<platform::DisplayObjectContainer>("container");
    if (!container_) {
        platform::log::warn("ui.canting.DaZhuo: no child container; objects are kept on the counter itself");
        container_ = std::static_pointer_cast<platform::DisplayObjectContainer>(self());
    } else {
        addChildContainer(container_);
    }
}

Rect DaZhuo::getRect(const platform::DisplayObject& space) const {
    Rect own = getBounds(this);
    // Cuts or extends the rect so that its bottom falls at SORT_FOOT, whatever is drawn below: a
    // top at -20 gives a height of 76.
    own.height = SORT_FOOT - own.y;
    const Point a = base::convertPoint(*this, space, {own.left(), own.top()});
    const Point b = base::convertPoint(*this, space, {own.right(), own.bottom()});
    // min and abs keep the position at the upper left and the size positive when the conversion
    // mirrors an axis.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool DaZhuo::canAcceptItem(vo::TouchedPointItem& item) {
    const auto r = rectIn(item, *this);
    return r && between(r->bottom(), 34, 80) && r->left() > -525 && r->right() < 514;
}

void DaZhuo::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*container_, obj);
    const Rect r = obj->getValidRect(*this);
    double dy = 0;
    if (r.right() > 87) {
        if (r.bottom() < RIGHT_LINE) dy = RIGHT_LINE - r.bottom();
    } else if ((between(r.left(), -188, 22) || between(r.right(), -188, 22)) && r.bottom() < MIDDLE_LINE) {
        dy = MIDDLE_LINE - r.bottom();
    }
    if (dy != 0) obj->moveBy(0, dy);
    base::SortChildren::sort(*container_, *obj, Point{0, dy});
}

// --- a dining table's top ------------------------------------------------------------------

void Desk::onConstructed() {
    DropContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
}

bool Desk::canAcceptItem(vo::TouchedPointItem& item) {
    const auto r = rectIn(item, *this);
    // Sideways the whole object must be within the limits, but vertically an overlap is enough:
    // top -200 with bottom -100 is accepted.
    return r && r->left() > -158 && r->right() < 158 && r->bottom() > -126 && r->top() < 120;
}

void Desk::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*container_, obj);
    base::SortChildren::sort(*container_, *obj);
}

// --- the wall rack -------------------------------------------------------------------------

void FoodHolder::onConstructed() {
    DropContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
}

bool FoodHolder::canAcceptItem(vo::TouchedPointItem& item) {
    const auto r = rectIn(item, *this);
    return r && between(r->left(), -50, 224) && r->right() > 0 && r->top() < 48;
}

void FoodHolder::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*this, obj);
    const Rect r = obj->getValidRect(*this);
    // A bottom at -30 moves down 30 onto the line; one at 20 stays there, since nothing is raised.
    const double dy = r.bottom() < 0 ? -r.bottom() : 0;
    if (dy != 0) obj->moveBy(0, dy);
    base::SortChildren::sort(*this, *obj, Point{0, dy});
}

// --- the produce shelf ---------------------------------------------------------------------

void ShuiGuoShiWu::onConstructed() {
    DropContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
}

bool ShuiGuoShiWu::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const Rect r = obj->getValidRect(*this);
    // The height as displayed: the object's own scale (a held object is shown larger) counts.
    const double shown = std::abs(r.height * obj->scaleY());
    // The centre picks the bay, so an object may still overlap a divider here; handleDrop slides
    // it clear.
    const double cx = (r.left() + r.right()) / 2;
    const bool inBay = (cx >= -454 && cx <= -196) || (cx >= -124 && cx <= 129) || (cx >= 213 && cx <= 467);
    return shown <= MAX_HEIGHT && r.bottom() < 148 && inBay;
}

void ShuiGuoShiWu::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*this, obj);
    const Rect r = obj->getValidRect(*this);
    double dx = 0;
    // At most one branch applies. An object across the right end of a bay goes back left, one
    // starting in a gap goes right: edges at -230 and -190 move 12 left, a left edge at 200 moves
    // 12 right.
    if (r.left() < -454) {
        dx = -454 - r.left();
    } else if (r.right() > -202 && r.left() < -202) {
        dx = -202 - r.right();
    } else if (between(r.left(), -202, -125)) {
        dx = -125 - r.left();
    } else if (r.right() > 131 && r.left() < 131) {
        dx = 131 - r.right();
    } else if (between(r.left(), 131, 212)) {
        dx = 212 - r.left();
    } else if (r.right() > 466) {
        dx = 466 - r.right();
    }
    // Zero belongs to the lower shelf: a bottom at -5 rises 17 to -22, one at 0 drops 134. Unlike
    // on the counter, an object is moved up as well as down.
    const double dy = (r.bottom() < 0 ? UPPER_SHELF : LOWER_SHELF) - r.bottom();
    obj->moveBy(dx, dy);
}

PLATFORM_REGISTER_CLASS("ui.canting.DaZhuo", DaZhuo);
PLATFORM_REGISTER_CLASS("ui.canting.Desk", Desk);
PLATFORM_REGISTER_CLASS("ui.canting.FoodHolder", FoodHolder);
PLATFORM_REGISTER_CLASS("ui.canting.ShuiGuoShiWu", ShuiGuoShiWu);

}  // namespace app::ui::canting

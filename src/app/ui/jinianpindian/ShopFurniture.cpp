/*
 * Gives five pieces of furniture one shared way of taking a dropped object: a piece sets up its
 * layer when built, decides from the object's footprint in that layer whether to take it, and on
 * the drop answers with the shift that settles it. The base class does the reparenting, shifting
 * and sorting, so a piece supplies only its limits and its offset. Both are worked out in the
 * layer's own coordinates, where y grows downwards and the foot is the footprint's bottom. A piece
 * must have its layer before the first drop, since without one it refuses everything.
 */
#include "app/ui/jinianpindian/ShopFurniture.h"

#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::jinianpindian {

using platform::Point;
using platform::Rect;

ShopFurniture::ShopFurniture() { disacceptableList.push_back(vo::Constant::TYPE_PERSON); }

void ShopFurniture::onConstructed() { DropContainer::onConstructed(); }

// With listed true the layer is also registered as a child container, which lets objects lying in
// it be asked before the piece itself. If the drawing has no such part, container_ stays null and
// canAcceptItem refuses every object.
void ShopFurniture::useDrawnLayer(bool listed) {
    container_ = getChild<platform::DisplayObjectContainer>("container");
    if (container_ && listed) addChildContainer(container_);
}

// The new layer stays at the piece's origin, so the named objects keep their drawn coordinates
// when they change parent. They are stacked in the order of the list, and a name that isn't found
// is skipped.
void ShopFurniture::addOwnLayer(std::initializer_list<const char*> objects) {
    auto s = platform::make<platform::Sprite>();
    s->setName("container");
    addChild(s);
    container_ = s;
    for (const char* name : objects) {
        if (auto o = getChildByName(name)) container_->addChild(o);
    }
}

bool ShopFurniture::canAcceptItem(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !container_) return false;
    return accepts(obj->getValidRect(*container_));
}

// The object changes parent first and is measured afterwards, so the offset is in the same space
// as the moveBy that applies it. The sort comes last because it needs the final place of the foot.
void ShopFurniture::handleDrop(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent() || !container_) return;
    base::moveKeepingPlace(*container_, obj);
    const Point move = offsetFor(obj->getValidRect(*container_));
    if (move.x != 0 || move.y != 0) obj->moveBy(move.x, move.y);
    base::SortChildren::sort(*container_, *obj, move);
}

// --- the gift desk ---------------------------------------------------------------------------

void GiftDesk::onConstructed() {
    ShopFurniture::onConstructed();
    addOwnLayer({"gb1", "gb2", "gb3", "gb4", "gb5"});
}

// The footprint may hang over the front: one with top 10 and bottom 60 is taken, and offsetFor
// then lifts it by 20.
bool GiftDesk::accepts(const Rect& r) const {
    return r.left() > -295 && r.right() < 317 && r.bottom() > -31 && r.top() < 42;
}

Point GiftDesk::offsetFor(const Rect& r) const { return {0, r.bottom() > 40 ? 40 - r.bottom() : 0}; }

// --- the ice-cream table ---------------------------------------------------------------------

IceCreamTable::IceCreamTable() : eclipse({7.8, 91.55}, 176, 55.5) {}

void IceCreamTable::onConstructed() {
    ShopFurniture::onConstructed();
    useDrawnLayer(true);
}

// Only the middle of the bottom edge counts, so a wide object may stick out over the rim.
bool IceCreamTable::accepts(const Rect& r) const {
    return eclipse.contains({(r.left() + r.right()) / 2, r.bottom()});
}

// --- the goods shelf -------------------------------------------------------------------------

WuPinJia::WuPinJia() : eclipse1({5, -103}, 348, 53.5), eclipse2({9, 221}, 337.5, 55.5) {}

void WuPinJia::onConstructed() {
    ShopFurniture::onConstructed();
    useDrawnLayer(false);
}

bool WuPinJia::accepts(const Rect& r) const {
    return r.height <= 250 && r.left() >= -353 && r.right() <= 350 && r.bottom() <= 288;
}

// Picks a shelf, then moves the foot vertically onto its surface. An object 100 high with its foot
// at -120 belongs to the upper shelf and drops 17 to the centre line at -103. One 200 high with
// the same foot is too tall for it and drops 341 to 221 on the lower shelf.
Point WuPinJia::offsetFor(const Rect& r) const {
    const vo::Eclipse& e = (r.height > 160 || r.bottom() > -41) ? eclipse2 : eclipse1;
    const double c = (r.left() + r.right()) / 2;
    // Beyond the shelf's ends both edges are not numbers, and the comparison is false.
    const double front = e.getY(c).second;
    if (r.bottom() < e.center.y) return {0, e.center.y - r.bottom()};
    if (r.bottom() > front) return {0, front - r.bottom()};
    return {};
}

// --- the cabinets ----------------------------------------------------------------------------

void YiFuGui1::onConstructed() {
    ShopFurniture::onConstructed();
    addOwnLayer({"cloth1", "cloth2"});
}

bool YiFuGui1::accepts(const Rect& r) const { return r.left() > -178 && r.right() < 178 && r.bottom() < -62; }

// The foot lands on -80 wherever it was let go, while sideways the object moves only as far as it
// must. Left edge -175 and foot -70 give a shift of (7, -10).
Point YiFuGui1::offsetFor(const Rect& r) const {
    double dx = 0;
    if (r.left() < -168) dx = -168 - r.left();
    else if (r.right() > 168) dx = 168 - r.right();
    return {dx, -80 - r.bottom()};
}

void YiFuGui2::onConstructed() {
    ShopFurniture::onConstructed();
    addOwnLayer({"hat1", "hat2"});
}

bool YiFuGui2::accepts(const Rect& r) const {
    return r.left() > -190 && r.right() < 190 && r.bottom() > -216 && r.bottom() < -43;
}

Point YiFuGui2::offsetFor(const Rect& r) const {
    double dx = 0;
    if (r.left() < -190) dx = -190 - r.left();
    else if (r.right() > 190) dx = 190 - r.right();
    // A foot already between -69 and -52 keeps its height. One at -200 comes down 131 to -69, and
    // one at -45 goes up 7 to -52.
    double dy = 0;
    if (r.bottom() < -69) dy = -69 - r.bottom();
    else if (r.bottom() > -52) dy = -52 - r.bottom();
    return {dx, dy};
}

PLATFORM_REGISTER_CLASS("ui.jinianpindian.GiftDesk", GiftDesk);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.IceCreamTable", IceCreamTable);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.WuPinJia", WuPinJia);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.YiFuGui1", YiFuGui1);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.YiFuGui2", YiFuGui2);

}  // namespace app::ui::jinianpindian

/*
 * Settles objects let go over a scene and collects the areas and lines that limit where they may
 * lie. handleDrop asks canHandleDrop first, and layOnGround runs only when that returns false.
 * layOnGround measures objects in childContainer but compares them with areas that initUI measured
 * in the floor's own space, so the two spaces must coincide.
 */
#include "app/ui/base/BaseFloor.h"

#include <limits>

#include "app/Log.h"
#include "app/core/BroadcastVo.h"
#include "app/core/Listener.h"
#include "app/ui/base/IEscalator.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/SortChildren.h"
#include "app/ui/disableShapes/DisableShape.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

using platform::Point;
using platform::Rect;
using vo::AdjustMethod;
using vo::Constant;
using vo::DisableArea;
namespace ds = disableShapes;

namespace {

// The sign gives the direction: y grows downwards, so the up and left rules take -10. layOnGround
// also uses it as the height of a balloon's top edge.
constexpr double kMargin = 10;

// The rules a marker's class gives its area.
std::vector<AdjustMethod> rulesOf(const platform::DisplayObject& marker) {
    using AM = AdjustMethod;
    // The first matching class wins, so a marker class derived from another one listed here must
    // be tested before it.
    if (dynamic_cast<const ds::Disable2Bottom*>(&marker)) return {AM(AM::Y, kMargin)};
    if (dynamic_cast<const ds::Disable2Up*>(&marker)) return {AM(AM::Y, -kMargin)};
    if (dynamic_cast<const ds::Disable2Left*>(&marker)) return {AM(AM::X, -kMargin)};
    if (dynamic_cast<const ds::Disable2Right*>(&marker)) return {AM(AM::X, kMargin)};
    if (dynamic_cast<const ds::Disable2BottomLeft*>(&marker)) return {AM(AM::Y, kMargin), AM(AM::X, -kMargin)};
    if (dynamic_cast<const ds::Disable2BottomRight*>(&marker)) return {AM(AM::Y, kMargin), AM(AM::X, kMargin)};
    return {};
}

}  // namespace

void BaseFloor::onConstructed() {
    MovieClip::onConstructed();
    container = getChild<platform::DisplayObjectContainer>("containerView");
    if (!container) {
        platform::log::warn(className() + ": the floor has no \"containerView\"; an empty one is made");
        auto made = platform::make<platform::Sprite>();
        made->setName("containerView");
        addChild(made);
        container = made;
    }
    // Both pointers must be set before initData, whose override may use them, and before onAdded,
    // which can run within this call.
    childContainer = container;
    initData();
    if (stage()) onAdded();
    else addEventListener(platform::events::ADDED_TO_STAGE, this, &BaseFloor::onAddedToStage);
}

void BaseFloor::onAddedToStage(platform::Event& e) {
    // An event aimed at another object is ignored and the listener stays until the floor's own
    // arrival.
    if (e.target() != this) return;
    removeEventListener(platform::events::ADDED_TO_STAGE, this, &BaseFloor::onAddedToStage);
    onAdded();
}

void BaseFloor::onAdded() {
    if (uiRead_) return;
    // Set before initUI runs, so that a nested or later call does not read the markers again.
    uiRead_ = true;
    initUI();
}

// initUI appends to these lists later, so areas an override adds here come first and layOnGround
// tries them first.
void BaseFloor::initData() {
    canSort = true;
    disableAreas.clear();
    disableTrapezoids.clear();
}

void BaseFloor::initUI() {
    const auto markers = getChild<platform::DisplayObjectContainer>("areaViews");
    if (!markers) return;
    const std::vector<platform::DisplayObjectPtr> children = markers->children();
    for (const auto& marker : children) {
        if (auto* line = dynamic_cast<ds::DisableLine*>(marker.get())) {
            addLinesFromView(*line);
            continue;
        }
        DisableArea area;
        area.rect = marker->getBounds(this);
        for (const AdjustMethod& m : rulesOf(*marker)) area.addAdjustPolicy(m);
        disableAreas.push_back(area);
    }
    // Removed only after the loop, because the conversions into floor space need the markers still
    // in place under the floor.
    removeChild(markers.get());
}

// Points go through stage space, so the marker's own position and scale count. With p1, p2 and p4
// present, the gap ends the search and p4 is not used.
void BaseFloor::addLinesFromView(const platform::DisplayObjectContainer& marker) {
    std::vector<Point> points;
    for (int i = 1;; ++i) {
        std::string name = "p";
        name += std::to_string(i);
        const auto p = marker.getChildByName(name);
        if (!p) break;
        points.push_back(globalToLocal(marker.localToGlobal({p->x(), p->y()})));
    }
    for (auto& line : vo::LineVo::parseLines(points)) disableTrapezoids.emplace_back(std::move(line));
}

double BaseFloor::rightBound() const {
    if (const auto& r = scrollRect()) return r->right();
    // Without a scroll rectangle the bound is infinite, so the right-edge test in layOnGround
    // never fires.
    return std::numeric_limits<double>::infinity();
}

bool BaseFloor::canHandleDrop(vo::TouchedPointItem& item, const IDropHandler* lastHandler) {
    const auto keep = self();
    // The walk uses a copy of the child list, since handleDrop may change the container's own.
    const std::vector<platform::DisplayObjectPtr> children = container->children();
    const bool balloon = viewTypeOf(item) == Constant::TYPE_BUBBLE;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* handler = dynamic_cast<IDropHandler*>(it->get());
        if (!handler) continue;
        const auto found = handler->findHandler(item, lastHandler);
        // When the handler found refuses balloons, the search goes on with the child behind it.
        if (!found || (balloon && !found->takesBalloons())) continue;
        app::log(className(), "handle drop", found->handlerView().className());
        found->handleDrop(item);
        return true;
    }
    return false;
}

void BaseFloor::handleDrop(vo::TouchedPointItem& item, const IDropHandler* lastHandler) {
    const auto keep = self();
    if (canHandleDrop(item, lastHandler)) return;
    const auto obj = interactiveOf(item);
    if (!obj) {
        platform::log::warn(className() + ": a drop of something that is not a draggable object is ignored");
        return;
    }
    layOnGround(*obj);
}

void BaseFloor::layOnGround(InteractiveObj& obj) {
    // The place is read under the old parent and carried through stage space, so the object does
    // not jump when its parent changes. Without a parent, x and y count as stage coordinates.
    Point p{obj.x(), obj.y()};
    if (const auto* par = obj.parent()) p = par->localToGlobal(p);
    p = container->globalToLocal(p);
    obj.setPosition(p.x, p.y);
    childContainer->addChild(obj.self());
    Rect r = obj.getValidRect(*childContainer);

    if (obj.type == Constant::TYPE_BUBBLE) {
        // A balloon with its top at 300 moves by -290, to 10. It skips the bounds, the areas and
        // the sorting.
        obj.moveBy(0, kMargin - r.top());
        return;
    }

    // Kept inside the floor at once.
    double cx = 0, cy = 0;
    // A bottom at 1100 gives cy -20. The bottom goes before the top, and the left before the
    // right, so an object too large for the floor is aligned to the bottom or left edge.
    if (r.bottom() > FLOOR_HEIGHT) cy = FLOOR_HEIGHT - r.bottom();
    else if (r.top() < 0) cy = -r.top();
    const double right = rightBound();
    if (r.left() < 0) cx = -r.left();
    else if (r.right() > right) cx = right - r.right();
    obj.setPosition(obj.x() + cx, obj.y() + cy);
    // r is moved along by hand because the next steps test it. This shift is already applied and
    // so stays out of total.
    r.x += cx;
    r.y += cy;

    // Out of the no-go areas: each area pushes at most once; passes repeat while one pushes.
    Point total;
    // A copy, because areas that have pushed are erased from it. A push can carry the object into
    // an area already passed over, hence the repeated passes; each repeat has fewer areas left, so
    // three areas need at most four passes.
    std::vector<DisableArea> pending = disableAreas;
    for (bool pushed = true; pushed;) {
        pushed = false;
        for (auto it = pending.begin(); it != pending.end();) {
            if (const auto push = it->adjust(r)) {
                r.x += push->x;
                r.y += push->y;
                total = total + *push;
                it = pending.erase(it);
                pushed = true;
            } else {
                ++it;
            }
        }
    }

    // Down onto the first ground line that spans the foot.
    for (const auto& line : disableTrapezoids) {
        // The pull is worked out from r after all pushes. The order of the lines matters, as the
        // first one to answer ends the search.
        if (const auto pull = line.handleView(r)) {
            total = total + *pull;
            break;
        }
    }

    if (total.x != 0 || total.y != 0) obj.moveBy(total.x, total.y);
    if (canSort) SortChildren::sort(*childContainer, obj, total);
}

void BaseFloor::handleEnter(vo::TouchedPointItem& item) {
    const auto obj = interactiveOf(item);
    if (!obj || obj->type == Constant::TYPE_PERSON || obj->type == Constant::TYPE_CART) return;
    // The payload lies on the stack, so a listener must not keep its address after the broadcast.
    core::BroadcastVo payload;
    payload.view = obj;
    Constant::moveListener().broadcast(MOVE_CHECK, &payload);
}

void BaseFloor::handleEscalator(std::shared_ptr<InteractiveObj> person, int direction) {
    const auto child = container->getChildByName("escalator");
    // The cast gives null both for a missing child and for one that is no IEscalator, so either
    // case ends in the warning.
    if (auto* escalator = dynamic_cast<IEscalator*>(child.get())) {
        escalator->handleAutoPerson(std::move(person), direction);
    } else {
        platform::log::warn(className() + ": handleEscalator without an escalator does nothing");
    }
}

void BaseFloor::handlePacker(const Point& stagePoint, int frame) { findInMc(*container, stagePoint, frame); }

// Searches depth first in child order, back to front, and stops at the first draggable object. The
// hit test uses each child's bounding box in its own space, not its drawn shape. A container
// without a match does not end the search; its next sibling is tried.
bool BaseFloor::findInMc(const platform::DisplayObjectContainer& c, const Point& stagePoint, int frame) {
    const std::vector<platform::DisplayObjectPtr> children = c.children();
    for (const auto& child : children) {
        const Point local = child->globalToLocal(stagePoint);
        if (!child->getBounds(child.get()).contains(local.x, local.y)) continue;
        if (auto* obj = dynamic_cast<InteractiveObj*>(child.get())) {
            obj->doPack(frame);
            return true;
        }
        if (auto* inner = dynamic_cast<platform::DisplayObjectContainer*>(child.get())) {
            if (findInMc(*inner, stagePoint, frame)) return true;
        }
    }
    return false;
}

PLATFORM_REGISTER_CLASS("ui.base.BaseFloor", BaseFloor);

}  // namespace app::ui::base

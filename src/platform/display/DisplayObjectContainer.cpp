/*
 * Keeps the ordered child list of a display tree node, and answers which objects lie under a stage
 * point. Children are held by shared pointer, while the plain parent pointer on the child must be
 * changed together with the list. Adding and removing send events whose listeners can alter the
 * tree, so state read before an event is checked again after it. Structural changes also drop
 * cached paint bounds and report whether the window needs drawing. Hit tests walk from the front
 * child to the back, carrying the point in local and stage coordinates.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"

namespace platform {

// A child held elsewhere would otherwise keep a dangling parent pointer. No removal events are
// sent here.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (const auto& c : children_) {
        if (c->parent() == this) c->setParentInternal(nullptr);
    }
}

bool DisplayObjectContainer::hasAncestorOrSelf(const DisplayObject* obj) const {
    for (const DisplayObject* p = this; p; p = p->parent()) {
        if (p == obj) return true;
    }
    return false;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    if (!child) return nullptr;
    // A child already here does not lengthen the list, so its top index is one lower than for a
    // newcomer.
    const int index = child->parent() == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), index);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) return nullptr;
    // A cycle would make every walk up the parent pointers endless, so this is tested before
    // anything changes.
    if (hasAncestorOrSelf(child.get())) {
        log::error("display: refused to add '" + child->name() + "' (" + child->className() +
                   ") inside its own subtree");
        return nullptr;
    }
    if (child->parent() == this) {
        const int cur = getChildIndex(child.get());
        // The index is the position after the move: with A, B, C, moving A to 2 leaves B, C, then
        // inserts at 2, giving B, C, A. Out-of-range values are clamped here, and no added events
        // are sent.
        index = std::clamp(index, 0, numChildren() - 1);
        if (cur != index) {
            children_.erase(children_.begin() + cur);
            children_.insert(children_.begin() + index, child);
            child->noteChange(false);
        }
        return child;
    }
    // Checked before the child leaves its old parent, so a refused index leaves it where it was.
    if (index < 0 || index > numChildren()) {
        log::error("display: child index " + std::to_string(index) + " out of range 0.." +
                   std::to_string(numChildren()));
        return nullptr;
    }
    if (child->parent()) {
        child->parent()->removeChild(child.get());
        // Listeners of the removal may have shortened this list, so the index is limited again.
        index = std::min(index, numChildren());
    }
    children_.insert(children_.begin() + index, child);
    child->setParentInternal(this);
    invalidatePaintBounds();
    // Needs the new parent link to tell whether the child shows now. False is passed because a
    // removal from an old parent has already counted its own change.
    child->noteChange(false);
    Event added(events::ADDED, true);
    child->dispatchEvent(added);
    // A listener of the added event may have taken the child out again.
    if (child->parent() == this && stage()) child->dispatchStageEvent(events::ADDED_TO_STAGE);
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[static_cast<size_t>(index)];
    // As in Flash, the removal events come while the child is still in place.
    Event removed(events::REMOVED, true);
    child->dispatchEvent(removed);
    if (stage()) child->dispatchStageEvent(events::REMOVED_FROM_STAGE);
    // A listener may have moved it meanwhile.
    const int now = getChildIndex(child.get());
    if (now < 0) return child;
    // Must be read while the child is still attached, since once detached it no longer reaches the
    // stage.
    const bool seen = child->seenBefore();
    children_.erase(children_.begin() + now);
    child->setParentInternal(nullptr);
    invalidatePaintBounds();
    if (seen) markRenderDirty();
    return child;
}

void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) {
        const size_t before = children_.size();
        removeChildAt(numChildren() - 1);
        if (children_.size() >= before) break;  // a listener put it back: stop, do not spin
    }
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

// An index out of range is refused, not clamped. Reordering leaves the joint bounds as they were,
// so only the drawing is marked as changed.
bool DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int cur = getChildIndex(child);
    if (cur < 0 || index < 0 || index >= numChildren()) return false;
    if (cur == index) return true;
    DisplayObjectPtr keep = children_[static_cast<size_t>(cur)];
    children_.erase(children_.begin() + cur);
    children_.insert(children_.begin() + index, keep);
    keep->noteChange(false);
    return true;
}

bool DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    // An object that is not a child gives index -1, which swapChildrenAt refuses.
    return swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

bool DisplayObjectContainer::swapChildrenAt(int i, int j) {
    if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren()) return false;
    std::swap(children_[static_cast<size_t>(i)], children_[static_cast<size_t>(j)]);
    const auto& a = children_[static_cast<size_t>(i)];
    const auto& b = children_[static_cast<size_t>(j)];
    // Order affects neither child's visibility nor its area, so asking after the swap is sound.
    // One visible child of the two is enough to count the change.
    if (a->seenBefore()) markRenderDirty();
    else b->noteChange(false);
    return true;
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    for (const DisplayObject* p = obj; p; p = p->parent()) {
        if (p == this) return true;
    }
    return false;
}

std::optional<Rect> DisplayObjectContainer::boundsIn(const Matrix& toSpace) const {
    if (scrollRect()) return DisplayObject::boundsIn(toSpace);
    std::optional<Rect> r = DisplayObject::boundsIn(toSpace);
    for (const auto& c : children_) {
        // The child's matrix applies first: with a child at x 10 and toSpace scaling by 2, its
        // point 5 becomes 15, then 30.
        if (auto b = c->boundsIn(toSpace * c->localMatrix())) r = r ? r->united(*b) : *b;
    }
    return r;
}

std::optional<Rect> DisplayObjectContainer::ownPaintBounds() const {
    if (scrollRect()) return DisplayObject::ownPaintBounds();
    std::optional<Rect> r = DisplayObject::ownPaintBounds();
    for (const auto& c : children_) {
        // Uses each child's cached box, so a change below must invalidate the bounds up the tree.
        if (const auto& b = c->paintBounds()) {
            const Rect m = c->localMatrix().apply(*b);
            r = r ? r->united(m) : m;
        }
    }
    return r;
}

void DisplayObjectContainer::dispatchStageEvent(const char* type) {
    DisplayObject::dispatchStageEvent(type);
    // Listeners may edit the list during the loop, so a copy is walked, and children that have
    // left by their turn are skipped.
    const auto snapshot = children_;
    for (const auto& c : snapshot) {
        if (c->parent() == this) c->dispatchStageEvent(type);
    }
}

namespace {

// A hit without a target means a non-interactive shape was struck, and the parent container
// decides who takes it.
struct Hit {
    bool hit = false;
    DisplayObject* target = nullptr;
};

bool clippedOut(const DisplayObject& obj, const Point& local, double stageX, double stageY) {
    if (const auto& sr = obj.scrollRect()) {
        if (!sr->contains(local.x, local.y)) return true;
    }
    // The mask is tested in stage coordinates because it may sit elsewhere in the tree, and it
    // clips even while hidden.
    if (obj.mask() && !obj.mask()->hitShape(stageX, stageY, true)) return true;
    return false;
}

Hit hitObject(DisplayObject& obj, const Point& local, double stageX, double stageY) {
    if (!obj.visible() || obj.isMask()) return {};
    if (clippedOut(obj, local, stageX, stageY)) return {};
    auto* c = dynamic_cast<DisplayObjectContainer*>(&obj);
    if (!c) {
        if (!obj.hitContent(local.x, local.y)) return {};
        if (!obj.isInteractive()) return {true, nullptr};
        // An interactive leaf with the mouse disabled reports no hit, so objects behind it can
        // still take the point.
        return obj.mouseEnabled() ? Hit{true, &obj} : Hit{};
    }
    // A hit area replaces the whole search below: neither the children nor the container's own
    // drawing are tested.
    if (c->hitArea()) {
        if (!c->mouseEnabled()) return {};
        return c->hitArea()->hitShape(stageX, stageY, true) ? Hit{true, c} : Hit{};
    }
    const auto snapshot = c->children();
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        DisplayObject& child = **it;
        // A child squashed to nothing (scale 0) covers no point.
        if (!child.localMatrix().invertible()) continue;
        // For a child at x 10 with scale 2, the parent's x 30 becomes (30 - 10) / 2 = 10.
        const Point cp = child.localMatrix().inverted().apply(local);
        const Hit h = hitObject(child, cp, stageX, stageY);
        if (!h.hit) continue;
        // The container answers for its children; if it is disabled too, their hits are passed
        // over.
        if (!c->mouseChildren()) {
            if (c->mouseEnabled()) return {true, c};
            continue;
        }
        if (h.target) return h;
        // A plain shape of this container was hit: the container takes it, unless it lets
        // the pointer through.
        if (c->mouseEnabled()) return {true, c};
    }
    // Own content is drawn behind the children, so it is tried last.
    if (c->mouseEnabled() && c->hitContent(local.x, local.y)) return {true, c};
    return {};
}

// Mouse flags and hit areas play no part here, unlike in hitObject. Children are added before
// their container, which keeps the list front to back.
void collectUnder(const DisplayObjectPtr& obj, const Point& local, double stageX, double stageY,
                  std::vector<DisplayObjectPtr>& out) {
    if (!obj->visible() || obj->isMask()) return;
    if (clippedOut(*obj, local, stageX, stageY)) return;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(obj.get())) {
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) {
            // The inverse would be all zeros and send every point to the child's origin, which
            // could give a false hit.
            if (!(*it)->localMatrix().invertible()) continue;
            collectUnder(*it, (*it)->localMatrix().inverted().apply(local), stageX, stageY, out);
        }
    }
    if (obj->hitContent(local.x, local.y)) out.push_back(obj);
}

}  // namespace

// The search starts at this container, so hidden or clipping ancestors are not considered. The
// returned pointer does not keep the object alive.
DisplayObject* DisplayObjectContainer::pointerTarget(double stageX, double stageY) {
    const Point local = globalToLocal({stageX, stageY});
    return hitObject(*this, local, stageX, stageY).target;
}

std::vector<DisplayObjectPtr> DisplayObjectContainer::getObjectsUnderPoint(double stageX,
                                                                           double stageY) {
    std::vector<DisplayObjectPtr> out;
    // self() requires this container to be owned by a shared_ptr. The container itself can appear,
    // as the last entry.
    collectUnder(self(), globalToLocal({stageX, stageY}), stageX, stageY, out);
    return out;
}

}  // namespace platform

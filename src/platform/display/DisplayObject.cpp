/*
 * Keeps a node's transform, look and cached paint bounds, and decides whether a change to it calls
 * for a new render. Setters for position, visibility and filters sample whether the node could be
 * seen, apply the change and test again, so a change that is out of sight before and after leaves
 * the global generation alone. Coordinate conversion, bounds and hit tests share the same local
 * matrices. Frame events go through global listener lists, so no walk of the tree is needed to
 * deliver them.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// Atomic: pictures may be drawn into bitmaps on a worker thread (BitmapData::touch).
std::atomic<uint64_t>& generation() {
    // Starts above the acknowledged count of 0, so a change is pending before the first render.
    static std::atomic<uint64_t> g{1};
    return g;
}

std::atomic<uint64_t>& acknowledged() {
    static std::atomic<uint64_t> a{0};
    return a;
}

// The address identifies an entry even during destruction, when the weak pointer has already
// expired; the weak pointer lets a broadcast hold the node alive.
struct FrameListener {
    const DisplayObject* key;
    std::weak_ptr<DisplayObject> node;
};

std::vector<FrameListener>& frameList(const std::string& type) {
    static std::vector<FrameListener> enter, exit;
    // Any type other than ENTER_FRAME lands in the exit list, so callers filter with
    // isFrameEvent() first.
    return type == events::ENTER_FRAME ? enter : exit;
}

bool isFrameEvent(const std::string& type) {
    return type == events::ENTER_FRAME || type == events::EXIT_FRAME;
}

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    for (const char* t : {events::ENTER_FRAME, events::EXIT_FRAME}) {
        auto& list = frameList(t);
        std::erase_if(list, [this](const FrameListener& f) { return f.key == this; });
    }
    // The mask may live on after this object, and its plain back pointer would dangle. The check
    // spares a link that another object has since taken over.
    if (mask_ && mask_->maskedBy_ == this) mask_->maskedBy_ = nullptr;
}

uint64_t DisplayObject::renderGeneration() { return generation(); }
void DisplayObject::markRenderDirty() { ++generation(); }
void DisplayObject::acknowledgeRenderGeneration() { acknowledged() = generation().load(); }
bool DisplayObject::changePending() { return generation() != acknowledged(); }

void DisplayObject::noteChange(bool before) const {
    // One reason is enough: the node was seen before, a render is already due (which saves the
    // walk up the tree), or it shows now.
    if (before || changePending() || showsOnStage()) markRenderDirty();
}

namespace {
// `r` widened by how far the blur filters among `filters` spread it.
Rect blurred(Rect r, const std::vector<Filter>& filters) {
    for (const Filter& f : filters) {
        if (const auto* b = std::get_if<BlurFilter>(&f)) {
            const double q = std::max(1, b->quality);
            // A blurX of 4 at quality 2 adds 4 * 2 + 2 = 10 on each side, so a width of 100
            // becomes 120.
            const double gx = b->blurX * q + 2, gy = b->blurY * q + 2;
            r = Rect{r.x - gx, r.y - gy, r.width + 2 * gx, r.height + 2 * gy};
        }
    }
    return r;
}
}  // namespace

bool DisplayObject::showsOnStage() const { return showsOnStageAt(0); }

// Climbs once to rule out hidden, fully transparent or detached branches, then again to carry the
// paint bounds up to the stage. The depth ends the detour through a masked object after one hop,
// so objects masking each other cannot recurse forever.
bool DisplayObject::showsOnStageAt(int depth) const {
    const DisplayObject* top = this;
    for (const DisplayObject* p = this; p; p = p->parent_) {
        // A mask is not drawn itself: it shows where the object it masks shows (masks of
        // masks are not followed; they count as seen).
        if (p->maskedBy_) return depth > 0 || p->maskedBy_->showsOnStageAt(depth + 1);
        if (!p->visible_ || p->alpha_ <= 0) return false;
        top = p;
    }
    const auto* stage = dynamic_cast<const Stage*>(top);
    if (!stage) return false;
    // These bounds already include the node's own blur, which is why the loop below blurs only for
    // ancestors.
    const auto& own = paintBounds();
    if (!own) return false;
    Rect r = *own;
    for (const DisplayObject* p = this; p->parent_; p = p->parent_) {
        if (p->scrollRect_) {
            // Here r is still in p's content space, the space of the scroll rectangle, so clipping
            // must come before localMatrix() moves r into the parent's space.
            r = r.intersection(*p->scrollRect_);
            if (r.isEmpty()) return false;
        }
        // An ancestor's blur spreads what lies below it.
        if (p != this) r = blurred(r, p->filters_);
        r = p->localMatrix().apply(r);
    }
    const Rect window{0, 0, static_cast<double>(stage->stageWidth()),
                      static_cast<double>(stage->stageHeight())};
    // Edges count: a line on the window's border is drawn by its antialiasing.
    return r.x <= window.right() && window.x <= r.right() && r.y <= window.bottom() &&
           window.y <= r.bottom();
}

std::optional<Rect> DisplayObject::ownPaintBounds() const {
    if (scrollRect_) return *scrollRect_;
    return ownBounds();
}

const std::optional<Rect>& DisplayObject::paintBounds() const {
    // The cached value is reused until invalidatePaintBounds() clears the flag, so a change to
    // content, scroll rectangle or filters must call it.
    if (paintBoundsValid_) return paintBounds_;
    std::optional<Rect> r = ownPaintBounds();
    if (r) r = blurred(*r, filters_);
    paintBounds_ = r;
    paintBoundsValid_ = true;
    return paintBounds_;
}

void DisplayObject::invalidatePaintBounds() {
    // A valid node has valid children (computing it computed them), so the walk may stop at
    // the first stale one.
    for (DisplayObject* p = this; p && p->paintBoundsValid_; p = p->parent_) {
        p->paintBoundsValid_ = false;
    }
}

void DisplayObject::contentChanged() {
    // The cached bounds are still those of what was drawn.
    const bool before = seenBefore();
    invalidatePaintBounds();
    noteChange(before);
}

// Must be called before a field is changed, because it reads the current fields and cached bounds.
bool DisplayObject::seenBefore() const { return changePending() || showsOnStage(); }

void DisplayObject::transformChanged(bool before) {
    // The node's own paint bounds stay; its parent's move.
    if (parent_) parent_->invalidatePaintBounds();
    noteChange(before);
}

void DisplayObject::setX(double v) {
    if (x_ == v) return;
    // Sampled before the write, since a node that moves off the stage still needs one render to
    // erase it.
    const bool before = seenBefore();
    x_ = v;
    transformChanged(before);
}
void DisplayObject::setY(double v) {
    if (y_ == v) return;
    const bool before = seenBefore();
    y_ = v;
    transformChanged(before);
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setScaleX(double v) {
    if (scaleX_ == v) return;
    const bool before = seenBefore();
    scaleX_ = v;
    transformChanged(before);
}
void DisplayObject::setScaleY(double v) {
    if (scaleY_ == v) return;
    const bool before = seenBefore();
    scaleY_ = v;
    transformChanged(before);
}
void DisplayObject::setRotation(double deg) {
    // The stored angle is normalised, so the new one must be too before they are compared.
    const double r = normaliseDegrees(deg);
    if (rotation_ == r) return;
    const bool before = seenBefore();
    rotation_ = r;
    transformChanged(before);
}
void DisplayObject::setAlpha(double v) {
    if (alpha_ == v) return;
    const bool before = seenBefore();
    alpha_ = v;
    // Alpha does not alter the painted area, so the cached bounds stay valid.
    noteChange(before);
}
void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    const bool before = seenBefore();
    visible_ = v;
    noteChange(before);
}
void DisplayObject::setBlendMode(BlendMode m) {
    if (blendMode_ == m) return;
    blendMode_ = m;
    // The blend mode does not affect whether the node counts as showing, so testing after the
    // change is enough.
    noteChange(false);
}
void DisplayObject::setCacheAsBitmap(bool v) {
    if (cacheAsBitmap_ == v) return;
    cacheAsBitmap_ = v;
    noteChange(false);
}
void DisplayObject::setFilters(std::vector<Filter> f) {
    const bool before = seenBefore();
    filters_ = std::move(f);
    // Blur widens the node's own paint bounds, so its own cache is dropped too; a move only drops
    // the parent's and those above.
    invalidatePaintBounds();
    noteChange(before);
}
void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    // A node that masked itself would make hitShape() recurse without end.
    if (m.get() == this) return;
    // Releases the old mask, unless another object has claimed it in the meantime.
    if (mask_ && mask_->maskedBy_ == this) mask_->maskedBy_ = nullptr;
    mask_ = std::move(m);
    if (mask_) mask_->maskedBy_ = this;
    // Rare, and both the mask and the masked object change how they show.
    markRenderDirty();
}
void DisplayObject::setScrollRect(std::optional<Rect> r) {
    const bool before = seenBefore();
    scrollRect_ = r;
    invalidatePaintBounds();
    noteChange(before);
}

Matrix DisplayObject::localMatrix() const {
    Matrix m = Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
    // Puts the scroll rectangle's corner at the node's position: with a rectangle starting at x
    // 30, content at x 30 appears where content at 0 otherwise would.
    if (scrollRect_) m = m * Matrix::translation(-scrollRect_->x, -scrollRect_->y);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    // Each ancestor's matrix goes on the left, so a point passes through the node's own matrix
    // first and the topmost one last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

double DisplayObject::width() const {
    // The position is left out as it does not affect size. The result is the box around the turned
    // content, so a plain 100 by 50 object rotated by 90 degrees is 50 wide.
    const Matrix m = Matrix::compose(0, 0, scaleX_, scaleY_, rotation_) *
                     (scrollRect_ ? Matrix::translation(-scrollRect_->x, -scrollRect_->y)
                                  : Matrix{});
    const auto b = boundsIn(m);
    return b ? b->width : 0;
}

double DisplayObject::height() const {
    const Matrix m = Matrix::compose(0, 0, scaleX_, scaleY_, rotation_) *
                     (scrollRect_ ? Matrix::translation(-scrollRect_->x, -scrollRect_->y)
                                  : Matrix{});
    const auto b = boundsIn(m);
    return b ? b->height : 0;
}

void DisplayObject::setWidth(double w) {
    // Measures the width at a horizontal scale of 1 and divides: content 50 wide asked to be 200
    // gets scale 4. Without any width there is nothing to divide by, and the scale stays as it is.
    const Matrix m = Matrix::compose(0, 0, 1, scaleY_, rotation_);
    const auto b = boundsIn(m);
    if (!b || b->width <= 0) return;
    setScaleX(w / b->width);
}

void DisplayObject::setHeight(double h) {
    const Matrix m = Matrix::compose(0, 0, scaleX_, 1, rotation_);
    const auto b = boundsIn(m);
    if (!b || b->height <= 0) return;
    setScaleY(h / b->height);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    // The cast gives nullptr when the topmost node is not a Stage, which is how a detached node is
    // recognised.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

// A node without a parent is its own root, and for a node on the stage the result is the Stage
// itself.
DisplayObject* DisplayObject::root() {
    DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().apply(p); }

Point DisplayObject::globalToLocal(const Point& p) const {
    // Needs an invertible matrix; hitShape() checks for that before it comes here.
    return concatenatedMatrix().inverted().apply(p);
}

std::optional<Rect> DisplayObject::boundsIn(const Matrix& toSpace) const {
    // The scroll rectangle stands in for the content's bounds, even where the content is smaller
    // or missing.
    if (scrollRect_) {
        return toSpace.apply(Rect{scrollRect_->x, scrollRect_->y, scrollRect_->width,
                                  scrollRect_->height});
    }
    const auto own = ownBounds();
    if (!own) return std::nullopt;
    return toSpace.apply(*own);
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix m = concatenatedMatrix();
    // Goes up to the top of the tree and back down into the given space, so both objects must
    // share a tree for the result to mean anything. With nullptr the result stays in global
    // coordinates.
    if (space) m = space->concatenatedMatrix().inverted() * m;
    if (auto b = boundsIn(m)) return *b;
    // An object without bounds gives an empty rectangle at its own origin, so callers still learn
    // where it is.
    const Point o = m.apply(Point{0, 0});
    return {o.x, o.y, 0, 0};
}

namespace {

// Takes the point in the object's content space, tests its own content, then recurses into the
// children with the point converted for each. The recursion leaves ignoreVisibility at false, so
// the exemption covers the starting object only and hidden descendants do not count.
bool shapeHit(const DisplayObject& obj, const Point& local, bool ignoreVisibility = false) {
    if (!ignoreVisibility && !obj.visible()) return false;
    if (const auto& sr = obj.scrollRect()) {
        if (!sr->contains(local.x, local.y)) return false;
    }
    if (obj.hitContent(local.x, local.y)) return true;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) {
            const DisplayObject& child = **it;
            // A mask only clips and is no target itself, and a child scaled to nothing has no
            // inverse to convert the point with.
            if (child.isMask() || !child.localMatrix().invertible()) continue;
            const Point cp = child.localMatrix().inverted().apply(local);
            if (shapeHit(child, cp)) return true;
        }
    }
    return false;
}

}  // namespace

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    // Without the shape flag only the bounding box counts, and an invisible object can be hit.
    if (!shapeFlag) return getBounds(nullptr).contains(stageX, stageY);
    return hitShape(stageX, stageY, false);
}

bool DisplayObject::hitShape(double stageX, double stageY, bool ignoreOwnVisibility) const {
    if (!ignoreOwnVisibility && !visible_) return false;
    // A mask clips even when it is invisible, so its own visibility is ignored here.
    if (mask_ && !mask_->hitShape(stageX, stageY, true)) return false;
    if (!concatenatedMatrix().invertible()) return false;  // squashed to nothing on the stage
    // Visibility was settled above; testing it again would reject an invisible mask.
    return shapeHit(*this, globalToLocal({stageX, stageY}), true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Compares boxes, not shapes, so two round objects can hit where just the corners of their
    // boxes overlap.
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::getProperty(std::string_view name, double& out) const {
    if (name == "x") out = x_;
    else if (name == "y") out = y_;
    else if (name == "scaleX") out = scaleX_;
    else if (name == "scaleY") out = scaleY_;
    else if (name == "rotation") out = rotation_;
    else if (name == "alpha") out = alpha_;
    else if (name == "width") out = width();
    else if (name == "height") out = height();
    else if (name == "visible") out = visible_ ? 1 : 0;
    else return extraProperties_.get(name, out);
    return true;
}

// Built-in names go through the setters, so bounds and rendering stay in step with the value.
// Extra properties are merely stored and mark nothing for rendering here.
bool DisplayObject::setProperty(std::string_view name, double v) {
    if (name == "x") setX(v);
    else if (name == "y") setY(v);
    else if (name == "scaleX") setScaleX(v);
    else if (name == "scaleY") setScaleY(v);
    else if (name == "rotation") setRotation(v);
    else if (name == "alpha") setAlpha(v);
    else if (name == "width") setWidth(v);
    else if (name == "height") setHeight(v);
    else if (name == "visible") setVisible(v != 0);
    else return extraProperties_.set(name, v);
    return true;
}

void DisplayObject::drawContent(void* /*cairoContext*/, double /*alpha*/) const {}

bool DisplayObject::hitContent(double /*localX*/, double /*localY*/) const { return false; }

EventDispatcher* DisplayObject::propagationParent() const { return parent_; }

std::shared_ptr<const void> DisplayObject::keepAlive() const {
    // Locking a weak pointer gives null for an object that no shared_ptr owns, where
    // shared_from_this() would throw.
    auto w = weak_from_this();
    return w.lock();
}

void DisplayObject::listenersChanged(const std::string& type, bool has) {
    if (!isFrameEvent(type)) return;
    auto& list = frameList(type);
    if (has) {
        // Nothing here guards against duplicates: a second entry would deliver the event twice per
        // frame, so this must be reached only when the first listener of a type arrives. A node no
        // shared_ptr owns yet, as in its constructor, stores an empty weak pointer and is passed
        // over by broadcasts.
        list.push_back({this, weak_from_this()});
    } else {
        std::erase_if(list, [this](const FrameListener& f) { return f.key == this; });
    }
}

void DisplayObject::broadcastFrameEvent(const char* type) {
    // A snapshot: listeners that arrive during the broadcast get the next frame's.
    std::vector<std::shared_ptr<DisplayObject>> targets;
    for (const FrameListener& f : frameList(type)) {
        // The strong references keep targets alive until the broadcast ends, even if a listener
        // removes them from the tree.
        if (auto n = f.node.lock()) targets.push_back(std::move(n));
    }
    for (auto& t : targets) {
        // An earlier target's listener may have removed this one's listeners since the snapshot.
        if (!t->hasEventListener(type)) continue;
        // Each target gets a fresh event, so nothing one dispatch does to it carries over to the
        // next.
        Event e(type);
        t->dispatchEvent(e);
    }
}

void DisplayObject::dispatchStageEvent(const char* type) {
    Event e(type);
    dispatchEvent(e);
}

}  // namespace platform

#pragma once
// The base of everything in the display tree, modelled on the Flash display list: a
// transform (x, y, scale, rotation in degrees), alpha, visibility, a name, input flags,
// mask, scroll rectangle, blend mode, filters and caching as a bitmap. Nodes are held by
// std::shared_ptr; a parent owns its children and a child knows its parent by a plain back
// pointer that is cleared on removal.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/Tweenable.h"

namespace platform {

class BitmapData;
class DisplayObjectContainer;
class Stage;

enum class BlendMode { Normal, Layer, Erase, Multiply, Screen, Add, Alpha };

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;
    bool operator==(const BlurFilter&) const = default;
};
// Filters a flattened object is drawn through (more kinds can join the variant).
using Filter = std::variant<BlurFilter>;

class DisplayObject : public EventDispatcher,
                      public Tweenable,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // The class name a scripted-play dump shows (subclasses override).
    virtual std::string className() const { return "DisplayObject"; }

    // --- transform -------------------------------------------------------------------
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    // Degrees; kept in (-180, 180] as Flash does.
    void setRotation(double deg);
    // Width and height in the parent's space; setting them changes the scale.
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // The matrix from this object's content space to its parent's (scroll offset included).
    Matrix localMatrix() const;
    // From this object's content space to the stage (or the root of its tree).
    Matrix concatenatedMatrix() const;

    // --- appearance ------------------------------------------------------------------
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m);
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v);
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> f);
    // The object whose shape clips this one (shown only where the mask is drawn).
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    // Whether this object serves as another's mask (then it is not drawn or hit itself).
    bool isMask() const { return maskedBy_ != nullptr; }
    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rect> r);

    // --- identity and input ----------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // Whether the object itself can be the target of pointer events (containers and text
    // fields are interactive; plain shapes and bitmaps hit for their parent).
    virtual bool isInteractive() const { return false; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // --- tree ------------------------------------------------------------------------
    DisplayObjectContainer* parent() const { return parent_; }
    // The stage when this object is on it, else nullptr.
    Stage* stage() const;
    // The top of this object's tree (itself when it has no parent).
    DisplayObject* root();
    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }
    // Takes the object out of its parent, if any.
    void removeFromParent();

    // --- coordinates and bounds ------------------------------------------------------
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // Bounds in the space of `space` (nullptr: the stage / root). Hidden children count, as
    // in Flash; an object with nothing drawn gives a zero rectangle at its origin.
    Rect getBounds(const DisplayObject* space) const;
    // The box around everything drawn by this object and below it, mapped by `toSpace`
    // (from this object's content space), or nullopt when nothing is drawn.
    virtual std::optional<Rect> boundsIn(const Matrix& toSpace) const;
    // Whether the stage point lies on the object: by bounds, or by its drawn shape.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // The shape test of hitTestPoint, optionally ignoring this object's own visibility (hit
    // areas and masks work while hidden).
    bool hitShape(double stageX, double stageY, bool ignoreOwnVisibility) const;

    // --- numeric properties by name (tweens, scripted play) --------------------------
    // x, y, scaleX, scaleY, rotation, alpha, width, height, visible, then the extra
    // properties registered in tweenProperties().
    virtual bool getProperty(std::string_view name, double& out) const;
    virtual bool setProperty(std::string_view name, double v);
    bool tweenGet(std::string_view prop, double& out) const override { return getProperty(prop, out); }
    bool tweenSet(std::string_view prop, double v) override { return setProperty(prop, v); }
    TweenProperties& tweenProperties() { return extraProperties_; }

    // --- rendering support -----------------------------------------------------------
    // Grows when something the window can show changes: a node on the stage, shown (it and
    // its ancestors visible with alpha above 0; a mask counts through the object it masks)
    // whose drawn area meets the stage's rectangle before or after the change. Changes
    // elsewhere (off the stage, hidden, outside the window) leave it alone.
    static uint64_t renderGeneration();
    // Counts a change whatever its node (content that does not know its node).
    static void markRenderDirty();
    // The frame loop has taken the generation in (drawn or found nothing to draw); until
    // the next counted change, each change checks where its node is.
    static void acknowledgeRenderGeneration();
    // Whether what this node draws can reach the window now (the test above).
    bool showsOnStage() const;
    // A box around everything this node and its subtree may draw, in its content space
    // (a scroll rectangle bounds it; blur filters widen it), or nullopt when nothing is
    // drawn. Cached, and dropped up the tree on every change that moves it.
    const std::optional<Rect>& paintBounds() const;
    // Version of this object's own drawn content (graphics, text, bitmap).
    virtual uint64_t contentVersion() const { return 0; }
    // Draws this object's own content (not its children) with cairo in its own space.
    // `cairoContext` is a cairo_t*; kept opaque here so that app headers stay free of cairo.
    virtual void drawContent(void* cairoContext, double alpha) const;
    // Called on the frame's thread before drawContent is run on a painting thread while the
    // frame's thread waits: whether drawContent then only reads settled state (pixels
    // fetched on demand are fetched here; text layout is not such state).
    virtual bool readyToPaint() const { return false; }
    // Own-content hit test in the object's own space (shape).
    virtual bool hitContent(double localX, double localY) const;
    // Own content's bounds in its own space.
    virtual std::optional<Rect> ownBounds() const { return std::nullopt; }
    // The box around the own content seen through `m` (such as its transform to the window):
    // at most m.apply(*ownBounds()), tighter where the content's shape tells more.
    virtual std::optional<Rect> ownBoundsUnder(const Matrix& m) const {
        const auto own = ownBounds();
        return own ? std::optional<Rect>(m.apply(*own)) : std::nullopt;
    }
    // Whether the own content is a grid of pixels on whole units (a bitmap), which the
    // renderer may copy 1:1 without smoothing its edges.
    virtual bool contentIsPixels() const { return false; }
    // The own content's pixels, where it is a bitmap drawn as it is (premultiplied, one
    // unit a pixel from the origin): the renderer may copy them instead of drawing them.
    virtual const BitmapData* contentPixels() const { return nullptr; }
    // The renderer holds the whole own content in its textures now (every tile at the
    // current scale); content that can be made again may let its pixels go.
    virtual void pixelsUploaded() const {}
    // A slot where the renderer keeps its cached images for this object.
    std::shared_ptr<void>& renderCache() const { return renderCache_; }

    // Frame events: every object with an enterFrame or exitFrame listener gets them each
    // stage frame, on or off the stage.
    static void broadcastFrameEvent(const char* type);

protected:
    // Subclasses call this when their own drawn content (and maybe its bounds) changed.
    void contentChanged();
    // The paint bounds of this node before its children and filters are added.
    virtual std::optional<Rect> ownPaintBounds() const;
    EventDispatcher* propagationParent() const override;
    std::shared_ptr<const void> keepAlive() const override;
    void listenersChanged(const std::string& type, bool has) override;

    // Called by containers, and by graphics for their node.
    friend class DisplayObjectContainer;
    friend class Graphics;
    void setParentInternal(DisplayObjectContainer* p) { parent_ = p; }
    // Sends addedToStage / removedFromStage to this object and all below it.
    virtual void dispatchStageEvent(const char* type);
    // The cached paint bounds of this node and its ancestors are stale.
    void invalidatePaintBounds();
    // Counts a change that `before` says was seen, or that is seen now.
    void noteChange(bool before) const;
    // Taken before a change: whether it will count whatever comes after.
    bool seenBefore() const;
    void transformChanged(bool before);
    // The change test's first half: whether the frame has a counted change already.
    static bool changePending();

private:
    bool showsOnStageAt(int depth) const;

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool cacheAsBitmap_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    std::vector<Filter> filters_;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskedBy_ = nullptr;
    std::optional<Rect> scrollRect_;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    mutable std::shared_ptr<void> renderCache_;
    mutable std::optional<Rect> paintBounds_;
    mutable bool paintBoundsValid_ = false;
    TweenProperties extraProperties_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Makes a node. Nodes must live in a shared_ptr (they hand out shared_from_this).
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace platform

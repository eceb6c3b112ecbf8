#pragma once
// A display object with children, drawn in order (the last child on top).
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    // Children that outlive their container (held elsewhere) are left without a parent.
    ~DisplayObjectContainer() override;
    std::string className() const override { return "DisplayObjectContainer"; }
    bool isInteractive() const override { return true; }

    // Adds on top; a child already here moves to the top. A child of another parent is
    // taken from it first. Adding this object, or one of its ancestors, is refused with an
    // error in the log and a nullptr result; the tree stays unchanged.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // nullptr when it is not a child here.
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;
    // The first child of that instance name, or nullptr.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> getChild(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    // -1 when it is not a child here.
    int getChildIndex(const DisplayObject* child) const;
    bool setChildIndex(const DisplayObject* child, int index);
    bool swapChildren(const DisplayObject* a, const DisplayObject* b);
    bool swapChildrenAt(int i, int j);
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    // Whether the object is this container or lies anywhere below it.
    bool contains(const DisplayObject* obj) const;

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    // A sprite that stands for this one in pointer hit tests (shape hit).
    const DisplayObjectPtr& hitArea() const { return hitArea_; }
    void setHitArea(DisplayObjectPtr a) { hitArea_ = std::move(a); }

    std::optional<Rect> boundsIn(const Matrix& toSpace) const override;

    // The interactive object that pointer events at this stage point go to, following
    // visibility, masks, scroll rectangles, mouseEnabled, mouseChildren and hit areas, or
    // nullptr when nothing here takes the point.
    DisplayObject* pointerTarget(double stageX, double stageY);

    // Every object whose shape lies under the stage point, front-most first.
    std::vector<DisplayObjectPtr> getObjectsUnderPoint(double stageX, double stageY);

protected:
    void dispatchStageEvent(const char* type) override;
    std::optional<Rect> ownPaintBounds() const override;

private:
    bool hasAncestorOrSelf(const DisplayObject* obj) const;
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
    DisplayObjectPtr hitArea_;
};

using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace platform

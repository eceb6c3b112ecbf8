/*
 * Gives display nodes a Graphics of their own and answers the tree's calls for version, bounds,
 * painting and hits from it. Both node types register themselves as the owner of their Graphics,
 * so each drawing command reports back to the node through contentChanged.
 */
#pragma once
// A container with its own vector drawing underneath its children.
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
public:
    std::string className() const override { return "Sprite"; }
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }

    // The drawing's own counter serves as the version, so it moves with every command, even one
    // that leaves no mark such as moveTo.
    uint64_t contentVersion() const override { return graphics_.version(); }
    void drawContent(void* cairoContext, double alpha) const override;
    bool readyToPaint() const override { return true; }
    bool hitContent(double localX, double localY) const override;
    std::optional<Rect> ownBounds() const override { return graphics_.bounds(); }
    std::optional<Rect> ownBoundsUnder(const Matrix& m) const override { return graphics_.boundsUnder(m); }

private:
    // Only the pointer is stored here, so nothing is called on the half-built node. Assigning to
    // graphics() copies the commands and keeps this owner.
    Graphics graphics_{this};
    bool buttonMode_ = false;
};

// A leaf with vector drawing; not a pointer target itself (its parent takes the hit).
class Shape : public DisplayObject {
public:
    std::string className() const override { return "Shape"; }
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    uint64_t contentVersion() const override { return graphics_.version(); }
    void drawContent(void* cairoContext, double alpha) const override;
    bool readyToPaint() const override { return true; }
    bool hitContent(double localX, double localY) const override;
    std::optional<Rect> ownBounds() const override { return graphics_.bounds(); }
    std::optional<Rect> ownBoundsUnder(const Matrix& m) const override { return graphics_.boundsUnder(m); }

private:
    Graphics graphics_{this};
};

using SpritePtr = std::shared_ptr<Sprite>;
using ShapePtr = std::shared_ptr<Shape>;

}  // namespace platform

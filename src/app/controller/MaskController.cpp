/*
 * Lays a sprite over the window inside the current view's parent and changes the views beneath it.
 * In MaskDark, start fades the black in, onDark swaps the views and fades it out, and maskComplete
 * removes the overlay and sends the event. Once maskComplete has dropped the overlay, a further
 * start does nothing.
 */
#include "app/controller/MaskController.h"

#include "app/Log.h"
#include "platform/display/Stage.h"
#include "platform/tween/TweenManager.h"

namespace app::controller {

MaskController::MaskController(std::shared_ptr<platform::DisplayObject> cur,
                               std::shared_ptr<platform::DisplayObject> next)
    : curView(std::move(cur)), nextView(std::move(next)),
      maskContainer(platform::make<platform::Sprite>()) {
    auto* parent = curView ? curView->parent() : nullptr;
    if (!parent) {
        app::log("controller.MaskController", "the current view has no parent; no overlay");
        return;
    }
    parent->addChild(maskContainer);
    double w = 1920, h = 1080;
    if (auto* stage = maskContainer->stage()) {
        w = stage->stageWidth();
        h = stage->stageHeight();
    }
    // The window's corners are converted to the overlay's own coordinates, so it must already be
    // in the display tree. Under a parent at the origin scaled by 0.5, a 1920 x 1080 window gives
    // a 3840 x 2160 rectangle.
    topLeft = maskContainer->globalToLocal({0, 0});
    bottomRight = maskContainer->globalToLocal({w, h});
    viewRect = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void MaskController::maskComplete() {
    if (curView) curView->setMask(nullptr);
    if (nextView) nextView->setMask(nullptr);
    if (maskContainer) maskContainer->removeFromParent();
    maskContainer.reset();
    // Sent last, so that listeners find the overlay already gone.
    dispatchEvent(platform::Event(MASK_COMPLETE));
}

void MaskController::destroy() {
    curView.reset();
    nextView.reset();
}

void MaskDark::start() {
    MaskController::start();
    if (!maskContainer) return;
    auto& g = maskContainer->graphics();
    g.clear();
    g.beginFill(0x000000, 1);
    g.drawRect(viewRect.x, viewRect.y, viewRect.width, viewRect.height);
    g.endFill();
    maskContainer->setAlpha(0);
    if (nextView) nextView->setVisible(false);
    platform::tweens().to(*maskContainer, 1000, {{"alpha", 1}},
                          {.onComplete = [this] { onDark(); }, .owner = *this});
}

// Called at full black, which hides the swap. Either view may be null by now if destroy was called
// during the fade.
void MaskDark::onDark() {
    if (nextView) nextView->setVisible(true);
    if (curView) curView->setVisible(false);
    if (!maskContainer) return;
    platform::tweens().to(*maskContainer, 1000, {{"alpha", 0}},
                          {.onComplete = [this] { maskComplete(); }, .owner = *this});
}

}  // namespace app::controller

/*
 * Turns a design position in the parent's coordinates into a window position and writes it to the
 * target, at the start and on each RESIZE broadcast. The constructor records the target's place
 * and scale, then runs begin at once or waits for the stage; leaving the stage runs destroy, after
 * which update does nothing.
 */
#include "app/controller/AutoResize.h"

#include "app/controller/ScreenSolution.h"
#include "platform/display/DisplayObjectContainer.h"

namespace app::controller {

using platform::events::ADDED_TO_STAGE;
using platform::events::REMOVED_FROM_STAGE;

AutoResize::AutoResize(std::shared_ptr<platform::DisplayObject> target)
    : target_(std::move(target)) {
    if (!target_) {
        destroyed_ = true;
        return;
    }
    sX = target_->x();
    sY = target_->y();
    // Kept as the fixed base: update multiplies this, not the current scale, so repeated resizes
    // do not compound.
    baseScaleX = target_->scaleX();
    baseScaleY = target_->scaleY();
    if (target_->stage()) begin();
    else target_->addEventListener(ADDED_TO_STAGE, this, &AutoResize::onAddedToStage);
}

AutoResize::~AutoResize() { destroy(); }

void AutoResize::onAddedToStage(platform::Event&) { begin(); }

void AutoResize::begin() {
    target_->removeEventListener(ADDED_TO_STAGE, this, &AutoResize::onAddedToStage);
    target_->addEventListener(REMOVED_FROM_STAGE, this, &AutoResize::onRemovedFromStage);
    ScreenSolution::getInstance().addListener(&AutoResize::onResize, this);
    update();
}

void AutoResize::onRemovedFromStage(platform::Event&) { destroy(); }

void AutoResize::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    ScreenSolution::getInstance().removeListener(&AutoResize::onResize, this);
    if (target_) {
        target_->removeEventListener(ADDED_TO_STAGE, this, &AutoResize::onAddedToStage);
        target_->removeEventListener(REMOVED_FROM_STAGE, this, &AutoResize::onRemovedFromStage);
    }
    target_.reset();
}

void AutoResize::setSPoint(double x, double y) {
    sX = x;
    sY = y;
    update();
}

void AutoResize::changeBaseScale(double s) {
    baseScaleX = baseScaleY = s;
    if (target_) target_->setScale(s * ScreenSolution::getInstance().scale);
}

void AutoResize::onResize(core::BroadcastVo&) { update(); }

void AutoResize::update() {
    if (destroyed_ || !target_) return;
    auto* parent = target_->parent();
    if (!parent) return;
    const ScreenSolution& ss = ScreenSolution::getInstance();
    if (autoScale) {
        target_->setScaleX(baseScaleX * ss.scale);
        target_->setScaleY(baseScaleY * ss.scale);
    }
    const platform::Point p = parent->localToGlobal({sX, sY});
    // With the parent unscaled at the origin, scaleX 1.5, scale 1 and sX 1800, TYPE_AUTO gives
    // 2700, while TYPE_RELATIVE with rX 1920 gives 2880 - 120 = 2760, keeping the 120 units to the
    // right edge.
    const double gx = xType == TYPE_AUTO ? p.x * ss.scaleX : rX * ss.scaleX - (rX - p.x) * ss.scale;
    const double gy = yType == TYPE_AUTO ? p.y * ss.scaleY : rY * ss.scaleY - (rY - p.y) * ss.scale;
    const platform::Point local = parent->globalToLocal({gx, gy});
    double y = local.y;
    // An element anchored to the bottom (relative to 1080) is the one case that gets no
    // yPlaceHolder.
    if (yType == TYPE_AUTO || rY != 1080) y += ss.yPlaceHolder;
    target_->setPosition(local.x, y);
}

}  // namespace app::controller

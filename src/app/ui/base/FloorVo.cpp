/*
 * Keeps a floor's position apart from its clip: the setters store it every time but forward it
 * only to a visible clip with a parent, and the added-to-stage handler applies what was held back.
 */
#include "app/ui/base/FloorVo.h"

#include "app/ui/base/BaseFloor.h"

namespace app::ui::base {

FloorVo::~FloorVo() {
    if (view_) view_->removeEventListener(platform::events::ADDED_TO_STAGE, this, &FloorVo::onAddedToStage);
}

void FloorVo::setView(std::shared_ptr<BaseFloor> floor) {
    // The old clip has to lose the listener before it is replaced, or its later arrivals would
    // still call this record.
    if (view_) view_->removeEventListener(platform::events::ADDED_TO_STAGE, this, &FloorVo::onAddedToStage);
    view_ = std::move(floor);
    if (!view_) return;
    x_ = view_->x();
    y_ = view_->y();
    view_->addEventListener(platform::events::ADDED_TO_STAGE, this, &FloorVo::onAddedToStage);
}

void FloorVo::onAddedToStage(platform::Event& e) {
    if (e.target() != view_.get()) return;
    view_->setPosition(x_, y_);
}

void FloorVo::setX(double v) {
    x_ = v;
    if (view_ && view_->visible() && view_->parent()) {
        view_->setX(v);
        view_->update();
    }
}

void FloorVo::setY(double v) {
    y_ = v;
    if (view_ && view_->visible() && view_->parent()) view_->setY(v);
}

}  // namespace app::ui::base

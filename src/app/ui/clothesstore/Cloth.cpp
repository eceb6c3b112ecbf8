/*
 * Builds a costume from two child clips and keeps them on the same frame while showing one at a
 * time. gotoAndStop drives both looks together, doAction switches between them as the costume is
 * picked up and let go, and getValidRect measures the folded one. Either look may be missing from
 * the library, so each use tests for null.
 */
#include "app/ui/clothesstore/Cloth.h"

#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::clothesstore {

using vo::ActionVo;

Cloth::Cloth() { type = vo::Constant::TYPE_CLOTHE; }

void Cloth::onConstructed() {
    InteractiveObj::onConstructed();
    stop();
    expanded_ = platform::library::create<platform::MovieClip>("Cloth_Expanded");
    folded_ = platform::library::create<platform::MovieClip>("Cloth_Folded");
    if (!expanded_ || !folded_) {
        platform::log::warn("ui.clothesstore.Cloth: the looks Cloth_Expanded and Cloth_Folded are missing; the costume shows nothing");
    }
    if (expanded_) {
        expanded_->stop();
        addChild(expanded_);
    }
    if (folded_) {
        folded_->stop();
        folded_->setScale(FOLDED_SCALE);
        folded_->setVisible(false);
        addChild(folded_);
    }
}

// The result tells only whether the costume's own timeline made the jump; the looks' results are
// dropped.
bool Cloth::gotoAndStop(int frame) {
    const bool ok = MovieClip::gotoAndStop(frame);
    if (expanded_) expanded_->gotoAndStop(frame);
    if (folded_) folded_->gotoAndStop(frame);
    return ok;
}

// Without the expanded look the costume's own frame serves, since gotoAndStop sets both to the
// same number.
int Cloth::clothId() const { return expanded_ ? expanded_->currentFrame() : currentFrame(); }

bool Cloth::showsExpanded() const { return expanded_ && expanded_->visible(); }

void Cloth::showExpanded(bool expanded) {
    if (expanded_) expanded_->setVisible(expanded);
    if (folded_) folded_->setVisible(!expanded);
}

// Other action types leave the current look as it is.
void Cloth::doAction(const ActionVo& action) {
    InteractiveObj::doAction(action);
    if (action.type == ActionVo::SELECTED) {
        showExpanded(true);
    } else if (action.type == ActionVo::RELEASED || action.type == ActionVo::DRAG_STOP) {
        showExpanded(false);
    }
}

platform::Rect Cloth::getValidRect(const platform::DisplayObject& space) const {
    if (!folded_) return InteractiveObj::getValidRect(space);
    // The folded look's box in the costume's own space, at the costume's place in its parent
    // (its own scale and rotation left out), then into `space`.
    return placedRect(folded_->getBounds(this), space);
}

PLATFORM_REGISTER_CLASS("ui.clothesstore.Cloth", Cloth);

}  // namespace app::ui::clothesstore

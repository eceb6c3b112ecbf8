/*
 * Carries whatever is dropped on it to the right and lets it go at the end. handleDrop() makes an
 * object a child of the belt, and being a child is all that makes it ride: onTick() moves the
 * children and keeps no list of its own. The picture is a separate sibling, which getRect() and
 * the sound use in place of the belt.
 */
#include "app/ui/canting/ChuanSongDai.h"

#include <vector>

#include "app/controller/sound/ViewAndSound.h"
#include "app/core/Ticker.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::canting {

using platform::Rect;

void ChuanSongDai::onConstructed() {
    DropContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    // Looked up once, so the picture must already be in the parent when the belt is constructed.
    if (const auto* layer = parent()) view_ = layer->getChildByName(VIEW_NAME);
    if (view_.expired()) {
        platform::log::warn("ui.canting.ChuanSongDai: no chuanSongDaiView beside the belt; "
                            "the sound follows the riders");
    }
    core::Ticker::getInstance().addListener(&ChuanSongDai::onTick, this);
    controller::sound::ViewAndSound::getInstance().addItem(picture(), FX_TRANS_BELT);
}

std::shared_ptr<platform::DisplayObject> ChuanSongDai::picture() {
    if (auto view = view_.lock()) return view;
    return self();
}

Rect ChuanSongDai::getRect(const platform::DisplayObject& space) const {
    // The picture counts only while it shares the belt's parent; otherwise the belt's own bounds
    // are used, riders included.
    if (const auto view = view_.lock(); view && view->parent() == parent()) return view->getBounds(&space);
    return getBounds(&space);
}

bool ChuanSongDai::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const Rect r = obj->getValidRect(*this);
    return r.top() < TOP_BELOW && r.bottom() > SURFACE_BACK && r.left() > LEFT && r.right() < RIGHT;
}

void ChuanSongDai::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*this, obj);
    // Equality makes the third drop the only one that asks for the medal. The same object dropped
    // again counts as another.
    if (++count_ == MEDAL_AT) {
        const auto rewards = RewardsCollection::getInstance();
        if (rewards && !rewards->hasGot(RewardsCollection::MEDAL_TECH)) rewards->show(RewardsCollection::MEDAL_TECH);
    }
    const double bottom = obj->getValidRect(*this).bottom();
    // A bottom at 120 is raised by 19; one at 80 stays where it is.
    if (bottom > SURFACE_FRONT) obj->setY(obj->y() - (bottom - SURFACE_FRONT));
}

void ChuanSongDai::onTick(core::TickVo&) {
    // A copy: a release takes its rider out of the belt.
    const std::vector<platform::DisplayObjectPtr> riders = children();
    for (auto it = riders.rbegin(); it != riders.rend(); ++it) {
        const auto& rider = *it;
        // A release earlier in this pass may have taken this rider off as well.
        if (rider->parent() != this) continue;
        rider->setX(rider->x() + STEP);
        // Both must be past the end: a rider at x 1003 whose left edge is at 970 rides on. From x
        // 400, 200 ticks reach exactly 1000, which is not yet past it.
        if (rider->x() <= END || rider->getBounds(this).left() <= END) continue;
        // Riders of other kinds can't be released and keep moving.
        if (auto obj = std::dynamic_pointer_cast<base::InteractiveObj>(rider)) {
            obj->moveByAndRelease({RELEASE_STEP, 0}, handlerSelf());
        }
    }
}

PLATFORM_REGISTER_CLASS("ui.canting.ChuanSongDai", ChuanSongDai);

}  // namespace app::ui::canting

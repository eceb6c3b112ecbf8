/*
 * Seats characters in the cars of a roller-coaster clip and keeps them there while it plays.
 * canAcceptItem and handleDrop both ask seatFor, so the test and the drop choose the car by the
 * same rule. start stores the riders' holders in roles_, the frame scripts set in onConstructed
 * put them back through reseat, and the last frame calls onRunEnd. roles_ has to be filled before
 * the clip plays, because the script on frame 1 already reads it.
 */
#include "app/ui/shiwai/GuoShanChe.h"

#include <cmath>

#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

using platform::Point;

GuoShanChe::GuoShanChe() : RideBase("过山车按钮") {}

void GuoShanChe::onConstructed() {
    RideBase::onConstructed();
    ani_ = getChild<platform::MovieClip>("ani");
    if (!ani_) return;
    ani_->gotoAndStop(1);
    for (int f : {1, 69, 149}) {
        if (f <= ani_->totalFrames()) ani_->addFrameScript(f, [this] { reseat(); });
    }
    // The last frame ends the run; going back to frame 1 runs its re-seating.
    ani_->addFrameScript(ani_->totalFrames(), [this] { onRunEnd(); });
}

std::shared_ptr<platform::DisplayObjectContainer> GuoShanChe::car(int n) const {
    if (!ani_) return nullptr;
    return ani_->getChild<platform::DisplayObjectContainer>("p" + std::to_string(n));
}

int GuoShanChe::seatFor(const vo::TouchedPointItem& item) const {
    if (!ani_ || !item.view) return 0;
    const Point p = positionIn(item, *ani_);
    for (int n = 1; n <= 3; ++n) {
        auto c = car(n);
        if (!c) continue;
        // Both limits are exclusive and the first match wins, even if a later car is nearer. With
        // a car at x 200, an item level with it at x 249 fits and one at 250 does not.
        if (std::abs(c->x() - p.x) < 50 && std::abs(c->y() - p.y) < 100) return n;
    }
    return 0;
}

bool GuoShanChe::canAcceptItem(vo::TouchedPointItem& item) {
    if (switchedOn()) return false;
    return seatFor(item) != 0;
}

void GuoShanChe::handleDrop(vo::TouchedPointItem& item) {
    const int n = seatFor(item);
    auto c = car(n);
    if (!c) return;
    // Two children are the bare car, so a third means that a holder sits at depth 1.
    if (c->numChildren() > CAR_PARTS) {
        auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c->getChildAt(1));
        if (holder) {
            // Copy first: a pushed-off rider leaves the holder while we walk it.
            const auto riders = holder->children();
            for (const auto& r : riders) {
                if (r != item.view) pushOff(r, {0, 100});
            }
        }
        c->removeChildAt(1);
    }
    auto holder = platform::make<platform::Sprite>();
    holder->setPosition(HOLDER_X, HOLDER_Y);
    holder->setScaleX(HOLDER_SCALE_X);
    holder->setScaleY(1);
    c->addChildAt(holder, 1);
    seat(*holder, item.view, {0, 0});
}

void GuoShanChe::start() {
    roles_ = {};
    for (int n = 1; n <= 3; ++n) {
        auto c = car(n);
        if (c && c->numChildren() > CAR_PARTS) {
            roles_[n] = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c->getChildAt(1));
        }
    }
    if (ani_) ani_->gotoAndPlay(1);
}

void GuoShanChe::reseat() {
    for (int n = 1; n <= 3; ++n) {
        auto c = car(n);
        // An empty entry is a car that had no holder at the start. The child count keeps a holder
        // from being added again to a car that still has one.
        if (roles_[n] && c && c->numChildren() == CAR_PARTS) c->addChildAt(roles_[n], 1);
    }
}

void GuoShanChe::onRunEnd() {
    if (ani_) ani_->gotoAndStop(1);
    switchOff();
}

PLATFORM_REGISTER_CLASS("ui.shiwai.GuoShanChe", GuoShanChe);

}  // namespace app::ui::shiwai

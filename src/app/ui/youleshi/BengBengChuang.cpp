/*
 * Bounces dropped objects on the bed. handleDrop moves an object into `inner_`, works out its
 * landing height from the ellipse and stores a Record; onTick then moves each recorded object by
 * its own speed. Records hold weak references, so they never keep an object alive. The Ticker
 * listener is added with a drop and taken off once no record is left.
 */
#include "app/ui/youleshi/BengBengChuang.h"

#include <algorithm>
#include <cmath>

#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/PutAway.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::youleshi {

BengBengChuang::BengBengChuang() : eclipse_({8, 58}, 282, 117) {}

void BengBengChuang::onConstructed() {
    DropContainer::onConstructed();
    inner_ = platform::make<platform::Sprite>();
    inner_->setName("objs");
    addChild(inner_);
}

bool BengBengChuang::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const platform::Rect r = obj->getValidRect(*this);
    const double cx = r.x + r.width / 2;
    // The object's horizontal centre must lie strictly between LEFT and RIGHT, while vertically a
    // partial overlap with the band is enough.
    return cx > LEFT && cx < RIGHT && r.y + r.height > BAND_TOP && r.y < BAND_BOTTOM;
}

const BengBengChuang::Record* BengBengChuang::recordOf(const platform::DisplayObject& obj) const {
    for (const auto& r : records_) {
        if (r.obj.lock().get() == &obj) return &r;
    }
    return nullptr;
}

void BengBengChuang::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !inner_) return;
    obj->stopMove();
    base::moveKeepingPlace(*inner_, obj);
    const platform::Rect r = obj->getValidRect(*inner_);
    // The object's bottom edge is brought to the nearer edge of the bed at its centre x. With top
    // 0 and foot -40, dy is 40 and it falls; between the two edges dy stays 0 and it bounces where
    // it was dropped.
    const auto [top, bottom] = eclipse_.getY(r.x + r.width / 2);
    const double foot = r.y + r.height;
    double dy = 0;
    if (foot < top) {
        dy = top - foot;
    } else if (foot > bottom) {
        dy = bottom - foot;
    }
    // A second record would move the same object twice per tick.
    std::erase_if(records_, [&](const Record& rec) { return rec.obj.lock() == obj; });
    Record rec;
    rec.obj = obj;
    // The landing height is kept for the object's origin, so onTick can compare it with y()
    // directly.
    rec.ty = obj->y() + dy;
    // Negative is up. A launch at -1.5 rises about 1.5 * 1.5 / (2 * 0.005) = 225 units.
    rec.maxSpeed = -(1 + platform::rng().random());
    rec.speed = dy > 0 ? 0 : -1;
    records_.push_back(rec);
    base::SortChildren::sort(*inner_, *obj, platform::Point{0, dy});
    core::Ticker::getInstance().addListener(&BengBengChuang::onTick, this);
}

bool BengBengChuang::inView() const {
    if (!stage()) return false;
    const platform::Rect view = controller::ScreenSolution::getInstance().getViewport(*this);
    return getBounds(this).intersects(view);
}

void BengBengChuang::onTick(core::TickVo& tick) {
    const double dt = tick.dt;
    // Counting down lets a record be erased without skipping one: only entries already handled
    // shift.
    for (auto i = records_.size(); i-- > 0;) {
        Record& rec = records_[i];
        const auto obj = rec.obj.lock();
        if (!obj) {
            records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (obj->parent() != inner_.get()) {
            // Taken elsewhere while the room is shown: let it go. Lifted out by the drawer,
            // or standing in another scene's arrangement while the room is away: it comes back.
            if (stage() && base::standsElsewhere(*obj, *inner_)) {
                records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            continue;
        }
        obj->setY(obj->y() + dt * rec.speed);
        rec.speed += dt * GRAVITY;
        // Landing counts only on the way down. An object dropped below the near edge starts under
        // `ty` and has to rise first, and a relaunch changes the speed but not y.
        if (rec.speed > 0 && obj->y() >= rec.ty) {
            if (inView()) controller::sound::SoundCtrller::getInstance().showFx("FX_BENG_CHUANG");
            rec.speed = rec.maxSpeed;
        }
    }
    // The next handleDrop adds the listener again.
    if (records_.empty()) core::Ticker::getInstance().removeListener(&BengBengChuang::onTick, this);
}

PLATFORM_REGISTER_CLASS("ui.youleshi.BengBengChuang", BengBengChuang);

}  // namespace app::ui::youleshi

/*
 * Holds food in an inner layer, cooks it while heated and shows hot air above it. handleDrop()
 * swaps an egg for a poached one and lets other food sink in; doHeat() passes cooking time to the
 * pieces and stamps the clock. checkHotAir() runs on the ticker by itself and learns of the heat
 * only through that stamp, so the burner never has to report that it went out.
 */
#include "app/ui/canting/ChaoGuo.h"

#include "app/core/Ticker.h"
#include "app/effect/ParticleSystem.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/canting/Foods.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::canting {

using platform::Rect;
using vo::Constant;

namespace {
// The bowl: a piece is taken when its footprint lies strictly inside (pan space).
constexpr double kBowlLeft = -84;
constexpr double kBowlRight = 83;
constexpr double kBowlTop = -36;
constexpr double kBowlBottom = 9;
}  // namespace

ChaoGuo::ChaoGuo() {
    type = Constant::TYPE_CHAO_GUO;
    acceptableList = {Constant::TYPE_EGG, Constant::TYPE_XIA, Constant::TYPE_FISH, Constant::TYPE_NIU_ROU};
}

void ChaoGuo::onConstructed() {
    InteractiveContainer::onConstructed();
    container_ = getChild<platform::DisplayObjectContainer>("container");
    if (!container_) {
        platform::log::warn("ui.canting.ChaoGuo: no child \"container\"; the pan holds its food itself");
        // With the pan as its own food layer, the code below needs no separate case.
        container_ = std::static_pointer_cast<platform::DisplayObjectContainer>(self());
    }
    using effect::PartialPoint;
    particle_ = effect::ParticleSystem::make("TPL_HOT_AIR", {{"gravity", PartialPoint{0, -2}},
                                                             {"emitAngle", -90},
                                                             {"speed", 20},
                                                             {"endAlpha", 0},
                                                             {"emitterVariance", PartialPoint{100, 10}},
                                                             {"emitter", PartialPoint{0, -20}}});
    addChild(particle_);
    core::Ticker::getInstance().addListener(&ChaoGuo::checkHotAir, this);
}

Rect ChaoGuo::getValidRect(const platform::DisplayObject& space) const {
    Rect own;
    bool any = false;
    for (int i = 0; i < numChildren(); ++i) {
        const auto child = getChildAt(i);
        // Food and plume are left out, so neither a tall piece nor rising puffs shift the pan's
        // footprint.
        if (child == particle_ || child == container_) continue;
        const Rect b = child->getBounds(this);
        // The first child replaces the empty starting rectangle instead of being united with it.
        own = any ? own.united(b) : b;
        any = true;
    }
    return placedRect(own, space);
}

bool ChaoGuo::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const Rect r = obj->getValidRect(*this);
    // Sideways the footprint must lie between -84 and 83, but vertically it only has to overlap
    // the band from -36 to 9: a piece reaching from -60 to -30 is taken.
    return r.x > kBowlLeft && r.right() < kBowlRight && r.bottom() > kBowlTop && r.y < kBowlBottom;
}

void ChaoGuo::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    if (obj->type == Constant::TYPE_EGG) {
        const auto poached = platform::library::create<PoachedEgg>("canting.PoachedEgg");
        if (!poached) {
            platform::log::warn("ui.canting.ChaoGuo: no canting.PoachedEgg in the library; the egg stays raw");
            // Without the symbol the raw egg is kept as it was dropped, without sinking.
            base::moveKeepingPlace(*container_, obj);
            return;
        }
        // The poached egg keeps the raw one, which leaves the display list below.
        poached->egg = obj;
        poached->setPosition(0, 0);
        container_->addChild(poached);
        // Ends any move still running before the egg is taken off its parent.
        obj->stopMove();
        obj->removeFromParent();
        return;
    }
    base::moveKeepingPlace(*container_, obj);
    const Rect r = obj->getValidRect(*container_);
    // Pieces only sink, never rise: a top at -50 moves 22 down to -28, while a top at -10 stays.
    if (r.y < SETTLE_TOP) obj->moveBy(0, SETTLE_TOP - r.y);
}

void ChaoGuo::doHeat(const core::TickVo& tick) {
    lastHeat_ = base::clockStamp();
    // dt is in milliseconds, so a 20 ms tick cooks each piece by 0.02.
    const double amount = tick.dt / 1000.0;
    for (int i = 0; i < container_->numChildren(); ++i) {
        // Children that can't be cooked are passed over.
        if (auto* food = dynamic_cast<ICookable*>(container_->getChildAt(i).get())) food->doCooking(amount);
    }
}

void ChaoGuo::checkHotAir(core::TickVo&) {
    if (!particle_) return;
    // The 200 ms margin bridges the gap between two heatings, so it doesn't matter whether the
    // burner or this listener runs first in a tick.
    const bool hot = base::clockStamp() - lastHeat_ < HOT_MS && container_->numChildren() > 0;
    if (!hot) {
        particle_->pause(true);
    } else if (!particle_->isStarting) {
        // start() is called only until the system reports that it is starting; after that the
        // plume is resumed by lifting the pause.
        particle_->start();
    } else {
        particle_->pause(false);
    }
}

PLATFORM_REGISTER_CLASS("ui.canting.ChaoGuo", ChaoGuo);

}  // namespace app::ui::canting

/*
 * Serves drinks from three spouts through a list of running pours. A switch press or an accepted
 * drop ends in startSpout, which adds a record; doTick advances the records, fills whatever cup
 * stands in the spout's layer and removes those that are done. The list also governs the sound and
 * the ticker: its first record starts both, and the tick that empties it stops both. Which cup
 * belongs to which spout is not stored but read from the layers' children.
 */
#include "app/ui/canting/DrinkMachine.h"

#include <cmath>

#include "app/Log.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/jinianpindian/CoffeeCup.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::canting {

using controller::MouseTouch;
using jinianpindian::CoffeeCup;
using platform::Point;

namespace {
std::shared_ptr<platform::Sprite> layer(const std::string& name) {
    auto s = platform::make<platform::Sprite>();
    s->setName(name);
    return s;
}
}  // namespace

void DrinkMachine::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_COFFEE_CUP};
    // Each layer goes below everything the machine has so far: from the back, the counter,
    // then the places under spouts 3, 2 and 1.
    for (int n = 1; n <= SPOUTS; ++n) {
        auto& l = layers_[static_cast<size_t>(n - 1)];
        l = layer("container" + std::to_string(n));
        addChildAt(l, 0);
    }
    cupsContainer_ = layer("cupsContainer");
    addChildAt(cupsContainer_, 0);

    // Needs the layers built above, since each cup is moved into one: cup 3 goes to layers_[2],
    // cup 4 to the counter.
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "ct_cup" + std::to_string(n);
        auto cup = getChild<CoffeeCup>(name);
        if (!cup) {
            platform::log::warn(className() + ": the cup " + name + " is missing");
            continue;
        }
        base::moveKeepingPlace(n <= SPOUTS ? *layers_[static_cast<size_t>(n - 1)] : *cupsContainer_, cup);
    }

    for (int n = 1; n <= SPOUTS; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        auto sw = getChild<platform::MovieClip>("switcher" + std::to_string(n));
        if (!sw) {
            platform::log::warn(className() + ": the switch switcher" + std::to_string(n) + " is missing");
            // The array entries stay null for a missing switch; setSwitchIdle tests for that, so
            // the spout still pours for a dropped cup.
            continue;
        }
        switchers_[i] = sw;
        anis_[i] = sw->getChildByName("ani");
        if (anis_[i]) anis_[i]->setVisible(false);
        MouseTouch::addEventListener(*sw, platform::MouseEvent::MOUSE_DOWN, this, &DrinkMachine::onSwitcherDown);
    }
}

// Spouts count from 1 and the arrays from 0. A number out of range gives null instead of a bad
// index.
std::shared_ptr<platform::Sprite> DrinkMachine::spoutLayer(int n) const {
    if (n < 1 || n > SPOUTS) return nullptr;
    return layers_[static_cast<size_t>(n - 1)];
}

std::shared_ptr<platform::MovieClip> DrinkMachine::switcher(int n) const {
    if (n < 1 || n > SPOUTS) return nullptr;
    return switchers_[static_cast<size_t>(n - 1)];
}

std::shared_ptr<CoffeeCup> DrinkMachine::cupUnder(int n) const {
    const auto l = spoutLayer(n);
    if (!l) return nullptr;
    for (const auto& c : l->children()) {
        if (auto cup = std::dynamic_pointer_cast<CoffeeCup>(c)) return cup;
    }
    return nullptr;
}

// Neighbouring reaches overlap and the lower number wins: x 52 is 46 from spout 2 and 44 from
// spout 3, yet gives 2. A distance of exactly 50 is out of reach.
int DrinkMachine::spoutAt(double x) {
    for (int n = 1; n <= SPOUTS; ++n) {
        if (std::abs(SPOUT_X[static_cast<size_t>(n - 1)] - x) < SPOUT_REACH) return n;
    }
    return 0;
}

// --- pouring -------------------------------------------------------------------------------

void DrinkMachine::setSwitchIdle(int n, bool idle) {
    const auto i = static_cast<size_t>(n - 1);
    if (const auto& sw = switchers_[i]) {
        sw->setMouseEnabled(idle);
        sw->setMouseChildren(idle);
    }
    if (anis_[i]) anis_[i]->setVisible(!idle);
}

void DrinkMachine::onSwitcherDown(platform::Event& e) {
    e.stopPropagation();
    const auto* target = dynamic_cast<const platform::DisplayObject*>(e.currentTarget());
    // The name must not be empty, because back() on an empty string is undefined.
    if (!target || target->name().empty()) return;
    const char last = target->name().back();
    // The spout number is the name's last character: "switcher2" gives '2' - '0' = 2. Any
    // character other than 1 to 3 is turned away below.
    const int n = last - '0';
    if (n < 1 || n > SPOUTS) return;
    startSpout(n);
}

void DrinkMachine::startSpout(int n) {
    setSwitchIdle(n, false);
    if (const auto l = spoutLayer(n)) l->setMouseChildren(false);
    checkIds_.push_back({n, 0});
    // Only the first record subscribes; later pours share the same ticks and the same looping
    // sound.
    if (checkIds_.size() == 1) {
        controller::sound::SoundCtrller::getInstance().showFx(FX_DRINK, 0);
        core::Ticker::getInstance().addListener(&DrinkMachine::doTick, this);
    }
}

void DrinkMachine::doTick(core::TickVo& tick) {
    for (size_t i = 0; i < checkIds_.size();) {
        Pour& pour = checkIds_[i];
        pour.times += tick.dt;
        // Looked up on every tick, so a cup set down during a pour catches the rest of it, and a
        // pour without a cup simply runs out its time.
        if (auto cup = cupUnder(pour.id)) {
            cup->setContentIdx(pour.id + 1);
            // The last tick counts in full: with ticks of 16 ms a pour ends on the 63rd, and the
            // shares passed on add up to 1.008.
            cup->addProgress(tick.dt / POUR_MS);
        }
        if (pour.times < POUR_MS) {
            ++i;
            continue;
        }
        // Copied before the erase, which leaves the reference `pour` invalid. The index stays put
        // afterwards, as the next record has moved into this slot.
        const int n = pour.id;
        checkIds_.erase(checkIds_.begin() + static_cast<std::ptrdiff_t>(i));
        if (const auto l = spoutLayer(n)) l->setMouseChildren(true);
        setSwitchIdle(n, true);
    }
    if (checkIds_.empty()) {
        controller::sound::SoundCtrller::getInstance().stopFx(FX_DRINK);
        core::Ticker::getInstance().removeListener(&DrinkMachine::doTick, this);
    }
}

// --- drops ---------------------------------------------------------------------------------

bool DrinkMachine::canAcceptItem(vo::TouchedPointItem& item) {
    const auto cup = std::dynamic_pointer_cast<CoffeeCup>(item.view);
    if (!cup || !cup->parent()) return false;
    if (cup->hasChild()) {
        app::log(className(), "cup has child");
        return false;
    }
    const Point p = base::convertPoint(*cup->parent(), *this, {cup->x(), cup->y()});
    if (p.y < SPOUTS_BELOW) {
        const int n = spoutAt(p.x);
        return n != 0 && !cupUnder(n);
    }
    if (p.y > COUNTER_TOP && p.y < COUNTER_BOTTOM) return p.x > COUNTER_LEFT && p.x < COUNTER_RIGHT;
    return false;
}

void DrinkMachine::handleDrop(vo::TouchedPointItem& item) {
    const auto cup = std::dynamic_pointer_cast<CoffeeCup>(item.view);
    if (!cup || !cup->parent()) return;
    // Taken before the cup changes parent, since the zone is judged from where it was dropped.
    const Point p = base::convertPoint(*cup->parent(), *this, {cup->x(), cup->y()});
    if (p.y < SPOUTS_BELOW) {
        const int n = spoutAt(p.x);
        if (n == 0) return;
        base::moveKeepingPlace(*spoutLayer(n), cup);
        cup->moveTo(SPOUT_X[static_cast<size_t>(n - 1)], REST_Y);
        startSpout(n);
        return;
    }
    base::moveKeepingPlace(*cupsContainer_, cup);
    // Only the height is corrected; x is read after the move, so it is already in the counter
    // layer's space.
    cup->moveTo(cup->x(), COUNTER_Y);
}

PLATFORM_REGISTER_CLASS("ui.canting.DrinkMachine", DrinkMachine);

}  // namespace app::ui::canting

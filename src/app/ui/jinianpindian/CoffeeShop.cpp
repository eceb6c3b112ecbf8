/*
 * Runs the coffee bar: it sorts its contents into layers for characters, two plates, loose objects
 * and the machine, and brings what is dropped into the right layer and position. A cup dropped
 * near the spout also starts the machine, as a press on the switch does. startMachine queues a
 * pour and blocks the switch and the machine's cup; doTick feeds the cup under the spout until the
 * time is up, then unblocks both. Positions are taken in the shop's coordinates and used unchanged
 * in the layers, so those layers must keep their origin at the shop's.
 */
#include "app/ui/jinianpindian/CoffeeShop.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/PersonPanel.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/jinianpindian/CoffeeCup.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::jinianpindian {

using controller::MouseTouch;
using platform::Point;
using platform::Rect;

namespace {
// A character is accepted over the wider x range, then brought into the narrower one on the next
// line and onto kPersonY.
constexpr double kPersonX0 = -141, kPersonX1 = 85, kPersonYMax = 200;
constexpr double kPersonLeft = -91, kPersonRight = 56, kPersonY = 189;
constexpr double kObjLeft = -330, kObjRight = 360, kObjBottom = 219;
constexpr double kMachineLeft = -297, kMachineRight = -132, kMachineFoot = 210;
constexpr double kPlatesFrom = 48, kPlateReach = 50, kPlateFootMax = 38;
constexpr double kRightFootLo = 140, kRightFootHi = 167;
constexpr double kLeftFootLo = 154, kLeftFootHi = 217;
constexpr double kPlateFootLo = 11, kPlateFootHi = 35;

std::shared_ptr<platform::Sprite> layer(const char* name) {
    auto s = platform::make<platform::Sprite>();
    s->setName(name);
    return s;
}
}  // namespace

void CoffeeShop::onConstructed() {
    DropContainer::onConstructed();
    personContainer_ = layer("personContainer");
    // Just above the lowest child, or at 0 when there are no children yet, as an index past the
    // end would be invalid.
    addChildAt(personContainer_, std::min(1, numChildren()));
    addChildContainer(personContainer_);
    if (auto drawer = PersonPanel::getInstance()) {
        if (auto barista = drawer->getPerson(BARISTA)) {
            barista->stopMove();
            barista->setPosition(BARISTA_AT.x, BARISTA_AT.y);
            personContainer_->addChild(barista);
        }
    }
    disk1_ = layer("disk1");
    disk2_ = layer("disk2");
    addChild(disk1_);
    addChild(disk2_);
    // Added after the plates and before the machine, so loose objects are drawn over the plates
    // and under the machine's cup.
    objContainer_ = layer("objContainer");
    addChild(objContainer_);
    addChildContainer(objContainer_);
    machine_ = layer("coffeeMachineContainer");
    addChild(machine_);

    // All three are looked up before any is moved, as stacking takes them out of the shop's own
    // children. They end as cup3 on cup2 on cup1, so moving cup1 into the object layer later takes
    // the whole stack along.
    auto cup1 = getChild<CoffeeCup>("cup1");
    auto cup2 = getChild<CoffeeCup>("cup2");
    auto cup3 = getChild<CoffeeCup>("cup3");
    if (cup2 && cup3) cup2->addCup(cup3);
    if (cup1 && cup2) cup1->addCup(cup2);

    if (auto c = getChildByName("cake1")) disk1_->addChild(c);
    if (auto c = getChildByName("cake2")) disk2_->addChild(c);
    for (const char* name : {"cake3", "cake4", "cake5", "cake6"}) {
        if (auto c = getChildByName(name)) objContainer_->addChild(c);
    }
    if (cup1) objContainer_->addChild(cup1);

    switcher_ = getChild<platform::MovieClip>("switcher");
    if (switcher_) {
        ani_ = switcher_->getChildByName("ani");
        if (ani_) ani_->setVisible(false);
        MouseTouch::addEventListener(*switcher_, platform::MouseEvent::MOUSE_DOWN, this, &CoffeeShop::onSwitcherDown);
    }
}

std::shared_ptr<CoffeeCup> CoffeeShop::cupUnderSpout() const {
    if (!machine_ || machine_->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<CoffeeCup>(machine_->getChildAt(0));
}

// --- the machine ---------------------------------------------------------------------------

void CoffeeShop::setSwitchEnabled(bool on) {
    if (!switcher_) return;
    switcher_->setMouseEnabled(on);
    switcher_->setMouseChildren(on);
    // The animation is shown exactly while the switch is disabled.
    if (ani_) ani_->setVisible(!on);
}

void CoffeeShop::onSwitcherDown(platform::Event& e) {
    e.stopImmediatePropagation();
    startMachine();
}

void CoffeeShop::startMachine() {
    controller::sound::SoundCtrller::getInstance().showFx(FX_DRINK);
    setSwitchEnabled(false);
    // Keeps the cup from being taken out by a press during the pour.
    machine_->setMouseChildren(false);
    checkIds_.push_back({1, 0});
    // Registers only for the first pour in the list; doTick removes the listener when the list is
    // empty, so the two stay paired.
    if (checkIds_.size() == 1) core::Ticker::getInstance().addListener(&CoffeeShop::doTick, this);
}

void CoffeeShop::doTick(core::TickVo& tick) {
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = checkIds_.size(); i-- > 0;) {
        Pour& pour = checkIds_[i];
        pour.times += tick.dt;
        // The cup is looked up on every tick: with none there the pour still runs its time, and a
        // cup arriving late gets only the remaining share.
        if (auto cup = cupUnderSpout()) {
            cup->setContentIdx(pour.id + 1);
            // The share is added before the end is tested, so the last tick counts too. The shares
            // then reach at least 1, and the cup caps any excess at full.
            cup->addProgress(tick.dt / POUR_MS);
        }
        if (pour.times >= POUR_MS) {
            checkIds_.erase(checkIds_.begin() + static_cast<std::ptrdiff_t>(i));
            machine_->setMouseChildren(true);
            setSwitchEnabled(true);
        }
    }
    if (checkIds_.empty()) core::Ticker::getInstance().removeListener(&CoffeeShop::doTick, this);
}

// --- drops ---------------------------------------------------------------------------------

bool CoffeeShop::canAcceptItem(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        const Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
        return p.x > kPersonX0 && p.x < kPersonX1 && p.y < kPersonYMax;
    }
    const Rect r = obj->getValidRect(*this);
    return r.left() > kObjLeft && r.right() < kObjRight && r.bottom() < kObjBottom;
}

void CoffeeShop::footInto(base::InteractiveObj& obj, double lo, double hi) {
    const double foot = obj.getValidRect(*this).bottom();
    // With the range 140 to 167, a foot at 100 moves down by 40, one at 180 moves up by 13 and one
    // at 150 stays.
    if (foot < lo) obj.moveBy(0, lo - foot);
    else if (foot > hi) obj.moveBy(0, hi - foot);
}

void CoffeeShop::handleDrop(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return;
    // Must be read before any addChild below: a new parent leaves x and y as numbers of the old
    // one, so the converted point is set again afterwards.
    const Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
    if (obj->type == vo::Constant::TYPE_PERSON) {
        personContainer_->addChild(obj);
        obj->setPosition(p.x, p.y);
        double dx = 0;
        // A character let go at (-120, 170) moves by 29 to x -91 and by 19 to y 189; between -91
        // and 56 only y changes.
        if (p.x < kPersonLeft) dx = kPersonLeft - p.x;
        else if (p.x > kPersonRight) dx = kPersonRight - p.x;
        obj->moveBy(dx, kPersonY - p.y);
        return;
    }
    if (obj->type == vo::Constant::TYPE_COFFEE_CUP && std::abs(SPOUT_X - p.x) < SPOUT_REACH) {
        // A cup let go again under the spout is its own predecessor and must not be pushed out.
        if (auto old = cupUnderSpout(); old && old != obj) {
            old->moveByAndRelease({0, SPOUT_EJECT}, handlerSelf());
        }
        machine_->addChild(obj);
        obj->setPosition(p.x, p.y);
        obj->moveTo(UNDER_SPOUT.x, UNDER_SPOUT.y);
        // The pour starts while the cup is still gliding to its place.
        startMachine();
        return;
    }
    objContainer_->addChild(obj);
    obj->setPosition(p.x, p.y);
    const Rect r = obj->getValidRect(*this);
    const double c = (r.left() + r.right()) / 2;
    // Over this stretch the foot goes to 210 from either side: 180 moves down by 30, 215 moves up
    // by 5.
    if (c > kMachineLeft && c < kMachineRight) {
        obj->moveBy(0, kMachineFoot - r.bottom());
    } else if (c > kPlatesFrom) {
        // A foot at 38 or lower misses the plate even when centred on it, and the object goes to
        // the strip in front instead.
        if (std::abs(c - DISK1_X) < kPlateReach && r.bottom() < kPlateFootMax) {
            handleDisk(*disk1_, obj, DISK1_X);
        } else if (std::abs(c - DISK2_X) < kPlateReach && r.bottom() < kPlateFootMax) {
            handleDisk(*disk2_, obj, DISK2_X);
        } else {
            footInto(*obj, kRightFootLo, kRightFootHi);
        }
    } else {
        // Takes what is left: centres at -297 or less, and those from -132 to 48.
        footInto(*obj, kLeftFootLo, kLeftFootHi);
    }
}

// Pushes out the object already on the plate, then centres the new one on `x` with its foot
// between 11 and 35: a foot at 5 moves down by 6, one at 37 moves up by 2.
void CoffeeShop::handleDisk(platform::Sprite& plate, const std::shared_ptr<base::InteractiveObj>& obj, double x) {
    if (plate.numChildren() > 0) {
        if (auto old = std::dynamic_pointer_cast<base::InteractiveObj>(plate.getChildAt(0)); old && old != obj) {
            old->moveByAndRelease({0, PLATE_EJECT}, nullptr);
        }
    }
    // Measured in the plate's space while the object is still in the loose layer; the offset stays
    // right after addChild because both layers share one origin.
    const Rect r = obj->getValidRect(plate);
    const double dx = x - (r.left() + r.right()) / 2;
    double dy = 0;
    if (r.bottom() > kPlateFootHi) dy = kPlateFootHi - r.bottom();
    else if (r.bottom() < kPlateFootLo) dy = kPlateFootLo - r.bottom();
    plate.addChild(obj);
    obj->moveBy(dx, dy);
}

PLATFORM_REGISTER_CLASS("ui.jinianpindian.CoffeeShop", CoffeeShop);

}  // namespace app::ui::jinianpindian

/*
 * Runs the cotton-candy stall along two separate paths. Sticks report through notify and
 * notifyLetGo to one shared channel; onStick turns each report into the stall's own space, tells
 * the stick whether it is in the machine zone and switches the machine sound. Drops go through
 * canAcceptItem, which judges the place, and then handleDrop, which moves the object into a layer
 * and to its resting point. Both paths rely on onConstructed having built the layers and joined
 * the channel.
 */
#include "app/ui/shiwai/MianHuaTang.h"

#include <array>
#include <optional>

#include "app/controller/sound/SoundCtrller.h"
#include "app/ui/PersonPanel.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/shiwai/MHT.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

using platform::Point;
using platform::Rect;

namespace {

constexpr const char* kMachineSound = "FX_MHT_MACHINE";
constexpr const char* kLetGo = "letGo";

struct Line {
    const Point* points;
    size_t count;
};

constexpr std::array<Point, 3> kShelfUpper{{{-360, -584}, {-278, -610}, {-191, -596}}};
constexpr std::array<Point, 3> kShelfLower{{{-360, -584}, {-278, -568}, {-191, -596}}};
constexpr std::array<Point, 7> kCounterUpper{
    {{-443, -398}, {-352, -446}, {-226, -414}, {-210, -380}, {-54, -350}, {66, -357}, {238, -277}}};
constexpr std::array<Point, 5> kCounterLower{{{-443, -398}, {-371, -317}, {-54, -242}, {212, -270}, {238, -277}}};

// The y of the first segment whose x range (ends included) holds x.
template <size_t N>
std::optional<double> lineY(const std::array<Point, N>& line, double x) {
    // Where two segments meet, the earlier one answers; both give the same y there, so the order
    // does not matter.
    for (size_t i = 0; i + 1 < N; ++i) {
        const Point a = line[i], b = line[i + 1];
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
        // An upright segment has no single y for its x, and the division below would be by zero,
        // so its first end is used.
        if (a.x == b.x) return a.y;
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    // Left or right of the whole line there is no y, and settleShift then leaves the object at its
    // height.
    return std::nullopt;
}

}  // namespace

// The list is made at the first call and shared by every stall and stick, so a stick needs no
// pointer to a stall.
core::Listener& MianHuaTang::channel() {
    static core::Listener list;
    return list;
}

void MianHuaTang::notify(const std::shared_ptr<MHT>& stick) {
    core::BroadcastVo vo;
    vo.obj = stick;
    channel().broadcast(CHANNEL, &vo);
}

void MianHuaTang::notifyLetGo(const std::shared_ptr<MHT>& stick) {
    core::BroadcastVo vo;
    vo.obj = stick;
    // The tag must be stored as a std::string: onStick casts to exactly that type, and a bare
    // const char* would be taken for an ordinary move.
    vo.data = std::string(kLetGo);
    channel().broadcast(CHANNEL, &vo);
}

MianHuaTang::MianHuaTang() = default;

// The channel outlives the stall and was given its `this`, so the stall must leave the list before
// it goes.
MianHuaTang::~MianHuaTang() { channel().removeListener(CHANNEL, &MianHuaTang::onStick, this); }

void MianHuaTang::onConstructed() {
    DropContainer::onConstructed();
    const auto layer = [](const char* name) {
        auto s = platform::make<platform::Sprite>();
        s->setName(name);
        return s;
    };
    personContainerB_ = layer("personContainerB");
    // Index 1 puts the vendor's layer just in front of the first picture; with no picture yet, min
    // gives 0, a valid index.
    addChildAt(personContainerB_, std::min(1, numChildren()));
    // The park is built before the scene asks for the drawer: the stall makes it when needed.
    if (auto drawer = PersonPanel::getInstance()) {
        if (auto vendor = drawer->getPerson(8)) {
            vendor->setPosition(VENDOR.x, VENDOR.y);
            personContainerB_->addChild(vendor);
        }
    }
    objContainer_ = layer("objContainer");
    personContainer1_ = layer("personContainer1");
    personContainer2_ = layer("personContainer2");
    addChild(objContainer_);
    addChild(personContainer1_);
    addChild(personContainer2_);
    addChildContainer(personContainerB_);
    addChildContainer(personContainer1_);
    addChildContainer(personContainer2_);
    // This must come before the sticks move to objContainer_, because they are looked up here
    // among the stall's own children. Sticks 4 to 6 are left empty.
    for (int n = 1; n <= 3; ++n) {
        if (auto stick = getChild<MHT>("mht" + std::to_string(n))) stick->setAsProduct(n);
    }
    // A child added later is drawn in front, so this order puts stick 4 before 5 and 5 before 6.
    for (int n : {1, 2, 3, 6, 5, 4}) {
        if (auto stick = getChildByName("mht" + std::to_string(n))) objContainer_->addChild(stick);
    }
    channel().addListener(CHANNEL, &MianHuaTang::onStick, this);
}

bool MianHuaTang::inZone(const Point& p) { return p.x > ZONE_X0 && p.x < ZONE_X1 && p.y > ZONE_Y0 && p.y < ZONE_Y1; }

void MianHuaTang::onStick(core::BroadcastVo& vo) {
    const auto stick = std::dynamic_pointer_cast<MHT>(vo.obj);
    // The stick's x and y are in its parent's space, so without a parent its place cannot be
    // worked out.
    if (!stick || !stick->parent()) return;
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so plain moves fall through to the zone test.
    if (const auto* tag = std::any_cast<std::string>(&vo.data); tag && *tag == kLetGo) {
        stopSound();
        return;
    }
    const Point p = base::convertPoint(*stick->parent(), *this, {stick->x(), stick->y()});
    if (inZone(p)) {
        stick->setInZone(true);
        startSound();
    } else {
        stick->setInZone(false);
        stopSound();
    }
}

void MianHuaTang::startSound() {
    // Moves inside the zone arrive again and again during a drag; the flag lets only the first
    // start the sound. It belongs to the stall, not to a stick, so the latest message decides.
    if (isSoundOn_) return;
    controller::sound::SoundCtrller::getInstance().showFx(kMachineSound, 0);
    isSoundOn_ = true;
}

void MianHuaTang::stopSound() {
    if (!isSoundOn_) return;
    controller::sound::SoundCtrller::getInstance().stopFx(kMachineSound);
    isSoundOn_ = false;
}

// A character is judged by its origin, near a customer spot or in the area round the vendor's
// place. Other things are judged by their whole footprint, which must fit the stall's width with
// its bottom above -244: a bottom at -250 passes, one at -240 does not.
bool MianHuaTang::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        const Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
        if (Point::distance(p, SPOT1) < SPOT_REACH || Point::distance(p, SPOT2) < SPOT_REACH) return true;
        return p.x > -149 && p.x < 88 && p.y < -258;
    }
    const Rect r = obj->getValidRect(*this);
    return r.left() > -464 && r.right() < 246 && r.bottom() < -244;
}

// Compares the footprint's bottom centre with an upper and a lower line and returns the vertical
// move to the line it has crossed, or 0 between them. On the shelf, centre x -319 gives an upper y
// of -597, so a bottom at -610 returns 13 (down). On the counter, centre x 79 gives a lower y of
// -256, so a bottom at -250 returns -6 (up).
double MianHuaTang::settleShift(const Rect& r) {
    const double c = r.x + r.width / 2;
    const double b = r.bottom();
    const bool shelf = r.left() > -369 && r.right() < -169 && b < -560;
    double shift = 0;
    const auto upper = shelf ? lineY(kShelfUpper, c) : lineY(kCounterUpper, c);
    if (upper && b < *upper) shift = *upper - b;
    const auto lower = shelf ? lineY(kShelfLower, c) : lineY(kCounterLower, c);
    if (lower && b > *lower) shift = *lower - b;
    return shift;
}

void MianHuaTang::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return;
    obj->stopMove();
    if (obj->type == vo::Constant::TYPE_PERSON) {
        const Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
        const auto toSpot = [&](platform::Sprite& layer, const Point& spot, const Point& push) {
            // This is a copy of the list, because pushing someone out can change the layer's
            // children during the loop.
            const auto others = layer.children();
            for (const auto& o : others) {
                // A character picked up from this spot and dropped on it again is still in the
                // layer and must not push itself out.
                if (o == obj) continue;
                if (auto other = std::dynamic_pointer_cast<base::InteractiveObj>(o)) {
                    other->moveByAndRelease(push, handlerSelf());
                }
            }
            // The layer is changed first because the spot is given in the layer's space, which
            // equals the stall's as the layers are not moved here.
            base::moveKeepingPlace(layer, obj);
            obj->moveTo(spot.x, spot.y);
        };
        if (Point::distance(p, SPOT1) < SPOT_REACH) {
            toSpot(*personContainer1_, SPOT1, {-50, 100});
        } else if (Point::distance(p, SPOT2) < SPOT_REACH) {
            toSpot(*personContainer2_, SPOT2, {50, 100});
        } else {
            // Nobody is pushed out at the vendor's place, unlike at the two customer spots.
            base::moveKeepingPlace(*personContainerB_, obj);
            obj->moveTo(VENDOR.x, VENDOR.y);
        }
        return;
    }
    base::moveKeepingPlace(*objContainer_, obj);
    // Only the height is corrected; the object keeps the x where it was dropped.
    obj->moveBy(0, settleShift(obj->getValidRect(*this)));
}

// Takes 300 off the bottom of the stall's bounds before converting them: a top of -600 and a
// bottom of 100 become -600 and -200. Min and abs keep the size positive when `space` is mirrored.
// Two corners are enough only while the spaces are not rotated against each other.
Rect MianHuaTang::getRect(const platform::DisplayObject& space) const {
    Rect own = getBounds(this);
    own.height -= 300;
    const Point a = base::convertPoint(*this, space, {own.left(), own.top()});
    const Point b = base::convertPoint(*this, space, {own.right(), own.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

PLATFORM_REGISTER_CLASS("ui.shiwai.MianHuaTang", MianHuaTang);

}  // namespace app::ui::shiwai

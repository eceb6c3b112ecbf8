// What a character takes when an object is dropped on it, and where it puts it: the accept
// test, the drop rules in their order, and taking a worn hat off with a finger.
#include <algorithm>

#include "app/controller/CaiDanController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/events/DragEvent.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/FoodItem.h"
#include "app/ui/base/Person.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/clothesstore/Cloth.h"
#include "app/ui/clothesstore/Glass.h"
#include "app/ui/clothesstore/Hat.h"
#include "app/vo/Constant.h"
#include "platform/library/Domain.h"

namespace app::ui::base {

using clothesstore::Cloth;
using clothesstore::Glass;
using clothesstore::Hat;
using platform::Point;
using platform::Rect;
using vo::ActionVo;
using vo::Constant;

namespace {

// The costume lands this close to the clothes view to be worn; the old one is pushed this far.
constexpr double kOutfitReach = 50;
// Moves a replaced costume 150 to the left of the clothes view, so it does not end up behind the
// character.
constexpr Point kOldOutfitPush{-150, 0};
// Glasses and hats are worn when their centre is less than this below their view.
constexpr double kWearBelow = 100;
// A grip this close to a hand point is held there.
constexpr double kGripReach = 100;
// Where a grip may be to be accepted at all.
constexpr double kGripHalfWidth = 150;
// Heights count from the feet with up negative, so a grip may be from 250 above them to 30 below,
// both ends excluded.
constexpr double kGripTop = -250;
constexpr double kGripBottom = 30;
constexpr double kMouthReach = 50;
// An object whose lower edge lies less than this above the feet goes into a hand.
constexpr double kHandLine = -60;

Point centreOf(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

bool isGripType(int type) { return type == Constant::TYPE_BUBBLE || type == Constant::TYPE_OBJ_IN_HAND; }

}  // namespace

// The child named "holder" marks where the object is gripped. Its position is in the object's own
// space and is converted to the character's. An object without that child gives no point, and then
// both canAcceptItem and dropByGrip refuse it.
std::optional<Point> Person::gripPoint(const InteractiveObj& obj) const {
    const auto holder = obj.getChildByName("holder");
    if (!holder) return std::nullopt;
    return convertPoint(obj, *this, {holder->x(), holder->y()});
}

bool Person::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = interactiveOf(item);
    if (!obj) return false;
    const Rect v = obj->getValidRect(*this);
    const Rect r = getBounds(this);
    // A hat needs only to overlap the bounds, so one held over the head with its centre above the
    // character is still accepted.
    if (obj->type == Constant::TYPE_HAT) return r.intersects(v);
    if (isGripType(obj->type)) {
        const auto h = gripPoint(*obj);
        // The comparisons are strict: a grip at (149, -249) passes, while x 150 or y 30 does not.
        return h && std::abs(h->x) < kGripHalfWidth && h->y > kGripTop && h->y < kGripBottom;
    }
    // Other objects are judged by their centre, so a large one that merely touches the character
    // is refused.
    const Point c = centreOf(v);
    return r.contains(c.x, c.y);
}

// Each rule returns true once it has taken the object, and false passes it on. A costume dropped
// away from the clothes view can therefore still be tried at the mouth, in a hand and on the head.
// dropOnHead tests nothing and takes whatever reaches it, so it has to stay last.
void Person::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = interactiveOf(item);
    if (!obj) return;
    const auto keep = self();
    const Rect v = obj->getValidRect(*this);
    const Point c = centreOf(v);
    if (obj->type == Constant::TYPE_CLOTHE) {
        if (const auto costume = std::dynamic_pointer_cast<Cloth>(obj); costume && dropOutfit(costume, c)) return;
    } else if (obj->type == Constant::TYPE_GLASS) {
        if (const auto glasses = std::dynamic_pointer_cast<Glass>(obj); glasses && dropGlasses(glasses, c)) return;
    } else if (obj->type == Constant::TYPE_HAT) {
        if (const auto hat = std::dynamic_pointer_cast<Hat>(obj); hat && dropHat(hat, c)) return;
    } else if (isGripType(obj->type)) {
        if (dropByGrip(obj)) return;
    }
    if (dropAtMouth(obj, c)) return;
    if (dropIntoHand(obj, v)) return;
    dropOnHead(obj);
}

// --- ejecting ----------------------------------------------------------------------------

void Person::ejectFrom(platform::DisplayObjectContainer& holder, const platform::DisplayObject* keepHere) {
    // The list is copied because a release can take a child out of the holder while the loop is
    // running.
    const std::vector<platform::DisplayObjectPtr> held = holder.children();
    for (const auto& child : held) {
        // The object being dropped may already sit in this holder, for example when it is put back
        // into the same hand, and must not be thrown out.
        if (child.get() == keepHere) continue;
        if (const auto obj = std::dynamic_pointer_cast<InteractiveObj>(child)) obj->moveByAndRelease({0, 0}, handlerSelf());
    }
}

// A worn item has no parent, since the wear rules take it off the display and keep only the
// pointer. It has to become a child of the character again before it can be released from there.
void Person::ejectWorn(const std::shared_ptr<InteractiveObj>& worn, const Point& offset) {
    if (!worn) return;
    addChild(worn);
    worn->moveByAndRelease(offset, handlerSelf());
}

void Person::takeOffHat() {
    // The field is emptied before the hat is released, so code run by the release already finds
    // the character bareheaded. The hat starts from the place dropHat gave it.
    const auto hat = std::move(lastHat);
    lastHat.reset();
    if (hatView) hatView->gotoAndStop(hatView->totalFrames());
    ejectWorn(hat, {0, 0});
}

// --- the rules, in their order ----------------------------------------------------------

bool Person::dropOutfit(const std::shared_ptr<Cloth>& costume, const Point& c) {
    if (!clothesView) return false;
    const Point at{clothesView->x(), clothesView->y()};
    if (Point::distance(c, at) >= kOutfitReach) return false;
    // This runs before setCloth gets the new id, while _clothId still stands for the outfit being
    // replaced. If the library yields no costume, the change goes ahead and nothing is left
    // behind.
    if (!lastCloth) {
        // The first change leaves the character's own outfit behind as a costume.
        lastCloth = platform::library::create<Cloth>("Cloth");
        if (lastCloth) lastCloth->gotoAndStop(_clothId);
    }
    const std::shared_ptr<Cloth> old = std::move(lastCloth);
    lastCloth = costume;
    if (old) {
        // The old costume starts at the clothes view and is then pushed: with the view at x 0 it
        // is released towards x -150.
        old->setPosition(at.x, at.y);
        ejectWorn(old, kOldOutfitPush);
    }
    costume->removeFromParent();
    setCloth(costume->clothId());
    countOutfit(costume->clothId());
    return true;
}

// Counts each change, the same costume again included. tryedCloth_ holds only ids 2 and 3, once
// each. From an empty list, wearing 2, 2, 3 adds 2, skips the repeat, then adds 3, and only that
// last step runs the check.
void Person::countOutfit(int clothId) {
    const auto rewards = RewardsCollection::getInstance();
    if (clothId == 1 && !rewards->hasGot(RewardsCollection::MEDAL_FUNS)) rewards->show(RewardsCollection::MEDAL_FUNS);
    if ((clothId == 2 || clothId == 3) && std::find(tryedCloth_.begin(), tryedCloth_.end(), clothId) == tryedCloth_.end()) {
        tryedCloth_.push_back(clothId);
        const bool both = std::find(tryedCloth_.begin(), tryedCloth_.end(), 2) != tryedCloth_.end() &&
                          std::find(tryedCloth_.begin(), tryedCloth_.end(), 3) != tryedCloth_.end();
        if (both) controller::CaiDanController::getInstance().check(controller::CaiDanController::CAI_DAN_WITCH_DRESS);
    }
    ++changeClothCount_;
    // With >= and the hasGot test, a medal still missing after the third change is given at a
    // later one.
    if (!rewards->hasGot(RewardsCollection::MEDAL_FASHION) && changeClothCount_ >= 3) {
        rewards->show(RewardsCollection::MEDAL_FASHION);
    }
}

bool Person::dropGlasses(const std::shared_ptr<Glass>& glasses, const Point& c) {
    // Only the height counts here; canAcceptItem has already tied the centre to the character's
    // bounds. With the view at y -196, a centre at -97 is worn and one at -96 is not.
    if (!glassesView || !(c.y < glassesView->y() + kWearBelow)) return false;
    const std::shared_ptr<Glass> old = std::move(lastGlass);
    lastGlass = glasses;
    ejectWorn(old, {0, 0});
    glasses->removeFromParent();
    // The worn pair is not displayed itself; the view shows its frame. Its position is set all the
    // same, because ejectWorn later releases it from there with no offset.
    glasses->setPosition(glassesView->x(), glassesView->y());
    glassesView->gotoAndStop(glasses->glassId());
    return true;
}

bool Person::dropHat(const std::shared_ptr<Hat>& hat, const Point& c) {
    if (!hatView || !(c.y < hatView->y() + kWearBelow)) return false;
    const std::shared_ptr<Hat> old = std::move(lastHat);
    lastHat = hat;
    ejectWorn(old, {0, 0});
    // A hat and objects on the head exclude each other: dropOnHead takes the hat off, and this
    // clears the head. The hat itself is spared, as it may be lying there after an earlier drop
    // that was too low to wear it.
    ejectFrom(*topContainer, hat.get());
    hat->removeFromParent();
    hat->setPosition(hatView->x(), hatView->y());
    hatView->gotoAndStop(hat->hatId());
    return true;
}

bool Person::dropByGrip(const std::shared_ptr<InteractiveObj>& obj) {
    const auto h = gripPoint(*obj);
    const auto holder = obj->getChildByName("holder");
    if (!h || !holder) return false;
    // The hand point is taken through the arm inside the body view when there is one, so it
    // follows the arm as posed. Otherwise the hand container's own space is used.
    const auto handPoint = [&](const char* arm, const platform::Sprite& hand, const Point& p) {
        const auto armView = bodyView ? bodyView->getChildByName(arm) : nullptr;
        return armView ? convertPoint(*armView, *this, p) : convertPoint(hand, *this, p);
    };
    const Point left = handPoint("leftArm", *leftHandContainer, LEFT_HAND_POINT);
    const Point right = handPoint("rightArm", *rightHandContainer, RIGHT_HAND_POINT);
    const auto seat = [&](platform::Sprite& hand, const Point& p, const char* action) {
        ejectFrom(hand, obj.get());
        hand.addChild(obj);
        // Puts the holder, not the object's origin, on the hand point. For an unscaled, unrotated
        // object with its holder at (3, -20) and a hand point of (10, 5), the position becomes (7,
        // 25).
        obj->setPosition(p.x - holder->x(), p.y - holder->y());
        obj->doAction(ActionVo(action));
    };
    // The left hand is tried first, so a grip within reach of both goes left even when the right
    // hand is nearer.
    if (Point::distance(left, *h) < kGripReach) {
        seat(*leftHandContainer, LEFT_HAND_POINT, ActionVo::IN_LEFT_HAND);
        return true;
    }
    if (Point::distance(right, *h) < kGripReach) {
        seat(*rightHandContainer, RIGHT_HAND_POINT, ActionVo::IN_RIGHT_HAND);
        return true;
    }
    return false;
}

bool Person::dropAtMouth(const std::shared_ptr<InteractiveObj>& obj, const Point& c) {
    if (!Constant::isEatable(obj->type) || Point::distance(c, mouthPoint()) >= kMouthReach) return false;
    // Only food that can go back where it came from, or that is used up once eaten, is
    // eaten this way.
    const auto food = std::dynamic_pointer_cast<FoodItem>(obj);
    const bool usedUp = food && !food->returnsHome();
    // An object that is not used up needs a recorded home whose parent still exists, or reborn
    // would have nowhere to send it. Without one it is not eaten and goes on to the hand rule.
    if (!usedUp && (!obj->born() || !obj->born()->parent.lock())) return false;
    controller::sound::SoundCtrller::getInstance().showFx("FX_EAT");
    setStatus(EAT);
    // A food ends as it does when eaten on the move (a bread is gone); anything else goes home.
    if (food) {
        food->doEatAndReborn();
    } else {
        obj->reborn();
    }
    return true;
}

bool Person::dropIntoHand(const std::shared_ptr<InteractiveObj>& obj, const Rect& v) {
    // A lower edge at -59 goes into a hand; at -60 or higher up the object is left for the head.
    if (!(v.bottom() > kHandLine)) return false;
    const Point c = centreOf(v);
    const double toLeft = Point::distance(c, {leftHandContainer->x(), leftHandContainer->y()});
    const double toRight = Point::distance(c, {rightHandContainer->x(), rightHandContainer->y()});
    // Distances run to the containers' origins, not to the hand points, and a tie goes to the
    // right hand.
    const bool left = toLeft < toRight;
    platform::Sprite& hand = left ? *leftHandContainer : *rightHandContainer;
    const Point p = left ? LEFT_HAND_POINT : RIGHT_HAND_POINT;
    ejectFrom(hand, obj.get());
    // The move comes before measuring, so that the object's position, the rectangle and the hand
    // point are all in the hand's space. The object is then shifted by the gap between centre and
    // hand point: at x 10 with its centre at 14 and a hand point at 0, it goes to -4.
    moveKeepingPlace(hand, obj);
    const Point centre = centreOf(obj->getValidRect(hand));
    obj->setPosition(obj->x() + p.x - centre.x, obj->y() + p.y - centre.y);
    obj->doAction(ActionVo(ActionVo::IN_HAND));
    return true;
}

void Person::dropOnHead(const std::shared_ptr<InteractiveObj>& obj) {
    if (lastHat) takeOffHat();
    ejectFrom(*topContainer, obj.get());
    moveKeepingPlace(*topContainer, obj);
    const Rect r = obj->getValidRect(*topContainer);
    // Centres the object on the head holder's origin and rests its lower edge there: at y -40 with
    // its bottom at -10 it moves to -30, which brings the bottom to 0.
    obj->setPosition(obj->x() - (r.x + r.width / 2), obj->y() - r.bottom());
}

// --- taking the hat off -------------------------------------------------------------------

void Person::onHatDown(platform::Event& e) {
    // Without a hat the press is left untouched for the other listeners.
    if (!lastHat) return;
    e.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    if (hatView) hatView->gotoAndStop(hatView->totalFrames());
    // Unlike takeOffHat, this does not release the hat; it is handed over to a drag under the same
    // finger.
    const std::shared_ptr<Hat> hat = std::move(lastHat);
    lastHat.reset();
    const Point stagePt = controller::MouseTouch::stagePoint(e);
    const Point local = globalToLocal(stagePt);
    hat->setPosition(local.x, local.y);
    // The hat gets its place and a parent before the event goes out, so the drag starts from an
    // object that is on the display.
    addChild(hat);
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = hat;
    // The touch id ties the drag to the finger that pressed the hat.
    item->touchedId = controller::MouseTouch::touchId(e);
    item->curPoint = stagePt;
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    hat->dispatchEvent(start);
}

}  // namespace app::ui::base

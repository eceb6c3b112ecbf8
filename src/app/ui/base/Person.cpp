/*
 * Builds a character from its art once it is on the stage, then lets events drive its face and
 * limbs. After the build, three sources call in: drag notifications through doAction, broadcasts
 * of a moved object for reaching, and food broadcasts for eating. They meet in the status, which
 * setStatus turns into visible faces and, for timed statuses, a Ticker countdown back to NORMAL.
 * Arm poses are also shared: reaching, swinging and the end of a drag write the same rotations, so
 * the latest call wins.
 */
#include "app/ui/base/Person.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Listener.h"
#include "app/core/Ticker.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/IDrinkable.h"
#include "app/ui/base/IEatable.h"
#include "app/ui/base/PersonSkins.h"
#include "app/ui/clothesstore/Cloth.h"
#include "app/ui/clothesstore/Glass.h"
#include "app/ui/clothesstore/Hat.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

using platform::MovieClip;
using platform::Point;
using platform::Rect;
using vo::ActionVo;
using vo::Constant;

namespace {

constexpr std::string_view kNamePrefix = "person";
// The reach reaction: how far beside the character a dragged object still counts, and the
// arms' ranges.
constexpr double kReachMargin = 90;
// Degrees. The offset is the direction from shoulder to object at which the arm hangs at rest, and
// the difference, clamped, becomes the rotation. A left direction of 150 gives 150 - 125 = 25; a
// right direction of 30 gives 30 - 58 = -28.
constexpr double kLeftReachOffset = 125;
constexpr double kLeftReachMax = 50;
constexpr double kRightReachOffset = 58;
constexpr double kRightReachMin = -55;
// The limb swing: slower than this (units per millisecond) moves no limb; the angle is the
// speed times the factor.
constexpr double kSwingMinSpeed = 0.05;
constexpr double kSwingFactor = 50;
// Measured in the character's own space, from the centre of the food to the mouth; a distance of
// exactly 50 is already too far.
constexpr double kMouthReach = 50;
// The drawer's class, whose characters (its grandchildren) do not reach for dragged objects.
constexpr std::string_view kDrawerClass = "ui.PersonPanel";

// Statuses that tick2 ends by itself; NORMAL and SLEEP last until something else sets another.
bool isTimed(int status) { return status == Person::EAT || status == Person::HAPPY || status == Person::TALK; }

// The skin a character's instance name gives: "person" and 1 to 13, else none.
std::optional<int> skinFromName(std::string_view name) {
    if (!name.starts_with(kNamePrefix)) return std::nullopt;
    const std::string_view digits = name.substr(kNamePrefix.size());
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must use up the whole rest of the name: "person7" gives 7, while "person",
    // "person7a" and a number too big for an int give none.
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    if (!personskins::validSkin(value)) return std::nullopt;
    return value;
}

double clampTo(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

Person::Person() { type = Constant::TYPE_PERSON; }

void Person::resetCountersForTests() {
    foodEatCount_ = 0;
    changeClothCount_ = 0;
    tryedCloth_.clear();
}

// --- building ----------------------------------------------------------------------------

void Person::onConstructed() {
    InteractiveContainer::onConstructed();
    // An object already on the stage is built at once. Otherwise the build waits for the stage,
    // which leaves the creator time to set the name that init reads.
    if (stage()) {
        init();
    } else {
        addEventListener(platform::events::ADDED_TO_STAGE, this, &Person::onAddedToStage);
    }
}

void Person::onAddedToStage(platform::Event&) {
    removeEventListener(platform::events::ADDED_TO_STAGE, this, &Person::onAddedToStage);
    init();
}

// Finds a required part and logs its absence once per class and part name. The result can be null,
// so code using the stored views has to check them.
std::shared_ptr<MovieClip> Person::part(const platform::DisplayObjectContainer& in, const char* name) const {
    auto clip = in.getChild<MovieClip>(name);
    if (!clip) {
        const std::string line = className() + ": the character's art has no part \"" + name + "\"";
        platform::log::warnOnce(line, line);
    }
    return clip;
}

// Unlike `part`, a missing limb is not logged, and a null view gives null, so the setters can run
// before the build.
std::shared_ptr<MovieClip> Person::limb(const std::shared_ptr<MovieClip>& view, const char* name) const {
    return view ? view->getChild<MovieClip>(name) : nullptr;
}

void Person::showFrame(const std::shared_ptr<MovieClip>& clip, int frame) const {
    if (clip) clip->gotoAndStop(frame);
}

void Person::init() {
    if (built_) return;
    // Set before the work starts, so a second call returns at once instead of adding holders and
    // listeners twice.
    built_ = true;

    bodyView = part(*this, "body");
    clothesView = part(*this, "clothes");
    happyView = part(*this, "happy");
    normalView = part(*this, "normal");
    sleepView = part(*this, "sleep");
    talkView = part(*this, "talk");
    eatView = part(*this, "eat");
    hatView = part(*this, "hat");
    glassesView = part(*this, "glasses");
    if (hatView) hatView->gotoAndStop(hatView->totalFrames());
    if (glassesView) glassesView->gotoAndStop(glassesView->totalFrames());

    leftHandContainer = platform::make<platform::Sprite>();
    leftHandContainer->setName("leftHandContainer");
    rightHandContainer = platform::make<platform::Sprite>();
    rightHandContainer->setName("rightHandContainer");
    topContainer = platform::make<platform::Sprite>();
    topContainer->setName("topContainer");
    addChild(leftHandContainer);
    addChild(rightHandContainer);
    addChild(topContainer);
    // Needs both the body part and the holders, so it comes after they are assigned.
    placeHandHolders();

    disacceptableList.push_back(Constant::TYPE_PERSON);
    disacceptableList.push_back(Constant::TYPE_NAN_GUA_CHE);

    // The starting look is decided here: these calls replace any skin or outfit stored before the
    // build, and a valid name then replaces the defaults.
    setSkin(1);
    setCloth(PLAIN_OUTFIT);
    if (!name().empty()) {
        if (const auto fromName = skinFromName(name())) {
            setSkin(*fromName);
            setCloth(*fromName + OWN_OUTFIT_OFFSET);
        } else {
            platform::log::warn(className() + ": the name \"" + name() +
                                "\" names no skin from 1 to 13; the character keeps skin 1 in the plain outfit");
        }
    }

    // Placement reads the skin, so it must follow the name lookup. It is done once: a later
    // setSkin changes frames but moves neither the hat, glasses and eat views nor the head holder.
    const personskins::HatPlace place = personskins::hatPlace(_skin);
    for (const auto& view : {hatView, glassesView}) {
        if (!view) continue;
        view->setPosition(place.x, place.y);
        if (place.rotation) view->setRotation(*place.rotation);
        if (place.scale) view->setScale(*place.scale);
    }
    if (_skin == personskins::TALL_SKIN && eatView) eatView->setY(personskins::TALL_EAT_VIEW_Y);
    if (_skin == personskins::HEDGEHOG_SKIN && eatView) {
        const auto& e = personskins::HEDGEHOG_EAT_VIEW;
        eatView->setPosition(e.x, e.y);
        eatView->setRotation(e.rotation);
        eatView->setScale(e.scale);
    }
    const Point head = personskins::headPlace(_skin);
    topContainer->setPosition(head.x, head.y);

    // The status is still 0 on a fresh character, so this passes the equality test in setStatus
    // and hides every face but the normal one.
    setStatus(NORMAL);

    // Listening starts last, when the parts and holders that the handlers use are in place.
    Constant::moveListener().addListener(BaseFloor::MOVE_CHECK, &Person::checkMoveObj, this);
    if (hatView) {
        hatView->setMouseChildren(false);
        controller::MouseTouch::addEventListener(*hatView, platform::MouseEvent::MOUSE_DOWN, this, &Person::onHatDown);
    }
    vo::GameData::foodListener().addListener(&Person::doDrinkOrEat, this);
}

// Puts each holder on its arm's pivot, converted to the character's space by adding the body's
// position: a body at (0, -40) with an arm at (-12, 5) gives (-12, -35). Holder and arm then turn
// about the same point, which keeps a held object on the hand.
void Person::placeHandHolders() {
    const Point body = bodyView ? Point{bodyView->x(), bodyView->y()} : Point{};
    if (const auto arm = limb(bodyView, "leftArm")) leftHandContainer->setPosition(body.x + arm->x(), body.y + arm->y());
    if (const auto arm = limb(bodyView, "rightArm")) rightHandContainer->setPosition(body.x + arm->x(), body.y + arm->y());
}

// --- skin, outfit, status ----------------------------------------------------------------

void Person::setSkin(int value) {
    // The skin number is also the frame number in each of these clips. The eat view is not
    // switched by skin.
    _skin = value;
    for (const char* name : {"body", "leftArm", "rightArm", "leftLeg", "rightLeg", "tail"}) {
        showFrame(limb(bodyView, name), value);
    }
    for (const auto& face : {happyView, sleepView, normalView, talkView}) showFrame(face, value);
}

void Person::setCloth(int value) {
    _clothId = value;
    for (const char* name : {"clothes", "leftArm", "rightArm", "leftLeg", "rightLeg"}) {
        showFrame(limb(clothesView, name), value);
    }
}

// EAT has no face of its own and gives nullptr; applyFaces shows the talk face together with the
// eat view for it.
std::shared_ptr<MovieClip> Person::facePart(int which) const {
    switch (which) {
        case NORMAL: return normalView;
        case HAPPY: return happyView;
        case SLEEP: return sleepView;
        case TALK: return talkView;
        default: return nullptr;
    }
}

void Person::applyFaces() {
    const auto show = [](const std::shared_ptr<MovieClip>& v, bool on) {
        if (v) v->setVisible(on);
    };
    show(happyView, _status == HAPPY);
    show(normalView, _status == NORMAL);
    show(talkView, _status == EAT || _status == TALK);
    show(eatView, _status == EAT);
    show(sleepView, _status == SLEEP);
}

void Person::setStatus(int value) {
    // Setting the current status again does not restart its countdown: a second bite 1500 ms into
    // EAT still ends 2000 ms after the first.
    if (value == _status) return;
    _status = value;
    applyFaces();
    auto& ticker = core::Ticker::getInstance();
    if (isTimed(value)) {
        // Moving from one timed status to another starts a full new period.
        tick2Time = 0;
        ticker.addListener(&Person::tick2, this);
    } else {
        ticker.removeListener(&Person::tick2, this);
    }
}

void Person::tick2(core::TickVo& tick) {
    // Time is summed per tick, so the status ends on the first tick at or past the limit: with 33
    // ms ticks, on the 61st, at 2013 ms.
    tick2Time += tick.dt;
    if (tick2Time < TIMED_STATUS_MS) return;
    core::Ticker::getInstance().removeListener(&Person::tick2, this);
    setStatus(NORMAL);
}

void Person::introSelf() {
    setStatus(TALK);
    // The call sounds even when the character is already talking, although the status then stays
    // as it was.
    controller::sound::SoundCtrller::getInstance().showFx("FX_ANIMAL_" + std::to_string(_skin));
}

Point Person::mouthPoint() const { return personskins::mouthPoint(_skin); }

// --- drag reactions ----------------------------------------------------------------------

void Person::doAction(const ActionVo& action) {
    InteractiveContainer::doAction(action);
    const std::string& t = action.type;
    // A press sends SELECTED and then the drag start; the second setStatus(HAPPY) finds the status
    // unchanged and does nothing.
    if (t == ActionVo::DRAG_START || t == ActionVo::SELECTED) {
        setStatus(HAPPY);
    } else if (t == ActionVo::DRAG_STOP || t == ActionVo::RELEASED) {
        setStatus(NORMAL);
    }
    if (t == ActionVo::DRAG_START) {
        moveSpeed = {0, 0};
        // Starting from the present position keeps the first speed from including the distance
        // travelled since an earlier drag.
        lastPosition = {x(), y()};
        core::Ticker::getInstance().addListener(&Person::checkDrag, this);
    } else if (t == ActionVo::DRAG_STOP) {
        core::Ticker::getInstance().removeListener(&Person::checkDrag, this);
        setLeftArmRotation(0);
        setRightArmRotation(0);
        setLeftLegRotation(0);
        setRightLegRotation(0);
    }
}

void Person::checkDrag(core::TickVo& tick) {
    const int dt = static_cast<int>(tick.dt);
    // Prevents a division by zero. A tick under 1 ms truncates to 0 and leaves lastPosition alone,
    // so its movement counts in the next step.
    if (dt == 0) return;
    const Point position{x(), y()};
    moveSpeed = {(position.x - lastPosition.x) / dt, (position.y - lastPosition.y) / dt};
    lastPosition = position;
    const double limit = Constant::PERSON_MAX_LEG_ROTATION;
    // Sideways motion takes precedence over vertical. Moving 10 units right in 20 ms is a speed of
    // 0.5, so 25 degrees before the limit; the left arm and both legs take it. Moving left gives a
    // negative angle, taken by the right arm and the legs.
    if (std::abs(moveSpeed.x) > kSwingMinSpeed) {
        const double a = clampTo(moveSpeed.x * kSwingFactor, -limit, limit);
        if (moveSpeed.x > 0) {
            setLeftArmRotation(a);
            setRightArmRotation(0);
        } else {
            setLeftArmRotation(0);
            setRightArmRotation(a);
        }
        setLeftLegRotation(a);
        setRightLegRotation(a);
    } else if (std::abs(moveSpeed.y) > kSwingMinSpeed) {
        const double a = clampTo(moveSpeed.y * kSwingFactor, -limit, limit);
        // Downward motion spreads the arms by mirrored angles.
        if (moveSpeed.y > 0) {
            setLeftArmRotation(a);
            setRightArmRotation(-a);
        }
        setLeftLegRotation(0);
        setRightLegRotation(0);
    }
}

void Person::checkMoveObj(core::BroadcastVo& vo) {
    if (!stage() || !vo.view || vo.view.get() == this) return;
    // The grandparent is tested because characters in the drawer sit two levels below it.
    if (const auto* p = parent(); p && p->parent() && p->parent()->className() == kDrawerClass) return;
    // Both boxes are measured in the character's own space, so the margin scales with the
    // character. A box from -30 to 30 is widened to -120 to 120.
    Rect a = getBounds(this);
    a.x -= kReachMargin;
    a.width += 2 * kReachMargin;
    const Rect b = vo.view->getBounds(this);
    if (!a.intersects(b)) {
        setLeftArmRotation(0);
        setRightArmRotation(0);
        return;
    }
    // The arm aims at the middle of the object's bottom edge.
    const Point foot{b.x + b.width / 2, b.bottom()};
    const Point body = bodyView ? Point{bodyView->x(), bodyView->y()} : Point{};
    const auto degreesTo = [&](const std::shared_ptr<MovieClip>& arm) {
        const Point pivot = arm ? Point{arm->x() + body.x, arm->y() + body.y} : body;
        // With y growing downwards, 90 degrees points straight down and 180 points left.
        return std::atan2(foot.y - pivot.y, foot.x - pivot.x) * 180.0 / std::numbers::pi;
    };
    // The sign of x, relative to the character's origin, chooses the arm on the object's side.
    if (foot.x < 0) {
        setLeftArmRotation(clampTo(degreesTo(limb(bodyView, "leftArm")) - kLeftReachOffset, 0, kLeftReachMax));
    } else {
        setRightArmRotation(clampTo(degreesTo(limb(bodyView, "rightArm")) - kRightReachOffset, kRightReachMin, 0));
    }
}

void Person::doDrinkOrEat(core::BroadcastVo& vo) {
    if (!vo.obj || !isVisibleOnStage(*this)) return;
    Rect r;
    if (const auto obj = std::dynamic_pointer_cast<InteractiveObj>(vo.obj)) {
        // The footprint leaves out the object's own scale and rotation, so tilting food does not
        // shift the point compared with the mouth.
        r = obj->getValidRect(*this);
    } else {
        r = vo.obj->getBounds(this);
    }
    // Also right for a flipped footprint with negative size: x 100 and width -40 give a centre of
    // 80.
    const Point c{r.x + r.width / 2, r.y + r.height / 2};
    if (Point::distance(c, mouthPoint()) >= kMouthReach) return;
    // Drinks are tested first, so an object that is both drink and food is only drunk. Drinking
    // does not add to the food count.
    if (auto* drink = dynamic_cast<IDrinkable*>(vo.obj.get())) {
        drink->doDrink();
        setStatus(EAT);
        return;
    }
    auto* food = dynamic_cast<IEatable*>(vo.obj.get());
    if (!food || !food->canEat()) return;
    food->doEat();
    controller::sound::SoundCtrller::getInstance().showFx("FX_EAT");
    ++foodEatCount_;
    const auto rewards = RewardsCollection::getInstance();
    // The count is shared by all characters, so five bites spread among several also earn the
    // medal. It stays at 5 or more afterwards, and hasGot is what stops the medal from being shown
    // again.
    if (!rewards->hasGot(RewardsCollection::MEDAL_FOOD) && foodEatCount_ >= 5) {
        rewards->show(RewardsCollection::MEDAL_FOOD);
    }
    setStatus(EAT);
}

// --- limbs -------------------------------------------------------------------------------

void Person::setLeftArmRotation(double deg) {
    // The holder turns by the same angle as the bare arm and the sleeve, so that all three stay
    // aligned.
    if (leftHandContainer) leftHandContainer->setRotation(deg);
    for (const auto& view : {bodyView, clothesView}) {
        if (const auto arm = limb(view, "leftArm")) arm->setRotation(deg);
    }
}

void Person::setRightArmRotation(double deg) {
    if (rightHandContainer) rightHandContainer->setRotation(deg);
    for (const auto& view : {bodyView, clothesView}) {
        if (const auto arm = limb(view, "rightArm")) arm->setRotation(deg);
    }
}

void Person::setLeftLegRotation(double deg) {
    for (const auto& view : {bodyView, clothesView}) {
        if (const auto leg = limb(view, "leftLeg")) leg->setRotation(deg);
    }
}

void Person::setRightLegRotation(double deg) {
    for (const auto& view : {bodyView, clothesView}) {
        if (const auto leg = limb(view, "rightLeg")) leg->setRotation(deg);
    }
}

PLATFORM_REGISTER_CLASS("ui.base.Person", Person);

}  // namespace app::ui::base

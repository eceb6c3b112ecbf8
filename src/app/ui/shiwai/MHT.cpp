/*
 * Runs a stick whose candy grows while it is in the zone, can be eaten, and can then be filled
 * again. doAction reports drags to MianHuaTang; setInZone(true) picks a colour and hooks onGrow to
 * the ticker, and leaving the zone, reaching full size or a reset unhooks it. skinId_ holds the
 * colour, 0 for none, while the scale of sugar_ is the amount of candy. The bag of colours and the
 * list of eaten ones are static, so all sticks share them.
 */
#include "app/ui/shiwai/MHT.h"

#include <algorithm>

#include "app/controller/CaiDanController.h"
#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/ui/shiwai/MianHuaTang.h"
#include "app/vo/Constant.h"
#include "platform/core/Random.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

namespace {
// Tells whether the shared bag has had its first shuffle, so that only the first stick constructed
// fills it and later ones leave the remaining colours alone.
bool& bagMade() {
    static bool made = false;
    return made;
}
}  // namespace

std::vector<int>& MHT::skins() {
    static std::vector<int> bag;
    return bag;
}

std::vector<int>& MHT::eatted() {
    static std::vector<int> eaten;
    return eaten;
}

void MHT::resetForTests() {
    skins().clear();
    eatted().clear();
    bagMade() = false;
}

void MHT::fillBag() {
    auto& bag = skins();
    bag = {1, 2, 3};
    for (size_t i = bag.size() - 1; i > 0; --i) {
        // j runs from 0 to i, and the min below keeps it there even if the random number were 1.
        // With 0.5 each time, i = 2 gives j = 1 and the bag {1, 3, 2}, then i = 1 swaps with
        // itself; colour 2 is drawn first, from the back.
        const auto j = static_cast<size_t>(platform::rng().random() * static_cast<double>(i + 1));
        std::swap(bag[i], bag[std::min(j, i)]);
    }
}

MHT::MHT() {
    type = vo::Constant::TYPE_MIAN_HUA_TANG;
    inHandLimit = 100;
    if (!bagMade()) {
        bagMade() = true;
        fillBag();
    }
}

void MHT::onConstructed() {
    FoodItem::onConstructed();
    sugar_ = getChild<platform::MovieClip>("sugar");
    if (sugar_) {
        sugar_->gotoAndStop(NO_CANDY);
        sugar_->setScaleX(0);
        sugar_->setScaleY(0);
    }
}

double MHT::candy() const { return sugar_ ? sugar_->scaleX() : 0; }

void MHT::setAsProduct(int colour) {
    if (colour < 1 || colour > 3) return;
    skinId_ = colour;
    isProduct_ = true;
    if (!sugar_) return;
    sugar_->gotoAndStop(colour);
    sugar_->setScaleX(1);
    sugar_->setScaleY(1);
    sugar_->setY(TARGET_Y);
}

void MHT::setInZone(bool in) {
    if (in == isInZone_) return;
    isInZone_ = in;
    if (!in) {
        stopGrowing();
        return;
    }
    // Only an empty stick draws a colour. One that left the zone half grown keeps its colour and
    // grows on from its present size.
    const bool empty = skinId_ == 0 || (sugar_ && sugar_->currentFrame() == NO_CANDY);
    if (empty) {
        auto& bag = skins();
        if (bag.empty()) fillBag();
        skinId_ = bag.back();
        bag.pop_back();
        // Refilled as soon as the last colour is taken, so three draws from a full bag give each
        // colour once.
        if (bag.empty()) fillBag();
        if (sugar_) sugar_->gotoAndStop(skinId_);
    }
    if (candy() < 1 && !growing_) {
        // The flag goes with the ticker listener: it is set when the listener is added and cleared
        // when it is removed, so neither is done twice.
        growing_ = true;
        core::Ticker::getInstance().addListener(&MHT::onGrow, this);
    }
}

void MHT::onGrow(core::TickVo& tick) {
    if (!sugar_) {
        stopGrowing();
        return;
    }
    // Growth is linear in time: a tick of a tenth of GROW_MS adds 0.1. The cap makes the last step
    // land on exactly 1.
    const double s = std::min(1.0, candy() + tick.dt / GROW_MS);
    sugar_->setScaleX(s);
    sugar_->setScaleY(s);
    if (s >= 1) stopGrowing();
}

void MHT::stopGrowing() {
    if (!growing_) return;
    growing_ = false;
    core::Ticker::getInstance().removeListener(&MHT::onGrow, this);
}

void MHT::doAction(const vo::ActionVo& action) {
    FoodItem::doAction(action);
    const std::string& t = action.type;
    if (t == vo::ActionVo::DRAG_MOVE) {
        MianHuaTang::notify(std::static_pointer_cast<MHT>(self()));
    } else if (t == vo::ActionVo::DRAG_STOP || t == vo::ActionVo::RELEASED) {
        // Read before setInZone clears it, so that only a stick let go inside the zone is
        // reported.
        const bool wasIn = isInZone_;
        setInZone(false);
        if (wasIn) MianHuaTang::notifyLetGo(std::static_pointer_cast<MHT>(self()));
    } else if (t == vo::ActionVo::IN_HAND) {
        // The grip onto the hand point, left or right of the hand layer's origin.
        const auto holder = getChildByName("holder");
        const auto* hand = parent();
        if (holder && hand) {
            const double hx = hand->x() < 0 ? -24 : 24;
            // Places the stick so that its holder part, not its origin, lies at (hx, 37). With hx
            // -24, holder x 5 and scale 2 the stick goes to -34, and -34 + 10 is -24 again.
            setPosition(hx - holder->x() * scaleX(), 37 - holder->y() * scaleY());
        }
    }
}

bool MHT::canEat() { return candy() > EDIBLE_SCALE; }

void MHT::doEat() {
    if (skinId_ >= 1 && skinId_ <= 3) {
        auto& eaten = eatted();
        // A colour counts once, whichever stick it came from. With 1 and 3 in the list, another 3
        // changes nothing, while a 2 completes the set, shows the egg and starts the list anew.
        if (std::find(eaten.begin(), eaten.end(), skinId_) == eaten.end()) {
            eaten.push_back(skinId_);
            if (eaten.size() >= 3) {
                eaten.clear();
                controller::CaiDanController::getInstance().check(controller::CaiDanController::CAI_DAN_MIAN_HUA_TANG);
                events::ExEvent egg("ShowEgg", events::ShowEggData{"mht"}, true);
                dispatchEvent(egg);
            }
        }
    }
    if (sugar_) {
        sugar_->setScaleX(0);
        sugar_->setScaleY(0);
    }
    // The clip still shows its old colour frame, so this 0 is what makes the next entry into the
    // zone draw a new colour.
    skinId_ = 0;
    // Not marked eaten: the stick stays under the finger, empty, to be filled again.
}

void MHT::showEmpty(double y) {
    skinId_ = 0;
    if (!sugar_) return;
    sugar_->gotoAndStop(NO_CANDY);
    sugar_->setScaleX(0);
    sugar_->setScaleY(0);
    sugar_->setY(y);
}

void MHT::reset() {
    FoodItem::reset();
    isInZone_ = false;
    // Without this a stick reset in mid-growth would go on growing after being emptied.
    stopGrowing();
    if (isProduct_ && skinId_ >= 1 && skinId_ <= 3) {
        setAsProduct(skinId_);
    } else {
        // A ready stick whose candy was eaten comes back as an empty stick.
        isProduct_ = false;
        showEmpty(INIT_Y);
    }
}

std::shared_ptr<base::InteractiveObj> MHT::clone() {
    auto copy = std::dynamic_pointer_cast<MHT>(FoodItem::clone());
    if (!copy) return copy;
    // Only the candy's look and origin are carried over here, not the zone flag or the growth, so
    // a copy of a growing stick does not grow by itself.
    copy->skinId_ = skinId_;
    copy->isProduct_ = isProduct_;
    if (sugar_ && copy->sugar_) {
        copy->sugar_->gotoAndStop(sugar_->currentFrame());
        copy->sugar_->setScaleX(sugar_->scaleX());
        copy->sugar_->setScaleY(sugar_->scaleY());
        copy->sugar_->setY(sugar_->y());
    }
    return copy;
}

SpecialMHT::SpecialMHT() { inHandLimit = 100; }

// Unlike the plain stick, which stays to be refilled, this one is removed for good.
void SpecialMHT::doEatAndReborn() {
    destroy();
    removeFromParent();
}

PLATFORM_REGISTER_CLASS("ui.shiwai.MHT", MHT);
PLATFORM_REGISTER_CLASS("ui.shiwai.SpecialMHT", SpecialMHT);

}  // namespace app::ui::shiwai

// The bag, the eaten list and the first-shuffle flag outlive every stick, so they need a reset of
// their own; the next stick constructed then shuffles a new bag.
APP_REGISTER_RESET(Ui, "ui.shiwai.MHT", &app::ui::shiwai::MHT::resetForTests)

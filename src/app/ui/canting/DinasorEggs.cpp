/*
 * Runs two separate clips, a nest of eggs opened by taps and a dinosaur that waits for food. The
 * nest stores a press per egg number and measures the release against it; the egg's frame is the
 * only record that it is open. The hiding egg is a static number shared by all nests, and opening
 * it creates the baby and sends it a drop event as if a finger had let it go. The dinosaur listens
 * on the food channel and uses its own frame to remember that it has eaten.
 */
#include "app/ui/canting/DinasorEggs.h"

#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/FoodListener.h"
#include "app/core/Resets.h"
#include "app/events/DragEvent.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/DropRules.h"
#include "app/ui/base/IEatable.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/vo/GameData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::canting {

using platform::Point;

// Static, so a nest built later in the same run keeps the number already drawn.
int DinasorEggs::eggId = -1;

// --- the nest --------------------------------------------------------------------------

void DinasorEggs::onConstructed() {
    MovieClip::onConstructed();
    for (int n = 1; n <= EGGS; ++n) {
        const auto e = egg(n);
        if (!e) {
            platform::log::warn("ui.canting.DinasorEggs: no child egg" + std::to_string(n));
            continue;
        }
        e->gotoAndStop(WHOLE);
        controller::MouseTouch::addEventListener(*e, platform::MouseEvent::MOUSE_DOWN, this, &DinasorEggs::onEggDown);
        controller::MouseTouch::addEventListener(*e, platform::MouseEvent::MOUSE_UP, this, &DinasorEggs::onEggUp);
    }
}

std::shared_ptr<platform::MovieClip> DinasorEggs::egg(int n) const {
    return getChild<platform::MovieClip>("egg" + std::to_string(n));
}

// Compares with the object the listener was added to, not the child that was hit; 0 means no egg
// matched.
int DinasorEggs::numberOf(const platform::Event& e) const {
    for (int n = 1; n <= EGGS; ++n) {
        if (const auto egg = this->egg(n); egg && egg.get() == e.currentTarget()) return n;
    }
    return 0;
}

void DinasorEggs::onEggDown(platform::Event& e) {
    const int n = numberOf(e);
    const auto clip = egg(n);
    if (!clip || clip->currentFrame() == OPEN) return;
    // One record per egg lets several fingers press different eggs at once; a new press on the
    // same egg replaces its record.
    touchInfos_[n] = {controller::MouseTouch::touchId(e), base::clockStamp(), controller::MouseTouch::stagePoint(e)};
}

void DinasorEggs::onEggUp(platform::Event& e) {
    const int n = numberOf(e);
    const auto clip = egg(n);
    if (!clip || clip->currentFrame() == OPEN) return;
    const auto it = touchInfos_.find(n);
    if (it == touchInfos_.end()) return;
    const TouchInfo press = it->second;
    const Point pt = controller::MouseTouch::stagePoint(e);
    const double scale = controller::ScreenSolution::getInstance().scale;
    // The distance limit grows as the scale shrinks: at scale 0.5 it is 50 / 0.5 = 100 pixels. A
    // scale of zero or less counts as 1, which avoids dividing by zero.
    if (controller::MouseTouch::touchId(e) != press.touchId || base::clockStamp() - press.stamp > TAP_MS ||
        Point::distance(pt, press.pt) > TAP_DISTANCE / (scale > 0 ? scale : 1)) {
        return;
    }
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    // Turns a fraction into 1 to 6: a draw of 0.5 gives floor(3.0) + 1 = 4.
    if (eggId == -1) eggId = static_cast<int>(std::floor(platform::rng().random() * EGGS)) + 1;
    clip->gotoAndStop(OPEN);
    if (n == eggId) hatch(n, pt);
}

void DinasorEggs::hatch(int n, const Point& stagePt) {
    // Reported before the baby is created, so the find counts even when the library has no such
    // clip.
    controller::CaiDanController::getInstance().check(controller::CaiDanController::CAI_DAN_BABY_DINOSAUR);
    const auto baby = platform::library::create<base::InteractiveObj>("canting.BabyDinasor");
    const auto clip = egg(n);
    if (!baby || !clip) {
        platform::log::warn("ui.canting.DinasorEggs: no canting.BabyDinasor in the library");
        return;
    }
    baby->setPosition(clip->x(), clip->y());
    addChild(baby);
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = baby;
    item->curPoint = stagePt;
    item->touchedPoint = Point{clip->x(), clip->y()};
    // Sent only after the baby has its place and parent, so whoever handles the drop finds it on
    // the display list.
    events::DragEvent drop(events::DragEvent::DRAG_DROP, nullptr, item);
    baby->dispatchEvent(drop);
}

// --- the dinosaur ----------------------------------------------------------------------

void Dinosaur::onConstructed() {
    MovieClip::onConstructed();
    gotoAndStop(HUNGRY);
    // The dinosaur does not unsubscribe after its meal; the frame test in onFood turns later
    // notices away.
    vo::GameData::foodListener().addListener(&Dinosaur::onFood, this);
}

void Dinosaur::onFood(core::BroadcastVo& vo) {
    if (!vo.obj || !base::DropRules::isVisibleOnStage(*this) || currentFrame() == FED) return;
    auto* food = dynamic_cast<base::IEatable*>(vo.obj.get());
    if (!food) return;
    const auto* from = vo.obj->parent();
    const Point origin{vo.obj->x(), vo.obj->y()};
    // The food's position is in its parent's space, so it goes through global space into the
    // dinosaur's, where MOUTH is defined. Without a parent it is taken as global already.
    const Point p = globalToLocal(from ? from->localToGlobal(origin) : origin);
    // The reach is strict: food at (530, -20) is 74 from the mouth and is eaten, at (530, -14) it
    // is exactly 80 away and is not.
    if (!food->canEat() || Point::distance(p, MOUTH) >= MOUTH_REACH) return;
    food->doEat();
    controller::sound::SoundCtrller::getInstance().showFx("FX_EAT");
    gotoAndStop(FED);
    const auto rewards = RewardsCollection::getInstance();
    if (rewards && !rewards->hasGot(RewardsCollection::MEDAL_DINOSAUR)) rewards->show(RewardsCollection::MEDAL_DINOSAUR);
}

PLATFORM_REGISTER_CLASS("ui.canting.DinasorEggs", DinasorEggs);
PLATFORM_REGISTER_CLASS("ui.canting.Dinosaur", Dinosaur);
APP_REGISTER_RESET(Ui, "ui.canting.DinasorEggs", &DinasorEggs::resetForTests)

}  // namespace app::ui::canting

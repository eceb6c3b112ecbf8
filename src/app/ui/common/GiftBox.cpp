/*
 * Wraps play objects in paper and unwraps them again. packInGiftBox puts a box where the object
 * stood and keeps the object as its gift; doAction tells a quick tap from a drag, and unwrap puts
 * the gift back in the box's place. Both ways swap the children of the same parent, count the
 * action through PlayTriggers and then send the newcomer a drop event, so it settles as if a
 * finger had let it go. The table of random gifts is shared by all boxes.
 */
#include "app/ui/common/GiftBox.h"

#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/PlayOnce.h"
#include "app/vo/Constant.h"
#include "app/controller/PlayTriggers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::common {

using platform::Point;
using platform::Rect;
using vo::ActionVo;

namespace {

const std::vector<std::string>& defaultGifts() {
    static const std::vector<std::string> keys = {
        "ui.jinianpindian.JiNianPin1", "ui.jinianpindian.JiNianPin2", "ui.jinianpindian.JiNianPin3",
        "ui.bf1.Cake1", "ui.bf1.Cake2"};
    return keys;
}

// A changeable copy; the defaults stay untouched, so a reset can copy them back.
std::vector<std::string>& giftTable() {
    static std::vector<std::string> keys = defaultGifts();
    return keys;
}

// An object's position is in its parent's coordinates, so the parent does the conversion; dy is
// added before it, in the parent's units. Without a parent the local position is returned as it
// is.
Point originOnStage(const platform::DisplayObject& obj, double dy = 0) {
    const Point local{obj.x(), obj.y() + dy};
    return obj.parent() ? obj.parent()->localToGlobal(local) : local;
}

}  // namespace

const std::vector<std::string>& GiftBox::randomGifts() { return giftTable(); }

void GiftBox::setRandomGiftsForTests(std::vector<std::string> keys) { giftTable() = std::move(keys); }

void GiftBox::resetForTests() { giftTable() = defaultGifts(); }

GiftBox::GiftBox() { type = vo::Constant::TYPE_GIFT_BOX; }

void GiftBox::onConstructed() {
    InteractiveObj::onConstructed();
    // The frames are paper designs, so the playhead must not run through them.
    stop();
}

void GiftBox::doAction(const ActionVo& action) {
    InteractiveObj::doAction(action);
    // The press is only noted here; the lift decides. Lifting after 150 ms and 12 units away
    // unwraps, while exactly 200 ms or 30 units counts as a carry.
    if (action.type == ActionVo::SELECTED) {
        pressStamp = base::clockStamp();
        pressPt = originOnStage(*this);
    } else if (action.type == ActionVo::HANDLED) {
        const int now = base::clockStamp();
        // The lift the game scene gave the carried box is taken off again.
        const Point p = originOnStage(*this, -controller::ScreenSolution::getInstance().dragOffsetY);
        if (now - pressStamp < TAP_MS && Point::distance(p, pressPt) < TAP_DISTANCE) {
            controller::sound::SoundCtrller::getInstance().showFx("FX_DO_UNPACK");
            unwrap();
        }
    }
}

void GiftBox::unwrap() {
    auto* parentRaw = parent();
    if (!parentRaw || isDestroyed()) return;
    // This copy keeps the gift alive when destroy clears the box's own pointer at the end.
    std::shared_ptr<base::InteractiveObj> present = gift;
    if (!present) {
        const auto& keys = randomGifts();
        if (!keys.empty()) {
            // Both ends of the range can be drawn, so five keys give an index from 0 to 4.
            const std::string& key = keys[static_cast<size_t>(platform::rng().intIn(0, static_cast<int>(keys.size()) - 1))];
            present = platform::library::create<base::InteractiveObj>(key);
        }
        if (!present) {
            platform::log::warn("ui.common.GiftBox: no gift could be made for an empty box; it stays wrapped");
            return;
        }
    }
    const auto parentPtr = std::static_pointer_cast<platform::DisplayObjectContainer>(parentRaw->self());
    // Removing the box from its parent may drop the last other reference, and the box is still
    // used until destroy.
    const auto keep = self();
    // Taken while the box still has its parent; after the removal there would be nothing to
    // convert through.
    const Point stagePt = originOnStage(*this);
    const Point localPt{x(), y()};
    present->setPosition(x(), y());
    parentPtr->addChild(present);
    parentPtr->removeChild(this);
    controller::PlayTriggers::doPack();
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = present;
    item->curPoint = stagePt;
    item->touchedPoint = localPt;
    events::DragEvent drop(events::DragEvent::DRAG_DROP, nullptr, item);
    // Sent only once the gift is in the tree at its final position, with the stage point and the
    // parent's local point both describing that spot.
    present->dispatchEvent(drop);
    present->giftIn();
    destroy();
}

void GiftBox::showTransformAni() {
    if (curAni) {
        curAni->stop();
        curAni->removeFromParent();
    }
    // The callback holds the box weakly, so a running animation does not keep it alive. It clears
    // curAni only if that is still its own clip, so a replaced animation cannot wipe out the newer
    // one.
    std::weak_ptr<GiftBox> weak = std::static_pointer_cast<GiftBox>(self());
    curAni = base::playOnceOver(*this, "PACK_ANI", [weak](const platform::MovieClip& clip) {
        const auto box = weak.lock();
        if (box && box->curAni.get() == &clip) box->curAni.reset();
    });
}

void GiftBox::destroy() {
    InteractiveObj::destroy();
    gift.reset();
}

void packInGiftBox(base::InteractiveObj& obj, int frame) {
    auto* parentRaw = obj.parent();
    if (!parentRaw) {
        platform::log::warn(obj.className() + ": doPack of an object that has no parent does nothing");
        return;
    }
    auto box = platform::library::create<GiftBox>();
    if (!box) return;
    const auto parentPtr = std::static_pointer_cast<platform::DisplayObjectContainer>(parentRaw->self());
    // Holds the object across its removal from the parent; a box being wrapped again has no other
    // owner guaranteed, as it does not become a gift.
    const auto keep = obj.self();
    controller::PlayTriggers::doPack();
    obj.createBornInfo();
    box->gotoAndStop(frame);
    if (auto* asBox = dynamic_cast<GiftBox*>(&obj)) {
        // A box never ends up inside a box: the new one takes the old one's gift.
        box->gift = asBox->gift;
        asBox->destroy();
    } else {
        box->gift = std::static_pointer_cast<base::InteractiveObj>(keep);
    }
    // Measured in the parent's coordinates while the object is still there. A footprint at x 100
    // with width 40 puts the box at x 120.
    const Rect r = obj.getValidRect(*parentPtr);
    box->setPosition(r.x + r.width / 2, r.y + r.height / 2);
    parentPtr->removeChild(&obj);
    parentPtr->addChild(box);
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = box;
    item->curPoint = parentPtr->localToGlobal({box->x(), box->y()});
    item->touchedPoint = Point{box->x(), box->y()};
    events::DragEvent drop(events::DragEvent::DRAG_DROP, nullptr, item);
    box->dispatchEvent(drop);
    box->showTransformAni();
}

namespace {
// Runs during static initialisation and hands the wrapper to the base class, which therefore needs
// no knowledge of GiftBox.
const bool kPacker = (base::InteractiveObj::setPacker(&packInGiftBox), true);
}  // namespace

PLATFORM_REGISTER_CLASS("ui.common.GiftBox", GiftBox);

APP_REGISTER_RESET(Ui, "ui.common.GiftBox", &GiftBox::resetForTests)

}  // namespace app::ui::common

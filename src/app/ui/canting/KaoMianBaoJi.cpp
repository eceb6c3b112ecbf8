/*
 * Toasts one bread at a time and starts the drags that take bread from the toaster or the bag.
 * handleDrop seats the bread, zeroes times_ and subscribes toast to the ticker; toast drives the
 * lever and the browning from the elapsed share and unsubscribes at the end. times_ then stays at
 * or above TOAST_MS until the next drop, which is what lets onBreadDown release the bread. Both
 * press handlers finish in startDragFrom.
 */
#include "app/ui/canting/KaoMianBaoJi.h"

#include <algorithm>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/canting/CookingOps.h"
#include "app/ui/canting/Foods.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::canting {

using platform::Point;
using platform::Rect;

namespace {
// The slot: a bread is taken when its footprint lies inside (toaster space).
constexpr double kSlotLeft = -112;
constexpr double kSlotRight = 118;
// The two vertical bounds apply to the bread's bottom edge alone; canAcceptItem doesn't test its
// top.
constexpr double kSlotTop = -110;
constexpr double kSlotBottom = 80;
constexpr Point kBreadSpot{-2, -21};
constexpr double kPopMs = 300;
constexpr double kPopOvershoot = 5;
}  // namespace

void startDragFrom(platform::DisplayObject& from, const std::shared_ptr<base::InteractiveObj>& view,
                   const platform::Event& e) {
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = view;
    item->touchedId = controller::MouseTouch::touchId(e);
    const Point stagePt = controller::MouseTouch::stagePoint(e);
    item->curPoint = stagePt;
    // The point is in the parent's space, so a view should be added to its parent before this
    // call; without one the stage point is used as it is.
    item->touchedPoint = view->parent() ? view->parent()->globalToLocal(stagePt) : stagePt;
    view->doAction(vo::ActionVo(vo::ActionVo::SELECTED));
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    from.dispatchEvent(start);
}

// --- toaster ---------------------------------------------------------------------------

void KaoMianBaoJi::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_BREAD};
    switcher_ = getChildByName("switcher");
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    container_->setMouseChildren(false);
    addChildAt(container_, 0);
    controller::MouseTouch::addEventListener(*container_, platform::MouseEvent::MOUSE_DOWN, this,
                                             &KaoMianBaoJi::onBreadDown);
}

double KaoMianBaoJi::leverY() const { return switcher_ ? switcher_->y() : 0; }

bool KaoMianBaoJi::canAcceptItem(vo::TouchedPointItem& item) {
    // A popped bread still counts until it leaves the container, so a second one can't be seated
    // over it.
    if (container_->numChildren() > 0) return false;
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const Rect r = obj->getValidRect(*this);
    return r.x > kSlotLeft && r.right() < kSlotRight && r.bottom() > kSlotTop && r.bottom() < kSlotBottom;
}

void KaoMianBaoJi::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    obj->stopMove();
    container_->addChild(obj);
    obj->setPosition(kBreadSpot.x, kBreadSpot.y);
    if (switcher_) switcher_->setY(LEVER_DOWN);
    times_ = 0;
    // There is one subscription at a time: with a bread inside, canAcceptItem refuses another, and
    // toast has unsubscribed before the bread can be picked up.
    core::Ticker::getInstance().addListener(&KaoMianBaoJi::toast, this);
}

void KaoMianBaoJi::toast(core::TickVo& tick) {
    times_ += static_cast<int>(tick.dt);
    // The last tick may pass the toasting time: the lever stops at its top, the bread at done.
    const double share = std::min(1.0, times_ / static_cast<double>(TOAST_MS));
    // At 1500 ms the share is 0.5 and the lever stands at 52 - 27.5 = 24.5; a tick that lands on
    // 3006 is capped at 1, leaving the lever at -3.
    if (switcher_) switcher_->setY(LEVER_DOWN - share * LEVER_TRAVEL);
    const auto bread = container_->numChildren() > 0 ? container_->getChildAt(0) : nullptr;
    if (auto* toastable = dynamic_cast<IToastable*>(bread.get())) toastable->setProgress(share);
    if (times_ < TOAST_MS) return;
    // Unsubscribing on the finishing tick makes the sound and the pop happen once per toasting.
    core::Ticker::getInstance().removeListener(&KaoMianBaoJi::toast, this);
    controller::sound::SoundCtrller::getInstance().showFx("FX_TOAST_READY");
    if (bread) {
        platform::TweenOptions pop;
        pop.ease = platform::ease::backOut(kPopOvershoot);
        platform::tweens().to(*bread, kPopMs, {{"y", POP_Y}}, pop);
    }
}

void KaoMianBaoJi::onBreadDown(platform::Event& e) {
    if (times_ < TOAST_MS || container_->numChildren() == 0) return;
    const auto bread = std::dynamic_pointer_cast<base::InteractiveObj>(container_->getChildAt(0));
    if (!bread) return;
    e.stopPropagation();
    // The bread may be caught during the 300 ms pop; a tween left running would go on setting its
    // y while it is dragged.
    platform::tweens().killTweensOf(*bread);
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    startDragFrom(*this, bread, e);
}

// --- bread bag -------------------------------------------------------------------------

void MianBao::onConstructed() {
    MovieClip::onConstructed();
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &MianBao::onDown);
}

void MianBao::onDown(platform::Event& e) {
    e.stopPropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    const auto bread = platform::library::create<Bread>("canting.Bread");
    if (!bread) {
        platform::log::warn("ui.canting.MianBao: no canting.Bread in the library");
        return;
    }
    const Point p = globalToLocal(controller::MouseTouch::stagePoint(e));
    bread->setPosition(p.x, p.y);
    // Added before the drag starts so that startDragFrom can turn the press into the bag's space;
    // the bread's position is that same point.
    addChild(bread);
    startDragFrom(*this, bread, e);
}

PLATFORM_REGISTER_CLASS("ui.canting.KaoMianBaoJi", KaoMianBaoJi);
PLATFORM_REGISTER_CLASS("ui.canting.MianBao", MianBao);

}  // namespace app::ui::canting

/*
 * Runs the register through a cycle of idle, printing and waiting, with the current frame as its
 * state. A click on frame 1 draws the amount and plays; the last frame's script stops there and
 * listens on the receipt; a press on the receipt creates the Invoice, starts its drag and returns
 * to frame 1. Child presses are enabled only while a receipt may be waiting.
 */
#include "app/ui/f2/CashMachine.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/events/DragEvent.h"
#include "app/ui/f2/Invoice.h"
#include "app/vo/ActionVo.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/core/Random.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::f2 {

using controller::MouseTouch;

void CashMachine::onConstructed() {
    Click2Play::onConstructed();
    money = 0;
    setMouseChildren(false);
    addFrameScript(totalFrames(), [this] { onPrinted(); });
    gotoAndStop(1);
}

bool CashMachine::getProperty(std::string_view name, double& out) const {
    if (name == "money") {
        out = money;
        return true;
    }
    return Click2Play::getProperty(name, out);
}

void CashMachine::handleClick() {
    // isPlaying covers the moment after play when the frame is still 1, so a second tap cannot
    // draw a new amount.
    if (currentFrame() != 1 || isPlaying() || totalFrames() < 2) return;
    controller::sound::SoundCtrller::getInstance().showFx(FX_PRINT);
    // A draw of 0.374 gives 37 after rounding down, so the amount is 47.
    money = MONEY_BASE + static_cast<int>(std::floor(platform::rng().random() * MONEY_SPREAD));
    play();
}

void CashMachine::onPrinted() {
    stop();
    // Drops any listener left from an earlier print, so one press cannot hand out two receipts.
    stopWaiting();
    setMouseChildren(true);
    auto receipt = getChildByName("invoiceView");
    if (!receipt) return;
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(receipt.get())) c->setMouseChildren(false);
    waiting_ = receipt;
    MouseTouch::addEventListener(*receipt, platform::MouseEvent::MOUSE_DOWN, this, &CashMachine::onInvoiceDown);
}

void CashMachine::stopWaiting() {
    if (!waiting_) return;
    MouseTouch::removeEventListener(*waiting_, platform::MouseEvent::MOUSE_DOWN, this, &CashMachine::onInvoiceDown);
    waiting_.reset();
}

void CashMachine::onInvoiceDown(platform::Event& e) {
    e.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showFx(FX_CLICK);
    // Copied first, because stopWaiting clears waiting_ and the position is still needed below.
    const auto handle = waiting_;
    stopWaiting();
    auto invoice = platform::library::create<Invoice>();
    if (invoice && handle) {
        invoice->setPosition(handle->x(), handle->y());
        addChild(invoice);
        auto item = std::make_shared<vo::TouchedPointItem>();
        item->view = invoice;
        // The touch id ties the drag to the finger already pressing, so no second press is needed.
        item->touchedId = MouseTouch::touchId(e);
        const platform::Point stagePt = MouseTouch::stagePoint(e);
        item->curPoint = stagePt;
        item->touchedPoint = globalToLocal(stagePt);
        invoice->doAction(vo::ActionVo(vo::ActionVo::SELECTED));
        events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
        invoice->dispatchEvent(start);
    }
    // Also reached when no invoice could be made, so the register can print again.
    gotoAndStop(1);
    setMouseChildren(false);
}

PLATFORM_REGISTER_CLASS("ui.f2.CashMachine", CashMachine);

}  // namespace app::ui::f2

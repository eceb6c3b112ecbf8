/*
 * Moves goods between two layers, the shelves objContainer_ and the tray dropContainer_, and
 * settles each on a line by measuring its box and moving it by the difference. A shelf press goes
 * through onShelfDown, a tip-over tween and then fall; a tray press goes through onTrayDown, which
 * starts an ordinary drag. Objects dropped back pass canAcceptItem and are aligned by handleDrop.
 * Both press handlers find their good with goodAt, since the layers keep presses from their
 * children.
 */
#include "app/ui/canting/ZiDongShouHuoJi.h"

#include <cmath>
#include <vector>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/ActionVo.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::canting {

using platform::Point;
using platform::Rect;

void ZiDongShouHuoJi::onConstructed() {
    DropContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    objContainer_ = getChild<platform::DisplayObjectContainer>("objContainer");
    const auto window = getChildByName("maskView");
    if (!objContainer_ || !window) {
        platform::log::warn("ui.canting.ZiDongShouHuoJi: the machine needs the children objContainer and maskView");
    }
    if (!objContainer_) {
        objContainer_ = platform::make<platform::Sprite>();
        objContainer_->setName("objContainer");
        addChild(objContainer_);
    }
    objContainer_->setMouseChildren(false);
    controller::MouseTouch::addEventListener(*objContainer_, platform::MouseEvent::MOUSE_DOWN, this,
                                             &ZiDongShouHuoJi::onShelfDown);
    // Added after the shelves, the tray draws in front of them. It is never moved from the
    // machine's origin, so its space matches the machine's and the TRAY_ limits hold in both.
    dropContainer_ = platform::make<platform::Sprite>();
    dropContainer_->setName("dropContainer");
    dropContainer_->setMouseChildren(false);
    addChild(dropContainer_);
    if (window) dropContainer_->setMask(window);
    controller::MouseTouch::addEventListener(*dropContainer_, platform::MouseEvent::MOUSE_DOWN, this,
                                             &ZiDongShouHuoJi::onTrayDown);
}

std::shared_ptr<base::InteractiveObj> ZiDongShouHuoJi::goodAt(const platform::DisplayObjectContainer& layer,
                                                              const Point& stagePoint) {
    // Walks from the last child to the first, because later children draw on top. The test uses
    // the bounding box in stage space, so a press on an empty corner of that box also counts.
    const std::vector<platform::DisplayObjectPtr> children = layer.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto good = std::dynamic_pointer_cast<base::InteractiveObj>(*it);
        // A good waiting out its return home is hidden in its slot: it cannot be pressed.
        if (!good || !good->visible()) continue;
        if (good->getBounds(nullptr).contains(stagePoint.x, stagePoint.y)) return good;
    }
    return nullptr;
}

void ZiDongShouHuoJi::onShelfDown(platform::Event& e) {
    const Point p = controller::MouseTouch::stagePoint(e);
    const auto good = goodAt(*objContainer_, p);
    if (!good) return;
    e.stopPropagation();
    // Must come before the move, while the good's parent and position are still those of its shelf
    // slot.
    good->createBornInfo();
    base::moveKeepingPlace(*dropContainer_, good);
    controller::sound::SoundCtrller::getInstance().showFx(FX_DROP);
    // The tween's callback holds the good weakly, so it does not keep a removed good alive, and
    // the owner reference ties the tween to the machine whose `this` it uses. The target y is
    // worked out after the move, in the tray's space.
    std::weak_ptr<base::InteractiveObj> weak = good;
    platform::tweens().to(*good, TIP_MS, {{"rotation", TIP_ROTATION}, {"y", good->y() - TIP_LIFT}},
                          {.onComplete =
                               [this, weak] {
                                   if (auto g = weak.lock()) fall(g);
                               },
                           .owner = platform::LifetimeRef(*this)});
}

void ZiDongShouHuoJi::fall(const std::shared_ptr<base::InteractiveObj>& good) {
    // The good may have been dragged out of the tray while it was tipping; it is then left where
    // it is.
    if (good->parent() != dropContainer_.get()) return;
    const Rect b = good->getBounds(dropContainer_.get());
    double dx = 0;
    // The box is measured after the tip, so its turned width counts. A left edge at -130 gives dx
    // 20, a right edge at 125 gives dx -15, and a bottom at 150 moves down by 51.
    if (b.left() < TRAY_LEFT) {
        dx = TRAY_LEFT - b.left();
    } else if (b.right() > TRAY_RIGHT) {
        dx = TRAY_RIGHT - b.right();
    }
    good->moveBy(dx, TRAY_FLOOR - b.bottom());
}

void ZiDongShouHuoJi::onTrayDown(platform::Event& e) {
    const Point p = controller::MouseTouch::stagePoint(e);
    // Returning before stopPropagation lets a press on the upper part of the tray travel on to
    // other listeners.
    if (globalToLocal(p).y < TRAY_PRESS_FROM) return;
    const auto good = goodAt(*dropContainer_, p);
    if (!good) return;
    e.stopPropagation();
    // The layer took the press, not the good, so the drag's touch record is built by hand:
    // touchedPoint in the tray's space, curPoint in stage space. The good gets SELECTED before the
    // drag starts.
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = good;
    item->touchedId = controller::MouseTouch::touchId(e);
    item->touchedPoint = dropContainer_->globalToLocal(p);
    item->curPoint = p;
    good->doAction(vo::ActionVo(vo::ActionVo::SELECTED));
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    good->dispatchEvent(start);
}

bool ZiDongShouHuoJi::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !objContainer_) return false;
    // The height as shown when let go: a held object is lifted at a larger scale.
    if (obj->height() > MAX_HEIGHT) return false;
    const Rect r = obj->getValidRect(*objContainer_);
    // The sides reach 5 units past the shelf ends, and handleDrop pulls the object back in: a left
    // edge at -130 is accepted and then moved by 4 to -126.
    return r.left() > -131 && r.right() < 131 && r.bottom() > -100 && r.bottom() < 130;
}

void ZiDongShouHuoJi::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !objContainer_) return;
    // Reparenting comes first, so that the box and the offsets below share the shelves' space.
    base::moveKeepingPlace(*objContainer_, obj);
    const Rect r = obj->getValidRect(*objContainer_);
    double dx = 0;
    if (r.left() < SHELF_LEFT) {
        dx = SHELF_LEFT - r.left();
    } else if (r.right() > SHELF_RIGHT) {
        dx = SHELF_RIGHT - r.right();
    }
    // A bottom at -20 goes up to the upper shelf's line with dy 8.5, one at 60 to the lower shelf
    // with dy 52. A bottom at exactly -7 goes to the lower shelf.
    const double dy = (r.bottom() < UPPER_BELOW ? UPPER_SHELF : LOWER_SHELF) - r.bottom();
    obj->moveBy(dx, dy);
    base::SortChildren::sort(*objContainer_, *obj, Point{dx, dy});
}

// placedRect leaves the object's own scale and rotation out, so the turn is applied to the box
// beforehand: a good 20 wide and 60 tall, lying at 90 degrees, counts as 60 wide and 20 tall.
Rect VendingGood::getValidRect(const platform::DisplayObject& space) const {
    const Rect own = platform::Matrix::compose(0, 0, 1, 1, rotation()).apply(getBounds(this));
    return placedRect(own, space);
}

PLATFORM_REGISTER_CLASS("ui.canting.ZiDongShouHuoJi", ZiDongShouHuoJi);
PLATFORM_REGISTER_CLASS("ui.canting.KeLe", KeLe);
PLATFORM_REGISTER_CLASS("ui.canting.JuiceBottle", JuiceBottle);
PLATFORM_REGISTER_CLASS("ui.canting.ShuPian", ShuPian);
PLATFORM_REGISTER_CLASS("ui.canting.QiaoKeLi", QiaoKeLi);

}  // namespace app::ui::canting

/*
 * Lets a figure stand in for one person at a time. handleDrop hides the person inside the figure
 * and shows the frame for their skin; a press brings the person back and starts a drag with them.
 * `person_` is set between the two, and decides whether a drop is taken and whether a press does
 * anything.
 */
#include "app/ui/youleshi/ModelFigures.h"

#include "app/controller/MouseTouch.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/Person.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::youleshi {

using controller::MouseTouch;

void PoseFigure::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_PERSON};
    p_ = getChild<platform::MovieClip>("p");
    if (p_) {
        p_->gotoAndStop(EMPTY_FRAME);
    } else {
        platform::log::warn(className() + ": no figure \"p\"");
    }
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &PoseFigure::onDown);
}

bool PoseFigure::canAcceptItem(vo::TouchedPointItem& item) {
    if (person_ || !item.view || !item.view->parent()) return false;
    // The person's origin, not their outline, must lie in the rectangle. Its right and lower edges
    // are outside: for ModelMan x may be -99 but not 123.
    const platform::Point p = base::convertPoint(*item.view->parent(), *this, {item.view->x(), item.view->y()});
    const platform::Rect& r = acceptRect();
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

void PoseFigure::handleDrop(vo::TouchedPointItem& item) {
    const auto person = std::dynamic_pointer_cast<base::Person>(item.view);
    if (!person) return;
    person->stopMove();
    person_ = person;
    person->setVisible(false);
    // The hidden person stays a child of the figure until a press.
    base::moveKeepingPlace(*this, person);
    if (p_) p_->gotoAndStop(person->skin());
}

void PoseFigure::onDown(platform::Event& e) {
    const auto person = std::dynamic_pointer_cast<base::Person>(person_);
    if (!person) return;
    // Consumed only when somebody is inside; a press on an empty figure passes on.
    e.stopImmediatePropagation();
    const platform::Point stagePt = MouseTouch::stagePoint(e);
    const platform::Point at = globalToLocal(stagePt);
    // The person may have been moved to another parent meanwhile, and the position set next is in
    // the figure's coordinates.
    if (person->parent() != this) addChild(person);
    person->setPosition(at.x, at.y);
    person->setVisible(true);
    if (p_) p_->gotoAndStop(EMPTY_FRAME);
    person->doAction(vo::ActionVo(vo::ActionVo::SELECTED));
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = person;
    item->touchedId = MouseTouch::touchId(e);
    item->touchedPoint = at;
    item->curPoint = stagePt;
    // Emptied before the drag starts, because canAcceptItem refuses everyone while `person_` is
    // set; the local pointer still holds the person for the dispatch.
    person_.reset();
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    person->dispatchEvent(start);
}

const platform::Rect& ModelMan::acceptRect() const {
    // Static, so the returned reference outlives the call.
    static const platform::Rect r{-99, -158, 222, 416};
    return r;
}

const platform::Rect& ModelWoman::acceptRect() const {
    static const platform::Rect r{-133, -100, 222, 346};
    return r;
}

PLATFORM_REGISTER_CLASS("ui.youleshi.ModelMan", ModelMan);
PLATFORM_REGISTER_CLASS("ui.youleshi.ModelWoman", ModelWoman);

}  // namespace app::ui::youleshi

/*
 * Seats one character in the carriage. canAcceptItem checks where the character stands relative to
 * the body `p`; handleDrop then pushes out a former rider, moves the newcomer into the seat layer
 * `c` and sets it at the seat point. The rider is not stored but read from the children of `c`
 * each time.
 */
#include "app/ui/guiwu/NanGuaChe.h"

#include "app/controller/sound/ViewAndSound.h"
#include "app/ui/base/Person.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::guiwu {

using platform::DisplayObjectContainer;

NanGuaChe::NanGuaChe() { type = vo::Constant::TYPE_NAN_GUA_CHE; }

void NanGuaChe::onConstructed() {
    InteractiveContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_PERSON};
    if (!seat()) platform::log::warnOnce("ui.guiwu.NanGuaChe", "ui.guiwu.NanGuaChe: the art has no seat p.c");
    controller::sound::ViewAndSound::getInstance().addItem(self(), "FX_NAN_GUA_CHE");
}

std::shared_ptr<DisplayObjectContainer> NanGuaChe::seat() const {
    const auto p = getChild<DisplayObjectContainer>("p");
    return p ? p->getChild<DisplayObjectContainer>("c") : nullptr;
}

platform::Rect NanGuaChe::getValidRect(const platform::DisplayObject& space) const { return placedRect(VALID, space); }

std::shared_ptr<base::InteractiveObj> NanGuaChe::rider() const {
    const auto c = seat();
    if (!c) return nullptr;
    // Other children of the layer, such as plain art, are passed over; the first interactive one
    // counts as the rider.
    for (const auto& child : c->children()) {
        if (auto obj = std::dynamic_pointer_cast<base::InteractiveObj>(child)) return obj;
    }
    return nullptr;
}

bool NanGuaChe::canAcceptItem(vo::TouchedPointItem& item) {
    const auto view = item.view;
    const auto p = getChild<DisplayObjectContainer>("p");
    if (!view || !view->parent() || !p) return false;
    // The view's position is relative to its own parent, so it is converted to `p` before the
    // test. The area then runs from -151 to 163 across and -78 to 191 down, edges excluded.
    const platform::Point at = base::convertPoint(*view->parent(), *p, {view->x(), view->y()});
    return at.x > SEAT_AREA.left() && at.x < SEAT_AREA.right() && at.y > SEAT_AREA.top() && at.y < SEAT_AREA.bottom();
}

void NanGuaChe::handleDrop(vo::TouchedPointItem& item) {
    const auto person = base::interactiveOf(item);
    const auto c = seat();
    if (!person || !c) return;
    // Done before the newcomer joins the layer, while rider() can still only find the former one.
    // A rider let go over its own seat is not pushed out.
    if (auto old = rider(); old && old != person) old->moveByAndRelease({0, PUSH_OUT}, handlerSelf());
    base::moveKeepingPlace(*c, person);
    const auto* character = dynamic_cast<base::Person*>(person.get());
    const bool tall = character && character->skin() == TALL_SKIN;
    // Seat coordinates hold only inside `c`, hence the move into it first. Skin 8 sits at 175 +
    // 100 = 275, the others at 175.
    person->moveTo(SEAT_X, SEAT_Y + (tall ? TALL_DROP : 0));
}

PLATFORM_REGISTER_CLASS("ui.guiwu.NanGuaChe", NanGuaChe);

}  // namespace app::ui::guiwu

/*
 * Sorts what is dropped into the booth into two layers, with the objects' layer added on top so
 * that things on the counter are drawn in front of the characters. canAcceptItem tests the drop in
 * the booth's own coordinates; handleDrop then converts the position again, reparents the object,
 * brings it to its resting height and re-sorts the layer. Both layers are made in onConstructed,
 * and handleDrop uses them without a check.
 */
#include "app/ui/shiwai/ShouPiaoTing.h"

#include "app/ui/PersonPanel.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

void ShouPiaoTing::onConstructed() {
    DropContainer::onConstructed();
    personContainer_ = platform::make<platform::Sprite>();
    personContainer_->setName("personContainer");
    platform::Point clerkAt;
    if (auto placeholder = getChildByName("person1")) {
        // The index is read before the removal, so that the layer takes over exactly the
        // placeholder's depth in the art.
        const int depth = getChildIndex(placeholder.get());
        clerkAt = {placeholder->x(), placeholder->y()};
        removeChild(placeholder);
        addChildAt(personContainer_, depth);
    } else {
        addChild(personContainer_);
    }
    // The park is built before the scene asks for the drawer: the booth makes it when needed.
    if (auto drawer = PersonPanel::getInstance()) {
        if (auto clerk = drawer->getPerson(1)) {
            clerk->setX(clerkAt.x);
            clerk->setY(clerkAt.y);
            personContainer_->addChild(clerk);
        }
    }
    addChildContainer(personContainer_);
    objContainer_ = platform::make<platform::Sprite>();
    objContainer_->setName("objContainer");
    addChild(objContainer_);
    for (int i = 1; i <= 4; ++i) {
        // The new layer sits at the booth's origin, so a ticket moved into it keeps its x and y
        // and stays where the art put it.
        if (auto t = getChildByName("ticket" + std::to_string(i))) objContainer_->addChild(t);
    }
}

bool ShouPiaoTing::canAcceptItem(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        const platform::Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
        return p.x > PERSON_X0 && p.x < PERSON_X1 && p.y < PERSON_Y_MAX;
    }
    const platform::Rect r = obj->getValidRect(*this);
    return r.left() > OBJ_LEFT && r.right() < OBJ_RIGHT && r.bottom() < OBJ_BOTTOM;
}

void ShouPiaoTing::handleDrop(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return;
    const platform::Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
    obj->setX(p.x);
    obj->setY(p.y);
    platform::Point move;
    platform::Sprite* into = nullptr;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        personContainer_->addChild(obj);
        // A character is moved either way: dropped at y -150 it goes up by 63, at y -300 down by
        // 87.
        move = {0, PERSON_Y - p.y};
        obj->moveBy(move.x, move.y);
        into = personContainer_.get();
    } else {
        objContainer_->addChild(obj);
        const double bottom = obj->getValidRect(*this).bottom();
        // Only an object above the counter falls: with its bottom at -300 it moves down by 53,
        // while one with its bottom at -200 stays where it was dropped.
        if (bottom < COUNTER_Y) {
            move = {0, COUNTER_Y - bottom};
            obj->moveBy(move.x, move.y);
        }
        into = objContainer_.get();
    }
    base::SortChildren::sort(*into, *obj, move);
}

PLATFORM_REGISTER_CLASS("ui.shiwai.ShouPiaoTing", ShouPiaoTing);

}  // namespace app::ui::shiwai

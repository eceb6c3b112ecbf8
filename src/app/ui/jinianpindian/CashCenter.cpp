/*
 * Runs the counter as a drop target with two layers, one for characters behind it and one for
 * objects on it. canAcceptItem tests the position in the coordinates of the layer the object would
 * join; handleDrop then moves it into that layer and corrects its place.
 */
#include "app/ui/jinianpindian/CashCenter.h"

#include "app/ui/PersonPanel.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::jinianpindian {

using platform::Point;
using platform::Rect;

void CashCenter::onConstructed() {
    DropContainer::onConstructed();
    personContainer_ = platform::make<platform::Sprite>();
    personContainer_->setName("personContainer");
    // Index 0 draws the characters behind everything else on the counter.
    addChildAt(personContainer_, 0);
    if (auto drawer = PersonPanel::getInstance()) {
        if (auto clerk = drawer->getPerson(CLERK)) {
            clerk->stopMove();
            clerk->setPosition(CLERK_AT.x, CLERK_AT.y);
            personContainer_->addChild(clerk);
        }
    }
    objContainer_ = platform::make<platform::Sprite>();
    objContainer_->setName("objContainer");
    addChild(objContainer_);
    // The order of names is the drawing order in the new layer, with the last one in front.
    for (const char* name : {"maojin", "machine", "bag", "hua"}) {
        if (auto o = getChildByName(name)) objContainer_->addChild(o);
    }
}

double CashCenter::personTargetX(double x) {
    // A character at -200 goes to -268 and one at -100 goes to 22. The split itself, -127, belongs
    // to the left side, and the gap's two edges are left as they are.
    if (x > GAP_LEFT && x <= GAP_SPLIT) return GAP_LEFT;
    if (x > GAP_SPLIT && x < GAP_RIGHT) return GAP_RIGHT;
    return x;
}

bool CashCenter::canAcceptItem(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        const Point p = base::convertPoint(*obj->parent(), *personContainer_, {obj->x(), obj->y()});
        return p.x > PERSON_X0 && p.x < PERSON_X1 && p.y < PERSON_Y_MAX;
    }
    const Rect r = obj->getValidRect(*objContainer_);
    return r.left() >= OBJ_LEFT && r.right() <= OBJ_RIGHT && r.bottom() < OBJ_BOTTOM;
}

void CashCenter::handleDrop(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        base::moveKeepingPlace(*personContainer_, obj);
        // The object is already in its new layer, so its x can be passed on without conversion.
        obj->moveTo(personTargetX(obj->x()), PERSON_Y);
        return;
    }
    base::moveKeepingPlace(*objContainer_, obj);
    const Rect r = obj->getValidRect(*objContainer_);
    const double c = (r.left() + r.right()) / 2;
    double dy = 0;
    if (c > TILL_LEFT && c < TILL_RIGHT) {
        // The foot can move either way: with top 20 and foot 60 the object drops by 30, with top
        // 50 and foot 120 it rises by 30.
        if (r.top() < TILL_Y) dy = TILL_Y - r.bottom();
    } else if (r.bottom() < COUNTER_Y) {
        // Only downward here: a foot at 5 falls by 15, while a foot from 20 down to the accepted
        // limit stays.
        dy = COUNTER_Y - r.bottom();
    }
    if (dy != 0) obj->moveBy(0, dy);
    base::SortChildren::sort(*objContainer_, *obj, Point{0, dy});
}

PLATFORM_REGISTER_CLASS("ui.jinianpindian.CashCenter", CashCenter);

}  // namespace app::ui::jinianpindian

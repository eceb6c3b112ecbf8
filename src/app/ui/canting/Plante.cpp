/*
 * A stack is a chain of nested containers, which the searches climb by recursion through
 * plateAbove. canAcceptItem measures a drop against the plate's bounds, and handleDrop passes it
 * to the plate that the matching search returns. For another plate that search may fail, while for
 * other objects it ends at the highest plate reached.
 */
#include "app/ui/canting/Plante.h"

#include <cmath>

#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::canting {

using platform::Point;
using platform::Rect;

void Plante::onConstructed() {
    InteractiveContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
}

std::shared_ptr<Plante> Plante::plateAbove() const {
    // A plate lying among other objects is not taken as the next one of the stack, so exactly one
    // child is required.
    if (container_->numChildren() != 1) return nullptr;
    return std::dynamic_pointer_cast<Plante>(container_->getChildAt(0));
}

void Plante::addPlante(const std::shared_ptr<Plante>& plate) {
    if (!plate || plate.get() == this) return;
    plate->stopMove();
    plate->setPosition(0, STACK_Y);
    container_->addChild(plate);
}

Plante* Plante::findPlante() {
    if (container_->numChildren() == 0) return this;
    const auto above = plateAbove();
    // A null from higher up is handed down unchanged: a cup on the third plate makes the first
    // plate refuse a fourth.
    return above ? above->findPlante() : nullptr;
}

Plante* Plante::findObjContainer() {
    const auto above = plateAbove();
    return above ? above->findObjContainer() : this;
}

void Plante::addObj(vo::TouchedPointItem& item) {
    if (const auto obj = base::interactiveOf(item)) base::moveKeepingPlace(*container_, obj);
}

bool Plante::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    const Rect bounds = getBounds(this);
    if (dynamic_cast<Plante*>(obj.get())) {
        if (!findPlante()) return false;
        const Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
        // The dropped plate's origin must lie above this plate's origin but below the top edge of
        // its bounds, so a taller stack accepts plates let go higher up.
        return std::abs(p.x) < 50 && p.y < 0 && p.y > bounds.top();
    }
    const Rect r = obj->getValidRect(*this);
    // A footprint of 40 by 50 must overlap by more than 20 across and more than 10 down.
    const Rect o = bounds.intersection(r);
    return o.width > r.width / 2 && o.height > r.height * 0.2;
}

void Plante::handleDrop(vo::TouchedPointItem& item) {
    if (const auto plate = std::dynamic_pointer_cast<Plante>(item.view)) {
        if (Plante* top = findPlante()) top->addPlante(plate);
        return;
    }
    if (Plante* top = findObjContainer()) top->addObj(item);
}

PLATFORM_REGISTER_CLASS("ui.canting.Plante", Plante);

}  // namespace app::ui::canting

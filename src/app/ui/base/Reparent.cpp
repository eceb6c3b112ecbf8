/*
 * Converts points and positions between containers by way of the stage.
 */
#include "app/ui/base/Reparent.h"

namespace app::ui::base {

platform::Point convertPoint(const platform::DisplayObject& from, const platform::DisplayObject& to,
                             const platform::Point& p) {
    return to.globalToLocal(from.localToGlobal(p));
}

void moveKeepingPlace(platform::DisplayObjectContainer& target, const platform::DisplayObjectPtr& obj) {
    if (!obj) return;
    platform::Point p{obj->x(), obj->y()};
    // Without a parent, the object's position is read as stage coordinates. Only the position is
    // converted; scale and rotation keep their values.
    if (const auto* parent = obj->parent()) p = parent->localToGlobal(p);
    p = target.globalToLocal(p);
    obj->setPosition(p.x, p.y);
    target.addChild(obj);
}

}  // namespace app::ui::base

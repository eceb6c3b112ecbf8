/*
 * Runs the drop search for an object that can itself be dragged: listed containers are asked in
 * order, then type, visibility and geometry decide about the object itself. The geometry test
 * refuses here, so a subclass has to override canAcceptItem to take anything.
 */
#include "app/ui/base/InteractiveContainer.h"

#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

std::shared_ptr<IDropHandler> InteractiveContainer::findHandler(vo::TouchedPointItem& item,
                                                                const IDropHandler* lastHandler) {
    // While it is the dragged object it can go neither into itself nor into a handler nested in
    // it.
    if (item.view.get() == this) return nullptr;
    for (const auto& c : listedContainers()) {
        if (auto nested = findInContainer(*c, item, lastHandler)) return nested;
    }
    if (lastHandler == this) return nullptr;
    if (!canAccept(viewTypeOf(item))) return nullptr;
    return canAcceptItem(item) ? handlerSelf() : nullptr;
}

bool InteractiveContainer::canAccept(int t) { return listAccepts(t) && isVisible(); }

bool InteractiveContainer::canAcceptItem(vo::TouchedPointItem&) { return false; }

void InteractiveContainer::handleDrop(vo::TouchedPointItem&) {}

void InteractiveContainer::handleEnter(vo::TouchedPointItem&) {}

bool InteractiveContainer::takesBalloons() const { return type == vo::Constant::TYPE_PERSON; }

PLATFORM_REGISTER_CLASS("ui.base.InteractiveContainer", InteractiveContainer);

}  // namespace app::ui::base

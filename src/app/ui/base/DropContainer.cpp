/*
 * Answers a drop search from the inside out, with the list and visibility tests ahead of geometry.
 * The geometry test refuses here, so a container becomes the answer itself only through an
 * override.
 */
#include "app/ui/base/DropContainer.h"

#include "app/ui/base/InteractiveObj.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

std::shared_ptr<IDropHandler> DropContainer::findHandler(vo::TouchedPointItem& item,
                                                         const IDropHandler* lastHandler) {
    // A dragged container can be dropped neither into itself nor into anything nested in it.
    if (item.view.get() == this) return nullptr;
    // Listed at the first search, its own children come after containers added earlier.
    if (!searchedOnce_) {
        searchedOnce_ = true;
        addChildContainer(std::static_pointer_cast<platform::DisplayObjectContainer>(self()));
    }
    for (const auto& c : listedContainers()) {
        if (auto nested = findInContainer(*c, item, lastHandler)) return nested;
    }
    if (lastHandler == this) return nullptr;
    if (!canAccept(viewTypeOf(item))) return nullptr;
    return canAcceptItem(item) ? handlerSelf() : nullptr;
}

bool DropContainer::canAccept(int type) { return listAccepts(type) && isVisible(); }

bool DropContainer::canAcceptItem(vo::TouchedPointItem&) { return false; }

void DropContainer::handleDrop(vo::TouchedPointItem&) {}

void DropContainer::handleEnter(vo::TouchedPointItem&) {}

PLATFORM_REGISTER_CLASS("ui.base.DropContainer", DropContainer);

}  // namespace app::ui::base

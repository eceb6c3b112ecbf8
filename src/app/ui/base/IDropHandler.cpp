/*
 * Gets the shared pointer from the handler's display object and casts it across to this interface.
 */
#include "app/ui/base/IDropHandler.h"

#include "platform/display/DisplayObject.h"

namespace app::ui::base {

std::shared_ptr<IDropHandler> IDropHandler::handlerSelf() {
    return std::dynamic_pointer_cast<IDropHandler>(handlerView().self());
}

}  // namespace app::ui::base

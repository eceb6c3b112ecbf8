/*
 * Registers the marker classes under the same keys their className methods return, so that library
 * art naming a key gets the matching type. The markers add no behaviour here; a new one needs its
 * own registration line beside its class.
 */
#include "app/ui/disableShapes/DisableShape.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::disableShapes {

PLATFORM_REGISTER_CLASS("ui.disableShapes.DisableShape", DisableShape);
PLATFORM_REGISTER_CLASS("ui.disableShapes.DisableLine", DisableLine);
PLATFORM_REGISTER_CLASS("ui.disableShapes.Disable2Bottom", Disable2Bottom);
PLATFORM_REGISTER_CLASS("ui.disableShapes.Disable2Up", Disable2Up);
PLATFORM_REGISTER_CLASS("ui.disableShapes.Disable2Left", Disable2Left);
PLATFORM_REGISTER_CLASS("ui.disableShapes.Disable2Right", Disable2Right);
PLATFORM_REGISTER_CLASS("ui.disableShapes.Disable2BottomLeft", Disable2BottomLeft);
PLATFORM_REGISTER_CLASS("ui.disableShapes.Disable2BottomRight", Disable2BottomRight);

}  // namespace app::ui::disableShapes

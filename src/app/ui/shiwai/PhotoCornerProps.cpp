/*
 * Registers the bench and the plant under the names their className() returns.
 */
#include "app/ui/shiwai/PhotoCornerProps.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

PLATFORM_REGISTER_CLASS("ui.shiwai.LongChair", LongChair);
PLATFORM_REGISTER_CLASS("ui.shiwai.Plant", Plant);

}  // namespace app::ui::shiwai

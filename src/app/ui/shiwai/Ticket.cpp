/*
 * Gives tickets their type at construction and registers the class under its name.
 */
#include "app/ui/shiwai/Ticket.h"

#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

Ticket::Ticket() { type = vo::Constant::TYPE_TICKET; }

PLATFORM_REGISTER_CLASS("ui.shiwai.Ticket", Ticket);

}  // namespace app::ui::shiwai

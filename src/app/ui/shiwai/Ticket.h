#pragma once
// A ticket of the park's booth: a draggable object of type TYPE_TICKET and nothing else.
// Its born place is where it was first picked up (for the placed ones, the booth's counter).
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::shiwai {

class Ticket : public base::InteractiveObj {
public:
    Ticket();
    std::string className() const override { return "ui.shiwai.Ticket"; }
};

}  // namespace app::ui::shiwai

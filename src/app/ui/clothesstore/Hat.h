#pragma once
// A hat a character can wear: a plain draggable object that carries a hat id, which is also
// the frame the character's hat view shows while the hat is worn. Classes with a fixed look
// preset the id in their constructor; otherwise it comes from the class key's last digit.
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::clothesstore {

class Hat : public base::InteractiveObj {
public:
    Hat();
    std::string className() const override { return "ui.clothesstore.Hat"; }

    // The preset id, or (read once and kept) the last digit of the class key, or 0.
    int hatId();

protected:
    int _hatId = -1;
};

}  // namespace app::ui::clothesstore

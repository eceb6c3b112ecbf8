#pragma once
// A pair of glasses (or a nose) a character can wear: a plain draggable object that carries
// a glasses id, the frame the character's glasses view shows while they are worn. Classes
// with a fixed look preset the id; otherwise it comes from the class key's last digit.
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::clothesstore {

class Glass : public base::InteractiveObj {
public:
    Glass();
    std::string className() const override { return "ui.clothesstore.Glass"; }

    // The preset id, or (read once and kept) the last digit of the class key, or 0.
    int glassId();

protected:
    int _glassId = -1;
};

}  // namespace app::ui::clothesstore

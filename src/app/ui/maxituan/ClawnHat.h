#pragma once
// The circus clown's hat: hat 5.
#include <string>

#include "app/ui/clothesstore/Hat.h"

namespace app::ui::maxituan {

class ClawnHat : public clothesstore::Hat {
public:
    ClawnHat() { _hatId = 5; }
    std::string className() const override { return "ui.maxituan.ClawnHat"; }
};

}  // namespace app::ui::maxituan

#pragma once
// The restaurant's chef's hat, kept in a locker: hat 7.
#include <string>

#include "app/ui/clothesstore/Hat.h"

namespace app::ui::canting {

class CookerHat : public clothesstore::Hat {
public:
    CookerHat() { _hatId = 7; }
    std::string className() const override { return "ui.canting.CookerHat"; }
};

}  // namespace app::ui::canting

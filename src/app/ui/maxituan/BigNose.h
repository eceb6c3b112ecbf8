#pragma once
// The circus's big clown nose, worn like glasses: glasses 2.
#include <string>

#include "app/ui/clothesstore/Glass.h"

namespace app::ui::maxituan {

class BigNose : public clothesstore::Glass {
public:
    BigNose() { _glassId = 2; }
    std::string className() const override { return "ui.maxituan.BigNose"; }
};

}  // namespace app::ui::maxituan

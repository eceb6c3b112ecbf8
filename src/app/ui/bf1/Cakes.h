#pragma once
// The souvenir shop's cakes: food of the one cake type, eaten at a character's mouth and back
// at their born place a second later. They differ only in their art.
#include <string>

#include "app/ui/base/FoodItem.h"

namespace app::ui::bf1 {

class Cake : public base::FoodItem {
public:
    Cake();
};

class Cake1 : public Cake {
public:
    std::string className() const override { return "ui.bf1.Cake1"; }
};
class Cake2 : public Cake {
public:
    std::string className() const override { return "ui.bf1.Cake2"; }
};
class Cake3 : public Cake {
public:
    std::string className() const override { return "ui.bf1.Cake3"; }
};
class Cake4 : public Cake {
public:
    std::string className() const override { return "ui.bf1.Cake4"; }
};

}  // namespace app::ui::bf1

#pragma once
// The one library symbol of the characters ("SmallPerson"): the art of all thirteen skins in
// one symbol whose parts hold one frame per skin or outfit. Everything it does is Person's.
#include <string>

#include "app/ui/base/Person.h"

namespace app::ui::base {

class SmallPerson : public Person {
public:
    std::string className() const override { return "ui.base.SmallPerson"; }
};

}  // namespace app::ui::base

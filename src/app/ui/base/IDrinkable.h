#pragma once
// What a character can drink from: the vessel gives up its content. A mouth asks for this
// before IEatable, so an object that is both is drunk, not eaten.
namespace app::ui::base {

class IDrinkable {
public:
    virtual ~IDrinkable() = default;
    virtual void doDrink() = 0;
};

}  // namespace app::ui::base

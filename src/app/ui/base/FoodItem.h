#pragma once
// The base of everything a character can eat. While dragged it announces itself on the food
// channel ("FOOD_MOVE") at every move, so that eaters can test their mouths; once eaten it
// goes back to its born place (the game scene calls doEatAndReborn), fresh again.
#include <string>

#include "app/ui/base/IEatable.h"
#include "app/ui/base/InteractiveObj.h"

namespace app::ui::base {

class FoodItem : public InteractiveObj, public IEatable {
public:
    std::string className() const override { return "ui.base.FoodItem"; }

    void reset() override;
    void doAction(const vo::ActionVo& action) override;
    bool canEat() override { return true; }
    void doEat() override { _isEated = true; }
    bool isEated() const { return _isEated; }
    virtual void doEatAndReborn() { reborn(); }
    // False for a food that is used up once eaten instead of going back to its born place.
    virtual bool returnsHome() const { return true; }

protected:
    // Eaten during the current drag.
    bool _isEated = false;
};

}  // namespace app::ui::base

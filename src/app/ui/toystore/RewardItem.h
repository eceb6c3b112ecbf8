#pragma once
// A prize of the game room's slot machine (library symbols "Reward1" to "Reward15", each
// drawn around its origin): an ordinary draggable object of type TYPE_REWARD_ITEM.
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::toystore {

class RewardItem : public base::InteractiveObj {
public:
    RewardItem();
    std::string className() const override { return "ui.toystore.RewardItem"; }
};

}  // namespace app::ui::toystore

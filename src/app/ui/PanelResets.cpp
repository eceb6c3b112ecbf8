// The resets of the medal collection and the cross-promotion bar.
#include "app/core/Resets.h"
#include "app/ui/CrossPromo.h"
#include "app/ui/RewardsCollection.h"

namespace app::ui {

namespace {

void resetRewards() {
    // Off the display tree first: the collection is a panel that may be shown.
    if (auto rewards = RewardsCollection::getInstance()) rewards->removeFromParent();
    RewardsCollection::resetForTests();
}

}  // namespace

APP_REGISTER_RESET(Ui, "ui.CrossPromo", &CrossPromo::resetForTests)
APP_REGISTER_RESET(Ui, "ui.RewardsCollection", &resetRewards)

}  // namespace app::ui

#include "app/ui/RewardsCollection.h"

#include <algorithm>

#include "app/Log.h"

namespace app::ui {

namespace {
std::shared_ptr<RewardsCollection>& slot() {
    static std::shared_ptr<RewardsCollection> s;
    return s;
}
}  // namespace

std::shared_ptr<RewardsCollection> RewardsCollection::getInstance() {
    if (!slot()) {
        slot() = platform::make<RewardsCollection>();
        slot()->setVisible(false);
    }
    return slot();
}

void RewardsCollection::resetForTests() { slot().reset(); }

bool RewardsCollection::hasGot(int id) const {
    return std::find(rewardGot_.begin(), rewardGot_.end(), id) != rewardGot_.end();
}

void RewardsCollection::show(int id) {
    if (id <= 0) return;
    rewardGot_.push_back(id);
    app::log("ui.RewardsCollection", "medal", id);
}

void RewardsCollection::onEggGot(int id) {
    if (id < 1 || id > 12) return;
    if (std::find(eggGot_.begin(), eggGot_.end(), id) != eggGot_.end()) return;
    eggGot_.push_back(id);
    app::log("ui.RewardsCollection", "egg", id);
}

}  // namespace app::ui

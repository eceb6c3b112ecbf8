// The medal collection (RewardsCollection) is where the controllers' triggers award medals.
#include "app/controller/Awards.h"
#include "app/ui/RewardsCollection.h"

namespace app::ui {

namespace {

static_assert(controller::Awards::MEDAL_FOOD == RewardsCollection::MEDAL_FOOD);

const bool kInstalled = [] {
    controller::Awards::install({
        .hasGot = [](int medal) { return RewardsCollection::getInstance()->hasGot(medal); },
        .show = [](int medal) { RewardsCollection::getInstance()->show(medal); },
    });
    return true;
}();

}  // namespace

}  // namespace app::ui

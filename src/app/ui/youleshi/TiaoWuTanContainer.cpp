/*
 * Swaps a dropped character for a dancer and ties the dance screen's game to whether the mat has
 * children. `handleDrop` hides the character, adds the dancer, starts the game and begins
 * listening to ticks; `onTick` waits for the mat to empty, then stops listening and ends the game.
 * The dance screen reaches the mat through `instance` to make the dancer move on a hit.
 */
#include "app/ui/youleshi/TiaoWuTanContainer.h"

#include "app/core/Ticker.h"
#include "app/ui/base/Person.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/toystore/Dancer.h"
#include "app/ui/youleshi/TiaoWuTan.h"
#include "app/vo/Constant.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::youleshi {

namespace {
// Held weakly, so this record does not keep a mat alive; once the mat is destroyed, `instance`
// gives null.
std::weak_ptr<TiaoWuTanContainer>& last() {
    static std::weak_ptr<TiaoWuTanContainer> s;
    return s;
}
}  // namespace

std::shared_ptr<TiaoWuTanContainer> TiaoWuTanContainer::instance() { return last().lock(); }

void TiaoWuTanContainer::onConstructed() {
    DropContainer::onConstructed();
    // An empty child list is what marks the mat as free, so leftover children would make it refuse
    // everyone.
    removeChildren();
    acceptableList = {vo::Constant::TYPE_PERSON};
    last() = std::static_pointer_cast<TiaoWuTanContainer>(self());
}

bool TiaoWuTanContainer::canAcceptItem(vo::TouchedPointItem& item) {
    if (numChildren() > 0 || !item.view || !item.view->parent()) return false;
    // The item's x and y are in its parent's coordinates and must be converted before they are
    // compared with the mat's reach.
    const platform::Point p = base::convertPoint(*item.view->parent(), *this, {item.view->x(), item.view->y()});
    // Height is not tested, and both limits are exclusive: 339 is taken, 340 is not.
    return p.x > -REACH_X && p.x < REACH_X;
}

void TiaoWuTanContainer::handleDrop(vo::TouchedPointItem& item) {
    const auto person = std::dynamic_pointer_cast<base::Person>(item.view);
    if (!person) return;
    person->stopMove();
    base::moveKeepingPlace(*this, person);
    auto dancer = platform::library::create<toystore::Dancer>("Dancer");
    if (dancer) dancer->setPerson(person);
    person->setVisible(false);
    if (dancer) {
        dancer->setPosition(DANCER_AT.x, DANCER_AT.y);
        addChild(dancer);
    }
    // The screen is looked up at the first drop, through the mat's grandparent, and only once: a
    // failed search is not repeated.
    if (!searched_) {
        searched_ = true;
        auto* scene = parent() ? parent()->parent() : nullptr;
        if (scene) tiaoWuTan_ = scene->getChild<TiaoWuTan>("tiaoWuTan");
        if (tiaoWuTan_.expired()) platform::log::warn(className() + ": no dance screen \"tiaoWuTan\" in the scene");
    }
    if (auto screen = tiaoWuTan_.lock()) screen->startGame();
    core::Ticker::getInstance().addListener(&TiaoWuTanContainer::onTick, this);
}

void TiaoWuTanContainer::onTick(core::TickVo&) {
    // Off the stage the listener stays on, so an emptied mat is noticed once it is shown again.
    if (!stage() || numChildren() > 0) return;
    core::Ticker::getInstance().removeListener(&TiaoWuTanContainer::onTick, this);
    if (auto screen = tiaoWuTan_.lock()) screen->stopGame();
}

void TiaoWuTanContainer::doAction() {
    for (const auto& child : children()) {
        if (auto dancer = std::dynamic_pointer_cast<toystore::Dancer>(child)) dancer->doAction();
    }
}

PLATFORM_REGISTER_CLASS("ui.youleshi.TiaoWuTanContainer", TiaoWuTanContainer);

}  // namespace app::ui::youleshi

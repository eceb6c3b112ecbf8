/*
 * Builds a venue scene that also records what the attractions report, and gives the tests short
 * ways to place objects, offer them to a drop handler and time a tap. start has to run before
 * thing or tapMs, because both work on the scene it sets up. Events that reach the root are
 * checked for their data and copied into entered and inDoor, which TearDown empties before it
 * resets the shared registries.
 */
#include "app/shiwai/ShiwaiKit.h"

#include "app/controller/CaiDanController.h"
#include "app/events/ExEvent.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/IDropHandler.h"
#include "app/ui/shiwai/VenueDoor.h"

namespace shiwai {

using app::ui::shiwai::VenueDoor;

void ShiwaiTest::start(int w, int h, bool touch) {
    venues::VenueTest::start(w, h, touch);
    root->addEventListener(VenueDoor::ENTER_STORE, this, &ShiwaiTest::onEnter);
    root->addEventListener(VenueDoor::PERSON_IN_DOOR, this, &ShiwaiTest::onInDoor);
}

void ShiwaiTest::TearDown() {
    entered.clear();
    inDoor.clear();
    venues::VenueTest::TearDown();
    app::controller::CaiDanController::resetForTests();
    app::ui::RewardsCollection::resetForTests();
}

std::shared_ptr<app::ui::base::InteractiveObj> ShiwaiTest::thing(int type, Point p, double w, double h) {
    auto t = toy(w, h);
    t->type = type;
    t->setX(p.x);
    t->setY(p.y);
    root->addChild(t);
    return t;
}

std::shared_ptr<app::ui::base::IDropHandler> ShiwaiTest::asked(app::ui::base::IDropHandler& handler,
                                                               const std::shared_ptr<platform::DisplayObject>& obj) {
    app::vo::TouchedPointItem item;
    item.view = obj;
    return handler.findHandler(item, nullptr);
}

bool ShiwaiTest::drop(app::ui::base::IDropHandler& handler, const std::shared_ptr<platform::DisplayObject>& obj) {
    app::vo::TouchedPointItem item;
    item.view = obj;
    auto taker = handler.findHandler(item, nullptr);
    if (!taker) return false;
    // The taker may be another handler than the one asked, so the drop goes to what findHandler
    // returned.
    taker->handleDrop(item);
    return true;
}

void ShiwaiTest::tapMs(int id, Point press, Point release, double ms) {
    hs->press(id, press.x, press.y);
    // For 0 ms the clock is not touched at all, so press and release share one moment.
    if (ms > 0) hs->advance(ms);
    hs->release(id, release.x, release.y);
}

void ShiwaiTest::onEnter(platform::Event& e) {
    const auto* ex = dynamic_cast<app::events::ExEvent*>(&e);
    // A failed ASSERT leaves this listener only; the test runs on and nothing is recorded.
    ASSERT_TRUE(ex);
    const auto* data = ex->dataAs<app::events::EnterStoreData>();
    ASSERT_TRUE(data) << "\"EnterStore\" carries EnterStoreData";
    entered.push_back(*data);
}

void ShiwaiTest::onInDoor(platform::Event& e) {
    const auto* ex = dynamic_cast<app::events::ExEvent*>(&e);
    ASSERT_TRUE(ex);
    const auto* data = ex->dataAs<app::events::PersonInDoorData>();
    ASSERT_TRUE(data) << "\"PersonInDoor\" carries PersonInDoorData";
    inDoor.push_back(*data);
}

}  // namespace shiwai

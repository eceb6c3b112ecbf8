#pragma once
// What the tests of the park's attractions share: the venue fixture (a headless window, the
// start-up libraries, a silent mixer that records what plays) that also hears the scene
// events the attractions send ("EnterStore", "PersonInDoor") and resets the egg registry
// and the medal collection. Pieces are made by their symbol names and put on the root.
#include <memory>
#include <string>
#include <vector>

#include "app/events/SceneEventData.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/venues/VenueKit.h"

namespace shiwai {

using platform::Point;
using venues::toy;

class ShiwaiTest : public venues::VenueTest {
protected:
    void start(int w = 1920, int h = 1080, bool touch = false);
    void TearDown() override;

    // A draggable block of `type` standing on the root with its origin at stage point p.
    std::shared_ptr<app::ui::base::InteractiveObj> thing(int type, Point p, double w = 60, double h = 100);
    // The handler the floor would give `obj` to, asking `handler` only.
    static std::shared_ptr<app::ui::base::IDropHandler> asked(app::ui::base::IDropHandler& handler,
                                                              const std::shared_ptr<platform::DisplayObject>& obj);
    // Asks `handler` and, when it takes the object, drops it there. True when taken.
    static bool drop(app::ui::base::IDropHandler& handler, const std::shared_ptr<platform::DisplayObject>& obj);
    // Press and release of one pointer `ms` apart.
    void tapMs(int id, Point press, Point release, double ms);

    std::vector<app::events::EnterStoreData> entered;
    std::vector<app::events::PersonInDoorData> inDoor;

private:
    void onEnter(platform::Event& e);
    void onInDoor(platform::Event& e);
};

}  // namespace shiwai

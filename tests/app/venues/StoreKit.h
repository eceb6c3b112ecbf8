#pragma once
// A venue's scene (a Store) built on the venue tests' headless stage at the origin, unscaled:
// its named objects, characters, drops the way the game scene makes them (a release over the
// scene, and the re-drops objects ask for with "drag_drop"), presses, and the drags objects
// hand to a finger with "drag_start". Each venue's kit derives from it.
#include <memory>
#include <string>
#include <vector>

#include "app/events/DragEvent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/base/Store.h"
#include "app/venues/VenueKit.h"
#include "app/vo/TouchedPointItem.h"

namespace venues {

class StoreTest : public VenueTest {
protected:
    void TearDown() override;

    // A w x h window (touch: fingers send touches) with the scene made from `symbol` on it;
    // listen() runs before the scene is made, so events it sends on its way in are heard.
    void openStore(const std::string& symbol, int w = 1920, int h = 1080, bool touch = false);
    virtual void listen() {}

    template <class T = platform::DisplayObject>
    std::shared_ptr<T> obj(const std::string& name) const {
        return layer->getChild<T>(name);
    }
    // Puts `o` on the root with its origin at stage point `at` and drops it as a release does.
    void dropAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, Point at);
    // Drops `o` where it stands, as a release there does.
    void drop(const std::shared_ptr<app::ui::base::InteractiveObj>& o);
    // Drops `o` so that the centre of its footprint lies at `centre` in `space`'s coordinates.
    void dropCentreAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space,
                      Point centre);
    static Point centreIn(const app::ui::base::InteractiveObj& o, const platform::DisplayObject& space);
    // A character of skin `skin` on the root, set up as when it is first shown.
    std::shared_ptr<app::ui::base::SmallPerson> person(int skin = 1);
    // Presses the mouse at the stage point where `target` takes a press, and releases it.
    void pressOn(const std::shared_ptr<platform::DisplayObject>& target, bool release = true);

    // Set before openStore: a dragged object goes onto the root, as the game scene takes it
    // onto its drag layer.
    bool dragsOntoRoot = false;
    std::shared_ptr<app::ui::base::Store> scene;
    std::shared_ptr<platform::DisplayObjectContainer> layer;
    // The "drag_start" records that reached the root.
    std::vector<app::vo::TouchedPointItemPtr> drags;
    // The objects that asked to be dropped again ("drag_drop").
    std::vector<std::shared_ptr<platform::DisplayObject>> redrops;

private:
    void onDragStart(platform::Event& e);
    void onDragDrop(platform::Event& e);
};

}  // namespace venues

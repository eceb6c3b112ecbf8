#pragma once
// The souvenir shop built on a headless stage at the origin, unscaled (a scene unit is a
// window pixel): its named objects, a character maker, drops the way the game scene makes
// them (a release over the scene, and the re-drops objects ask for with "drag_drop"), and
// the drags objects hand to a finger with "drag_start".
#include <memory>
#include <string>
#include <vector>

#include "app/events/DragEvent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/base/Store.h"
#include "app/venues/VenueKit.h"

namespace shop {

using platform::Point;
using platform::Rect;

class ShopTest : public venues::VenueTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Whether fingers send touches (each finger its own id) rather than speaking as the mouse.
    virtual bool touches() const { return false; }

    template <class T = platform::DisplayObject>
    std::shared_ptr<T> obj(const std::string& name) const {
        return layer->getChild<T>(name);
    }
    // Puts `o` on the root with its origin at stage point `at` and drops it as a release does.
    void dropAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, Point at);
    // Drops `o` so that the centre of its footprint lies at `centre` in `space`'s coordinates.
    void dropCentreAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space,
                      Point centre);
    std::shared_ptr<app::ui::base::SmallPerson> person(int skin = 1);
    // Presses the mouse at the stage point where `target` takes a press, and releases it.
    void pressOn(const std::shared_ptr<platform::DisplayObject>& target, bool release = true);
    static Point centreIn(const app::ui::base::InteractiveObj& o, const platform::DisplayObject& space);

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

}  // namespace shop

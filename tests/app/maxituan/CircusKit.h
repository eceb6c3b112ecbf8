#pragma once
// The circus built on a headless stage, unscaled (a scene unit is a window pixel), shifted so
// that the object under test is in the window: its named objects, characters, drops the way
// the game scene makes them (a release over the scene, and the re-drops objects ask for with
// "drag_drop"), the drags objects hand to a finger ("drag_start") and the scene events that
// reach the root ("PlayAnimation"), and a scene switch as the drawer makes it.
#include <memory>
#include <string>
#include <vector>

#include "app/events/SceneEventData.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/base/Store.h"
#include "app/venues/VenueKit.h"

namespace circus {

using platform::Point;
using platform::Rect;

class CircusTest : public venues::VenueTest {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T = platform::DisplayObject>
    std::shared_ptr<T> obj(const std::string& name) const {
        return layer->getChild<T>(name);
    }
    // Scrolls the scene so that scene x `x` is at the window's middle.
    void centreOn(double x);
    // Puts `o` on the root with its origin at stage point `at` and drops it as a release does.
    void dropAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, Point at);
    // Puts `o` on the root with its origin at point `p` of `space`.
    void placeAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space, Point p);
    // Puts `o` on the root with the centre of its footprint at `centre` of `space`.
    void centreAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space, Point centre);
    // Puts `o` on the root so that its footprint in `space` has its centre x at `cx` and its bottom at `bottom`.
    void footAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space, double cx,
                double bottom);
    // Drops what `placeAt`/`centreAt`/`footAt` placed.
    void drop(const std::shared_ptr<app::ui::base::InteractiveObj>& o);
    std::shared_ptr<app::ui::base::SmallPerson> person(int skin);
    // Presses the mouse at a stage point where `target` takes a press, and releases it.
    void pressOn(const std::shared_ptr<platform::DisplayObject>& target);
    // The handler a release of `o` where it stands would reach, asked of `handler` alone.
    bool takes(app::ui::base::IDropHandler& handler, const std::shared_ptr<app::ui::base::InteractiveObj>& o);
    // Leaves the circus as the game scene does: the drawer lifts each character out of its
    // place (a placeholder keeps it), the scene leaves the stage, and the characters stand in
    // the park's arrangement meanwhile (here: on the root).
    void leaveCircus(const std::vector<std::shared_ptr<app::ui::base::InteractiveObj>>& placed);
    // Comes back: the scene on the stage again and each character back at its placeholder.
    void enterCircus();

    std::shared_ptr<app::ui::base::Store> scene;
    std::shared_ptr<platform::DisplayObjectContainer> layer;
    std::vector<app::vo::TouchedPointItemPtr> drags;
    std::vector<std::shared_ptr<platform::DisplayObject>> redrops;
    std::vector<app::events::PlayAnimationData> shows;
    // Presses that came up to the root.
    int rootPresses = 0;

private:
    struct Away {
        std::shared_ptr<app::ui::base::InteractiveObj> obj;
        std::shared_ptr<platform::Sprite> placeholder;
    };
    std::vector<Away> away_;

    void onDragStart(platform::Event& e);
    void onDragDrop(platform::Event& e);
    void onShow(platform::Event& e);
    void onRootDown(platform::Event& e);
};

}  // namespace circus

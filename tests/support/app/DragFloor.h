#pragma once
// A small world for the play engine's tests: one floor under a drag layer, carried by the
// app's own drag road (app::ui::DragRoad, the one the game scene uses) with that floor as the
// floor of every move and drop, no drawer and no edge scroll. Put the world on the stage
// and a floor in it; the world publishes its drag layer as GameData's, as the game scene does.
#include <memory>
#include <vector>

#include "app/ui/DragRoad.h"
#include "app/ui/base/BaseFloor.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/display/Sprite.h"

namespace app::events {
class DragEvent;
}

namespace testsupport {

class DragFloor : public platform::Sprite {
public:
    DragFloor();
    ~DragFloor() override;
    std::string className() const override { return "testsupport.DragFloor"; }

    // Shows the floor under the drag layer (replacing any earlier one).
    void setFloor(std::shared_ptr<app::ui::base::BaseFloor> floor);
    const std::shared_ptr<app::ui::base::BaseFloor>& floor() const { return floor_; }
    const std::shared_ptr<platform::Sprite>& floorLayer() const { return floorLayer_; }
    const std::shared_ptr<platform::Sprite>& dragLayer() const { return dragLayer_; }
    app::ui::DragRoad& road() { return *road_; }
    // The running drags, in the order they started.
    const std::vector<app::vo::TouchedPointItemPtr>& drags() const { return road_->drags(); }
    // The re-drops by code ("drag_drop") heard so far.
    int dropsByCode() const { return dropsByCode_; }

private:
    void onDragDrop(app::events::DragEvent& e);

    std::shared_ptr<app::ui::base::BaseFloor> floor_;
    std::shared_ptr<platform::Sprite> floorLayer_;
    std::shared_ptr<platform::Sprite> dragLayer_;
    std::unique_ptr<app::ui::DragRoad> road_;
    int dropsByCode_ = 0;
};

}  // namespace testsupport

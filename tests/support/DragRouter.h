#pragma once
// A small stand-in for the game scene's drag road, for tests only. Put the floor in it and
// the router on the stage:
//   - "drag_start" (a press on a draggable object) moves the object into the drag layer,
//     lifted by ScreenSolution's dragOffsetY, keeps the record (its grab offset and place),
//     and from then on the object follows the finger of that id; the first running drag
//     gets "DragStart";
//   - every move of that finger places the object, asks the floor's handleEnter and sends
//     "DragMove"; a food eaten meanwhile leaves the finger and goes back to its born place;
//   - the finger's release sends "DragStop", hands the record to the floor's handleDrop and
//     sends "Handled";
//   - "drag_drop" (a re-drop by code) sends "DragStop" and hands the record and its
//     lastHandler to the floor's handleDrop.
#include <memory>
#include <vector>

#include "app/events/DragEvent.h"
#include "app/ui/base/BaseFloor.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/display/Sprite.h"

namespace testsupport {

class DragRouter : public platform::Sprite {
public:
    DragRouter();
    ~DragRouter() override;
    std::string className() const override { return "testsupport.DragRouter"; }

    // Shows the floor under the drag layer (replacing any earlier one).
    void setFloor(std::shared_ptr<app::ui::base::BaseFloor> floor);
    const std::shared_ptr<app::ui::base::BaseFloor>& floor() const { return floor_; }
    const std::shared_ptr<platform::Sprite>& floorLayer() const { return floorLayer_; }
    const std::shared_ptr<platform::Sprite>& dragLayer() const { return dragLayer_; }
    // The running drags, in the order they started.
    const std::vector<app::vo::TouchedPointItemPtr>& drags() const { return drags_; }
    int dropsByCode() const { return dropsByCode_; }

private:
    void onDragStart(app::events::DragEvent& e);
    void onDragDrop(app::events::DragEvent& e);
    void onDragMove(platform::Event& e);
    void onDragStop(platform::Event& e);
    void listenToStage(bool on);

    std::shared_ptr<app::ui::base::BaseFloor> floor_;
    std::shared_ptr<platform::Sprite> floorLayer_;
    std::shared_ptr<platform::Sprite> dragLayer_;
    std::vector<app::vo::TouchedPointItemPtr> drags_;
    std::weak_ptr<platform::DisplayObject> listening_;  // the stage heard while drags run
    int dropsByCode_ = 0;
};

}  // namespace testsupport

/*
 * Sets up a world whose drag layer lies over its floor layer, shares that layer through GameData,
 * and lets a DragRoad carry objects over whichever floor is set.
 */
#include "support/app/DragFloor.h"

#include "app/events/DragEvent.h"
#include "app/vo/GameData.h"

namespace testsupport {

DragFloor::DragFloor() {
    setName("world");
    floorLayer_ = platform::make<platform::Sprite>();
    floorLayer_->setName("floorLayer");
    dragLayer_ = platform::make<platform::Sprite>();
    dragLayer_->setName("dragLayer");
    addChild(floorLayer_);
    addChild(dragLayer_);
    app::vo::GameData::dragLayer = dragLayer_;
    app::ui::DragRoad::Hooks hooks;
    // Reads floor_ at the moment of the call, so a floor swapped by setFloor counts at once; null
    // while none is set.
    hooks.floor = [this] { return floor_.get(); };
    road_ = std::make_unique<app::ui::DragRoad>(*this, dragLayer_, std::move(hooks));
    addEventListener(app::events::DragEvent::DRAG_DROP, this, &DragFloor::onDragDrop);
}

DragFloor::~DragFloor() = default;

void DragFloor::setFloor(std::shared_ptr<app::ui::base::BaseFloor> floor) {
    if (floor_) floor_->removeFromParent();
    floor_ = std::move(floor);
    if (floor_) floorLayer_->addChild(floor_);
}

void DragFloor::onDragDrop(app::events::DragEvent&) { ++dropsByCode_; }

}  // namespace testsupport

#pragma once
// The ground data of the five venue scenes: each venue's width, its no-go rectangles (in
// test order, each with its push rules) and its one ground line, in scene units.
#include <span>
#include <vector>

#include "app/vo/DisableArea.h"
#include "app/vo/DisableTrapezoid.h"
#include "platform/display/Geometry.h"

namespace app::ui::stores {

struct NoGoRow {
    double left, top, width, height;
    double pushY;  // the Y rule's offset (+10 down, -10 up), 0 for none
    double pushX;  // the X rule's offset (+10 right, -10 left), 0 for none
};

struct VenueFloorData {
    double width;
    std::span<const NoGoRow> areas;
    platform::Point lineFrom, lineTo;
};

const VenueFloorData& canTingFloor();
const VenueFloorData& guiWuFloor();
const VenueFloorData& jiNianPinFloor();
const VenueFloorData& maXiTuanFloor();
const VenueFloorData& youLeShiFloor();

// Appends the data's no-go areas and ground line to a floor's lists.
void fillFloor(const VenueFloorData& data, std::vector<vo::DisableArea>& areas,
               std::vector<vo::DisableTrapezoid>& lines);

}  // namespace app::ui::stores

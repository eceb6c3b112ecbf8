#pragma once
// Moving an object into another container without moving it on the stage: its position is
// converted from its parent's coordinates, through stage coordinates, into the target's.
// The way handlers take a dropped object into an inner container of theirs.
#include "platform/display/DisplayObjectContainer.h"

namespace app::ui::base {

// Adds `obj` on top of `target` at the same place on the stage.
void moveKeepingPlace(platform::DisplayObjectContainer& target, const platform::DisplayObjectPtr& obj);

// A point of `from`'s coordinates in `to`'s, through stage coordinates.
platform::Point convertPoint(const platform::DisplayObject& from, const platform::DisplayObject& to,
                             const platform::Point& p);

}  // namespace app::ui::base

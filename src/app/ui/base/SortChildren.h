#pragma once
// The depth sort by foot line: the children of a container re-stacked by the bottom of their
// footprints, the highest foot at the back, the lowest object on screen in front.
#include <optional>

#include "platform/display/DisplayObjectContainer.h"

namespace app::ui::base {

class SortChildren {
public:
    // `child` (a child of `container`) counts as if moved by `offset`, where its pending move
    // will land it. Nothing happens for a container of one child. Equal keys keep the other
    // children in index order with `child` after them. `debug` writes "sort <name>" per child.
    static void sort(platform::DisplayObjectContainer& container, const platform::DisplayObject& child,
                     std::optional<platform::Point> offset = std::nullopt, bool debug = false);

    // A child's key: the bottom of its footprint in the container (draggable objects), else
    // of its getRect there (a drop handler), else of its bounds there.
    static double footOf(const platform::DisplayObjectContainer& container,
                         const platform::DisplayObject& child);
};

}  // namespace app::ui::base

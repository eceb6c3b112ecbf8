/*
 * Re-stacks a container's children by foot line. sort() takes a key from footOf() for each child,
 * puts the keys in ascending order and writes the resulting positions back as child indexes, so a
 * larger y ends up further in front.
 */
#include "app/ui/base/SortChildren.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/Log.h"
#include "app/ui/base/DropContainer.h"
#include "app/ui/base/InteractiveObj.h"

namespace app::ui::base {

double SortChildren::footOf(const platform::DisplayObjectContainer& container,
                            const platform::DisplayObject& child) {
    // The order of the casts is the order of preference; plain bounds serve only for a child that
    // is neither kind.
    if (const auto* obj = dynamic_cast<const InteractiveObj*>(&child)) {
        return obj->getValidRect(container).bottom();
    }
    if (const auto* handler = dynamic_cast<const DropContainer*>(&child)) {
        return handler->getRect(container).bottom();
    }
    return child.getBounds(&container).bottom();
}

void SortChildren::sort(platform::DisplayObjectContainer& container, const platform::DisplayObject& child,
                        std::optional<platform::Point> offset, bool debug) {
    if (container.numChildren() == 1) return;
    // For a child of another container `self` would stay null and be dereferenced below.
    if (container.getChildIndex(&child) < 0) return;
    double key = footOf(container, child);
    // A foot at 300 with an offset of 40 sorts as 340, in front of a sibling at 340 and behind one
    // at 350.
    if (offset) key += offset->y;
    std::vector<std::pair<double, platform::DisplayObjectPtr>> list;
    platform::DisplayObjectPtr self;
    for (const auto& c : container.children()) {
        if (c.get() == &child) {
            self = c;
            continue;
        }
        list.emplace_back(footOf(container, *c), c);
    }
    if (list.empty()) return;
    list.emplace_back(key, self);
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Indexes are filled from 0 upwards, so a later placement doesn't disturb those already set.
    for (size_t i = 0; i < list.size(); ++i) {
        if (debug) app::log("ui.base.SortChildren", "sort " + list[i].second->name());
        container.setChildIndex(list[i].second.get(), static_cast<int>(i));
    }
}

}  // namespace app::ui::base

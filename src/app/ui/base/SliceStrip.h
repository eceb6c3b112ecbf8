#pragma once
// A wide background cut into slices that are attached to a layer only while they are near
// the window. The step is 1.2 window widths (at least one unit); each slice covers one step
// (the last one the rest) and is drawn 20 units wider, so that it overlaps the next. A
// slice's view is made by the maker when the slice is first attached and released when it is
// detached, so a few slices are held at any scroll, whatever the background's width.
//
// The outdoor park's tiles follow the same rule (its maker builds a day-and-night tile); the
// game room's slices are bitmaps of its background drawing.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace app::ui::base {

class SliceStrip {
public:
    static constexpr double STEP_OF_WINDOW = 1.2;
    static constexpr double OVERLAP = 20;

    struct Slice {
        double x = 0;      // the left edge, in the layer's units
        double width = 0;  // the drawn width: the covered width + 20
        std::shared_ptr<platform::DisplayObject> view;  // while attached
    };
    using Maker = std::function<std::shared_ptr<platform::DisplayObject>(const Slice&)>;

    // The step for a window `windowWidth` units wide: round(1.2 x width), at least 1.
    static double stepFor(double windowWidth);
    // The slices of a background `units` wide (none for a width that is not positive).
    static std::vector<Slice> cut(double windowWidth, double units);

    // Starts over: the slices for the window, views from `maker`, attached to `layer`.
    void init(std::shared_ptr<platform::DisplayObjectContainer> layer, double windowWidth, double units, Maker maker);
    // Attaches each slice with x > left - width and x < right + 20, detaches the others.
    void update(double left, double right);
    void attach(size_t index);

    const std::vector<Slice>& slices() const { return slices_; }
    std::vector<Slice>& slices() { return slices_; }
    // The indexes of the slices attached now, from the left.
    std::vector<int> attached() const;

private:
    void detach(Slice& s);

    std::shared_ptr<platform::DisplayObjectContainer> layer_;
    std::vector<Slice> slices_;
    Maker maker_;
};

}  // namespace app::ui::base

/*
 * Cuts a long strip into slices and keeps views only for those near the visible window. init
 * stores the layer and maker and cuts the slices; each update then attaches or drops views as the
 * window moves. A dropped view is released and made anew when its slice returns.
 */
#include "app/ui/base/SliceStrip.h"

#include <algorithm>
#include <cmath>

namespace app::ui::base {

double SliceStrip::stepFor(double windowWidth) {
    const double step = std::round(STEP_OF_WINDOW * windowWidth);
    // A step of at least 1 makes sure the loop in cut advances.
    return std::isfinite(step) ? std::max(step, 1.0) : 1.0;
}

std::vector<SliceStrip::Slice> SliceStrip::cut(double windowWidth, double units) {
    std::vector<Slice> out;
    if (!(units > 0) || !std::isfinite(units)) return out;
    const double step = stepFor(windowWidth);
    for (double x = 0; units - x > 0;) {
        // With a step of 100, 250 units give slices at 0, 100 and 200, covering 100, 100 and 50,
        // each widened by OVERLAP.
        const double n = std::min(step, units - x);
        out.push_back(Slice{x, n + OVERLAP, nullptr});
        x += n;
    }
    return out;
}

void SliceStrip::init(std::shared_ptr<platform::DisplayObjectContainer> layer, double windowWidth, double units,
                      Maker maker) {
    for (Slice& s : slices_) detach(s);
    layer_ = std::move(layer);
    maker_ = std::move(maker);
    slices_ = cut(windowWidth, units);
}

void SliceStrip::attach(size_t index) {
    if (!layer_ || index >= slices_.size()) return;
    Slice& s = slices_[index];
    // If the maker returns nothing, the next update within range asks again.
    if (!s.view && maker_) s.view = maker_(s);
    if (s.view && s.view->parent() != layer_.get()) layer_->addChild(s.view);
}

void SliceStrip::detach(Slice& s) {
    if (!s.view) return;
    s.view->removeFromParent();
    s.view.reset();
}

void SliceStrip::update(double left, double right) {
    if (!std::isfinite(left) || !std::isfinite(right)) return;
    for (size_t i = 0; i < slices_.size(); ++i) {
        Slice& s = slices_[i];
        if (s.x > left - s.width && s.x < right + OVERLAP) attach(i);
        else detach(s);
    }
}

std::vector<int> SliceStrip::attached() const {
    std::vector<int> out;
    for (size_t i = 0; i < slices_.size(); ++i) {
        if (slices_[i].view && layer_ && slices_[i].view->parent() == layer_.get()) out.push_back(static_cast<int>(i));
    }
    return out;
}

}  // namespace app::ui::base

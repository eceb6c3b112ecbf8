#pragma once
// Raster scales come in steps of 2^(1/4): an image drawn at one step is shown at up to an
// eighth of an octave above or below it, so small zooms and tweens reuse the image, and a
// leaf is drawn again only when its scale moves to another step.
#include <algorithm>
#include <cmath>

namespace platform::render {

// The steps a raster scale may take, from 1/256 to 64.
inline constexpr int kMinScaleStep = -32;
inline constexpr int kMaxScaleStep = 24;

// The step nearest to `scale` (> 0).
inline int scaleStep(double scale) {
    if (!(scale > 0)) return kMinScaleStep;
    const double s = std::round(4.0 * std::log2(scale));
    return static_cast<int>(
        std::clamp(s, static_cast<double>(kMinScaleStep), static_cast<double>(kMaxScaleStep)));
}

// The raster scale of a step: exact powers of two at multiples of 4 (step 0 is 1).
inline double stepScale(int step) { return std::exp2(step / 4.0); }

}  // namespace platform::render

#pragma once
// SVG path data ("M 0 0 L 10 0 Q 20 5 10 10 Z") into Graphics path commands: every SVG
// command, absolute and relative (M L H V C S Q T A Z), with implicit repeats; arcs become
// cubic curves.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/display/Graphics.h"

namespace platform::library {

struct PathError {
    size_t position = 0;  // 1-based character in the path data
    std::string message;
};

// Appends the path to `g` (moveTo, lineTo, curveTo, cubicCurveTo, closePath). On bad data
// returns false with the first problem in `error`; `g` may then hold a part of the path.
bool appendPathData(std::string_view d, Graphics& g, PathError& error);

}  // namespace platform::library

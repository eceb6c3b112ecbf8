#pragma once
// Turns Graphics commands into cairo drawing: the renderer draws with it, and the shape
// hit test asks cairo whether a point is inside a fill or on a stroke.
#include <cairo.h>

#include "platform/display/Graphics.h"

namespace platform {

// Draws the graphics with the context's current transform (alpha multiplies every paint).
void drawGraphics(cairo_t* cr, const Graphics& g, double alpha = 1.0);

// Whether (x, y), in the graphics' own space, lies in a fill or on a stroke. Fills of alpha 0
// still count.
bool graphicsContains(const Graphics& g, double x, double y);

}  // namespace platform

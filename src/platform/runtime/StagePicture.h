#pragma once
// The stage as a picture painted by the reference painter (TreePainter): the stage colour
// with the whole tree over it, at the stage's size. Slower than the compositor, and free of
// SDL: the screenshot path when no software renderer can be made.
#include <cairo.h>

#include <string>

#include "platform/core/Result.h"

#include "platform/display/Stage.h"

namespace platform::runtime {

// A new ARGB32 image of the stage (the caller destroys it), or nullptr when cairo fails.
cairo_surface_t* paintStage(const Stage& stage);

// Writes the stage as a PNG file.
Status writeStagePng(const Stage& stage, const std::string& path);

}  // namespace platform::runtime

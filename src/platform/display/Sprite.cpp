/*
 * Connects the vector nodes to the cairo code: painting forwards to drawGraphics, and hit tests
 * check the cached bounds before the exact shape.
 */
#include "platform/display/Sprite.h"

#include "platform/display/GraphicsCairo.h"

namespace platform {

void Sprite::drawContent(void* cairoContext, double alpha) const {
    drawGraphics(static_cast<cairo_t*>(cairoContext), graphics_, alpha);
}

bool Sprite::hitContent(double localX, double localY) const {
    // The box turns away distant points without replaying the commands; graphics with no bounds
    // are never hit.
    const auto b = graphics_.bounds();
    if (!b || !b->contains(localX, localY)) return false;
    return graphicsContains(graphics_, localX, localY);
}

void Shape::drawContent(void* cairoContext, double alpha) const {
    drawGraphics(static_cast<cairo_t*>(cairoContext), graphics_, alpha);
}

bool Shape::hitContent(double localX, double localY) const {
    const auto b = graphics_.bounds();
    if (!b || !b->contains(localX, localY)) return false;
    return graphicsContains(graphics_, localX, localY);
}

}  // namespace platform

#pragma once
// Paints a display subtree with cairo: each object's content with its concatenated
// transform and alpha, children in order; objects with a mask, a blend mode other than
// normal, filters or cacheAsBitmap are painted into an image of their own first and then
// composited (so an erase child cuts holes in its layer, and a blur blurs the whole group).
// Used to draw a subtree into a bitmap, to flatten groups for the compositor, and as the
// reference picture in tests.
#include <cairo.h>

#include "platform/display/DisplayObject.h"

namespace platform {

// `toDevice` maps the object's content space to the context's space (the object's own
// transform is not applied, as in BitmapData::draw).
void paintTree(cairo_t* cr, const DisplayObject& obj, const Matrix& toDevice, double alpha = 1.0);

// What paintTree paints of the children [first, end) of `obj` (with `obj`'s own content when
// first is 0), inside `obj`'s scroll rectangle. Painting [0, k) and then [k, n) over a
// picture paints the same as paintTree.
void paintTreeRange(cairo_t* cr, const DisplayObject& obj, const Matrix& toDevice, double alpha, int first, int end);

// Paints `obj` as one child would be painted by its parent: `parentToDevice` maps its
// parent's content space. Applies visibility, masks, groups and alpha.
void paintChild(cairo_t* cr, const DisplayObject& obj, const Matrix& parentToDevice,
                double parentAlpha);

// Whether the object must be flattened into an image of its own to be drawn right.
bool needsFlattening(const DisplayObject& obj);

// Paints the object into a new image covering its device-space bounds (clipped to `clip`),
// without its own alpha and blend mode; applies its mask and filters. Returns nullptr when
// nothing is drawn. `originX/Y` receive the image's device position.
cairo_surface_t* flattenToImage(const DisplayObject& obj, const Matrix& toDevice,
                                const Rect& clip, int& originX, int& originY);

// Applies the object's filters to an image in place (`scale`: device units per unit).
void applyFilters(cairo_surface_t* image, const DisplayObject& obj, double scale);

cairo_operator_t cairoOperator(BlendMode mode);

}  // namespace platform

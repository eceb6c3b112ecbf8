#pragma once
// A hash of what the tree painter (TreePainter.h, BitmapData::draw) would paint of a
// subtree inside a device rectangle, computed without painting: two equal values mean the
// painter would lay down the same pixels there. A picture redrawn from a subtree on every
// tick can so be left as it is while nothing it shows has changed; when what it shows
// covers the rectangle with opaque pixels, what was painted before makes no difference.
//
// Mixed in, for every node the painter would visit: the node itself, its content version,
// transform, alpha, visibility, blend mode, filters and scroll rectangle, in painting order.
// Subtrees whose paint bounds miss the rectangle are left out, as the painter leaves them
// out; a node painted as a group of its own (mask, filters, blend mode, cacheAsBitmap) is
// hashed whole, with its mask.
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform {

// `toDevice` maps `obj`'s content space to the device, as for BitmapData::draw (the
// object's own transform is not applied); `clip` is in device space.
uint64_t paintSignature(const DisplayObject& obj, const Matrix& toDevice, const Rect& clip);
// The same of what BitmapData::drawChildren paints of the children [first, end) of `obj`.
uint64_t paintSignature(const DisplayObject& obj, const Matrix& toDevice, const Rect& clip, int first, int end);

}  // namespace platform

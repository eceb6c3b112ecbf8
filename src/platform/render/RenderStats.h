#pragma once
// Counters of what the compositor did, for tests and the benchmark.
#include <cstdint>

#include "platform/display/Geometry.h"

namespace platform {

struct FrameStats {
    int rasterised = 0;  // tiles of leaf content drawn with cairo
    int flattened = 0;   // subtrees painted into one picture
    int uploads = 0;     // pictures sent to textures
    int quads = 0;
    int drawCalls = 0;
    int culled = 0;  // subtrees skipped outside the window, unvisited
    bool whole = false;         // the whole window was drawn
    int boxes = 0;              // boxes drawn (1 for a whole redraw)
    double redrawnShare = 0;    // the share of the window drawn
    Rect drawnBounds;           // the union of the boxes drawn (the window for a whole redraw)
    int clearsSkipped = 0;      // boxes an opaque picture covered, so not cleared first
    int opaqueQuads = 0;        // quads copied without blending
    int nearestQuads = 0;       // quads sampled 1:1
    int warmed = 0;             // tiles made ahead of need, outside the window
    int paintedAhead = 0;       // tiles painted on the paint pool before drawing
    int paintedBands = 0;       // bands of rows the fewest of those were cut into
    int direct = 0;             // streamed pictures drawn from their own texture
    // Pixels the quads cover inside the boxes drawn (turned ones estimated from their
    // bounding boxes), blended and copied.
    double blendedPixels = 0;
    double copiedPixels = 0;
};

struct RenderStats {
    uint64_t framesDrawn = 0;
    uint64_t framesSkipped = 0;  // nothing in the window had changed
    uint64_t framesPartial = 0;  // only the changed boxes were drawn
    FrameStats last;             // the last drawn frame
};

}  // namespace platform

#pragma once
// Counters of what the compositor did, for tests and the benchmark.
#include <cstdint>

namespace platform {

struct FrameStats {
    int rasterised = 0;  // tiles of leaf content drawn with cairo
    int flattened = 0;   // subtrees painted into one picture
    int uploads = 0;     // pictures sent to textures
    int quads = 0;
    int drawCalls = 0;
    int culled = 0;  // leaves skipped outside the view
};

struct RenderStats {
    uint64_t framesDrawn = 0;
    uint64_t framesSkipped = 0;  // nothing had changed
    FrameStats last;             // the last drawn frame
};

}  // namespace platform

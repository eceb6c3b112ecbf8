#pragma once

namespace platform::system {

// Has every thread allocate from one heap. Each thread that frees memory (the software GL's
// rasterising threads, the picture painters) would otherwise get a heap of its own, up to
// eight a core, and each keeps what was freed in it: a park scroll's peak was 10 to 20 MB
// higher. To be called before any thread starts.
void shareOneHeap();

}  // namespace platform::system

#pragma once
// The video back-end on FFmpeg's libraries. Each play decodes on a worker thread of its own:
// it opens the address under the stream policy (the protocols of its one scheme only, the
// probing limited in bytes and time, every network wait limited), decodes pictures at the
// size the surface is shown at and sound at the mixer's rate, and paces both by the
// presentation times. Pictures and reports go to the frame thread through the main queue
// (a picture that would queue behind two others is dropped); the sound goes into the
// mixer's stream.
#include <memory>

#include "platform/media/VideoStream.h"

namespace platform::media {

class FfmpegBackend : public VideoBackend {
public:
    std::unique_ptr<Connection> makeConnection() override;
};

// Counters of the worker's pictures, for benchmarks and tests.
struct DecodeStats {
    uint64_t decoded = 0;     // pictures made
    uint64_t posted = 0;      // handed to the frame thread
    uint64_t dropped = 0;     // late or queued behind two others
    uint64_t shown = 0;       // put on the surface
};

// The stats of the streams this back-end made, summed.
DecodeStats decodeStats();
void resetDecodeStats();

}  // namespace platform::media

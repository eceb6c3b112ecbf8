#pragma once
// The video back-end on FFmpeg's libraries. Each play decodes on a worker thread of its own:
// it opens the address under the stream policy (the protocols of its one scheme only, the
// probing limited in bytes and time, every network wait limited), decodes pictures at the
// size the surface is shown at and sound at the mixer's rate, and paces both by the
// presentation times. Pictures and reports go to the frame thread through the main queue
// (a picture that would queue behind two others is dropped); the sound goes into the
// mixer's stream.
//
// Headless runs pace every play by the game clock instead (setGameClockPacing): a play sees
// the frame's game time, handed to it by settleDecoders each frame, and every call into it
// (play, pause, resume, seek) and every frame waits, up to a limit of real time, until the
// worker has done all that is due by then. A scripted run then sees the same pictures and
// reports at the same frames every time, however fast the machine is.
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

// Turns game-clock pacing on for plays started from now on, each wait limited to `settleMs`
// of real time; 0 turns it off.
void setGameClockPacing(double settleMs);
bool gameClockPacing();
// Hands the frame's game time to every paced play and waits until each has done what is due
// by then (a frame service: call it once a frame on the frame thread).
void settleDecoders(double gameMs);

// The stats of the streams this back-end made, summed.
DecodeStats decodeStats();
void resetDecodeStats();

}  // namespace platform::media

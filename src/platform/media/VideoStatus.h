#pragma once
// The reports a video connection and its stream send, in the order a play sends them:
// connected; play started, metadata, buffer full, ... play stopped at the end. A seek sends
// seek started, seek completed and, once the new place is buffered, buffer full again.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::media {

enum class VideoStatus {
    Connected,        // the connection is up: a stream can be made on it
    ConnectFailed,
    PlayStart,        // an address is being opened
    StreamNotFound,   // the address was refused, cannot be reached or holds no video
    BufferFull,       // enough is decoded: the picture moves (unless paused)
    BufferEmpty,
    BufferFlush,      // the end of the stream is read; what is buffered still plays
    PlayReset,
    PlayStop,         // the play ended: at the end of the stream, or closed
    SeekStart,        // a seek was made: playback goes on from the new place
    SeekComplete,
    SeekFailed,
    SeekInvalidTime,  // a seek before 0 or past the end
    Paused,
    Resumed,
};

std::string_view statusName(VideoStatus code);

struct StatusReport {
    VideoStatus code = VideoStatus::PlayReset;
    // The number of the play the report is about (Stream::play's result; 0 for the
    // connection), so that a late report of a closed play can be told from the current one.
    uint64_t play = 0;
    std::string detail;  // why, for failures; "" otherwise
};

}  // namespace platform::media

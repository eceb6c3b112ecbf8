/*
 * Maps each report code to a fixed dotted name; the views returned point at string literals, so
 * they stay valid for the whole run.
 */
#include "platform/media/VideoStatus.h"

namespace platform::media {

std::string_view statusName(VideoStatus code) {
    // There is no default case, so a compiler that checks enum switches can point out a code added
    // without a name.
    switch (code) {
        case VideoStatus::Connected: return "connect.success";
        case VideoStatus::ConnectFailed: return "connect.failed";
        case VideoStatus::PlayStart: return "play.start";
        case VideoStatus::StreamNotFound: return "play.streamNotFound";
        case VideoStatus::BufferFull: return "buffer.full";
        case VideoStatus::BufferEmpty: return "buffer.empty";
        case VideoStatus::BufferFlush: return "buffer.flush";
        case VideoStatus::PlayReset: return "play.reset";
        case VideoStatus::PlayStop: return "play.stop";
        case VideoStatus::SeekStart: return "seek.notify";
        case VideoStatus::SeekComplete: return "seek.complete";
        case VideoStatus::SeekFailed: return "seek.failed";
        case VideoStatus::SeekInvalidTime: return "seek.invalidTime";
        case VideoStatus::Paused: return "pause.notify";
        case VideoStatus::Resumed: return "unpause.notify";
    }
    // Reached only by a value that matches none of the enumerators.
    return "unknown";
}

}  // namespace platform::media

/*
 * Filters and prints the recorded events in the order they were recorded. The lists returned are
 * copies, so they stay valid after clear() or further recording.
 */
#include "platform/audio/SoundRecorder.h"

#include <sstream>

namespace platform::audio {

std::string_view toString(SoundEvent::Kind kind) {
    using K = SoundEvent::Kind;
    switch (kind) {
        case K::Play: return "Play";
        case K::NoChannel: return "NoChannel";
        case K::Unknown: return "Unknown";
        case K::Stop: return "Stop";
        case K::Volume: return "Volume";
        case K::Complete: return "Complete";
        case K::Master: return "Master";
        case K::Pause: return "Pause";
        case K::Resume: return "Resume";
    }
    return "?";
}

std::vector<SoundEvent> SoundRecorder::ofKind(SoundEvent::Kind kind) const {
    std::vector<SoundEvent> out;
    for (const auto& e : events_) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

std::vector<std::string> SoundRecorder::playedIds() const {
    std::vector<std::string> out;
    for (const auto& e : events_) {
        if (e.kind == SoundEvent::Kind::Play) out.push_back(e.id);
    }
    return out;
}

// Offset and loop count appear only when they differ from 0 and 1: a play from 20 ms, endless, at
// half volume gives "Play FX_CLICK ch0 v0.5 from20 x0 @100". Numbers use the stream's default six
// significant digits, so a time of 1234567 prints as 1.23457e+06.
std::string SoundRecorder::describe() const {
    std::ostringstream out;
    for (const auto& e : events_) {
        out << toString(e.kind);
        if (!e.id.empty()) out << ' ' << e.id;
        out << " ch" << e.channel << " v" << e.volume;
        if (e.offsetMs != 0) out << " from" << e.offsetMs;
        if (e.loops != 1) out << " x" << e.loops;
        out << " @" << e.timeMs << '\n';
    }
    return out.str();
}

}  // namespace platform::audio

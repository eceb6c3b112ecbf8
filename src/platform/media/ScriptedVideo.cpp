/*
 * Plays the part of a video back-end by writing playback calls into a list of strings and posting
 * whatever reports a test asks for. A test reaches its stream through the back-end, which keeps
 * plain pointers to the connections it made, as each connection does to its streams. Reports leave
 * through the sink the stream or connection inherits, so they arrive later, from the main queue.
 */
#include "platform/media/ScriptedVideo.h"

#include <sstream>

namespace platform::media {

void ScriptedStream::setBufferTime(double seconds) {
    std::ostringstream s;
    s << "bufferTime " << seconds;
    calls.push_back(s.str());
}

uint64_t ScriptedStream::play(const std::string& a) {
    calls.push_back("play " + a);
    address = a;
    open_ = true;
    return ++play_;
}

void ScriptedStream::seek(double seconds) {
    std::ostringstream s;
    s << "seek " << seconds;
    calls.push_back(s.str());
}

void ScriptedStream::close() {
    calls.push_back("close");
    // Posts only for a play still under way: a second close() is recorded in calls but reports
    // nothing.
    if (open_) sink_->post({VideoStatus::PlayStop, play_, {}});
    open_ = false;
}

void ScriptedStream::emit(VideoStatus code, std::string detail) {
    // A scripted stop ends the play, so a close() after it sends no second PlayStop.
    if (code == VideoStatus::PlayStop) open_ = false;
    sink_->post({code, play_, std::move(detail)});
}

void ScriptedStream::emitFor(uint64_t play, VideoStatus code) { sink_->post({code, play, {}}); }

void ScriptedStream::emitMetaData(MetaData data) { sink_->postMetaData(std::move(data)); }

void ScriptedStream::emitFrame(int width, int height, uint32_t argb) {
    auto frame = std::make_shared<BitmapData>(width, height, false, argb);
    // The task holds the surface attached now, and weakly: with none attached, or once it is gone,
    // the frame is dropped.
    sink_->postTask([s = std::weak_ptr<VideoSurface>(surface_), frame] {
        if (auto surface = s.lock()) surface->showFrame(frame);
    });
}

void ScriptedConnection::connect() {
    if (autoConnect_) emitConnected();
}

void ScriptedConnection::emitConnected() { sink_->post({VideoStatus::Connected, 0, {}}); }

std::unique_ptr<Stream> ScriptedConnection::createStream() {
    auto s = std::make_unique<ScriptedStream>();
    streams.push_back(s.get());
    return s;
}

std::unique_ptr<Connection> ScriptedBackend::makeConnection() {
    auto c = std::make_unique<ScriptedConnection>(autoConnect);
    connections.push_back(c.get());
    return c;
}

ScriptedStream* ScriptedBackend::lastStream() const {
    // Goes from the newest connection back and passes over those without streams: if the first has
    // one and the second none, the first one's is returned.
    for (auto it = connections.rbegin(); it != connections.rend(); ++it)
        if (!(*it)->streams.empty()) return (*it)->streams.back();
    return nullptr;
}

}  // namespace platform::media

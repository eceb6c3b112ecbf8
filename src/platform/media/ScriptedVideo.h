#pragma once
// A scripted video back-end for tests: it decodes nothing. Its streams record every call
// ("play ADDRESS", "pause", "resume", "seek 12.5", "close", "bufferTime 0.1") and send the
// reports a test asks for, through the main queue like the real one. The connection reports
// Connected on connect() (unless told not to); close() of a play under way reports PlayStop
// with that play's number, as the real back-end does.
#include <memory>
#include <string>
#include <vector>

#include "platform/media/VideoStream.h"

namespace platform::media {

class ScriptedStream : public Stream {
public:
    void setBufferTime(double seconds) override;
    void attach(std::shared_ptr<VideoSurface> surface) override { surface_ = std::move(surface); }
    uint64_t play(const std::string& address) override;
    void pause() override { calls.push_back("pause"); }
    void resume() override { calls.push_back("resume"); }
    void seek(double seconds) override;
    void close() override;
    double time() const override { return currentTime; }

    // Sends a report about the current play (or the play given).
    void emit(VideoStatus code, std::string detail = {});
    void emitFor(uint64_t play, VideoStatus code);
    void emitMetaData(MetaData data);
    // Shows a frame of one colour on the attached surface, on the frame thread.
    void emitFrame(int width, int height, uint32_t argb);

    uint64_t currentPlay() const { return play_; }
    const std::shared_ptr<VideoSurface>& surface() const { return surface_; }

    std::vector<std::string> calls;
    double currentTime = 0;
    std::string address;  // the last one played

private:
    std::shared_ptr<VideoSurface> surface_;
    uint64_t play_ = 0;
    bool open_ = false;
};

class ScriptedConnection : public Connection {
public:
    explicit ScriptedConnection(bool autoConnect) : autoConnect_(autoConnect) {}
    void connect() override;
    std::unique_ptr<Stream> createStream() override;
    // Sends Connected (when connect() did not).
    void emitConnected();
    // The streams made, as made (owned by whoever asked for them).
    std::vector<ScriptedStream*> streams;

private:
    bool autoConnect_;
};

class ScriptedBackend : public VideoBackend {
public:
    std::unique_ptr<Connection> makeConnection() override;
    bool planesAvailable() const override { return false; }
    // Connections report Connected by themselves.
    bool autoConnect = true;
    std::vector<ScriptedConnection*> connections;
    // The newest stream made on any connection, or nullptr.
    ScriptedStream* lastStream() const;
};

}  // namespace platform::media

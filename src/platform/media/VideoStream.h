#pragma once
// The video seam: a connection made by the back-end, a stream made on the connection, and a
// listener that hears their reports. Every report, metadata record and frame reaches the
// listener on the frame loop's thread through the main queue (platform::mainqueue), never
// inside the call that caused it; a listener whose lifetime has ended is not called.
//
//   auto conn = media::backend().makeConnection();
//   conn->setListener(this, lifetime());
//   conn->connect();                       // -> VideoStatus::Connected
//   stream = conn->createStream();         // on Connected
//   stream->setListener(this, lifetime());
//   stream->attach(surface);
//   uint64_t n = stream->play(address);    // -> PlayStart, metadata, BufferFull ... PlayStop
//
// No hardware video plane is offered on this platform: planesAvailable() reports false.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/VideoStatus.h"
#include "platform/media/VideoSurface.h"

namespace platform::media {

struct MetaData {
    std::optional<double> duration;  // seconds
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> frameRate;
    // Every field as text, for the debug trace.
    std::vector<std::pair<std::string, std::string>> fields() const;
};

class StreamListener {
public:
    virtual ~StreamListener() = default;
    virtual void onVideoStatus(const StatusReport& report) = 0;
    virtual void onMetaData(const MetaData&) {}
    virtual void onCuePoint(const std::string&) {}
    virtual void onPlayStatus(const std::string&) {}
    // Asynchronous and I/O errors: a text for the trace.
    virtual void onVideoError(const std::string&) {}
};

// Hands reports to a listener on the frame thread. Shared with worker threads, which post
// through it; reports posted for a listener that has gone are dropped.
class ReportSink : public std::enable_shared_from_this<ReportSink> {
public:
    void setListener(StreamListener* listener, std::weak_ptr<const void> lifetime);
    // Posts to the main queue (any thread).
    void post(StatusReport report);
    void postMetaData(MetaData data);
    void postError(std::string text);
    // Posts `fn` to run on the frame thread while this sink lives.
    void postTask(std::function<void()> fn);
    // Calls the listener now (frame thread).
    void deliver(const StatusReport& report);

private:
    StreamListener* live() const;
    StreamListener* listener_ = nullptr;
    std::weak_ptr<const void> lifetime_;
    bool hasLifetime_ = false;
};

class Stream {
public:
    virtual ~Stream() = default;
    void setListener(StreamListener* listener, std::weak_ptr<const void> lifetime) {
        sink_->setListener(listener, std::move(lifetime));
    }
    virtual void setBufferTime(double seconds) = 0;
    virtual void attach(std::shared_ptr<VideoSurface> surface) = 0;
    // Starts playing the address (closing any play under way without a report) and returns
    // the play's number, which its reports carry.
    virtual uint64_t play(const std::string& address) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void seek(double seconds) = 0;
    // Ends the play under way; it reports PlayStop (with its number) when one was under way.
    virtual void close() = 0;
    // Seconds into the stream of the picture shown.
    virtual double time() const = 0;

protected:
    std::shared_ptr<ReportSink> sink_ = std::make_shared<ReportSink>();
};

class Connection {
public:
    virtual ~Connection() = default;
    void setListener(StreamListener* listener, std::weak_ptr<const void> lifetime) {
        sink_->setListener(listener, std::move(lifetime));
    }
    // A connection without a server: it reports Connected.
    virtual void connect() = 0;
    virtual std::unique_ptr<Stream> createStream() = 0;

protected:
    std::shared_ptr<ReportSink> sink_ = std::make_shared<ReportSink>();
};

class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    virtual std::unique_ptr<Connection> makeConnection() = 0;
    virtual bool planesAvailable() const { return false; }
};

// The program's back-end: the decoder on this machine's libraries unless one was set.
VideoBackend& backend();
// Installs a back-end (tests: a scripted one); nullptr restores the decoder.
void setBackend(std::shared_ptr<VideoBackend> backend);

// The report on hardware video planes, sent once through the main queue while `owner` lives.
void requestAvailability(std::function<void(bool available)> fn, std::weak_ptr<const void> owner);

}  // namespace platform::media

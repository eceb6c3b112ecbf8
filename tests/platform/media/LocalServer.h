#pragma once
// A small HTTP/1.1 file server on the loopback address for the video tests: GET of the files
// of one folder, with byte ranges (the decoder seeks with them), 404 for anything else, one
// connection at a time on a thread of its own.
#include <atomic>
#include <string>
#include <thread>

namespace mediatest {

class LocalServer {
public:
    explicit LocalServer(std::string folder);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& file) const;

private:
    void run();
    void serve(int fd);

    std::string folder_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Makes a clip with the ffmpeg command (test pattern and a tone); false when it fails.
bool makeClip(const std::string& path, int width, int height, double seconds, int fps = 24);

}  // namespace mediatest

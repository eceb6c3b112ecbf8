#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, run by one thread, for the
// net tests and the outreach tests. Each path has a canned reply; unknown paths get 404. Every connection is
// answered and closed (or, for a hanging reply, held open without an answer until the
// server stops).
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

struct Reply {
    int status = 200;
    std::string body;
    std::vector<std::string> headers;  // extra header lines, without CRLF
    bool chunked = false;              // no Content-Length: the body goes in chunks
    long announcedLength = -1;         // a Content-Length other than the body's size
    bool hang = false;                 // read the request, never answer
    bool ranges = false;               // answer "Range: bytes=A-B" with that part (206)
};

class TestServer {
public:
    // listening = false reserves the port without accepting: connections are refused
    // until listen() is called.
    explicit TestServer(bool listening = true);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    void route(const std::string& path, Reply reply);
    void listen();
    int port() const { return port_; }
    std::string url(const std::string& path) const;
    // Requests read so far (all methods), and the method of the last one.
    int requests() const { return requests_.load(); }
    std::string lastMethod() const;
    // Every request read so far: its method and target, query included ("GET /a?b=1").
    std::vector<std::string> targets() const;

private:
    void run();
    void serve(int client);

    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<int> held_;
    std::string lastMethod_;
    std::vector<std::string> targets_;
};

}  // namespace nettest

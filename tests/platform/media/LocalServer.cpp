/*
 * Serves the files of one folder over HTTP on the loopback address, and makes small video clips
 * with ffmpeg to serve. The constructor opens the socket and starts a thread that takes one
 * connection at a time, answers one request on it and closes it. Byte ranges are supported, so a
 * player can seek. The destructor ends the thread before it closes the socket the thread uses.
 */
#include "LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace mediatest {

LocalServer::LocalServer(std::string folder) : folder_(std::move(folder)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so servers in parallel test runs do not collide.
    // getsockname below reads back the port chosen, which url() needs.
    addr.sin_port = 0;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, since the thread uses the listening socket at once.
    thread_ = std::thread([this] { run(); });
}

LocalServer::~LocalServer() {
    // The thread sees the flag after its current wait of at most 50 ms, or after the request it is
    // serving. Closing the socket before the join would pull it away from under poll and accept.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(listen_);
}

std::string LocalServer::url(const std::string& file) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + file;
}

void LocalServer::run() {
    while (!stop_) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0) continue;
        serve(fd);
        ::close(fd);
    }
}

namespace {
void sendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // A player may hang up in the middle of a file, for example to seek. MSG_NOSIGNAL turns
        // that into an error return, where a SIGPIPE would end the whole test process. send may
        // also take only part of the data, hence the loop.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}
}  // namespace

void LocalServer::serve(int fd) {
    std::string request;
    char buf[4096];
    // Reads up to the blank line that ends the headers, which may arrive in several pieces. A
    // client silent for 2 seconds is dropped without an answer, so it cannot hold up the one
    // thread for long.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<std::size_t>(n));
    }
    std::istringstream lines(request);
    std::string method, target;
    lines >> method >> target;
    std::string name = target.substr(target.find('/') == 0 ? 1 : 0);
    if (auto q = name.find('?'); q != std::string::npos) name.resize(q);
    std::string body;
    bool found = false;
    // Only plain file names are looked up: a name with a slash or two dots in a row gets a 404, as
    // a missing file does.
    if (name.find("..") == std::string::npos && name.find('/') == std::string::npos && !name.empty()) {
        if (std::FILE* f = std::fopen((folder_ + "/" + name).c_str(), "rb")) {
            found = true;
            char chunk[65536];
            std::size_t n = 0;
            while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) body.append(chunk, n);
            std::fclose(f);
        }
    }
    if (!found) {
        const std::string r = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        sendAll(fd, r.data(), r.size());
        return;
    }
    std::size_t from = 0, to = body.size() - 1;
    bool ranged = false;
    // The 13 is the length of "Range: bytes=". Both ends are inclusive: "bytes=0-99" is 100 bytes,
    // and "bytes=100-" has no digit after the dash and so runs to the last byte. An end past the
    // file is cut back to the last byte.
    if (auto at = request.find("Range: bytes="); at != std::string::npos) {
        ranged = true;
        from = std::strtoull(request.c_str() + at + 13, nullptr, 10);
        const auto dash = request.find('-', at + 13);
        const auto end = request.find("\r\n", at);
        if (dash != std::string::npos && dash + 1 < end && std::isdigit(static_cast<unsigned char>(request[dash + 1])))
            to = std::strtoull(request.c_str() + dash + 1, nullptr, 10);
        if (to >= body.size()) to = body.size() - 1;
    }
    if (from > to || from >= body.size()) {
        const std::string r = "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        sendAll(fd, r.data(), r.size());
        return;
    }
    std::ostringstream head;
    head << (ranged ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n") << "Content-Length: " << (to - from + 1)
         << "\r\nAccept-Ranges: bytes\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    if (ranged) head << "Content-Range: bytes " << from << "-" << to << "/" << body.size() << "\r\n";
    head << "\r\n";
    const std::string h = head.str();
    sendAll(fd, h.data(), h.size());
    // A HEAD request gets the same headers, with the length the body would have, but no body.
    if (method != "HEAD") sendAll(fd, body.data() + from, to - from + 1);
}

bool makeClip(const std::string& path, int width, int height, double seconds, int fps) {
    std::ostringstream cmd;
    // A test picture with a 440 Hz tone, cut to the given length. The faststart flag puts the
    // index at the front of the file, so a player can start before it has the end. Without ffmpeg
    // the command fails and the result is false.
    cmd << "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=" << width << "x" << height << ":rate=" << fps
        << " -f lavfi -i sine=frequency=440:sample_rate=44100 -t " << seconds
        << " -c:v mpeg4 -q:v 4 -c:a aac -shortest -movflags +faststart '" << path << "'";
    return std::system(cmd.str().c_str()) == 0;
}

}  // namespace mediatest

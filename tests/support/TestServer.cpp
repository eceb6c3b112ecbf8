/*
 * Answers HTTP requests on the loopback interface from a table of canned replies. One thread polls
 * the listening socket and serves each connection to its end before it accepts the next, so a slow
 * client delays the others. The routes and the record of requests are shared with the test's
 * thread under a mutex, while the stop flag and the request count are atomic. Waits are cut into
 * 20 ms polls so that the thread soon sees the stop flag.
 */
#include "support/TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace nettest {

namespace {

void sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
        // SIGPIPE would end the whole test program. A send may take only part of the data, hence
        // the loop.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went away (it may abort a reply on purpose)
        sent += static_cast<std::size_t>(n);
    }
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 206: return "Partial Content";
        case 416: return "Range Not Satisfiable";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// A reply that takes byte ranges: the part a "Range: bytes=A-B" header asks for (206), or
// the whole body; either way it says it takes ranges.
void partOf(const std::string& head, Reply& reply) {
    reply.headers.push_back("Accept-Ranges: bytes");
    std::string lower = head;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Header names are matched without regard to case. The leading line break ties the match to
    // the start of a header line, and lowering keeps the length, so the position also fits head.
    const auto at = lower.find("\r\nrange: bytes=");
    if (at == std::string::npos) return;
    const std::size_t size = reply.body.size();
    const char* spec = head.c_str() + at + std::strlen("\r\nrange: bytes=");
    char* end = nullptr;
    const unsigned long long first = std::strtoull(spec, &end, 10);
    // With no end given the range runs to the last byte: for a body of 10 bytes, "bytes=8-" gives
    // 8 to 9.
    unsigned long long last = size == 0 ? 0 : size - 1;
    if (end && *end == '-' && std::isdigit(static_cast<unsigned char>(end[1]))) last = std::strtoull(end + 1, nullptr, 10);
    // An empty body always lands here, as no first byte is below size 0; that also keeps size - 1
    // below from wrapping.
    if (end == spec || first >= size || last < first) {
        reply.status = 416;
        reply.headers.push_back("Content-Range: bytes */" + std::to_string(size));
        reply.body.clear();
        return;
    }
    // An end past the body is cut back: "bytes=6-50" of 10 bytes sends 6-9/10, which is 4 bytes.
    last = std::min<unsigned long long>(last, size - 1);
    reply.status = 206;
    reply.headers.push_back("Content-Range: bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
    reply.body = reply.body.substr(first, last - first + 1);
}

}  // namespace

TestServer::TestServer(bool listening) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) throw std::runtime_error("socket failed");
    const int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back for url().
    addr.sin_port = 0;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind failed");
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (listening) listen();
}

TestServer::~TestServer() {
    // The flag must be set before the join, or run() would never return. The sockets are closed
    // after it, when the thread can no longer use them or add to held_.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int fd : held_) ::close(fd);
    ::close(fd_);
}

void TestServer::route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

void TestServer::listen() {
    // A second call does nothing, as the accepting thread already runs.
    if (thread_.joinable()) return;
    if (::listen(fd_, 16) != 0) throw std::runtime_error("listen failed");
    thread_ = std::thread([this] { run(); });
}

std::string TestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> TestServer::targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}

std::string TestServer::lastMethod() const {
    std::lock_guard lock(mutex_);
    return lastMethod_;
}

void TestServer::run() {
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client >= 0) serve(client);
    }
}

void TestServer::serve(int client) {
    // Read the request head, for at most 500 ms.
    std::string head;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    // The loop also ends on a silent or closed client, and what came so far is still parsed: a
    // complete request line is enough for a reply. A request body is not waited for.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && !stop_ &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, static_cast<std::size_t>(n));
    }
    const auto sp1 = head.find(' ');
    const auto sp2 = sp1 == std::string::npos ? sp1 : head.find(' ', sp1 + 1);
    if (sp2 == std::string::npos) {
        ::close(client);
        return;
    }
    const std::string method = head.substr(0, sp1);
    const std::string target = head.substr(sp1 + 1, sp2 - sp1 - 1);
    std::string path = target;
    // Routes are looked up without the query, while targets_ keeps it: /a?b=1 is answered by the
    // route /a.
    if (const auto q = path.find('?'); q != std::string::npos) path.erase(q);
    ++requests_;

    Reply reply;
    {
        std::lock_guard lock(mutex_);
        lastMethod_ = method;
        targets_.push_back(method + " " + target);
        auto it = routes_.find(path);
        if (it != routes_.end()) {
            // The reply is copied under the lock, so sending needs no lock and route() may replace
            // the entry meanwhile.
            reply = it->second;
        } else {
            reply.status = 404;
            reply.body = "not found";
        }
    }
    if (reply.hang) {
        held_.push_back(client);
        return;
    }
    // Only a 200 route can become 206 or 416; a route with another status is sent as it was set.
    if (reply.ranges && reply.status == 200) partOf(head, reply);
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    out += "Connection: close\r\n";
    for (const auto& h : reply.headers) out += h + "\r\n";
    if (reply.chunked) {
        out += "Transfer-Encoding: chunked\r\n\r\n";
    } else {
        // An announced length above the body's size makes the connection close before the client
        // has all it was promised.
        const long length = reply.announcedLength >= 0 ? reply.announcedLength : static_cast<long>(reply.body.size());
        out += "Content-Length: " + std::to_string(length) + "\r\n\r\n";
    }
    sendAll(client, out);
    // HEAD gets the same headers as GET, the length included, but no body.
    if (method != "HEAD") {
        if (reply.chunked) {
            char size[32];
            // A body of 2500 bytes goes out as chunks of 1000, 1000 and 500, with the sizes in
            // hexadecimal (3e8, 3e8, 1f4); the zero chunk after the loop ends the body.
            for (std::size_t at = 0; at < reply.body.size(); at += 1000) {
                const std::string chunk = reply.body.substr(at, 1000);
                std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
                sendAll(client, size + chunk + "\r\n");
            }
            sendAll(client, "0\r\n\r\n");
        } else {
            sendAll(client, reply.body);
        }
    }
    ::shutdown(client, SHUT_WR);
    ::close(client);
}

}  // namespace nettest

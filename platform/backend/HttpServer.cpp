#include "platform/backend/HttpServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/backend/HttpWire.h"

namespace platform {

namespace {
using SteadyClock = std::chrono::steady_clock;

constexpr size_t kMaxQueued = 64;
// Connections being read at once; past it new ones wait in the listen backlog.
constexpr size_t kMaxReading = 512;

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 413: return "Payload Too Large";
        case 503: return "Service Unavailable";
        default: return status < 500 ? "Client Error" : "Server Error";
    }
}

std::string Format(const HttpServer::Response& r) {
    std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + Reason(r.status) + "\r\n";
    out += "Content-Type: " + r.contentType + "\r\n";
    out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += r.body;
    return out;
}

// One try, never waiting: for refusals to a client that is not served at all.
void SendNow(int fd, const HttpServer::Response& r) {
    const std::string text = Format(r);
    if (send(fd, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL) < 0) {
        // The client is gone or not reading; it is closed either way.
    }
}

int MsUntil(SteadyClock::time_point t) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t - SteadyClock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 500));
}
}  // namespace

struct HttpServer::Connection {
    int fd = -1;
    uint32_t address = 0;
    SteadyClock::time_point headDeadline;
    SteadyClock::time_point deadline;
    std::string data;
    bool haveHead = false;
    size_t bodyStart = 0;
    size_t bodyLength = 0;
    HttpWire::Message message;
    bool draining = false;  // a body over the limit, read and dropped before the 413
    size_t drainLeft = 0;

    SteadyClock::time_point Limit() const { return haveHead ? deadline : std::min(headDeadline, deadline); }
};

HttpServer::HttpServer(Handler handler) : HttpServer(std::move(handler), Limits{}) {}

HttpServer::HttpServer(Handler handler, Limits limits)
    : handler_(std::move(handler)), limits_(limits) {}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Start(int port) {
    if (running_) throw std::runtime_error("server already running");
    if (port < 0 || port > 65535) throw std::runtime_error("port out of range");
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    const int yes = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listenFd_, 64) != 0) {
        const std::string why = std::strerror(errno);
        close(listenFd_);
        listenFd_ = -1;
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + why);
    }
    socklen_t len = sizeof addr;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (pipe2(wakePipe_, O_CLOEXEC) != 0) {
        close(listenFd_);
        listenFd_ = -1;
        throw std::runtime_error("cannot make the stop pipe");
    }
    running_ = true;
    reader_ = std::thread([this] { ReadLoop(); });
    for (int i = 0; i < std::max(1, limits_.threads); ++i)
        workers_.emplace_back([this] { WorkLoop(); });
    return port_;
}

void HttpServer::Stop() {
    if (!running_.exchange(false)) return;
    const char byte = 0;
    if (write(wakePipe_[1], &byte, 1) < 0) {
        // The reader also wakes within its poll period.
    }
    reader_.join();
    {
        // Taken once so that no worker is between its check and its wait when told.
        std::lock_guard lock(mutex_);
    }
    ready_.notify_all();
    for (auto& w : workers_) w.join();
    workers_.clear();
    for (auto& r : pending_) close(r.fd);
    pending_.clear();
    held_.clear();
    close(listenFd_);
    close(wakePipe_[0]);
    close(wakePipe_[1]);
    listenFd_ = wakePipe_[0] = wakePipe_[1] = -1;
}

void HttpServer::Release(int fd, uint32_t address) {
    close(fd);
    std::lock_guard lock(mutex_);
    auto it = held_.find(address);
    if (it != held_.end() && --it->second <= 0) held_.erase(it);
}

void HttpServer::Queue(Ready ready) {
    {
        std::lock_guard lock(mutex_);
        if (pending_.size() < kMaxQueued) {
            pending_.push_back(std::move(ready));
            ready_.notify_one();
            return;
        }
    }
    SendNow(ready.fd, {503, "text/plain", "busy"});
    Release(ready.fd, ready.address);
}

void HttpServer::Accept(std::vector<Connection>& reading) {
    while (reading.size() < kMaxReading) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        const int fd = accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        const uint32_t address = ntohl(peer.sin_addr.s_addr);
        bool room = false;
        {
            std::lock_guard lock(mutex_);
            int& held = held_[address];
            room = held < std::max(1, limits_.maxPerAddress);
            if (room) ++held;
        }
        if (!room) {
            SendNow(fd, {503, "text/plain", "too many connections"});
            close(fd);
            continue;
        }
        Connection c;
        c.fd = fd;
        c.address = address;
        const auto now = SteadyClock::now();
        c.headDeadline = now + std::chrono::milliseconds(limits_.headTimeoutMs);
        c.deadline = now + std::chrono::milliseconds(limits_.timeoutMs);
        reading.push_back(std::move(c));
    }
}

HttpServer::Fed HttpServer::Feed(Connection& c, std::optional<Request>& request, Response& response) const {
    char buffer[16384];
    for (;;) {
        const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return Fed::More;
            return Fed::Drop;
        }
        if (n == 0) return Fed::Drop;
        if (c.draining) {
            c.drainLeft -= std::min(c.drainLeft, static_cast<size_t>(n));
            if (c.drainLeft > 0) continue;
            response = {413, "text/plain", "body too large"};
            return Fed::Done;
        }
        c.data.append(buffer, static_cast<size_t>(n));
        if (!c.haveHead) {
            const size_t end = c.data.find("\r\n\r\n");
            if (end == std::string::npos) {
                if (c.data.size() <= HttpWire::kMaxHeadBytes) continue;
                response = {400, "text/plain", "head too large"};
                return Fed::Done;
            }
            std::string error;
            if (!HttpWire::ParseHead(c.data.substr(0, end), c.message, c.bodyLength, error)) {
                response = {400, "text/plain", error};
                return Fed::Done;
            }
            c.haveHead = true;
            c.bodyStart = end + 4;
            if (c.bodyLength > limits_.maxBody) {
                const size_t have = c.data.size() - c.bodyStart;
                if (have >= c.bodyLength || c.bodyLength > kMaxDrainBytes) {
                    response = {413, "text/plain", "body too large"};
                    return Fed::Done;
                }
                c.draining = true;
                c.drainLeft = c.bodyLength - have;
                c.data.clear();
                continue;
            }
        }
        if (c.data.size() - c.bodyStart < c.bodyLength) continue;
        const std::string& line = c.message.startLine;
        const size_t a = line.find(' ');
        const size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
        if (b == std::string::npos) {
            response = {400, "text/plain", "malformed request line"};
            return Fed::Done;
        }
        char peer[INET_ADDRSTRLEN] = "";
        const in_addr address{htonl(c.address)};
        inet_ntop(AF_INET, &address, peer, sizeof peer);
        request = Request{line.substr(0, a), line.substr(a + 1, b - a - 1), c.data.substr(c.bodyStart, c.bodyLength),
                          peer};
        return Fed::Done;
    }
}

void HttpServer::ReadLoop() {
    std::vector<Connection> reading;
    std::vector<pollfd> fds;
    auto finish = [&](size_t i, std::optional<Request> request, Response response) {
        Ready r;
        r.fd = reading[i].fd;
        r.address = reading[i].address;
        r.request = std::move(request);
        r.response = std::move(response);
        Queue(std::move(r));
    };
    while (running_) {
        // A connection out of time is closed as a dropped line would be; one sending a body
        // too large is told so.
        const auto now = SteadyClock::now();
        for (size_t i = reading.size(); i-- > 0;) {
            if (now < reading[i].Limit()) continue;
            if (reading[i].draining)
                finish(i, std::nullopt, {413, "text/plain", "body too large"});
            else
                Release(reading[i].fd, reading[i].address);
            reading.erase(reading.begin() + static_cast<std::ptrdiff_t>(i));
        }
        int waitMs = 500;
        for (const auto& c : reading) waitMs = std::min(waitMs, MsUntil(c.Limit()) + 1);
        fds.clear();
        fds.push_back({wakePipe_[0], POLLIN, 0});
        fds.push_back({reading.size() < kMaxReading ? listenFd_ : -1, POLLIN, 0});
        for (const auto& c : reading) fds.push_back({c.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), waitMs) <= 0) continue;
        if (fds[0].revents) break;
        for (size_t i = reading.size(); i-- > 0;) {
            if (!fds[i + 2].revents) continue;
            std::optional<Request> request;
            Response response;
            const Fed fed = Feed(reading[i], request, response);
            if (fed == Fed::More) continue;
            if (fed == Fed::Done)
                finish(i, std::move(request), std::move(response));
            else
                Release(reading[i].fd, reading[i].address);
            reading.erase(reading.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (fds[1].revents & POLLIN) Accept(reading);
    }
    for (const auto& c : reading) Release(c.fd, c.address);
}

void HttpServer::WorkLoop() {
    for (;;) {
        Ready ready;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return !pending_.empty() || !running_; });
            if (pending_.empty()) return;
            ready = std::move(pending_.front());
            pending_.pop_front();
        }
        Response response = std::move(ready.response);
        if (ready.request) {
            try {
                response = handler_(*ready.request);
            } catch (const std::exception&) {
                response = {500, "text/plain", "server error"};
            }
        }
        HttpWire::WriteAll(ready.fd, Format(response), limits_.timeoutMs);
        Release(ready.fd, ready.address);
    }
}

}  // namespace platform

#include "platform/backend/HttpServer.h"

#include <algorithm>
#include <cerrno>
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
constexpr size_t kMaxQueued = 64;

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
}  // namespace

HttpServer::HttpServer(Handler handler) : HttpServer(std::move(handler), Limits{}) {}

HttpServer::HttpServer(Handler handler, Limits limits)
    : handler_(std::move(handler)), limits_(limits) {}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Start(int port) {
    if (running_) throw std::runtime_error("server already running");
    if (port < 0 || port > 65535) throw std::runtime_error("port out of range");
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
    acceptor_ = std::thread([this] { AcceptLoop(); });
    for (int i = 0; i < std::max(1, limits_.threads); ++i)
        workers_.emplace_back([this] { WorkLoop(); });
    return port_;
}

void HttpServer::Stop() {
    if (!running_.exchange(false)) return;
    const char byte = 0;
    if (write(wakePipe_[1], &byte, 1) < 0) {
        // The acceptor also wakes within its poll period.
    }
    acceptor_.join();
    ready_.notify_all();
    for (auto& w : workers_) w.join();
    workers_.clear();
    for (int fd : pending_) close(fd);
    pending_.clear();
    close(listenFd_);
    close(wakePipe_[0]);
    close(wakePipe_[1]);
    listenFd_ = wakePipe_[0] = wakePipe_[1] = -1;
}

void HttpServer::AcceptLoop() {
    while (running_) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        if (poll(fds, 2, 500) <= 0) continue;
        if (fds[1].revents) break;
        if (!(fds[0].revents & POLLIN)) continue;
        const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        if (pending_.size() >= kMaxQueued) {
            HttpWire::WriteAll(fd, Format({503, "text/plain", "busy"}), 200);
            close(fd);
            continue;
        }
        pending_.push_back(fd);
        ready_.notify_one();
    }
}

void HttpServer::WorkLoop() {
    for (;;) {
        int fd = -1;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return !pending_.empty() || !running_; });
            if (pending_.empty()) return;
            fd = pending_.front();
            pending_.pop_front();
        }
        Serve(fd);
        close(fd);
    }
}

void HttpServer::Serve(int fd) {
    HttpWire::Message message;
    std::string error;
    Response response;
    if (!HttpWire::Read(fd, limits_.maxBody, limits_.timeoutMs, message, error)) {
        if (error == "timed out" || error == "connection closed") return;
        response = {error == "body too large" ? 413 : 400, "text/plain", error};
    } else {
        const size_t a = message.startLine.find(' ');
        const size_t b = message.startLine.find(' ', a == std::string::npos ? a : a + 1);
        if (a == std::string::npos || b == std::string::npos) {
            response = {400, "text/plain", "malformed request line"};
        } else {
            Request request{message.startLine.substr(0, a), message.startLine.substr(a + 1, b - a - 1),
                            std::move(message.body)};
            try {
                response = handler_(request);
            } catch (const std::exception&) {
                response = {500, "text/plain", "server error"};
            }
        }
    }
    HttpWire::WriteAll(fd, Format(response), limits_.timeoutMs);
}

}  // namespace platform

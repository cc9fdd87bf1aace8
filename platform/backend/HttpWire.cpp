#include "platform/backend/HttpWire.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>

#include <poll.h>
#include <sys/socket.h>

namespace platform {

namespace {
using SteadyClock = std::chrono::steady_clock;

int MsLeft(SteadyClock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits until fd is ready for events; false on timeout or error.
bool WaitFor(int fd, short events, SteadyClock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int left = MsLeft(deadline);
        if (left == 0) return false;
        const int rc = poll(&p, 1, left);
        if (rc > 0) return true;
        if (rc == 0) return false;
        if (errno != EINTR) return false;
    }
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
}  // namespace

std::string HttpWire::Message::Header(const std::string& lowerName) const {
    for (const auto& [name, value] : headers)
        if (name == lowerName) return value;
    return "";
}

bool HttpWire::ParseHead(const std::string& head, Message& out, size_t& bodyLength, std::string& error) {
    size_t pos = head.find("\r\n");
    out.startLine = head.substr(0, pos);
    out.headers.clear();
    while (pos != std::string::npos) {
        const size_t next = head.find("\r\n", pos + 2);
        std::string line = head.substr(pos + 2, next == std::string::npos ? std::string::npos : next - pos - 2);
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0) {
            error = "malformed header";
            return false;
        }
        out.headers.emplace_back(Lower(Trim(line.substr(0, colon))), Trim(line.substr(colon + 1)));
        pos = next;
    }
    if (!out.Header("transfer-encoding").empty()) {
        error = "chunked bodies are not accepted";
        return false;
    }
    bodyLength = 0;
    const std::string length = out.Header("content-length");
    if (!length.empty()) {
        auto res = std::from_chars(length.data(), length.data() + length.size(), bodyLength);
        if (res.ec != std::errc() || res.ptr != length.data() + length.size()) {
            error = "bad content length";
            return false;
        }
    }
    return true;
}

bool HttpWire::Read(int fd, size_t maxBody, int timeoutMs, Message& out, std::string& error) {
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    std::string data;
    size_t headEnd = std::string::npos;
    size_t bodyLength = 0;
    bool haveHead = false;
    char buffer[8192];
    for (;;) {
        if (!haveHead) {
            headEnd = data.find("\r\n\r\n");
            if (headEnd == std::string::npos && data.size() > kMaxHeadBytes) {
                error = "head too large";
                return false;
            }
            if (headEnd != std::string::npos) {
                haveHead = true;
                if (!ParseHead(data.substr(0, headEnd), out, bodyLength, error)) return false;
                if (bodyLength > maxBody) {
                    error = "body too large";
                    return false;
                }
            }
        }
        if (haveHead && data.size() - headEnd - 4 >= bodyLength) {
            out.body = data.substr(headEnd + 4, bodyLength);
            return true;
        }
        if (!WaitFor(fd, POLLIN, deadline)) {
            error = "timed out";
            return false;
        }
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            error = "connection closed";
            return false;
        }
        data.append(buffer, static_cast<size_t>(n));
    }
}

bool HttpWire::WriteAll(int fd, const std::string& data, int timeoutMs) {
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    size_t sent = 0;
    while (sent < data.size()) {
        if (!WaitFor(fd, POLLOUT, deadline)) return false;
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace platform

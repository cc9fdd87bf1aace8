/*
 * Sends one JSON POST to a loopback port and returns the status and body, or an error text. Each
 * call opens its own socket, and connecting, sending and reading draw on one time budget counted
 * from entry. LoopbackPort turns a URL into the port Post takes and refuses any other host.
 */
#include "platform/backend/HttpClient.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/backend/HttpWire.h"

namespace platform {

namespace {
// Closes the socket on every way out.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};
}  // namespace

HttpClient::Result HttpClient::Post(int port, const std::string& path, const std::string& body,
                                    int timeoutMs, size_t maxBody) {
    using SteadyClock = std::chrono::steady_clock;
    const auto start = SteadyClock::now();
    Result result;
    Socket s;
    // Non-blocking, so that connect returns at once and the wait for it can be limited by
    // timeoutMs.
    s.fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s.fd < 0) {
        result.error = "no socket";
        return result;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(s.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS) {
            result.error = std::string("cannot connect: ") + std::strerror(errno);
            return result;
        }
        // The connect is still under way. The socket turns writable on failure as well as success,
        // so SO_ERROR has to tell which; a poll result of 0 is a timeout.
        pollfd p{s.fd, POLLOUT, 0};
        int soError = 0;
        socklen_t len = sizeof soError;
        if (poll(&p, 1, timeoutMs) <= 0 ||
            getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0) {
            result.error = "cannot connect";
            return result;
        }
    }
    std::string request = "POST " + path + " HTTP/1.1\r\n";
    request += "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    request += "Content-Type: application/json\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    request += "Connection: close\r\n\r\n";
    request += body;
    // With timeoutMs 3000 and 1200 ms used, this gives 1800. The floor of 1 keeps a spent budget
    // from going negative, which poll takes as no limit.
    auto left = [&] {
        auto used = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start);
        return std::max(1, timeoutMs - static_cast<int>(used.count()));
    };
    if (!HttpWire::WriteAll(s.fd, request, left())) {
        result.error = "cannot send";
        return result;
    }
    HttpWire::Message answer;
    if (!HttpWire::Read(s.fd, maxBody, left(), answer, result.error)) return result;
    // "HTTP/1.1 200 OK"
    const size_t sp = answer.startLine.find(' ');
    if (answer.startLine.rfind("HTTP/1.", 0) != 0 || sp == std::string::npos) {
        result.error = "not an HTTP answer";
        return result;
    }
    // In the example above sp is 8, so parsing starts at the 2 and stops at the space after 200.
    const char* first = answer.startLine.data() + sp + 1;
    auto res = std::from_chars(first, answer.startLine.data() + answer.startLine.size(), result.status);
    if (res.ec != std::errc()) {
        result.error = "not an HTTP answer";
        return result;
    }
    // Set for any status that parses, a 500 included, so callers must look at status too.
    result.ok = true;
    result.body = std::move(answer.body);
    return result;
}

std::optional<int> HttpClient::LoopbackPort(const std::string& url) {
    const std::string prefix = "http://127.0.0.1:";
    if (url.rfind(prefix, 0) != 0) return std::nullopt;
    std::string rest = url.substr(prefix.size());
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    if (rest.empty() || rest.size() > 5) return std::nullopt;
    int port = 0;
    auto res = std::from_chars(rest.data(), rest.data() + rest.size(), port);
    // The parse must use up the whole rest: "8080" passes, while "80/x" stops at the slash and is
    // refused.
    if (res.ec != std::errc() || res.ptr != rest.data() + rest.size() || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

}  // namespace platform

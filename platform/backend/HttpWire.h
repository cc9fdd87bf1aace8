#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One HTTP/1.1 message on a socket, read and written with a deadline and size limits, for the
// loopback service and its client. Bodies need Content-Length; chunked transfer is refused.
class HttpWire {
public:
    static constexpr size_t kMaxHeadBytes = 16 * 1024;

    struct Message {
        std::string startLine;
        std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
        std::string body;
        // "" when absent.
        std::string Header(const std::string& lowerName) const;
    };

    // Parses a head (the text before the blank line) into out and its body length. False with
    // a reason for a malformed head, a chunked body or a bad length; a length over any limit is
    // the caller's to judge.
    static bool ParseHead(const std::string& head, Message& out, size_t& bodyLength, std::string& error);
    // False with a reason on timeout, a closed socket, a head or body over its limit, or a
    // malformed head.
    static bool Read(int fd, size_t maxBody, int timeoutMs, Message& out, std::string& error);
    static bool WriteAll(int fd, const std::string& data, int timeoutMs);
};

}  // namespace platform

#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// Posts to a service on this machine (127.0.0.1 only), with a deadline for the whole exchange.
class HttpClient {
public:
    struct Result {
        bool ok = false;  // an answer arrived (any status)
        int status = 0;
        std::string body;
        std::string error;  // why nothing arrived
    };

    static Result Post(int port, const std::string& path, const std::string& body, int timeoutMs,
                       size_t maxBody = 4 * 1024 * 1024);
    // The port of "http://127.0.0.1:PORT" (an optional trailing "/"); nullopt for any other form,
    // so the client never reaches past the machine.
    static std::optional<int> LoopbackPort(const std::string& url);
};

}  // namespace platform

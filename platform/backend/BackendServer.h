#pragma once
#include <memory>

#include "platform/backend/BackendService.h"
#include "platform/backend/HttpServer.h"

namespace platform {

// The game service on a loopback port: POST /v1/call with a request's JSON, answered with the
// answer's JSON (HTTP 200 for every answer the service gave, 400 for a body that is no request).
class BackendServer {
public:
    static constexpr const char* kCallPath = "/v1/call";

    explicit BackendServer(std::shared_ptr<BackendService> service,
                           HttpServer::Limits limits = HttpServer::Limits{});

    // 0 picks a free port; returns the bound port. Throws std::runtime_error.
    int Start(int port);
    void Stop();
    int port() const { return http_.port(); }

    HttpServer::Response Route(const HttpServer::Request& request);

private:
    std::shared_ptr<BackendService> service_;
    HttpServer http_;
};

}  // namespace platform

/*
 * Puts the service behind HTTP: Route checks path, body and method, builds a BackendRequest and
 * returns the service's answer as JSON. A refusal by the service still travels as HTTP 200; 400,
 * 404 and 405 mean that the call never reached it.
 */
#include "platform/backend/BackendServer.h"

#include <stdexcept>

#include "engine/base/BoundedJson.h"

namespace platform {

// The handler captures this, so the server must stay at one address. service_ is declared before
// http_ and is therefore destroyed after it.
BackendServer::BackendServer(std::shared_ptr<BackendService> service, HttpServer::Limits limits)
    : service_(std::move(service)),
      http_([this](const HttpServer::Request& r) { return Route(r); }, limits) {}

int BackendServer::Start(int port) { return http_.Start(port); }

void BackendServer::Stop() { http_.Stop(); }

HttpServer::Response BackendServer::Route(const HttpServer::Request& request) {
    if (request.path == "/health") return {200, "text/plain", "ok"};
    if (request.path != kCallPath) return {404, "text/plain", "unknown path"};
    if (request.method != "POST") return {405, "text/plain", "POST only"};
    const auto json = engine::BoundedJson::Parse<nlohmann::ordered_json>(request.body);
    if (json.is_discarded()) return {400, "text/plain", "body is not JSON or nests too deep"};
    BackendRequest call;
    try {
        call = BackendRequest::FromJson(json);
        // Set after parsing, because FromJson returns a new request. The service limits coupon
        // tries by this address.
        call.clientAddress = request.peer;
    } catch (const std::invalid_argument& e) {
        return {400, "text/plain", e.what()};
    }
    return {200, "application/json", service_->Handle(call).ToJson().dump()};
}

}  // namespace platform

#include "platform/backend/HttpTransport.h"

#include <stdexcept>

#include "engine/base/BoundedJson.h"
#include "platform/Configure.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/HttpClient.h"

namespace platform {

HttpTransport::HttpTransport(int port, int timeoutMs) : port_(port), timeoutMs_(timeoutMs) {}

BackendAnswer HttpTransport::Exchange(const BackendRequest& request) {
    auto result = HttpClient::Post(port_, BackendServer::kCallPath, request.ToJson().dump(), timeoutMs_);
    if (!result.ok)
        return BackendAnswer::Failure(Configure::PV_API_STATE_NETWORK_ERROR,
                                      "service unreachable: " + result.error);
    if (result.status != 200)
        return BackendAnswer::Failure(Configure::PV_API_STATE_FAILED,
                                      "service answered HTTP " + std::to_string(result.status));
    const auto json = engine::BoundedJson::Parse<nlohmann::ordered_json>(result.body);
    try {
        return BackendAnswer::FromJson(json);
    } catch (const std::invalid_argument&) {
        return BackendAnswer::Failure(Configure::PV_API_STATE_FAILED, "malformed service answer");
    }
}

}  // namespace platform

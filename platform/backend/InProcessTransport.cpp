#include "platform/backend/InProcessTransport.h"

namespace platform {

InProcessTransport::InProcessTransport(std::shared_ptr<BackendService> service)
    : service_(std::move(service)) {}

BackendAnswer InProcessTransport::Exchange(const BackendRequest& request) {
    // Through the wire form and back, so both forms hand the callers the same values.
    BackendRequest copy = BackendRequest::FromJson(request.ToJson());
    copy.clientAddress = BackendRequest::kLocalAddress;
    return BackendAnswer::FromJson(service_->Handle(copy).ToJson());
}

}  // namespace platform

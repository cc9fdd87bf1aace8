#pragma once
#include "platform/backend/BackendAnswer.h"
#include "platform/backend/BackendRequest.h"

namespace platform {

// How the client reaches the service. Exchange blocks until the answer is in; a service that
// cannot be reached answers Configure::PV_API_STATE_NETWORK_ERROR.
class BackendTransport {
public:
    virtual ~BackendTransport() = default;
    virtual BackendAnswer Exchange(const BackendRequest& request) = 0;
    // True when Exchange waits on the network, so the client runs it off the main thread.
    virtual bool Remote() const = 0;
};

}  // namespace platform

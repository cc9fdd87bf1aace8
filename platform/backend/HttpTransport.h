#pragma once
#include "platform/backend/BackendTransport.h"

namespace platform {

// The service as its own program on a loopback port.
class HttpTransport : public BackendTransport {
public:
    static constexpr int kDefaultTimeoutMs = 5000;

    explicit HttpTransport(int port, int timeoutMs = kDefaultTimeoutMs);
    BackendAnswer Exchange(const BackendRequest& request) override;
    bool Remote() const override { return true; }
    int port() const { return port_; }

private:
    int port_;
    int timeoutMs_;
};

}  // namespace platform

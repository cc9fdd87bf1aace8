#pragma once
#include <memory>

#include "platform/backend/BackendService.h"
#include "platform/backend/BackendTransport.h"

namespace platform {

// The service inside the game's own process, on the game's own store file.
class InProcessTransport : public BackendTransport {
public:
    explicit InProcessTransport(std::shared_ptr<BackendService> service);
    BackendAnswer Exchange(const BackendRequest& request) override;
    bool Remote() const override { return false; }
    BackendService& service() { return *service_; }

private:
    std::shared_ptr<BackendService> service_;
};

}  // namespace platform

#pragma once
#include <mutex>
#include <optional>
#include <string>

#include "platform/DataFolder.h"

namespace platform {

// The credentials the service gave this device, one per device identity, kept owner-only in the
// platform's data folder beside the device id - not in the save folder, so deleting the saves
// keeps the account reachable. The values are never logged.
class DeviceCredentialStore {
public:
    static constexpr const char* kFile = "backend_credentials";

    explicit DeviceCredentialStore(DataFolder folder);

    std::optional<std::string> Find(const std::string& uuid);
    // Throws std::runtime_error if the file cannot be written.
    void Keep(const std::string& uuid, const std::string& credential);
    // Why a damaged file was set aside, empty if none was.
    std::string problem() const;

private:
    DataFolder folder_;
    mutable std::mutex mutex_;
    std::string problem_;
};

}  // namespace platform

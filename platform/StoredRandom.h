#pragma once
#include <string>

#include "platform/DataFolder.h"

namespace platform {

// A random value made once per install and kept in the data folder (the device id, the device
// secret). The file is owner-only (0600) and its content is never logged.
class StoredRandom {
public:
    struct Result {
        std::string hex;      // byteCount random bytes as lower-case hex
        bool created = false;  // made on this call
        std::string problem;  // why an existing file was set aside, empty if it was fine
    };

    // Reads the value; a missing file is created, a damaged one (wrong length, not hex) is moved
    // aside and replaced, and a file readable by others is made owner-only again.
    static Result LoadOrCreate(const DataFolder& folder, const std::string& fileName,
                               size_t byteCount);
};

}  // namespace platform

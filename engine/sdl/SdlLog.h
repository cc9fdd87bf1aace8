#pragma once
#include <string>

namespace engine {

// Warnings of the drawing and sound back ends. A missing sprite or clip is asked for every frame,
// so each distinct problem is written once per process.
class SdlLog {
public:
    static void Warn(const std::string& message);
    // Writes the message only the first time this key is seen.
    static void WarnOnce(const std::string& key, const std::string& message);
};

}  // namespace engine

/*
 * Tags warnings with [sdl] for the engine log and drops repeats of a keyed one through a
 * process-wide set of seen keys.
 */
#include "engine/sdl/SdlLog.h"

#include <mutex>
#include <unordered_set>

#include "engine/base/Log.h"

namespace engine {

void SdlLog::Warn(const std::string& message) {
    Log::Warn("[sdl] {}", message);
}

void SdlLog::WarnOnce(const std::string& key, const std::string& message) {
    static std::mutex mutex;
    static std::unordered_set<std::string> seen;
    {
        // The lock guards only the set and is released before the log is written.
        std::lock_guard lock(mutex);
        if (!seen.insert(key).second) return;
    }
    Warn(message);
}

}  // namespace engine

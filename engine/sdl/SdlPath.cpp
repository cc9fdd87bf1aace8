/*
 * Checks a name's length and bytes, then its path parts, and refuses it at the first rule broken.
 */
#include "engine/sdl/SdlPath.h"

#include <filesystem>

namespace engine {

bool SdlPath::SafeRelative(const std::string& name) {
    if (name.empty() || name.size() > 256 || name.front() == '/') return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == '\\' || c == ':') return false;
    // Whole parts are compared, so "a..b" passes while "a/../b" does not.
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

}  // namespace engine

#pragma once
#include <string>

namespace engine {

// Names that come from data or scripts (sprites, clips, fonts) become file paths only through
// this check, so nothing outside the data folders is ever opened.
class SdlPath {
public:
    // Relative, non-empty, at most 256 bytes, no "." or ".." part, no backslash, colon or control byte.
    static bool SafeRelative(const std::string& name);
};

}  // namespace engine

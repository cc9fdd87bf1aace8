#pragma once
#include <string>

namespace engine {

// The screen effects in use: depth of field and the colour filter of a named profile.
struct PostProcessProfile {
    std::string name;
    bool depthOfField = false;
    float focusDistance = 10;
    std::string colorFilter;  // empty = none
};

}  // namespace engine

#pragma once
#include <string>
#include <vector>

#include "engine/fx/PostProcessProfile.h"

namespace engine {

// The post-processing stack: known profiles by name and the one in use, which the front end
// applies and tests read. Current() may be changed in place (depth of field on/off).
class PostProcess {
public:
    static PostProcessProfile& Current();
    // Adds or replaces a known profile.
    static void AddProfile(PostProcessProfile profile);
    // Makes a known profile current (a copy); false, and nothing changes, for an unknown name.
    static bool UseProfile(const std::string& name);
    static const PostProcessProfile* Find(const std::string& name);
    static std::vector<std::string> ProfileNames();
    // Forgets the profiles and resets Current() (a new run).
    static void Reset();
};

}  // namespace engine

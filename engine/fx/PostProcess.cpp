/*
 * Holds one process-wide set of named profiles and a separate current copy, so edits through
 * Current() don't reach the stored profile and UseProfile brings its values back.
 */
#include "engine/fx/PostProcess.h"

#include <map>

namespace engine {

namespace {
struct Stack {
    PostProcessProfile current{"Default", false, 10, ""};
    std::map<std::string, PostProcessProfile> profiles;
};
Stack& TheStack() {
    static Stack stack;
    return stack;
}
}  // namespace

PostProcessProfile& PostProcess::Current() { return TheStack().current; }

void PostProcess::AddProfile(PostProcessProfile profile) {
    // Copied first, because the move below may empty profile.name.
    std::string name = profile.name;
    TheStack().profiles[name] = std::move(profile);
}

bool PostProcess::UseProfile(const std::string& name) {
    const PostProcessProfile* p = Find(name);
    if (!p) return false;
    TheStack().current = *p;
    return true;
}

const PostProcessProfile* PostProcess::Find(const std::string& name) {
    auto& profiles = TheStack().profiles;
    auto it = profiles.find(name);
    return it == profiles.end() ? nullptr : &it->second;
}

std::vector<std::string> PostProcess::ProfileNames() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, p] : TheStack().profiles) out.push_back(name);
    return out;
}

// References from Current() stay valid; pointers from Find() don't outlive the old map.
void PostProcess::Reset() { TheStack() = Stack{}; }

}  // namespace engine

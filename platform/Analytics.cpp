/*
 * Checks names against plain ASCII ranges, not the locale's letters, with the length counted in
 * bytes: "level_2" passes, "2_level" does not.
 */
#include "platform/Analytics.h"

namespace platform {

bool Analytics::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 40) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(name[0])) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    return true;
}

}  // namespace platform

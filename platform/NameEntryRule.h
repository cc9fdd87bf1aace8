#pragma once
#include <string>
#include <string_view>

namespace platform {

// The rule of the names a player types (the nickname, a village's name): every white-space
// character and every comma removed as typed, then 3 to 12 UTF-16 units kept. The game's name
// editors and the game service (which keeps a nickname only in this form) share it.
class NameEntryRule {
public:
    static constexpr int kMinUnits = 3;
    static constexpr int kMaxUnits = 12;
    // The typed text without Unicode white space and commas.
    static std::string Clean(std::string_view typed);
    // True for a cleaned name of 3 to 12 UTF-16 units.
    static bool Fits(std::string_view cleaned);
    // True when the text is a name in its clean form: unchanged by Clean, and fitting.
    static bool IsCleanName(std::string_view name);
};

}  // namespace platform

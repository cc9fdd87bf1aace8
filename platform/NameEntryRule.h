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
    // True when the text holds a control character (C0, DEL or C1) or is not valid UTF-8.
    static bool HasControlCharacter(std::string_view text);
    // The one check of a village name, typed or from outside (a cloud restore, a visited
    // player's summary): clean, 3 to 12 UTF-16 units, no control character.
    static bool IsVillageName(std::string_view name);
};

}  // namespace platform

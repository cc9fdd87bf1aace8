#include "platform/NameEntryRule.h"

#include "engine/base/TextUtil.h"

namespace platform {

std::string NameEntryRule::Clean(std::string_view typed) { return engine::TextUtil::RemoveWhiteSpaceAndCommas(typed); }

bool NameEntryRule::Fits(std::string_view cleaned) {
    const int units = engine::TextUtil::Utf16Length(cleaned);
    return units >= kMinUnits && units <= kMaxUnits;
}

bool NameEntryRule::IsCleanName(std::string_view name) { return Clean(name) == name && Fits(name); }

bool NameEntryRule::HasControlCharacter(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        bool valid = true;
        const char32_t c = engine::TextUtil::DecodeUtf8(text, i, &valid);
        if (!valid || c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    }
    return false;
}

bool NameEntryRule::IsVillageName(std::string_view name) { return IsCleanName(name) && !HasControlCharacter(name); }

}  // namespace platform

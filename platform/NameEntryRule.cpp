#include "platform/NameEntryRule.h"

#include "engine/base/TextUtil.h"

namespace platform {

std::string NameEntryRule::Clean(std::string_view typed) { return engine::TextUtil::RemoveWhiteSpaceAndCommas(typed); }

bool NameEntryRule::Fits(std::string_view cleaned) {
    const int units = engine::TextUtil::Utf16Length(cleaned);
    return units >= kMinUnits && units <= kMaxUnits;
}

bool NameEntryRule::IsCleanName(std::string_view name) { return Clean(name) == name && Fits(name); }

}  // namespace platform

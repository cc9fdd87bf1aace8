/*
 * Tests the rule for typed names: white space and commas are removed, then the length must be 3 to
 * 12 UTF-16 units. Each case runs through cleaning, the length test and the combined check.
 */
#include <gtest/gtest.h>

#include "platform/NameEntryRule.h"

namespace {

using platform::NameEntryRule;

// What the name editors make of a typed text, and whether they keep it.
TEST(NameEntryRuleTest, CleansWhiteSpaceAndCommasThenKeeps3To12Utf16Units) {
    // Four bytes in UTF-8 but a surrogate pair in UTF-16, so it counts as 2 units.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // Some literals are split after a hex escape, because a following letter such as 'e' or 'f'
    // would be read as part of the escape.
    const struct {
        const char* what;
        std::string typed;
        std::string cleaned;
        bool kept;
    } cases[] = {
        {"blank, letter, comma, letter, blank, letter, blank", " a,b c ", "abc", true},
        {"two letters and a blank", "ab ", "ab", false},
        {"nothing", "", "", false},
        {"only blanks and commas", " , ,\t", "", false},
        {"a no-break space", "Ann\xC2\xA0Lee", "AnnLee", true},
        {"an ideographic space", "\xE5\xB1\xB1\xE3\x80\x80\xE7\x94\xB0\xE5\xA4\xAA", "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA", true},
        {"line breaks, tabs and the other spaces", "a\nb\rc\td\xE2\x80\x83" "e\xE2\x80\xA8" "f", "abcdef", true},
        {"a zero-width space is no white space", "ab\xE2\x80\x8B", "ab\xE2\x80\x8B", true},
        {"12 units", "abcdefghijkl", "abcdefghijkl", true},
        {"13 units", "abcdefghijklm", "abcdefghijklm", false},
        {"a character outside the basic plane counts 2: 2 + 10", emoji + "abcdefghij", emoji + "abcdefghij", true},
        {"2 + 11", emoji + "abcdefghijk", emoji + "abcdefghijk", false},
        {"one such character is 2 units", emoji, emoji, false},
        {"Hangul syllables count 1 each", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameEntryRule::Clean(c.typed), c.cleaned) << c.what;
        // The length is taken after cleaning: "ab " has three characters but leaves two, so it is
        // not kept.
        EXPECT_EQ(NameEntryRule::Fits(NameEntryRule::Clean(c.typed)), c.kept) << c.what;
        // The service's test: only a text that is its own clean form and fits.
        EXPECT_EQ(NameEntryRule::IsCleanName(c.typed), c.kept && c.typed == c.cleaned) << c.what;
    }
}

}  // namespace

/*
 * Checks the text rules for nicknames and account ids, mostly through static helpers that need no
 * running game. Inputs are raw UTF-8 bytes, so blanks outside ASCII and malformed sequences can be
 * tested exactly.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/LoginManager.h"

namespace {

TEST(LoginManagerTest, NicknamesLoseBlanksAndCommas) {
    // Blanks outside ASCII take two or three bytes, and the whole sequence has to go; removing
    // single bytes would leave broken UTF-8.
    const std::pair<const char*, const char*> cases[] = {
        {"Sunny Day", "SunnyDay"},
        {"a,b c\td\ne", "abcde"},
        {" , ", ""},
        {"Ana\xC2\xA0Lu", "AnaLu"},            // no-break space
        {"\xE3\x80\x80Mio\xE3\x80\x80", "Mio"},  // ideographic space
        {"김 철수", "김철수"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(LoginManager::StripBlanksAndCommas(in), out) << in;
}

TEST(LoginManagerTest, NicknameLengthCountsSixteenBitUnitsAndRefusesOddText) {
    // Refused text gives -1, which keeps it apart from the empty name's 0. The literals are split
    // after an escape because \x takes every hex digit that follows, so "\x01cd" would be read as
    // one escape.
    const std::pair<const char*, int> cases[] = {
        {"abc", 3},
        {"김철수", 3},
        {"\xF0\x9F\x98\x80", 2},  // one emoji, two units
        {"", 0},
        {"ab\x01" "cd", -1},       // control character
        {"\xFF\xFE" "abc", -1},    // not UTF-8
        {"\xC3", -1},              // cut short
        {"\xC0\xAF", -1},          // overlong
    };
    for (auto [in, units] : cases) EXPECT_EQ(LoginManager::NicknameLength(in), units) << in;
}

TEST(LoginManagerTest, StorableIdsAndTheirMaskedForm) {
    EXPECT_TRUE(LoginManager::IsStorableId("G:0a1b2c"));
    EXPECT_TRUE(LoginManager::IsStorableId("account-A"));
    EXPECT_FALSE(LoginManager::IsStorableId(""));
    EXPECT_FALSE(LoginManager::IsStorableId("a,b"));
    EXPECT_FALSE(LoginManager::IsStorableId("a b"));
    EXPECT_FALSE(LoginManager::IsStorableId("caf\xC3\xA9"));
    EXPECT_FALSE(LoginManager::IsStorableId(std::string(129, 'x')));
    // The number in brackets is the full length: two characters of prefix and sixteen digits make
    // 18. A four-character id shows only two, so it is not given away whole.
    EXPECT_EQ(LoginManager::Masked("G:0123456789abcdef"), "G:01...(18)");
    EXPECT_EQ(LoginManager::Masked("abcd"), "ab...(4)");
    EXPECT_EQ(LoginManager::Masked(""), "(none)");
}

TEST(LoginManagerTest, GuestNicknamesHaveALetterAndFourDigits) {
    LoginManager login;
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(std::regex_match(login.GenerateNickname(), std::regex("Guest_[A-Z][1-9][0-9]{3}")));
}

}  // namespace

#include "engine/sdl/TextWrap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Narrow characters 10 px, wide ones 20 px: enough to place every break by hand.
float FakeWidth(std::string_view s) {
    float w = 0;
    size_t i = 0;
    while (i < s.size()) w += TextWrap::IsWide(TextWrap::Decode(s, i)) ? 20.0f : 10.0f;
    return w;
}

struct WrapCase {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

class TextWrapCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapCases, BreaksWhereTheMeasureSays) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(TextWrap::Lines(c.text, c.width, FakeWidth), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextWrapCases,
    ::testing::Values(
        WrapCase{"empty", "", 100, {}},
        WrapCase{"fits", "gold 100", 80, {"gold 100"}},
        WrapCase{"breaksAtSpace", "one two three", 70, {"one two", "three"}},
        WrapCase{"dropsSpacesAtBreak", "aaa    bbb", 50, {"aaa", "bbb"}},
        WrapCase{"newlineAlwaysBreaks", "a\nb", 1000, {"a", "b"}},
        WrapCase{"emptyParagraphKept", "a\n\nb", 1000, {"a", "", "b"}},
        WrapCase{"noWidthNoWrap", "one two three", 0, {"one two three"}},
        WrapCase{"longWordBreaksAnywhere", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        WrapCase{"longWordAfterWord", "ab abcdefgh", 40, {"ab", "abcd", "efgh"}},
        WrapCase{"tooNarrowStillOneCharPerLine", "abc", 5, {"a", "b", "c"}},
        WrapCase{"wideBreaksBetweenChars", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 40,
                 {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E"}},
        WrapCase{"wideAfterLatin", "Lv \xEB\xA7\x88\xEC\x9D\x84", 50, {"Lv \xEB\xA7\x88", "\xEC\x9D\x84"}},
        WrapCase{"indentKept", "  ab", 100, {"  ab"}},
        WrapCase{"crlfTrimmed", "a\r\nb", 100, {"a", "b"}},
        WrapCase{"tabIsASpace", "ab\tcd", 30, {"ab", "cd"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextWrap, DecodeSurvivesMalformedBytes) {
    const std::string bad = "a\xC3" "b\xE6\x97";  // truncated sequences
    size_t i = 0;
    std::u32string out;
    while (i < bad.size()) out.push_back(TextWrap::Decode(bad, i));
    EXPECT_EQ(out, (std::u32string{U'a', U'\uFFFD', U'b', U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(TextWrap::Lines(bad, 20, FakeWidth).size(), 3u);
}

}  // namespace
}  // namespace engine

/*
 * Checks where TextWrap::Lines breaks text, given a width limit and a function that measures a
 * string. The table of cases uses a fake measure with round widths, so each expected line can be
 * worked out by hand. The last test passes in the layout's own character widths and demands the
 * same lines as TextMeasure, which keeps the two wrappers in step.
 */
#include "engine/sdl/TextWrap.h"

#include <gtest/gtest.h>

#include "engine/base/TextUtil.h"
#include "engine/ui/TextMeasure.h"

namespace engine {
namespace {

// Narrow characters 10 px, wide ones 20 px: enough to place every break by hand.
float FakeWidth(std::string_view s) {
    float w = 0;
    // DecodeUtf8 moves i past what it read, which is what ends the loop below.
    size_t i = 0;
    while (i < s.size()) w += IsWideCodePoint(TextUtil::DecodeUtf8(s, i)) ? 20.0f : 10.0f;
    return w;
}

struct WrapCase {
    // Also becomes the test's name through the generator below, so it must be unique and hold only
    // letters, digits or underscores.
    const char* name;
    std::string text;
    // 0 turns wrapping off; only newlines then break.
    float width;
    std::vector<std::string> lines;
};

class TextWrapCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapCases, BreaksWhereTheMeasureSays) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(TextWrap::Lines(c.text, c.width, FakeWidth), c.lines);
}

// A line may fill the width exactly: "one two" is 7 * 10 = 70 and stays whole at 70. In
// closingMarkNeverStartsALine the first two wide characters would fill 40, but the mark would then
// begin the next line, so the second character moves down with it.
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
        WrapCase{"closingMarkNeverStartsALine", "\xE6\x97\xA5\xE6\x9C\xAC\xE3\x80\x82", 40,
                 {"\xE6\x97\xA5", "\xE6\x9C\xAC\xE3\x80\x82"}},
        WrapCase{"indentKept", "  ab", 100, {"  ab"}},
        WrapCase{"crlfTrimmed", "a\r\nb", 100, {"a", "b"}},
        WrapCase{"tabIsASpace", "ab\tcd", 30, {"ab", "cd"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextWrap, DecodeSurvivesMalformedBytes) {
    // The literal is split after \xC3 because a hex escape takes every hex digit that follows, and
    // b is one.
    const std::string bad = "a\xC3" "b\xE6\x97";  // truncated sequences
    size_t i = 0;
    std::u32string out;
    while (i < bad.size()) out.push_back(TextUtil::DecodeUtf8(bad, i));
    // Each bad byte here gives its own U+FFFD: one for the lone \xC3 and two for \xE6\x97. The b
    // after the first is kept, not swallowed as a continuation byte.
    EXPECT_EQ(out, (std::u32string{U'a', U'\uFFFD', U'b', U'\uFFFD', U'\uFFFD'}));
    // Five characters of 10 each, two to a line of 20, make three lines.
    EXPECT_EQ(TextWrap::Lines(bad, 20, FakeWidth).size(), 3u);
}

// The renderer's wrap, given the layout's own widths, must break exactly where TextMeasure does;
// otherwise a label sized by the layout would draw on more lines than it was given. Widths sit
// 0.4 past whole units so neither side's rounding slack decides a break.
TEST(TextWrap, AgreesWithTheLayoutGivenItsWidths) {
    constexpr float kFont = 20;  // narrow 11, wide 20: every sum is whole
    auto layoutWidth = [](std::string_view s) {
        float w = 0;
        for (char32_t cp : DecodeUtf8(s)) w += CharAdvance(cp, kFont);
        return w;
    };
    const std::vector<std::string> texts = {
        "one two three four five",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87",
        "Lv 12 \xEB\xA7\x88\xEC\x9D\x84 gold",
        "abcdefghijklmnop",
        "a\n\nb c\r\nd",
        "  indented  words  ",
        "tab\tseparated\twords",
        "ab \xE4\xBD\xA0\xE5\xA5\xBD longword",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE3\x80\x82\xE8\xAA\x9E\xE3\x80\x81OK\xE3\x80\x82" "ab \xE3\x80\x82" "cd",
    };
    for (const std::string& text : texts) {
        // 0 is the unwrapped case. The others hold 4 narrow or 2 wide characters (44 or 40), 6 or
        // 3 (66 or 60), and 10 or 6 (110 or 120).
        for (float width : {0.0f, 44.4f, 66.4f, 120.4f}) {
            SCOPED_TRACE(text + " @ " + std::to_string(width));
            EXPECT_EQ(TextWrap::Lines(text, width, layoutWidth), TextMeasure(text, kFont, width).lines);
        }
    }
}

}  // namespace
}  // namespace engine

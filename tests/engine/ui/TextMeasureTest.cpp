#include "engine/ui/TextMeasure.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct WrapCase {
    const char* name;
    std::string text;
    float fontSize;
    float wrap;
    std::vector<std::string> lines;
    bool brokenWord = false;  // a word, not a wide character, split over lines
};

class TextMeasureWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextMeasureWrap, BreaksLines) {
    const WrapCase& c = GetParam();
    TextLayout l = TextMeasure(c.text, c.fontSize, c.wrap);
    EXPECT_EQ(l.lines, c.lines);
    EXPECT_EQ(l.brokenWord, c.brokenWord);
    EXPECT_FLOAT_EQ(l.height, static_cast<float>(c.lines.size()) * 1.25f * c.fontSize);
    ASSERT_EQ(l.lineWidths.size(), l.lines.size());
    for (float w : l.lineWidths) {
        if (c.wrap > 0) {
            EXPECT_LE(w, c.wrap + 1e-3f) << "a line wider than the wrap width";
        }
    }
}

// Font size 20: a Latin char is 11 wide, a CJK char 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextMeasureWrap,
    ::testing::Values(
        WrapCase{"Empty", "", 20, 100, {}},
        WrapCase{"NoWrap", "hello world", 20, 0, {"hello world"}},
        // "hello world" = 11 chars = 121 > 110: breaks at the space, which is dropped.
        WrapCase{"AtSpace", "hello world", 20, 110, {"hello", "world"}},
        // Exactly fits: 10 chars = 110.
        WrapCase{"ExactFit", "aaaaa bbbb", 20, 110, {"aaaaa bbbb"}},
        // 12 chars cannot fit in 55 (5 chars): broken anywhere.
        WrapCase{"LongWordBreaks", "abcdefghijkl", 20, 55, {"abcde", "fghij", "kl"}, true},
        WrapCase{"LongWordAfterShort", "ab abcdefghijkl", 20, 55, {"ab", "abcde", "fghij", "kl"}, true},
        // A word that only needs a line of its own moves down whole.
        WrapCase{"WordMovesDownWhole", "ab abcde", 20, 55, {"ab", "abcde"}},
        WrapCase{"Newlines", "a\n\nb\n", 20, 0, {"a", "", "b", ""}},
        // 5 CJK chars = 100 > 60: three per line, broken between any two.
        WrapCase{"CjkBreaksAnywhere", "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C\xE5\x95\x8A", 20, 60,
                 {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96", "\xE7\x95\x8C\xE5\x95\x8A"}},
        // Hangul syllables count as wide too.
        WrapCase{"Hangul", "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4", 20, 40,
                 {"\xEA\xB0\x80\xEB\x82\x98", "\xEB\x8B\xA4"}},
        // "日本語。" in 60: the full stop never starts a line, it goes down with "語".
        WrapCase{"CjkClosingMarkStaysWithItsCharacter", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x80\x82", 20, 60,
                 {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E\xE3\x80\x82"}},
        // The long-vowel mark stays too: "データ" in 40 is "デー" / "タ".
        WrapCase{"LongVowelMarkStays", "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF", 20, 40,
                 {"\xE3\x83\x87\xE3\x83\xBC", "\xE3\x82\xBF"}},
        // Latin word glued to CJK: the CJK char may start the next line.
        WrapCase{"MixedLatinCjk", "ab\xE4\xBD\xA0\xE5\xA5\xBD", 20, 45, {"ab\xE4\xBD\xA0", "\xE5\xA5\xBD"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
    const char* name;
    std::string text;
    float maxSize, minSize, width, height;
    bool wrap;
    float size;  // the size it is drawn at
};

class TextFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFit, TakesTheLargestWholeSizeThatFits) {
    const FitCase& c = GetParam();
    const float size = FitFontSize(c.text, c.maxSize, c.minSize, c.width, c.height, c.wrap);
    EXPECT_FLOAT_EQ(size, c.size);
    // The size found fits (unless it is the least size), and one unit more would not.
    const float wrapAt = c.wrap ? c.width : 0;
    if (size > c.minSize) {
        EXPECT_TRUE(LayoutFits(TextMeasure(c.text, size, wrapAt), c.width, c.height));
    }
    if (size < c.maxSize && size > c.minSize) {
        EXPECT_FALSE(LayoutFits(TextMeasure(c.text, size + 1, wrapAt), c.width, c.height));
    }
}

// "Settings" is 8 characters: 4.4 x the size wide; "ピックボックス" 7 wide characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFit,
    ::testing::Values(
        FitCase{"FitsAsItIs", "Settings", 40, 16, 200, 60, false, 40},
        // 4.4 x 40 = 176 > 150: the largest whole size is 34 (149.6 wide).
        FitCase{"ShrinksToTheWidth", "Settings", 40, 16, 150, 60, false, 34},
        FitCase{"StopsAtTheLeastSize", "Settings", 40, 30, 100, 60, false, 30},
        // 7 wide characters in 250: 35 each.
        FitCase{"WideText", "\xE3\x83\x94\xE3\x83\x83\xE3\x82\xAF\xE3\x83\x9C\xE3\x83\x83\xE3\x82\xAF\xE3\x82\xB9", 40,
                16, 250, 60, false, 35},
        // The height counts: two lines at 40 need 100.
        FitCase{"TwoLinesInAShortBox", "Save\nLoad", 40, 16, 300, 80, false, 32},
        // Wrapping: "Cancel order" is 12 characters; at 40 "Cancel" alone is 132 > 120, a split word.
        FitCase{"WrapsAtSpacesNeverInsideAWord", "Cancel order", 40, 16, 120, 120, true, 36},
        FitCase{"EmptyText", "", 40, 16, 10, 10, false, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextMeasure, WidthsUseTheTwoCharacterClasses) {
    EXPECT_FLOAT_EQ(TextMeasure("abcd", 10, 0).width, 22.0f);
    EXPECT_FLOAT_EQ(TextMeasure("\xE6\x97\xA5\xE6\x9C\xAC", 10, 0).width, 20.0f);  // two CJK
    EXPECT_FLOAT_EQ(TextMeasure("\xEF\xBC\xA1", 10, 0).width, 10.0f);               // full-width A
    EXPECT_FLOAT_EQ(TextMeasure("\xC3\xA9", 10, 0).width, 5.5f);                    // e acute: other
    // The widest line decides the width.
    EXPECT_FLOAT_EQ(TextMeasure("ab\nabcd", 10, 0).width, 22.0f);
}

TEST(TextMeasure, MalformedUtf8StillMeasures) {
    TextLayout l = TextMeasure(std::string("a\xFF\xE4z"), 10, 0);
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_FLOAT_EQ(l.width, 4 * 5.5f);  // a, two replacement characters, z
}

}  // namespace
}  // namespace engine

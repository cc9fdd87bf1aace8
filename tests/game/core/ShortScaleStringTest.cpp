/*
 * Pins the exact text that ShortScaleString gives for numbers, from plain grouped digits to a
 * mantissa with a letter code or a short-scale name. One table of cases runs through Format, which
 * picks the function to call, while the language is set on the game manager before each call.
 * Separate tests check the suffix tables, the separators of each language, and the behaviour when
 * no game manager exists.
 */
#include "core/ShortScaleString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "GameFixture.h"

namespace {

// Each value stands for one function under test. A new one needs a case in both Format and Name,
// because an unhandled value falls through to their empty strings.
enum class Op { Double, Large, Cut, Mini, Float, Int };

// Every input is held as a double so that one table serves all the functions. The start field is
// the threshold from which a suffix is used: 5000 with a start of 10000 stays "5,000", while 12000
// becomes "12 A".
struct NumberCase {
    Op op;
    double value;
    int precision;
    double start;
    int language;
    bool symbol;
    const char* expected;
};

std::string Format(const NumberCase& c) {
    switch (c.op) {
        case Op::Double: return ShortScaleString::parseDouble(c.value, c.precision, c.start, c.symbol);
        case Op::Large: return ShortScaleString::parseDoubleLarge(c.value, c.precision, c.start, c.symbol);
        case Op::Cut: return ShortScaleString::parseDoubleCut(c.value, c.precision, c.start, c.symbol);
        case Op::Mini: return ShortScaleString::parseDoubleMini(c.value, c.precision, c.start, c.symbol);
        case Op::Float:
            // Narrowing happens here, so the function receives the nearest float to the table's
            // value and its result can differ in the last digit from the double one.
            return ShortScaleString::parseFloat(static_cast<float>(c.value), c.precision, static_cast<float>(c.start),
                                                c.symbol);
        case Op::Int:
            // A double holds every 32-bit int exactly, so INT_MAX and INT_MIN arrive unchanged.
            // Rows for this operation must stay within the range of int, since converting a larger
            // double is undefined.
            return ShortScaleString::parseInt(static_cast<int>(c.value), c.precision, static_cast<int>(c.start),
                                              c.symbol);
    }
    return "";
}

const char* Name(Op op) {
    switch (op) {
        case Op::Double: return "parseDouble";
        case Op::Large: return "parseDoubleLarge";
        case Op::Cut: return "parseDoubleCut";
        case Op::Mini: return "parseDoubleMini";
        case Op::Float: return "parseFloat";
        case Op::Int: return "parseInt";
    }
    return "";
}

constexpr bool S = true;   // letter codes
constexpr bool N = false;  // short-scale names
// Comparisons of size with NaN are false, so it belongs to neither side of the threshold; the
// table expects "0" for it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The language is the game state's: the cases run through GameManager::currentLangNum.
class ShortScaleStringTest : public GameFixture {};

TEST_F(ShortScaleStringTest, PinsTheTextOfEveryOperation) {
    // The Mini rows cut the mantissa to four characters, counting sign and point: 1.234567 gives
    // "1.23", -1.234567 gives "-1.2", and 999.999 gives "999." with its point left at the end. The
    // Int rows drop the remainder towards zero at each step: -2500 gives -2, and INT_MAX goes
    // through 2147483 and 2147 to 2, hence "2 C".
    const NumberCase cases[] = {
        // parseDouble: whole numbers below the threshold, floored mantissa and suffix above it
        {Op::Double, 1500, 2, 1000, 1, S, "1.5 A"},
        {Op::Double, 1234567, 2, 1000, 1, S, "1.23 B"},
        {Op::Double, -1234567, 2, 1000, 1, S, "-1.24 B"},  // flooring moves negative values down
        {Op::Double, 999, 2, 1000, 1, S, "999"},
        {Op::Double, 999.99, 2, 1000, 1, S, "1,000"},  // whole-number pattern rounds, no suffix
        {Op::Double, 999999, 2, 1000, 1, S, "999.99 A"},  // floors, never rounds up to "1,000 A"
        {Op::Double, 0.4, 2, 1000, 1, S, ""},
        {Op::Double, 0, 2, 1000, 1, S, "0"},
        {Op::Double, kNaN, 2, 1000, 1, S, "0"},
        {Op::Double, 5000, 2, 10000, 1, S, "5,000"},
        {Op::Double, 12000, 2, 10000, 1, S, "12 A"},
        {Op::Double, 12.345, 2, 1000, 1, S, "12"},
        {Op::Double, 1234567.891, 2, 1e7, 1, S, "1,234,568"},
        {Op::Double, 1500, 2, 1000, 1, N, "1.5 thousand"},
        {Op::Double, 1e9, 2, 1000, 1, N, "1 billion"},
        {Op::Double, 1e6, 0, 1000, 1, S, "1 B"},
        {Op::Double, 1e12, 2, 1000, 1, S, "1 D"},
        {Op::Double, 2.5e78, 2, 1000, 1, S, "2.5 Z"},
        {Op::Double, 2.5e81, 2, 1000, 1, S, "2.5 AA"},
        {Op::Double, 2.5e156, 2, 1000, 1, S, "2.5 AZ"},
        {Op::Double, 2.5e159, 2, 1000, 1, S, "2.5 BA"},
        {Op::Double, 2.5e237, 2, 1000, 1, S, "2.5 CA"},
        {Op::Double, 2.5e306, 0, 1000, 1, S, "2 CX"},
        {Op::Double, 2.5e306, 2, 1000, 1, N, "2,499.99 centillion"},  // past the last name: whole
        {Op::Large, 1234567, 2, 1000, 1, S, "1.23 B"},
        {Op::Cut, 12345678, 1, 1000, 1, S, "12.3 B"},
        // parseDouble in the other languages
        {Op::Double, 1234567, 2, 1000, 8, S, "1,23 B"},
        {Op::Double, 1234, 0, 10000, 8, S, "1.234"},
        {Op::Double, 1234, 0, 10000, 5, S, "1 234"},
        {Op::Double, 1234567.891, 2, 1e7, 2, S, "1,234,568"},
        {Op::Double, 1234567.891, 2, 1e7, 3, S, "1.234.568"},
        {Op::Double, 1234567.891, 2, 1e7, 4, S, "1.234.568"},
        {Op::Double, 1234567.891, 2, 1e7, 5, S, "1 234 568"},
        {Op::Double, 1234567.891, 2, 1e7, 6, S, "1 234 568"},
        {Op::Double, 1234567.891, 2, 1e7, 7, S, "1,234,568"},
        {Op::Double, 1234567.891, 2, 1e7, 9, S, "1,234,568"},
        {Op::Double, 1234567.891, 2, 1e7, 10, S, "1,234,568"},
        {Op::Double, 1234567.891, 2, 1e7, 11, S, "1.234.568"},
        {Op::Double, 1234567.891, 2, 1e7, 0, S, "1,234,568"},  // out of range: unchanged
        {Op::Double, 1234567.891, 2, 1e7, 12, S, "1,234,568"},
        {Op::Double, 1234567, 2, 1000, 3, S, "1,23 B"},
        {Op::Double, 1234567, 2, 1000, 4, S, "1,23 B"},
        {Op::Double, 1234567, 2, 1000, 5, S, "1,23 B"},
        {Op::Double, 1234567, 2, 1000, 6, S, "1,23 B"},
        {Op::Double, 1234567, 2, 1000, 11, S, "1,23 B"},
        {Op::Double, 1234567, 2, 1000, 2, S, "1.23 B"},
        {Op::Double, 1234567, 2, 1000, 7, S, "1.23 B"},
        {Op::Double, 1234567, 2, 1000, 9, S, "1.23 B"},
        {Op::Double, 1234567, 2, 1000, 10, S, "1.23 B"},
        {Op::Double, 1234567890123.0, 2, 1e15, 6, S, "1 234 567 890 123"},
        // parseFloat: single precision; below the threshold decimals stay
        {Op::Float, 12.345, 2, 1000, 1, S, "12.34"},
        {Op::Float, 0.4, 2, 1000, 1, S, ".4"},  // the pattern has no leading zero
        {Op::Float, 1500, 2, 1000, 1, S, "1.5 A"},
        {Op::Float, 1234567, 2, 1000, 1, S, "1.23 B"},
        {Op::Float, -1234567, 2, 1000, 1, S, "-1.24 B"},
        {Op::Float, 1234.5, 2, 10000, 8, S, "1.234,5"},
        {Op::Float, 0, 2, 1000, 1, S, "0"},
        // parseDoubleMini: at most four characters of mantissa
        {Op::Mini, 1234567, 1, 1000, 1, S, "1.23 B"},
        {Op::Mini, 12345678, 1, 1000, 1, S, "12.3 B"},
        {Op::Mini, 123456789, 1, 1000, 1, S, "123 B"},
        {Op::Mini, 999999, 1, 1000, 1, S, "999. A"},
        {Op::Mini, 1000, 1, 1000, 1, S, "1 A"},
        {Op::Mini, -1234567, 1, 1000, 1, S, "-1.2 B"},
        {Op::Mini, 999.99, 1, 1000, 1, S, "1,000"},
        {Op::Mini, 12345, 1, 1000, 8, S, "12,3 A"},
        {Op::Mini, 1234567, 1, 1000, 5, S, "1,23 B"},
        {Op::Mini, 1500000, 1, 1000, 1, N, "1.5 million"},
        // parseInt: truncating division, whole mantissa
        {Op::Int, 1999, 3, 1000, 1, S, "1 A"},
        {Op::Int, 1000000, 3, 1000, 1, S, "1 B"},
        {Op::Int, -2500, 3, 1000, 1, S, "-2 A"},
        {Op::Int, 999, 3, 1000, 1, S, "999"},
        {Op::Int, 999999, 3, 1000, 1, S, "999 A"},
        {Op::Int, 0, 3, 1000, 1, S, "0"},
        {Op::Int, 1234, 0, 10000, 5, S, "1 234"},
        {Op::Int, 1234, 0, 10000, 11, S, "1.234"},
        {Op::Int, INT_MAX, 2, 1000, 1, S, "2 C"},
        {Op::Int, INT_MIN, 2, 1000, 1, S, "-2 C"},
        {Op::Int, 1500000, 2, 1000, 1, N, "1 million"},
    };
    auto* gm = StartGame(false);
    for (const auto& c : cases) {
        // Names the failing row, since all rows share one assertion. std::to_string writes fixed
        // notation with six decimals, so very large inputs appear as long runs of digits.
        SCOPED_TRACE(std::string(Name(c.op)) + "(" + std::to_string(c.value) + ", " + std::to_string(c.precision) +
                     ", " + std::to_string(c.start) + ") language " + std::to_string(c.language));
        // Set for every row, so no case depends on the language of the one before it and rows can
        // be reordered freely.
        gm->currentLangNum = c.language;
        // A non-fatal check, so one wrong text does not hide the results of the later rows.
        EXPECT_EQ(Format(c), c.expected);
    }
}

TEST(ShortScaleStringTables, HoldTheSuffixesInOrder) {
    const auto& names = ShortScaleString::ShortScaleReference;
    const auto& codes = ShortScaleString::ShortScaleSymbolReference;
    // The sizes are fatal checks because the lookups below index up to 100 and 101. The codes have
    // one entry more than the names, so the largest values can have a code but no name of their
    // own.
    ASSERT_EQ(names.size(), 101u);
    ASSERT_EQ(codes.size(), 102u);
    EXPECT_EQ(names[0], "thousand");
    EXPECT_EQ(names[25], "quinvigitillion");  // the game's own spelling
    EXPECT_EQ(names[100], "centillion");
    EXPECT_EQ(codes[0], "A");
    EXPECT_EQ(codes[25], "Z");
    // From index 26 on there are two letters: index / 26 picks the first, counting from 1, and
    // index % 26 the second, counting from 0. For 101 that is 3 and 23, so "CX".
    EXPECT_EQ(codes[26], "AA");
    EXPECT_EQ(codes[52], "BA");
    EXPECT_EQ(codes[78], "CA");
    EXPECT_EQ(codes[101], "CX");
}

TEST(ShortScaleStringSeparators, FollowEachLanguage) {
    struct Case {
        int language;
        const char* expected;
    };
    // Languages 3, 4, 8 and 11 swap comma and point, so "1,234.5" becomes "1.234,5". Languages 5
    // and 6 use a space for grouping and a comma for decimals; the grouping comma has to be
    // replaced before the point, or the new decimal comma would turn into a space too. The numbers
    // 0 and 12 lie outside the languages and leave the text as it is.
    const Case cases[] = {{1, "1,234.5_x"}, {2, "1,234.5_x"},  {3, "1.234,5,x"},  {4, "1.234,5,x"},
                          {5, "1 234,5_x"}, {6, "1 234,5_x"},  {7, "1,234.5_x"},  {8, "1.234,5,x"},
                          {9, "1,234.5_x"}, {10, "1,234.5_x"}, {11, "1.234,5,x"}, {0, "1,234.5_x"},
                          {12, "1,234.5_x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // An underscore already in the text also ends as "," where the separators swap.
        EXPECT_EQ(ShortScaleString::ConvertLocalNumuric("1,234.5_x", c.language), c.expected);
    }
}

// Without a game state the separators are English ones.
TEST(ShortScaleStringSeparators, DefaultToEnglishWithoutGameState) {
    // This test needs a process state with no game manager. One left over from an earlier test
    // would supply its own language, so the test stops here in that case.
    ASSERT_EQ(GameManager::instance.get(), nullptr);
    EXPECT_EQ(ShortScaleString::parseDouble(1234567, 2, 1000, true), "1.23 B");
    // Called without a language, the conversion falls back on the game state; with none present
    // the text comes back unchanged.
    EXPECT_EQ(ShortScaleString::ConvertLocalNumuric("1,234.5"), "1,234.5");
}

}  // namespace

/*
 * Pins the text that numbers turn into and the numbers that text turns back into, by pattern and
 * by culture. A large table runs doubles through Format, and smaller tests cover floats, integers,
 * default texts, the culture list and the parsers. Two things decide most expected values: how
 * many significant digits a type keeps before rounding, and which separators the culture supplies.
 * Parsing reports bad input as an empty optional, while a bad standard format throws.
 */
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

using engine::NumberCulture;
using engine::NumberText;

namespace {

// One row of the table. The culture is a code looked up through ForCode, which gives the invariant
// culture for a code it does not list.
struct DoubleCase {
    double value;
    const char* pattern;
    const char* culture;  // "" = invariant
    const char* expected;
};

class DoublePatterns : public ::testing::TestWithParam<DoubleCase> {};

// Runs once per row as a test of its own, so one wrong row does not hide the others.
TEST_P(DoublePatterns, FormatsLikeTheGameTexts) {
    const DoubleCase& c = GetParam();
    EXPECT_EQ(NumberText::Format(c.value, c.pattern, NumberCulture::ForCode(c.culture)), c.expected)
        << c.value << " with \"" << c.pattern << "\" in \"" << c.culture << "\"";
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A # drops a digit that is not needed
// while a 0 forces it, so zero is empty under "#,#" but "0" under "#,0". A value that rounds to
// zero loses its sign, and with three sections it takes the third, so -0.4 gives "zero". A
// trailing comma divides by a thousand: 1234567 under "#,#," becomes 1234.567, then "1,235". A
// percent sign multiplies by a hundred, so 0.256 gives "26%".
INSTANTIATE_TEST_SUITE_P(
    Table, DoublePatterns,
    ::testing::Values(
        // general forms
        DoubleCase{1e15, "G15", "", "1E+15"}, DoubleCase{1e14, "G15", "", "100000000000000"},
        DoubleCase{0.00001, "G15", "", "1E-05"}, DoubleCase{0.0001, "G15", "", "0.0001"},
        DoubleCase{123456789012345678.0, "G15", "", "1.23456789012346E+17"},
        DoubleCase{0.1 + 0.2, "G15", "", "0.3"}, DoubleCase{-2.5e-7, "G15", "", "-2.5E-07"},
        DoubleCase{1.5, "G15", "de-DE", "1,5"}, DoubleCase{1234.5, "G", "", "1234.5"},
        DoubleCase{12345.678, "G3", "", "1.23E+04"}, DoubleCase{0.1 + 0.2, "R", "", "0.30000000000000004"},
        // "#,#": whole number with groups, empty for zero
        DoubleCase{1234567, "#,#", "", "1,234,567"}, DoubleCase{0, "#,#", "", ""},
        DoubleCase{0.4, "#,#", "", ""}, DoubleCase{0.5, "#,#", "", "1"}, DoubleCase{2.5, "#,#", "", "3"},
        DoubleCase{-2.5, "#,#", "", "-3"}, DoubleCase{-0.4, "#,#", "", ""}, DoubleCase{999.99, "#,#", "", "1,000"},
        DoubleCase{12.345, "#,#", "", "12"}, DoubleCase{-1234567, "#,#", "", "-1,234,567"},
        // "#,#.##": up to two decimals, no point when none remain
        DoubleCase{1234.5678, "#,#.##", "", "1,234.57"}, DoubleCase{1.5, "#,#.##", "", "1.5"},
        DoubleCase{12, "#,#.##", "", "12"}, DoubleCase{0.001, "#,#.##", "", ""},
        DoubleCase{1.005, "#,#.##", "", "1.01"},  // 1.00499999999999989 is 1.005 at 15 digits
        DoubleCase{-1.235, "#,#.##", "", "-1.24"}, DoubleCase{1.23, "#,#.", "", "1"},
        DoubleCase{1234567.5, "#,#.##", "de-DE", "1.234.567,5"}, DoubleCase{1234567.5, "#,#.##", "fr-FR", "1 234 567,5"},
        // "#,0", "#,##0", "00", "0", "###.##", "0.#"
        DoubleCase{0, "#,0", "", "0"}, DoubleCase{1234, "#,0", "", "1,234"}, DoubleCase{1234567.891, "#,##0", "", "1,234,568"},
        DoubleCase{5, "00", "", "05"}, DoubleCase{123, "00", "", "123"}, DoubleCase{0.5, "0", "", "1"},
        DoubleCase{1.5, "0", "", "2"}, DoubleCase{2.5, "0", "", "3"}, DoubleCase{-0.4, "0", "", "0"},
        DoubleCase{12.345, "###.##", "", "12.35"}, DoubleCase{0.5, "###.##", "", ".5"},
        DoubleCase{12345.5, "###.##", "", "12345.5"}, DoubleCase{0.05, "0.#", "", "0.1"},
        DoubleCase{1.04, "0.#", "", "1"}, DoubleCase{0, "0.#", "", "0"}, DoubleCase{9.96, "0.#", "", "10"},
        DoubleCase{1234.5, "#,0.00", "ru", "1 234,50"},
        // literal text, sections, scaling, percent, exponent
        DoubleCase{1234, "x#,#y", "", "x1,234y"}, DoubleCase{5, "'#'0", "", "#5"}, DoubleCase{5, "0 \"pts\"", "", "5 pts"},
        DoubleCase{5, "\\#0", "", "#5"}, DoubleCase{-5, "0;(0);zero", "", "(5)"}, DoubleCase{0, "0;(0);zero", "", "zero"},
        DoubleCase{0.4, "0;(0);zero", "", "zero"}, DoubleCase{-0.4, "0;(0);zero", "", "zero"},
        DoubleCase{1234567, "#,#,", "", "1,235"}, DoubleCase{0.256, "0%", "", "26%"},
        DoubleCase{12345, "0.00E+00", "", "1.23E+04"}, DoubleCase{0.00012345, "0.00E+00", "", "1.23E-04"},
        // standard N, F, E
        DoubleCase{1234.5, "N1", "", "1,234.5"}, DoubleCase{1234.56, "N0", "", "1,235"}, DoubleCase{0.5, "N0", "", "1"},
        DoubleCase{2.5, "N0", "", "3"}, DoubleCase{-0.4, "N0", "", "0"}, DoubleCase{1234.5, "N", "", "1,234.50"},
        DoubleCase{1234.5, "N2", "de-DE", "1.234,50"}, DoubleCase{1234.5, "N2", "fr-FR", "1 234,50"},
        DoubleCase{-1234.5, "N1", "", "-1,234.5"}, DoubleCase{0.05, "N1", "", "0.1"}, DoubleCase{1.005, "F2", "", "1.01"},
        DoubleCase{2.5, "F0", "", "3"}, DoubleCase{1234.5, "F1", "", "1234.5"}, DoubleCase{0.001, "F1", "", "0.0"},
        DoubleCase{12345.6789, "E2", "", "1.23E+004"}, DoubleCase{0, "E1", "", "0.0E+000"},
        // not-a-number and infinities whatever the pattern
        DoubleCase{std::numeric_limits<double>::quiet_NaN(), "#,#", "", "NaN"},
        DoubleCase{std::numeric_limits<double>::infinity(), "N0", "", "Infinity"},
        DoubleCase{-std::numeric_limits<double>::infinity(), "G15", "", "-Infinity"}));

TEST(NumberTextTest, FloatGeneralAndDefaultText) {
    // At seven digits this is 134.5200, and the trailing zeros go.
    EXPECT_EQ(NumberText::G7(134.51999f), "134.52");
    EXPECT_EQ(NumberText::G7(0.1f), "0.1");
    EXPECT_EQ(NumberText::ToStringFloat(1e7f), "1E+07");
    // Seven digits still fit and stay plain, while 1e7 needs an eighth and moves to an exponent.
    EXPECT_EQ(NumberText::ToStringFloat(1234567.0f), "1234567");
    // Cut to seven digits, so this text does not read back as the same float.
    EXPECT_EQ(NumberText::ToStringFloat(16777216.0f), "1.677722E+07");
    // Negative zero shows no sign.
    EXPECT_EQ(NumberText::ToStringFloat(-0.0f), "0");
    EXPECT_EQ(NumberText::ToStringFloat(0.5f, NumberCulture::ForCode("fr-FR")), "0,5");
}

TEST(NumberTextTest, DoubleDefaultTextIsShortestRoundTrip) {
    EXPECT_EQ(NumberText::ToStringDouble(0.1), "0.1");
    // Fifteen digits would give 0.3, which reads back as a different double, so the longer text is
    // kept.
    EXPECT_EQ(NumberText::ToStringDouble(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumberText::ToStringDouble(1e14), "100000000000000");
    EXPECT_EQ(NumberText::ToStringDouble(1e15), "1E+15");
    // The exponent does not depend on size alone: 1e15 above turns into 1E+15, yet this larger
    // value needs all sixteen digits and stays plain.
    EXPECT_EQ(NumberText::ToStringDouble(1234567890123456.0), "1234567890123456");
    EXPECT_EQ(NumberText::ToStringDouble(-1.5), "-1.5");
    EXPECT_EQ(NumberText::ToStringDouble(0.00001), "1E-05");
    EXPECT_EQ(NumberText::ToStringDouble(0.0), "0");
    // G15 stops at fifteen digits even when that no longer reads back exactly.
    EXPECT_EQ(NumberText::G15(1.0 / 3.0), "0.333333333333333");
}

TEST(NumberTextTest, FloatPatternsRoundAtSevenDigits) {
    // 0.1f is 0.100000001490116...: at 7 digits it is 0.1 exactly.
    EXPECT_EQ(NumberText::Format(0.1f, "0.000000000"), "0.100000000");
    // The cast picks the double overload, which keeps more digits, so the float's own error
    // becomes visible in the ninth decimal.
    EXPECT_EQ(NumberText::Format(static_cast<double>(0.1f), "0.000000000"), "0.100000001");
    // At seven digits the value is 12.345, and the half goes up.
    EXPECT_EQ(NumberText::Format(12.345f, "#,#.##"), "12.35");
    EXPECT_EQ(NumberText::Format(87.5f, "N1"), "87.5");
}

TEST(NumberTextTest, IntegersAndTheirCultures) {
    EXPECT_EQ(NumberText::Format(1234567, "#,0"), "1,234,567");
    // Languages 8, 5 and 11 are de-DE, fr-FR and tr-TR in the table checked by CultureTable.
    EXPECT_EQ(NumberText::Format(1234567, "#,0", NumberCulture::ForLanguage(8)), "1.234.567");
    EXPECT_EQ(NumberText::Format(1234567, "#,0", NumberCulture::ForLanguage(5)), "1 234 567");
    EXPECT_EQ(NumberText::Format(1234567, "#,0", NumberCulture::ForLanguage(11)), "1.234.567");
    EXPECT_EQ(NumberText::Format(0, "#,#"), "");
    EXPECT_EQ(NumberText::Format(7, "D3"), "007");
    // The 3 counts digits only; the sign comes on top.
    EXPECT_EQ(NumberText::Format(-7, "D3"), "-007");
    // The lowest value has no positive counterpart in 64 bits, so code that negates first and then
    // prints would overflow.
    EXPECT_EQ(NumberText::Format(std::numeric_limits<std::int64_t>::min(), "D"), "-9223372036854775808");
    EXPECT_EQ(NumberText::Format(std::int64_t{123456789012}, "G"), "123456789012");
    EXPECT_EQ(NumberText::Format(-42, "N0"), "-42");
}

TEST(NumberTextTest, BadStandardFormatsThrow) {
    // D belongs to integers: the same letter works on 7 above and throws for a double.
    EXPECT_THROW(NumberText::Format(1.0, "D"), std::invalid_argument);
    EXPECT_THROW(NumberText::Format(1.0, "Q2"), std::invalid_argument);
    // Letters followed by anything but digits are custom patterns, copied as text.
    EXPECT_EQ(NumberText::Format(3.0, "Nx"), "Nx");
}

TEST(NumberTextTest, CultureTable) {
    struct Row {
        int language;
        const char* code;
        const char* name;
        const char* group;
        const char* decimal;
    };
    // Rows are language number, short code, full name, group separator and decimal separator. Code
    // and name differ for some, as with "ko" and "ko-KR", and both must be found.
    const Row rows[] = {{1, "en-US", "en-US", ",", "."}, {2, "ko", "ko-KR", ",", "."}, {3, "es-ES", "es-ES", ".", ","},
                        {4, "pt-BR", "pt-BR", ".", ","}, {5, "fr-FR", "fr-FR", " ", ","}, {6, "ru", "ru-RU", " ", ","},
                        {7, "ja", "ja-JP", ",", "."},    {8, "de-DE", "de-DE", ".", ","}, {9, "zh-CN", "zh-CN", ",", "."},
                        {10, "zh-TW", "zh-TW", ",", "."}, {11, "tr", "tr-TR", ".", ","}};
    for (const Row& r : rows) {
        const NumberCulture& byNumber = NumberCulture::ForLanguage(r.language);
        EXPECT_EQ(byNumber.name, r.name);
        EXPECT_EQ(byNumber.groupSeparator, r.group) << r.code;
        EXPECT_EQ(byNumber.decimalSeparator, r.decimal) << r.code;
        // Addresses are compared, not contents: number, code and name must all lead to the one
        // shared object.
        EXPECT_EQ(&NumberCulture::ForCode(r.code), &byNumber);
        EXPECT_EQ(&NumberCulture::ForCode(r.name), &byNumber);
    }
    // An unknown number or code falls back to the invariant culture instead of failing.
    EXPECT_EQ(&NumberCulture::ForLanguage(0), &NumberCulture::Invariant());
    EXPECT_EQ(&NumberCulture::ForCode("it-IT"), &NumberCulture::Invariant());
}

TEST(NumberTextTest, ParseInt32) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // Outer whitespace and a single sign are allowed, and nothing else besides digits. The limits
    // are exact: 2147483647 is read and 2147483648 is refused, not wrapped. A point, a group
    // comma, a hex prefix or a space inside the number also gives no value.
    const Case cases[] = {{"7", 7},
                          {" 12 ", 12},
                          {"\t-7\r\n", -7},
                          {"+5", 5},
                          {"2147483647", 2147483647},
                          {"-2147483648", std::numeric_limits<std::int32_t>::min()},
                          {"2147483648", std::nullopt},
                          {"-2147483649", std::nullopt},
                          {"3000000000", std::nullopt},
                          {"99999999999999999999999", std::nullopt},
                          {"1.5", std::nullopt},
                          {"", std::nullopt},
                          {"+", std::nullopt},
                          {"1 2", std::nullopt},
                          {"--1", std::nullopt},
                          {"0x10", std::nullopt},
                          {"1,000", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(NumberText::ParseInt32(c.text), c.expected) << "\"" << c.text << "\"";
}

TEST(NumberTextTest, ParseDoubleAndFloat) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Digits may be missing on one side of the point (".5", "1.") but not after an "e". Too small
    // is fine and becomes 0, as 1e-400 does, while 1e400 gives no value. Spelling counts: "nan" is
    // refused here, though "NaN" is read below.
    const Case cases[] = {{"+1e3", 1000.0}, {"1.5", 1.5},     {" 12 ", 12.0},   {".5", 0.5},          {"1.", 1.0},
                          {"-7.25E-2", -0.0725}, {"1e-400", 0.0}, {"1,000", std::nullopt}, {"1e400", std::nullopt},
                          {"abc", std::nullopt}, {"e5", std::nullopt}, {"1e", std::nullopt}, {"nan", std::nullopt},
                          {"", std::nullopt},    {"1.2.3", std::nullopt}, {"0x1p3", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(NumberText::ParseDouble(c.text), c.expected) << "\"" << c.text << "\"";

    // NaN is unequal to itself and needs its own check.
    EXPECT_TRUE(std::isnan(*NumberText::ParseDouble(" NaN ")));
    EXPECT_EQ(*NumberText::ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(*NumberText::ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    // -0 compares equal to 0, so only the sign bit can show that the minus survived.
    EXPECT_TRUE(std::signbit(*NumberText::ParseDouble("-0")));

    EXPECT_EQ(NumberText::ParseFloat("3000000000"), 3e9f);
    // The largest finite float is still accepted.
    EXPECT_EQ(NumberText::ParseFloat("3.4028235e38"), FLT_MAX);
    EXPECT_EQ(NumberText::ParseFloat("1e39"), std::nullopt);  // beyond float, though a double
    EXPECT_EQ(NumberText::ParseFloat("7.0"), 7.0f);
    EXPECT_TRUE(std::isnan(*NumberText::ParseFloat("NaN")));
}

}  // namespace

/*
 * Pins down the TextUtil string helpers with literal inputs and exact outputs, from UTF-16 lengths
 * and white space to line and CSV splitting. The tests share no state. Non-ASCII input is spelled
 * as UTF-8 byte escapes, and a literal is cut in two where the next letter would be read as one
 * more hex digit.
 */
#include "engine/base/TextUtil.h"

#include <gtest/gtest.h>

using engine::TextUtil;
using Lines = std::vector<std::string>;

namespace {

TEST(TextUtilTest, Utf16Length) {
    EXPECT_EQ(TextUtil::Utf16Length("abc"), 3);
    // Characters up to U+FFFF count one unit and those above count two, whatever their UTF-8
    // length: six bytes of Hangul give 1 + 1, the four bytes of the emoji give 2.
    EXPECT_EQ(TextUtil::Utf16Length("\xED\x95\x9C\xEA\xB5\xAD"), 2);  // two Hangul syllables
    EXPECT_EQ(TextUtil::Utf16Length("\xF0\x9F\x98\x80"), 2);          // one emoji, a surrogate pair
    EXPECT_EQ(TextUtil::Utf16Length("\xC3\xA9"), 1);
    EXPECT_EQ(TextUtil::Utf16Length("a\xFF" "b"), 3);                  // a stray byte counts once
    EXPECT_EQ(TextUtil::Utf16Length(""), 0);
}

TEST(TextUtilTest, RemovesEveryUnicodeWhiteSpaceAndComma) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"a b", "ab"},
        {"1,000", "1000"},
        {"\t\n\v\f\ra", "a"},
        {"a\xC2\xA0" "b", "ab"},                       // no-break space
        {"a\xC2\x85" "b", "ab"},                       // next line
        {"x\xE3\x80\x80y\xE2\x80\x89z", "xyz"},        // ideographic space, thin space
        {"a\xE2\x80\x80\xE2\x80\x8A" "b", "ab"},       // U+2000 and U+200A
        {"a\xE2\x80\xA8\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\x9F\xE1\x9A\x80" "b", "ab"},
        {"a\xE2\x80\x8B" "b", "a\xE2\x80\x8B" "b"},    // zero-width space is not white space
        {"\xEF\xBB\xBFk", "\xEF\xBB\xBFk"},            // nor is the byte-order mark
        {"a\xE1\xA0\x8E" "b", "a\xE1\xA0\x8E" "b"},    // U+180E left White_Space long ago
        {"\xEB\x84\xA4 \xEC\x9E\x84, x", "\xEB\x84\xA4\xEC\x9E\x84x"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextUtil::RemoveWhiteSpaceAndCommas(c.in), c.out) << c.in;
    // Multi-byte white space goes from both ends, but the space between x and y stays.
    EXPECT_EQ(TextUtil::Trim(" \xC2\xA0x y\xE3\x80\x80"), "x y");
    EXPECT_EQ(TextUtil::Trim("   "), "");
}

TEST(TextUtilTest, SplitLinesOnAllFourBreaks) {
    EXPECT_EQ(TextUtil::SplitLines("a\r\nb\n\rc\nd\re"), (Lines{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(TextUtil::SplitLines("a\r\n\r\nb"), (Lines{"a", "", "b"}));
    // However these three characters are paired they make two breaks, hence one empty line; three
    // single breaks would give two.
    EXPECT_EQ(TextUtil::SplitLines("a\n\r\nb"), (Lines{"a", "", "b"}));
    // What follows the last break is a line even when empty, so one break gives two lines and
    // empty text gives one.
    EXPECT_EQ(TextUtil::SplitLines("a\n"), (Lines{"a", ""}));
    EXPECT_EQ(TextUtil::SplitLines(""), (Lines{""}));
}

TEST(TextUtilTest, SplitCsvLineKeepsQuotedCommas) {
    // A comma splits only when an even number of quotes follows it: here 2, 1 and 0, so the middle
    // one stays. The quotes remain in the field; ParseCsvRecords is the one that strips them.
    EXPECT_EQ(TextUtil::SplitCsvLine("a,\"b,c\",d"), (Lines{"a", "\"b,c\"", "d"}));
    EXPECT_EQ(TextUtil::SplitCsvLine("a,,"), (Lines{"a", "", ""}));
    EXPECT_EQ(TextUtil::SplitCsvLine("\"x\"\"y\",z"), (Lines{"\"x\"\"y\"", "z"}));
    EXPECT_EQ(TextUtil::SplitCsvLine(""), (Lines{""}));
    // An unmatched quote leaves an odd count after every earlier comma: nothing splits before it.
    EXPECT_EQ(TextUtil::SplitCsvLine("a,b,\"c"), (Lines{"a,b,\"c"}));
}

TEST(TextUtilTest, CsvRecordsWithQuotedLineBreaks) {
    std::string error;
    auto records = TextUtil::ParseCsvRecords(
        "Key,a\r\nk1,\"two\nlines, and a comma\"\n\nk2,\"say \"\"hi\"\"\"\nk3,\n", &error);
    EXPECT_EQ(error, "");
    // The blank line before k2 makes no record, so the header and three keys give 4.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1], (Lines{"k1", "two\nlines, and a comma"}));
    EXPECT_EQ(records[2], (Lines{"k2", "say \"hi\""}));
    EXPECT_EQ(records[3], (Lines{"k3", ""}));

    records = TextUtil::ParseCsvRecords("a,b\nc,\"open\nd,e", &error);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(TextUtilTest, SmallHelpers) {
    EXPECT_EQ(TextUtil::ToLower("AbC-\xC3\x89"), "abc-\xC3\x89");
    EXPECT_EQ(TextUtil::ToUpper("abc1"), "ABC1");
    EXPECT_EQ(TextUtil::Split("a,,b", ','), (Lines{"a", "", "b"}));
    EXPECT_EQ(TextUtil::Split("", ','), (Lines{""}));
    EXPECT_EQ(TextUtil::Split("a::b", "::"), (Lines{"a", "b"}));
    EXPECT_EQ(TextUtil::Join({"a", "b", "c"}, ", "), "a, b, c");
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(TextUtil::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(TextUtil::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_TRUE(TextUtil::StartsWith("V001", "V0"));
    EXPECT_FALSE(TextUtil::StartsWith("V", "V0"));
}

}  // namespace

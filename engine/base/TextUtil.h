#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text helpers over UTF-8 strings. Byte sequences that are not valid UTF-8 pass through untouched
// and count as one character each.
class TextUtil {
public:
    // Length in UTF-16 code units, which is how the game measures names and codes.
    static int Utf16Length(std::string_view utf8);
    static bool IsUnicodeWhiteSpace(char32_t c);
    // Every Unicode White_Space code point (U+0009-000D, U+0020, U+0085, U+00A0, U+1680,
    // U+2000-200A, U+2028, U+2029, U+202F, U+205F, U+3000) and every ',' removed. U+200B and
    // U+FEFF are not white space and stay.
    static std::string RemoveWhiteSpaceAndCommas(std::string_view s);
    // Unicode white space off both ends.
    static std::string Trim(std::string_view s);

    // Splits on "\r\n", "\n\r", "\n" or "\r" (tried in this order at each position); a trailing
    // break gives a last empty line.
    static std::vector<std::string> SplitLines(std::string_view text);
    // Splits at every comma outside double quotes (an even number of quotes follows it up to the
    // end of the line); quotes stay in the cells.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    // Whole CSV records with RFC 4180 quoting: a quoted field may hold commas, line breaks and ""
    // for a quote. Quotes are removed. Blank lines give no record. An unclosed quote is an error
    // reported through `error` (the records before it are kept).
    static std::vector<std::vector<std::string>> ParseCsvRecords(std::string_view text, std::string* error = nullptr);

    static std::string ToLower(std::string_view s);  // ASCII letters only
    static std::string ToUpper(std::string_view s);  // ASCII letters only
    // Keeps empty pieces: Split("a,,b", ',') = {"a", "", "b"}; Split("", ',') = {""}.
    static std::vector<std::string> Split(std::string_view s, char separator);
    static std::vector<std::string> Split(std::string_view s, std::string_view separator);
    static std::string Join(const std::vector<std::string>& parts, std::string_view separator);
    static std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
    static bool StartsWith(std::string_view s, std::string_view prefix);
    static bool EndsWith(std::string_view s, std::string_view suffix);
    static bool Contains(std::string_view s, std::string_view part);

    // Decodes one code point at s[i], advancing i; an invalid sequence yields U+FFFD and one byte.
    static char32_t DecodeUtf8(std::string_view s, size_t& i, bool* valid = nullptr);
    static void AppendUtf8(std::string& out, char32_t c);
};

}  // namespace engine

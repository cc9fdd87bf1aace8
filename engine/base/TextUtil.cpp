/*
 * Decodes, measures, splits and rewrites UTF-8 text held as bytes. DecodeUtf8 is the base of the
 * length, white-space and trimming code: it moves an index past one code point, or past one byte
 * when the sequence is invalid, so the forward loops built on it make progress on any input.
 * Splitting and replacing work on bytes directly, which is sound for ASCII separators because no
 * byte of a multi-byte sequence is below 0x80. The functions keep no state between calls.
 */
#include "engine/base/TextUtil.h"

namespace engine {

// Needs i < s.size(), since the lead byte is read unchecked. The valid flag tells a failed decode
// from a real U+FFFD in the text. A failure consumes one byte only, so a truncated E2 82 at the
// end counts as two invalid characters.
char32_t TextUtil::DecodeUtf8(std::string_view s, size_t& i, bool* valid) {
    auto fail = [&]() -> char32_t {
        ++i;
        if (valid) *valid = false;
        return 0xFFFD;
    };
    unsigned char c0 = static_cast<unsigned char>(s[i]);
    if (valid) *valid = true;
    if (c0 < 0x80) {
        ++i;
        return c0;
    }
    int length;
    char32_t cp;
    // The high bits of the lead byte give the sequence length and its low bits start the value. A
    // stray continuation byte matches none of the patterns and fails.
    if ((c0 & 0xE0) == 0xC0) {
        length = 2;
        cp = c0 & 0x1F;
    } else if ((c0 & 0xF0) == 0xE0) {
        length = 3;
        cp = c0 & 0x0F;
    } else if ((c0 & 0xF8) == 0xF0) {
        length = 4;
        cp = c0 & 0x07;
    } else {
        return fail();
    }
    // Checked before the loop so that no continuation byte is read past the end.
    if (i + static_cast<size_t>(length) > s.size()) return fail();
    for (int k = 1; k < length; ++k) {
        unsigned char c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80) return fail();
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by length, so its first two entries are padding. C0 AF decodes to 0x2F,
    // below kMin[2] = 0x80, and is refused.
    if (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return fail();
    i += static_cast<size_t>(length);
    return cp;
}

// Picks the shortest form for the value: U+00E9 becomes C3 A9. The value is not checked, so a
// surrogate would come out as three bytes that DecodeUtf8 refuses.
void TextUtil::AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

int TextUtil::Utf16Length(std::string_view utf8) {
    int units = 0;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = DecodeUtf8(utf8, i);
        // Code points from U+10000 up take a surrogate pair in UTF-16; an invalid byte decodes to
        // U+FFFD and counts as 1.
        units += c >= 0x10000 ? 2 : 1;
    }
    return units;
}

bool TextUtil::IsUnicodeWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string TextUtil::RemoveWhiteSpaceAndCommas(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        bool valid = true;
        char32_t c = DecodeUtf8(s, i, &valid);
        if (valid && (c == ',' || IsUnicodeWhiteSpace(c))) continue;
        // Copies the source bytes instead of re-encoding c, so invalid bytes stay as they were and
        // do not turn into U+FFFD.
        out.append(s.substr(start, i - start));
    }
    return out;
}

std::string TextUtil::Trim(std::string_view s) {
    size_t begin = 0;
    while (begin < s.size()) {
        size_t next = begin;
        bool valid = true;
        char32_t c = DecodeUtf8(s, next, &valid);
        if (!valid || !IsUnicodeWhiteSpace(c)) break;
        begin = next;
    }
    size_t end = s.size();
    // Walk back over whole code points: find the start of the last one each time.
    while (end > begin) {
        // Goes back over at most three continuation bytes, as a sequence is never longer than four
        // bytes.
        size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && end - start < 4) --start;
        size_t next = start;
        bool valid = true;
        char32_t c = DecodeUtf8(s, next, &valid);
        // The decoded character must end exactly at end. For a space followed by a stray 80 byte,
        // the decode stops one byte short, so the stray byte counts as content and trimming stops.
        if (!valid || next != end || !IsUnicodeWhiteSpace(c)) break;
        end = start;
    }
    return std::string(s.substr(begin, end - begin));
}

std::vector<std::string> TextUtil::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t breakLength = 0;
        // Two-byte breaks are tested first, so "a\r\nb" gives two lines and not an empty one
        // between them.
        if (text.compare(i, 2, "\r\n") == 0 || text.compare(i, 2, "\n\r") == 0) breakLength = 2;
        else if (text[i] == '\n' || text[i] == '\r') breakLength = 1;
        if (breakLength) {
            lines.emplace_back(text.substr(start, i - start));
            i += breakLength;
            start = i;
        } else {
            ++i;
        }
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> TextUtil::SplitCsvLine(std::string_view line) {
    size_t quotesAfter = 0;
    // Counts every quote up front; the loop then lowers the count, so at each comma it holds the
    // quotes still to come. In a,"b,c" the first comma has 2 after it and splits, the second has 1
    // and stays in its cell.
    for (char c : line) quotesAfter += c == '"';
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            cells.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.emplace_back(line.substr(start));
    return cells;
}

std::vector<std::vector<std::string>> TextUtil::ParseCsvRecords(std::string_view text, std::string* error) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool inQuotes = false;
    bool fieldStarted = false;  // the record has content, so a line end closes it
    int line = 1;
    int quoteLine = 0;
    auto endRecord = [&]() {
        // A blank line has neither content nor earlier fields and adds nothing, while a line
        // holding just "" has set fieldStarted and gives a record with one empty field.
        if (fieldStarted || !record.empty()) {
            record.push_back(std::move(field));
            records.push_back(std::move(record));
        }
        // Moved-from objects have unspecified contents, so both are cleared before the next record
        // uses them.
        record.clear();
        field.clear();
        fieldStarted = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                // The second quote of a pair is skipped here; otherwise it would be taken as the
                // closing one.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                if (c == '\n') ++line;
                field.push_back(c);
            }
            continue;
        }
        // A quote may also open in the middle of a field: ab"c,d" is the single field abc,d.
        if (c == '"') {
            inQuotes = true;
            fieldStarted = true;
            quoteLine = line;
        } else if (c == ',') {
            // A comma ends one field and implies another, so "a," closes as two fields, the second
            // empty.
            record.push_back(std::move(field));
            field.clear();
            fieldStarted = true;
        } else if (c == '\r' || c == '\n') {
            // Takes the \n of a \r\n pair along, so the pair counts as one line in error messages.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            endRecord();
        } else {
            field.push_back(c);
            fieldStarted = true;
        }
    }
    if (inQuotes) {
        if (error) *error = "unclosed quote starting on line " + std::to_string(quoteLine);
        return records;
    }
    // Closes a last record that has no line break after it; when the text ended with a break,
    // nothing is pending and nothing is added.
    endRecord();
    if (error) error->clear();
    return records;
}

std::string TextUtil::ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // Bytes of multi-byte characters fall outside this range, so non-ASCII text passes
        // unchanged.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string TextUtil::ToUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::vector<std::string> TextUtil::Split(std::string_view s, char separator) {
    // The view points at the by-value parameter, which outlives the call, and the pieces are
    // copied into strings.
    return Split(s, std::string_view(&separator, 1));
}

std::vector<std::string> TextUtil::Split(std::string_view s, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at start without moving it, and the loop below would never
    // end, so the text comes back whole.
    if (separator.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    size_t start = 0;
    while (true) {
        size_t at = s.find(separator, start);
        if (at == std::string_view::npos) break;
        parts.emplace_back(s.substr(start, at - start));
        start = at + separator.size();
    }
    parts.emplace_back(s.substr(start));
    return parts;
}

std::string TextUtil::Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

std::string TextUtil::ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // Guards against the same endless match as in Split.
    if (from.empty()) return std::string(s);
    std::string out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(s.substr(start, at - start));
        out.append(to);
        // Continues after the match in the source, so inserted text is not searched again:
        // replacing "a" with "aa" in "aa" gives "aaaa".
        start = at + from.size();
    }
    out.append(s.substr(start));
    return out;
}

bool TextUtil::StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool TextUtil::EndsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }
bool TextUtil::Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace engine

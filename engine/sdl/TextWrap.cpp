#include "engine/sdl/TextWrap.h"

namespace engine {

namespace {

// Slack for float widths, so a line that fits exactly is not pushed down by rounding.
constexpr float kFitSlack = 0.5f;

struct Token {
    std::string gap;   // spaces before the token
    std::string text;  // a word or a single wide character
};

std::vector<Token> Tokenise(std::string_view paragraph) {
    std::vector<Token> tokens;
    std::string gap, word;
    auto flush = [&] {
        if (word.empty()) return;
        tokens.push_back({std::move(gap), std::move(word)});
        gap.clear();
        word.clear();
    };
    size_t i = 0;
    while (i < paragraph.size()) {
        size_t start = i;
        char32_t c = TextWrap::Decode(paragraph, i);
        std::string_view bytes = paragraph.substr(start, i - start);
        if (c == U'\r') continue;  // "\r\n" breaks once
        if (c == U' ' || c == U'\t') {
            flush();
            gap.append(bytes);
        } else if (TextWrap::IsWide(c)) {
            flush();
            tokens.push_back({std::move(gap), std::string(bytes)});
            gap.clear();
        } else {
            word.append(bytes);
        }
    }
    flush();
    return tokens;
}

}  // namespace

char32_t TextWrap::Decode(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    char32_t c = extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return c;
}

bool TextWrap::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x3000 && c <= 0x303F);
}

std::vector<std::string> TextWrap::Lines(std::string_view text, float maxWidth, const Measure& measure) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    const bool wrap = maxWidth > 0;
    auto fits = [&](const std::string& s) { return !wrap || measure(s) <= maxWidth + kFitSlack; };

    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);

        std::string line;
        bool paragraphStart = true;
        for (Token& token : Tokenise(paragraph)) {
            std::string candidate = line.empty() && !paragraphStart ? token.text : line + token.gap + token.text;
            if (fits(candidate)) {
                line = std::move(candidate);
                paragraphStart = false;
                continue;
            }
            if (!line.empty()) {
                lines.push_back(std::move(line));
                line.clear();
                paragraphStart = false;
                if (fits(token.text)) {
                    line = token.text;
                    continue;
                }
            } else if (paragraphStart) {
                token.text = token.gap + token.text;  // keep an indent, even if it must break
                paragraphStart = false;
            }
            // Wider than a whole line: break it between characters, at least one per line.
            size_t i = 0;
            while (i < token.text.size()) {
                size_t cpStart = i;
                Decode(token.text, i);
                std::string next = line + token.text.substr(cpStart, i - cpStart);
                if (!line.empty() && !fits(next)) {
                    lines.push_back(std::move(line));
                    line = token.text.substr(cpStart, i - cpStart);
                } else {
                    line = std::move(next);
                }
            }
        }
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine

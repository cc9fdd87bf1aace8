/*
 * Breaks text into lines that fit a width, using the caller's measure. Lines cuts the text at each
 * '\n', has Tokenise split the paragraph into words and wide characters, and places the tokens
 * greedily, splitting one between characters only when it is too wide for a line by itself. Each
 * token carries the spaces before it, so dropping spaces at a wrap just means leaving out its gap.
 */
#include "engine/sdl/TextWrap.h"

#include "engine/base/TextUtil.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {

// Slack for float widths, so a line that fits exactly is not pushed down by rounding.
constexpr float kFitSlack = 0.5f;

struct Token {
    std::string gap;   // spaces before the token
    std::string text;  // a word, or a single wide character with the closing marks after it
};

// For "ab  cd" the tokens are "ab" with no gap and "cd" with a gap of two spaces. Spaces at the
// end belong to no token and are lost, so a paragraph of spaces alone gives no tokens.
std::vector<Token> Tokenise(std::string_view paragraph) {
    std::vector<Token> tokens;
    std::string gap, word;
    bool wideUnit = false;
    auto flush = [&] {
        wideUnit = false;
        if (word.empty()) return;
        tokens.push_back({std::move(gap), std::move(word)});
        // A moved-from string has no promised content, so both are cleared before reuse.
        gap.clear();
        word.clear();
    };
    size_t i = 0;
    while (i < paragraph.size()) {
        size_t start = i;
        char32_t c = TextUtil::DecodeUtf8(paragraph, i);
        std::string_view bytes = paragraph.substr(start, i - start);
        switch (BreakOf(c)) {
            case TextBreak::LineEnd:  // paragraphs come split at '\n'
            case TextBreak::Skip:
                break;
            case TextBreak::Space:
                flush();
                gap.append(bytes);
                break;
            case TextBreak::Wide:
                flush();
                word.append(bytes);
                wideUnit = true;
                break;
            // No flush here: the mark stays with whatever precedes it and so cannot begin a line
            // after a wrap between tokens. Setting wideUnit makes a following word start its own
            // token.
            case TextBreak::WideClose:
                word.append(bytes);
                wideUnit = true;
                break;
            case TextBreak::Word:
                if (wideUnit) flush();
                word.append(bytes);
                break;
        }
    }
    flush();
    return tokens;
}

}  // namespace

std::vector<std::string> TextWrap::Lines(std::string_view text, float maxWidth, const Measure& measure,
                                         bool* brokenWord) {
    if (brokenWord) *brokenWord = false;
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    const bool wrap = maxWidth > 0;
    // Without a width limit the measure is not called at all.
    auto fits = [&](const std::string& s) { return !wrap || measure(s) <= maxWidth + kFitSlack; };

    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);

        std::string line;
        bool paragraphStart = true;
        for (Token& token : Tokenise(paragraph)) {
            // The gap is dropped at the start of a continued line but kept at the start of a
            // paragraph, where it is an indent.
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
                TextUtil::DecodeUtf8(token.text, i);
                std::string next = line + token.text.substr(cpStart, i - cpStart);
                // The check for an empty line lets one character through even when it alone is too
                // wide. At one unit per character and a width of 3, "abcdefg" becomes "abc" and
                // "def", and "g" stays in line for the next token to join.
                if (!line.empty() && !fits(next)) {
                    if (brokenWord && cpStart > 0) *brokenWord = true;
                    lines.push_back(std::move(line));
                    line = token.text.substr(cpStart, i - cpStart);
                } else {
                    line = std::move(next);
                }
            }
        }
        // Pushed even when empty, which keeps blank paragraphs: "a\n" gives "a" and then an empty
        // line.
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine

/*
 * Turns label markup into visible text plus style runs in one left-to-right pass. Parse keeps a
 * bold depth and a stack of colours, and stamps the style in force onto each stretch of text it
 * appends. HexColour decides whether a colour tag is well formed, and a refused tag goes back into
 * the text as written. Run lengths count bytes of the visible string and add up to its size.
 */
#include "engine/base/RichText.h"

#include <optional>

namespace engine {

namespace {

// Six digits leave alpha at 1, eight set it: FF8000 gives 1, 128/255, 0 and 1.
std::optional<Color> HexColour(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (size_t c = 0; c < hex.size() / 2; ++c) {
        int value = 0;
        for (size_t k = 0; k < 2; ++k) {
            const char ch = hex[c * 2 + k];
            int digit = 0;
            if (ch >= '0' && ch <= '9') digit = ch - '0';
            else if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
            else return std::nullopt;
            value = value * 16 + digit;
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText out;
    int bold = 0;
    std::vector<Color> colours;
    auto append = [&](std::string_view text) {
        if (text.empty()) return;
        TextRun style;
        style.bold = bold > 0;
        style.colored = !colours.empty();
        if (style.colored) style.color = colours.back();
        // Extends the last run while the style is unchanged, so a<b></b>c ends as one run of
        // length 2.
        if (!out.runs.empty()) {
            TextRun& last = out.runs.back();
            if (last.bold == style.bold && last.colored == style.colored && (!style.colored || last.color == style.color)) {
                last.length += text.size();
                out.visible.append(text);
                return;
            }
        }
        style.length = text.size();
        out.runs.push_back(style);
        out.visible.append(text);
    };
    size_t i = 0;
    while (i < markup.size()) {
        const size_t open = markup.find('<', i);
        if (open == std::string_view::npos) {
            append(markup.substr(i));
            break;
        }
        append(markup.substr(i, open - i));
        const size_t close = markup.find('>', open);
        // An unclosed '<' makes the rest of the markup plain text.
        if (close == std::string_view::npos) {
            append(markup.substr(open));
            break;
        }
        const std::string_view tag = markup.substr(open + 1, close - open - 1);
        bool known = true;
        if (tag == "b") ++bold;
        else if (tag == "/b" && bold > 0) --bold;
        else if (tag.substr(0, 7) == "color=#") {
            if (auto c = HexColour(tag.substr(7))) colours.push_back(*c);
            else known = false;
        } else if (tag == "/color" && !colours.empty()) colours.pop_back();
        else known = false;
        if (!known) append(markup.substr(open, close - open + 1));
        // Resumes after the '>' even for an unknown tag, so in a<x<b>c the tag is "x<b" and bold
        // never starts.
        i = close + 1;
    }
    return out;
}

bool RichText::Styled() const {
    for (const auto& run : runs)
        if (run.bold || run.colored) return true;
    return false;
}

}  // namespace engine

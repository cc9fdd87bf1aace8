#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Line breaking for drawn text, by the layout's rules (characters sorted by engine::BreakOf):
// '\n' always breaks, lines break at spaces and tabs, a word wider than the line breaks anywhere,
// and wide (CJK, full-width) characters may break between any two of them. Widths come from the
// caller: the renderer passes the real face's, so a line never runs past its rect even where the
// face is wider than the measure's estimate.
class TextWrap {
public:
    using Measure = std::function<float(std::string_view)>;

    // maxWidth <= 0 means no width limit (only '\n' breaks). Empty text gives no lines; an empty
    // paragraph between two '\n' gives an empty line. Spaces at a wrap are dropped. brokenWord,
    // when given, tells whether a word (not a wide character) had to be split over lines.
    static std::vector<std::string> Lines(std::string_view text, float maxWidth, const Measure& measure,
                                          bool* brokenWord = nullptr);
};

}  // namespace engine

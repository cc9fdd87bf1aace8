#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text layout every part of the game agrees on: preferred sizes, modal heights and the
// renderer's line breaks all come from here, so a label measures the same headless and on screen.
// Widths: CJK and full-width characters take 1.0 x the font size, every other character 0.55 x.
// Lines are 1.25 x the font size high. Lines wrap at spaces; a word longer than the line breaks
// anywhere, and CJK text may break between any two characters but before a closing mark ("。",
// "、", "）", small kana...), which stays with the character before it. '\n' always breaks.
struct TextLayout {
    std::vector<std::string> lines;   // UTF-8, without the spaces dropped at a wrap
    std::vector<float> lineWidths;    // same order as lines
    float width = 0;                  // widest line
    float height = 0;                 // lines x line height
    bool brokenWord = false;          // a word (not a wide character) had to be split over lines
};

constexpr float kTextCharWidth = 0.55f;
constexpr float kTextWideCharWidth = 1.0f;
constexpr float kTextLineHeight = 1.25f;

// True for the full-width ranges measured at 1.0 x the font size.
bool IsWideCodePoint(char32_t cp);
// How line breaking treats a code point. The layout here and the renderer's wrap both sort
// characters with this, so their breaks cannot drift apart.
enum class TextBreak {
    LineEnd,  // '\n': always breaks
    Skip,     // '\r': dropped, so "\r\n" breaks once
    Space,    // ' ' and '\t': a line may break here; dropped at a wrap
    Wide,     // CJK and full-width: a unit of its own, may break on either side
    WideClose,  // CJK closing punctuation, small kana, "ー": never starts a line, joins the unit before it
    Word,     // everything else: part of the word around it
};
TextBreak BreakOf(char32_t cp);
// Width of one code point at a font size.
float CharAdvance(char32_t cp, float fontSize);
// Decodes UTF-8 (by TextUtil::DecodeUtf8); a malformed byte reads as one U+FFFD so bad input
// still measures.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(const std::u32string& text);

// Lays the text out. wrapWidth <= 0 means no wrapping (only '\n' breaks). An empty string has no
// lines and measures 0 x 0.
TextLayout TextMeasure(std::string_view utf8, float fontSize, float wrapWidth);

// Whether a layout sits in a box: no line wider than it, the lines no higher, no word split.
bool LayoutFits(const TextLayout& layout, float boxWidth, float boxHeight);
// The size a best-fit label is drawn at: the largest whole size from maxSize down to minSize at
// which the text fits its box (wrapping at the box's width when `wrap`), maxSize itself when it
// fits, and minSize when nothing does. Sizes below one are not tried.
float FitFontSize(std::string_view utf8, float maxSize, float minSize, float boxWidth, float boxHeight, bool wrap);

}  // namespace engine

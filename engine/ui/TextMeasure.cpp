/*
 * Breaks UTF-8 text into lines using estimated character widths, and searches for a font size
 * whose layout fits a box. TextMeasure decodes the text, gathers characters into units by their
 * BreakOf class and hands each unit to LineBuilder, which decides where a line ends. FitFontSize
 * repeats that whole layout at trial sizes and judges each one with LayoutFits.
 */
#include "engine/ui/TextMeasure.h"

#include <algorithm>
#include <cmath>

#include "engine/base/TextUtil.h"

namespace engine {

namespace {

constexpr float kFitSlack = 1e-3f;  // float sums of 0.55 must not wrap a line that fits exactly

// Writes finished lines into `out`, which it only references, so the layout must outlive it.
// Spaces wait in `pending` until another unit lands on the same line; a wrap or a line end throws
// them away.
struct LineBuilder {
    LineBuilder(float size, float wrapWidth, TextLayout& layout) : fontSize(size), wrap(wrapWidth), out(layout) {}
    float fontSize;
    float wrap;
    TextLayout& out;
    std::u32string line;
    float lineWidth = 0;
    bool hasContent = false;
    std::u32string pending;  // spaces seen since the last placed unit
    float pendingWidth = 0;

    // Waiting spaces count too: at size 10, "ab cd" needs 11 + 5.5 + 11 = 27.5, so it stays whole
    // at wrap 30 and breaks after "ab" at wrap 25.
    bool Fits(float w) const { return wrap <= 0 || lineWidth + pendingWidth + w <= wrap + kFitSlack; }

    void Append(const std::u32string& unit, float w) {
        line += pending;
        lineWidth += pendingWidth;
        pending.clear();
        pendingWidth = 0;
        line += unit;
        lineWidth += w;
        hasContent = true;
    }

    // Also runs with nothing placed and then adds an empty line of width 0, which is how blank
    // lines keep their height.
    void EndLine() {
        out.lines.push_back(EncodeUtf8(line));
        out.lineWidths.push_back(lineWidth);
        line.clear();
        lineWidth = 0;
        hasContent = false;
        pending.clear();
        pendingWidth = 0;
    }

    void AddSpace(char32_t cp) {
        pending.push_back(cp);
        pendingWidth += CharAdvance(cp, fontSize);
    }

    // A word too long for any line goes out character by character, at least one per line.
    void PlaceBroken(const std::u32string& word) {
        bool first = true;
        for (char32_t cp : word) {
            float w = CharAdvance(cp, fontSize);
            // Testing hasContent lets a character wider than the line sit alone on it, with no
            // empty line before it. At size 10 and wrap 12, "abcdef" becomes "ab", "cd", "ef",
            // since a third 5.5 would make 16.5.
            if (hasContent && !Fits(w)) {
                if (!first) out.brokenWord = true;
                EndLine();
            }
            first = false;
            Append(std::u32string(1, cp), w);
        }
    }

    void Place(const std::u32string& unit, float w) {
        if (unit.empty()) return;
        if (Fits(w)) {
            Append(unit, w);
            return;
        }
        if (hasContent) {
            EndLine();
            // EndLine has dropped the waiting spaces, so the unit gets a second try against the
            // full width before it is split.
            if (Fits(w)) {
                Append(unit, w);
                return;
            }
        }
        PlaceBroken(unit);
    }
};

}  // namespace

bool IsWideCodePoint(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0x3000 && cp <= 0x303F);
}

float CharAdvance(char32_t cp, float fontSize) {
    return (IsWideCodePoint(cp) ? kTextWideCharWidth : kTextCharWidth) * fontSize;
}

namespace {

// The marks CJK typesetting never puts at the start of a line.
bool StartsNoLine(char32_t cp) {
    static constexpr char32_t kMarks[] = {
        0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B,  // 、。〉》」』】〕
        0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E,          // small hiragana
        0x309D, 0x309E, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7,  // small katakana
        0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE,                                  // ・ ー
        0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D,          // ！％），．：；？］｝
    };
    for (char32_t mark : kMarks)
        if (mark == cp) return true;
    return false;
}

}  // namespace

TextBreak BreakOf(char32_t cp) {
    if (cp == U'\n') return TextBreak::LineEnd;
    if (cp == U'\r') return TextBreak::Skip;
    if (cp == U' ' || cp == U'\t') return TextBreak::Space;
    if (!IsWideCodePoint(cp)) return TextBreak::Word;
    // A mark added to StartsNoLine takes effect only if IsWideCodePoint covers it, as other
    // characters have already returned Word.
    return StartsNoLine(cp) ? TextBreak::WideClose : TextBreak::Wide;
}

std::vector<char32_t> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) out.push_back(TextUtil::DecodeUtf8(s, i));
    return out;
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) TextUtil::AppendUtf8(out, cp);
    return out;
}

TextLayout TextMeasure(std::string_view utf8, float fontSize, float wrapWidth) {
    TextLayout out;
    if (utf8.empty()) return out;
    LineBuilder b{fontSize, wrapWidth, out};
    // The unit being gathered: a word, or one wide character with the closing marks after it.
    std::u32string word;
    float wordWidth = 0;
    // True once the unit holds a wide character, so that a narrow word after it starts its own
    // unit and a line may break between them.
    bool wideUnit = false;
    auto flushWord = [&] {
        b.Place(word, wordWidth);
        word.clear();
        wordWidth = 0;
        wideUnit = false;
    };
    for (char32_t cp : DecodeUtf8(utf8)) {
        switch (BreakOf(cp)) {
            case TextBreak::LineEnd:
                flushWord();
                b.EndLine();
                break;
            case TextBreak::Skip:
                break;
            case TextBreak::Space:
                flushWord();
                b.AddSpace(cp);
                break;
            case TextBreak::Wide:
                // Flushes what came before but not this character, which waits for a closing mark
                // that may join it.
                flushWord();
                word.push_back(cp);
                wordWidth += CharAdvance(cp, fontSize);
                wideUnit = true;
                break;
            case TextBreak::WideClose:
                word.push_back(cp);
                wordWidth += CharAdvance(cp, fontSize);
                wideUnit = true;
                break;
            case TextBreak::Word:
                if (wideUnit) flushWord();
                word.push_back(cp);
                wordWidth += CharAdvance(cp, fontSize);
                break;
        }
    }
    flushWord();
    // The last line has no '\n' to end it, so "a\n" measures as two lines, the second one empty.
    b.EndLine();
    for (float w : out.lineWidths) out.width = std::max(out.width, w);
    out.height = static_cast<float>(out.lines.size()) * kTextLineHeight * fontSize;
    return out;
}

bool LayoutFits(const TextLayout& layout, float boxWidth, float boxHeight) {
    return !layout.brokenWord && layout.width <= boxWidth + kFitSlack && layout.height <= boxHeight + kFitSlack;
}

float FitFontSize(std::string_view utf8, float maxSize, float minSize, float boxWidth, float boxHeight, bool wrap) {
    auto fits = [&](float size) {
        return LayoutFits(TextMeasure(utf8, size, wrap ? std::max(boxWidth, 0.0001f) : 0), boxWidth, boxHeight);
    };
    if (maxSize <= 0 || fits(maxSize)) return maxSize;
    // A smaller size never needs more lines, so the sizes that fit are all those below some bound.
    int lo = std::max(1, static_cast<int>(std::ceil(minSize)));
    // The largest whole size below maxSize, which has just failed: 31 for 32, 32 for 32.5.
    int hi = static_cast<int>(std::ceil(maxSize)) - 1;
    if (hi < lo || !fits(static_cast<float>(lo))) return std::min(minSize, maxSize);
    // Throughout, lo fits and hi + 1 does not; mid rounds up so that lo = mid always moves on. For
    // 16 to 32 with 20 as the largest size that fits, it tries 24, 20, 22 and 21, then returns 20.
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(static_cast<float>(mid))) lo = mid;
        else hi = mid - 1;
    }
    return static_cast<float>(lo);
}

}  // namespace engine

#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

class Localization;

// A label. Its string is either plain (SetText: stays as set when the language changes) or comes
// from an attached term (SetTerm: translated now and again on every language change, with
// "{[Name]}" parameters filled). A label whose text is computed in code attaches that text itself
// as its term together with a font term, so that a language change only swaps its font; a term
// with no translation shows the term itself.
class Text : public Graphic {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    Text() { raycastTarget = false; }
    ~Text() override;

    float fontSize = 32;
    std::string font;  // font asset name; empty = the default font
    HAlign alignment = HAlign::Left;
    VAlign verticalAlignment = VAlign::Top;
    // Rich text: <b> and <color=#RRGGBB> tags are drawn and never measured (VisibleText). Off
    // for labels showing another player's text, whose tags must stay as typed.
    bool richText = false;
    bool wrap = true;  // wrap at the rectangle's width
    // Best fit: a text that does not fit its rectangle at fontSize (too wide, too high, or a word
    // split) is drawn at the largest whole size that fits, down to minFontSize (FitFontSize).
    bool bestFit = false;
    float minFontSize = 16;

    const std::string& text() const { return text_; }
    // What is measured and drawn: the text, without its tags when richText is on.
    std::string VisibleText() const;
    // Plain text; detaches the term (a font term stays and keeps choosing the font).
    void SetText(std::string text);
    // Attaches a term, keeping the font term.
    void SetTerm(std::string term);
    // fontTerm's translation names the font ("System/SingleFont", "System/GlobalFont"); a font
    // term without a translation leaves the font as it is. An empty fontTerm detaches it.
    void SetTerm(std::string term, std::string fontTerm);
    // Switches only the font term (the secondary term).
    void SetFontTerm(std::string fontTerm);
    const std::string& term() const { return term_; }
    const std::string& fontTerm() const { return fontTerm_; }
    bool HasTerm() const { return !term_.empty(); }
    // Translates the attached term and font term again in the current language.
    void Retranslate();

    // Sizes from the shared text measure at fontSize: width of the longest line without wrapping;
    // height with wrapping at the rectangle's current width (when wrap is on).
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The lines as drawn, at DrawnFontSize.
    TextLayout Layout() const;
    // The size the label is drawn at: fontSize, or with bestFit the size that fits its rectangle.
    float DrawnFontSize() const;

    void OnDestroy() override;

private:
    void Attach();
    void Subscribe();
    void Unsubscribe();
    std::string text_;
    std::string term_;
    std::string fontTerm_;
    int subscription_ = 0;
    Localization* subscribedTo_ = nullptr;
    // The last fit, kept while the text, sizes and rectangle stay the same (it is asked each frame).
    struct Fit {
        std::string text;
        float maxSize = -1, minSize = -1, width = -1, height = -1;
        bool wrap = false;
        float size = 0;
    };
    mutable Fit fit_;
};

}  // namespace engine

/*
 * Keeps a label's string and font in step with its attached terms, and answers how large it is
 * drawn. The setters that attach a term go through Attach, which subscribes to the current
 * Localization and translates at once; a language change then runs Retranslate again. Measuring
 * goes through VisibleText, so tags take no room when richText is on.
 */
#include "engine/ui/Text.h"

#include "engine/base/RichText.h"
#include "engine/services/Localization.h"
#include "engine/ui/RectLayout.h"

namespace engine {

Text::~Text() { Unsubscribe(); }

void Text::SetText(std::string text) {
    term_.clear();
    // The one subscription serves both terms, so it must stay while a font term still needs
    // language changes.
    if (fontTerm_.empty()) Unsubscribe();
    text_ = std::move(text);
}

void Text::SetTerm(std::string term) { SetTerm(std::move(term), fontTerm_); }

void Text::SetTerm(std::string term, std::string fontTerm) {
    term_ = std::move(term);
    fontTerm_ = std::move(fontTerm);
    if (term_.empty()) text_.clear();
    Attach();
}

void Text::SetFontTerm(std::string fontTerm) {
    fontTerm_ = std::move(fontTerm);
    Attach();
}

void Text::Attach() {
    if (term_.empty() && fontTerm_.empty()) {
        Unsubscribe();
        return;
    }
    Subscribe();
    Retranslate();
}

void Text::Retranslate() {
    Localization* loc = Localization::Current();
    if (!term_.empty()) text_ = loc ? loc->Translate(term_) : term_;
    if (!fontTerm_.empty() && loc) {
        std::string f = loc->Get(fontTerm_);
        // A result equal to the term itself counts as no translation and keeps the font already
        // set.
        if (!f.empty() && f != fontTerm_) font = f;
    }
}

void Text::Subscribe() {
    if (subscription_ != 0) return;
    if (Localization* loc = Localization::Current()) {
        // The listener holds a Ref and checks it on each call instead of relying on a bare this.
        Ref<Text> self(this);
        subscription_ = loc->SubscribeLanguageChanged([self] {
            if (Text* t = self.get()) t->Retranslate();
        });
        subscribedTo_ = loc;
    }
}

void Text::Unsubscribe() {
    if (subscription_ == 0) return;
    // Only the instance still current can be reached safely; a replaced one took its listeners along.
    if (Localization* loc = Localization::Current(); loc && loc == subscribedTo_)
        loc->UnsubscribeLanguageChanged(subscription_);
    subscription_ = 0;
    subscribedTo_ = nullptr;
}

void Text::OnDestroy() { Unsubscribe(); }

namespace {

TextLayout LayoutAt(const Text& t, float size) {
    float wrapWidth = t.wrap ? LocalRect(t.gameObject()).width : 0;
    if (t.wrap && wrapWidth <= 0) wrapWidth = 0.0001f;  // a zero-width label still wraps
    return TextMeasure(t.VisibleText(), size, wrapWidth);
}

}  // namespace

std::string Text::VisibleText() const { return richText ? RichText::Parse(text_).visible : text_; }

TextLayout Text::Layout() const { return LayoutAt(*this, DrawnFontSize()); }

float Text::DrawnFontSize() const {
    if (!bestFit || text_.empty()) return fontSize;
    const Rect r = LocalRect(gameObject());
    const std::string shown = VisibleText();
    // Each input of FitFontSize is part of this key; a new one must be compared here too, or a
    // stale size is returned.
    if (fit_.text != shown || fit_.maxSize != fontSize || fit_.minSize != minFontSize || fit_.width != r.width ||
        fit_.height != r.height || fit_.wrap != wrap) {
        fit_ = {shown, fontSize, minFontSize, r.width, r.height, wrap,
                FitFontSize(shown, fontSize, minFontSize, r.width, r.height, wrap)};
    }
    return fit_.size;
}

// Measures at fontSize even with bestFit, so the preferred size does not depend on the fitted one.
float Text::PreferredWidth() const { return TextMeasure(VisibleText(), fontSize, 0).width; }

float Text::PreferredHeight() const { return LayoutAt(*this, fontSize).height; }

}  // namespace engine

/*
 * Keeps one filtered string and mirrors it into the text and placeholder objects. Each change,
 * typed or set by code, ends in Apply, which filters the whole candidate text, stores it,
 * refreshes the view and then notifies. Typing and deleting count only while the field has focus.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// `sofar` holds the accepted characters, not the raw input. As an integer "a-5" becomes "-5",
// since the minus is the first one kept; as a decimal "1.2.3" becomes "1.23".
bool Accepts(InputField::ContentType type, const std::u32string& sofar, char32_t c) {
    using T = InputField::ContentType;
    if (c < 0x20 || c == 0x7F) return false;  // one line: no control characters, no line breaks
    switch (type) {
        case T::Standard:
        case T::Password:
            return true;
        case T::IntegerNumber:
            return IsDigit(c) || (c == U'-' && sofar.empty());
        case T::DecimalNumber:
            return IsDigit(c) || (c == U'-' && sofar.empty()) ||
                   (c == U'.' && sofar.find(U'.') == std::u32string::npos);
        case T::Pin:
            return IsDigit(c);
        case T::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case T::Name:
            // Only ASCII is sorted here; code points from 0x80 up all pass.
            return !IsDigit(c) && (c >= 0x80 || IsAsciiLetter(c) || c == U' ' || c == U'\'' || c == U'-');
        case T::EmailAddress:
            return IsDigit(c) || IsAsciiLetter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
    }
    return false;
}

}  // namespace

std::string InputField::Filter(const std::string& text) const {
    std::u32string out;
    int used = 0;
    for (char32_t c : DecodeUtf8(text)) {
        if (!Accepts(contentType, out, c)) continue;
        // With a limit of 3 UTF-16 units, a second emoji outside the basic plane would bring the
        // count to 4 and is dropped.
        const int cost = limitUnit == LimitUnit::Utf16Units && c > 0xFFFF ? 2 : 1;
        // A character that would pass the limit is not taken, nor anything after it.
        if (characterLimit > 0 && used + cost > characterLimit) break;
        out.push_back(c);
        used += cost;
    }
    return EncodeUtf8(out);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::Apply(std::string text, bool notify) {
    std::string filtered = Filter(text);
    // Compared after filtering, so typing a rejected character raises no event.
    bool changed = filtered != text_;
    text_ = std::move(filtered);
    Refresh();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) {
        if (contentType == ContentType::Password)
            t->SetText(std::string(DecodeUtf8(text_).size(), '*'));
        else
            t->SetText(text_);
    }
    if (GameObject* p = placeholder.get()) p->SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (CanBeClicked()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Focus is cleared before the event, so a listener that ends the edit again returns at once.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::AppendText(const std::string& typed) {
    if (!focused_) return;
    // The joined text is filtered again, so the limit and the position rules see what is already
    // there.
    SetText(text_ + typed);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    // Removes one code point, not one byte; a character built from several loses only its last.
    auto cps = DecodeUtf8(text_);
    cps.pop_back();
    SetText(EncodeUtf8(std::u32string(cps.begin(), cps.end())));
}

void InputField::OnPointerClick() { ActivateInputField(); }

}  // namespace engine

#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

// A one-line text entry. A tap focuses it (the on-screen keyboard opens); typed text goes through
// AppendText/Backspace, filtered by contentType and cut at characterLimit (0 = no limit), counted in
// characters or, as a phone's keyboard counts, in UTF-16 units (a character outside the basic
// plane counts 2). `textComponent` shows the text (masked for passwords) and `placeholder` shows while it
// is empty.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

    enum class LimitUnit { Characters, Utf16Units };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    LimitUnit limitUnit = LimitUnit::Characters;
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Filters and cuts the text, shows it and notifies onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: onEndEdit with the text.
    void DeactivateInputField();
    // Typing while focused.
    void AppendText(const std::string& typed);
    void Backspace();

    void OnPointerClick() override;
    void Start() override { Refresh(); }

    // What the filter and limit make of a text.
    std::string Filter(const std::string& text) const;

private:
    void Apply(std::string text, bool notify);
    void Refresh();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine

/*
 * Wraps a focused InputField as the game's one keyboard. Open builds the canvas, object and field
 * when there is no keyboard and otherwise only resets the field, while text, active and SetActive
 * pass straight through to it.
 */
#include "engine/ui/TouchScreenKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

namespace engine {

Ref<TouchScreenKeyboard> TouchScreenKeyboard::current_;

TouchScreenKeyboard* TouchScreenKeyboard::Current() { return current_.get(); }

TouchScreenKeyboard* TouchScreenKeyboard::Open(const std::string& text, const Options& options) {
    TouchScreenKeyboard* keyboard = current_.get();
    // current_ is a Ref, so a keyboard lost with its scene reads as null and is built again.
    if (!keyboard) {
        GameObject* canvas = GameObject::Find(kCanvasName);
        if (!canvas) {
            canvas = GameObject::Create(kCanvasName);
            canvas->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
        }
        // No graphic: the keyboard takes no taps of the screen, and its input line is not drawn.
        GameObject* obj = GameObject::Create("Keyboard", canvas);
        // Must be present before Field is called, which dereferences the component without a
        // check.
        obj->AddComponent<InputField>();
        keyboard = obj->AddComponent<TouchScreenKeyboard>();
        current_ = keyboard;
    }
    keyboard->options_ = options;
    InputField& field = keyboard->Field();
    field.contentType = options.secure ? InputField::ContentType::Password : InputField::ContentType::Standard;
    // The limit and its unit come before the text, so that the start text is cut by this opening's
    // limit and not an earlier one's.
    field.characterLimit = options.characterLimit;
    field.limitUnit = InputField::LimitUnit::Utf16Units;
    field.SetTextWithoutNotify(text);
    field.ActivateInputField();
    return keyboard;
}

InputField& TouchScreenKeyboard::Field() const { return *gameObject().GetComponent<InputField>(); }

const std::string& TouchScreenKeyboard::text() const { return Field().text(); }

bool TouchScreenKeyboard::active() const { return Field().isFocused(); }

void TouchScreenKeyboard::SetActive(bool open) {
    if (open)
        Field().ActivateInputField();
    else
        Field().DeactivateInputField();
}

}  // namespace engine

#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class InputField;

// The device's on-screen keyboard, one for the game. A text entry opens it with a start text and
// its options, then reads its text and whether it is still open on every interface pass, and shows
// the text in a label of its own: the keyboard's own input line is never drawn. The keyboard is an
// InputField on the object kKeyboardPath (made in the active scene at the first opening), focused
// while open, so whatever types into a focused field types into it: the desktop's keys and the
// runner's `type`.
class TouchScreenKeyboard : public Component {
public:
    static constexpr const char* kCanvasName = "Canvas_Keyboard";
    static constexpr const char* kKeyboardPath = "Canvas_Keyboard/Keyboard";
    static constexpr int kSortingOrder = 90;

    enum class Layout { Default };
    struct Options {
        Layout layout = Layout::Default;
        bool autocorrection = true;
        bool multiline = false;  // a line break is never typed: the field is one line
        bool secure = false;     // masking, which matters only where the input line shows
        bool alert = false;
        std::string placeholder;
        // In UTF-16 units, as a phone counts; 0 = no limit.
        int characterLimit = 0;
    };

    // Opens the keyboard with `text` (cut to the limit) and the options, replacing what an earlier
    // opening left; returns the one keyboard.
    static TouchScreenKeyboard* Open(const std::string& text, const Options& options);
    // The keyboard when one has been opened in the loaded scenes, else null.
    static TouchScreenKeyboard* Current();

    const std::string& text() const;
    // Open (taking typing) or closed (done, or closed by its opener). The text stays after closing.
    bool active() const;
    void SetActive(bool open);
    const Options& options() const { return options_; }

private:
    InputField& Field() const;
    Options options_;
    static Ref<TouchScreenKeyboard> current_;
};

}  // namespace engine

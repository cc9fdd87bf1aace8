#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class Button;
class Image;
class Text;

// One line of a dialogue: its text (already translated), who says it (a speaker key that picks
// the portrait), what runs when the player closes it, and whether a tap may cut its typing short.
struct DialogueLine {
    std::string text;
    std::string speaker;
    std::function<void()> onComplete;  // may be empty
    bool skippable = true;
};

// A dialogue window that types a list of lines one character at a time. A tap while a skippable
// line is still typing shows it whole (a line that is not skippable ignores it); a tap on a whole
// line closes it and runs its completion action once, and the next line starts typing. After the
// last line the box hides itself before that line's action runs, so an action may show a new list.
// Taps come through `tapArea`, a button over the whole screen bound as "DialogueBox::Tap", which
// the headless runner can `tap` by its path; it also keeps taps from reaching what is behind.
class DialogueBox : public Component {
public:
    // Seconds per character; zero or less types each line whole at once.
    float characterDelay = 0.015f;

    // The parts, wired by Build (or by a scene that lays the box out itself).
    Ref<GameObject> window;  // the visible window; its rectangle is the window size
    Ref<Text> textArea;      // where the line is typed; its rectangle is the text area
    Ref<Image> portrait;     // the speaker's picture; hidden for a speaker without one
    Ref<Button> tapArea;
    // Speaker key -> portrait sprite ("atlas/name").
    std::map<std::string, std::string> portraitSprites;

    // Builds the standard box under `parent` (an interface object, usually a canvas) and returns
    // its component: `name` (stretched over the parent) with children "TapArea" (the whole screen,
    // clear), "Window" (1000 x 320 units, bottom centre, sprite `windowSprite`), "Window/Portrait"
    // (above the window's top-left corner) and "Window/Text" (900 units wide, top-left aligned).
    // The box starts hidden.
    static DialogueBox* Build(GameObject* parent, const std::string& name = "DialogueBox",
                              const std::string& windowSprite = "atlas_global/Frame_Popup");

    // Shows the box and starts typing the first line; replaces a list being shown (its pending
    // actions are dropped). An empty list hides the box.
    void Show(std::vector<DialogueLine> lines);
    // What a tap on the box does (see the class comment); nothing while the box is closed.
    void Tap();
    // Hides the box and drops its lines without running any action.
    void Close();

    bool IsOpen() const { return index_ < lines_.size(); }
    // The current line is still being typed.
    bool IsTyping() const;
    // Index of the current line (0 for the first); the line count when closed.
    size_t CurrentLineIndex() const { return index_; }
    size_t LineCount() const { return lines_.size(); }
    // The current line's whole text (empty when closed); the text area shows its typed part.
    const std::string& CurrentLineText() const;

    void SetWindowSize(Vec2 size);
    Vec2 WindowSize() const;
    void SetTextAreaSize(Vec2 size);
    Vec2 TextAreaSize() const;
    // Height the current line's whole text needs at the text area's width and font size (units);
    // 0 when closed.
    float PreferredTextHeight() const;

    void Update() override;

private:
    void StartLine();
    void ShowTyped();
    std::vector<DialogueLine> lines_;
    size_t index_ = 0;
    size_t typed_ = 0;     // characters of the current line shown
    size_t length_ = 0;    // characters of the current line
    float elapsed_ = 0;    // seconds since the current line started typing
};

}  // namespace engine

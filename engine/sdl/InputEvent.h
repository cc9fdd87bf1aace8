#pragma once
#include <string>

namespace engine {

// One thing the player did to the window, already in the draw list's pixel space (origin top
// left, y down, the logical 1080 x 1920 however big the window is).
struct InputEvent {
    enum class Kind { Quit, Tap, Key, FocusLost, FocusGained, Resize, Drag, DragEnd, Wheel };
    enum class Button { Left, Right };
    Kind kind = Kind::Quit;
    float x = 0, y = 0;   // Tap: where; Drag: where the pointer is now (logical pixels)
    float startX = 0, startY = 0;  // Drag, DragEnd: where the press began
    float dx = 0, dy = 0;  // Drag: the move since the last drag event; Wheel: dy notches, up > 0
    Button button = Button::Left;  // Drag, DragEnd: the button held
    std::string text;     // Key: typed UTF-8 text (text input), or empty for a key press
    int keycode = 0;      // Key: the SDL key code of a key press, 0 for text input
    std::string key;      // Key: the key's name ("Escape", "Return", "Backspace", "F5"...)
    int width = 0;        // Resize: the window's new size in window pixels
    int height = 0;
};

}  // namespace engine

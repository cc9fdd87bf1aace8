#pragma once
#include "engine/sdl/InputEvent.h"

namespace engine {

class InputField;

// Routes the window's pointer and keyboard events into the game. A tap goes to the interface
// first (the top-most active button or raycast target); one the interface leaves goes as a ray
// from the main camera onto the world's colliders (tiles, buildings). A drag that starts on the
// interface scrolls the scroll view under it; elsewhere the left button turns and tilts the main
// camera's rig and the right button slides it; the wheel brings it closer or further, each only
// while its switch (engine/core/CameraGestures.h) is on. Typed text
// goes to the focused input field, which Return, Escape or a tap elsewhere leave.
class FrontEndInput {
public:
    enum class Result { Ignored, InterfaceTap, WorldTap, Missed, Scrolled, Orbited, Panned, Dollied, Typed };

    // Window events other than pointer and keyboard ones (quit, focus, resize) are the loop's.
    Result Handle(const InputEvent& event);

    // The input field being typed into, if any (the first focused one in draw order).
    static InputField* FocusedField();

    // How much one wheel notch changes the camera's distance.
    static constexpr float kDollyPerNotch = 0.9f;

private:
    Result Tap(const InputEvent& event);
    Result Drag(const InputEvent& event);
    Result Key(const InputEvent& event);

    bool dragging_ = false;
    bool dragOnInterface_ = false;
};

}  // namespace engine

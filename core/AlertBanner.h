#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The banner at the top of the screen that a popup layer shows a numbered message in: fits its
// height to the message, places it near the top edge and slides it in. The owning component keeps
// its own numbering and its own auto-hide (a delayed call on itself), so the village and map
// layer (PopupManager) and the settings screen's banner share this code with their own tables.
// Also holds the fitting and slide helpers the layer's bubbles use. Positions are screen pixels,
// x right and y up from the bottom edge.
class AlertBanner {
public:
    static constexpr float kTopOffset = 180;     // banner pivot below the top edge
    static constexpr float kSlideDistance = 100;  // it rises this far into place
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kMinTextHeight = 100;
    static constexpr float kMargin = 100;

    engine::Ref<engine::GameObject> modal;
    engine::Ref<engine::Text> text;

    bool Wired() const { return modal && text; }
    // A null term keeps the message it had. Shows the banner and starts its slide.
    void Show(const char* term) const;
    void Hide() const;

    // The text's rectangle keeps its width and takes the text's preferred height h; the frame
    // keeps its width and takes max(h, minTextHeight) + margin. Returns the frame's height.
    static float FitHeight(engine::Text& txt, engine::GameObject& textRect, engine::GameObject& frame,
                           float minTextHeight, float margin);
    // Places the object's pivot at (x, fromY) and moves it to (x, toY) over 0.2 s in whole
    // pixels, replacing any slide it had.
    static void SlideIn(engine::GameObject& obj, float x, float fromY, float toY);
    // Screen width and height in pixels.
    static int ScreenWidth();
    static int ScreenHeight();
};

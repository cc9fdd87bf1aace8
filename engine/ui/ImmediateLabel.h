#pragma once
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// Labels drawn from code each frame (the frame-rate readout): a component calls Draw from its
// OnGUI; the labels of the latest frame are drawn over every canvas. Rectangles are screen
// pixels with the origin at the top left, as immediate-mode drawing uses.
class ImmediateLabel {
public:
    struct Label {
        Rect rect;
        std::string text;
        float fontSize = 32;
        Color color = Color::White();
    };

    static void Draw(Rect rect, std::string text, float fontSize = 32, Color color = Color::White());
    // The labels drawn during the current frame (none when nothing was drawn in it).
    static std::vector<Label> Current();
    static void Clear();
};

}  // namespace engine

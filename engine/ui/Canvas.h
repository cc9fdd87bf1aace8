#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class CanvasScaler;

// Root of an interface tree drawn over the screen (x right, y up, origin at the bottom left).
// Canvases draw in ascending sortingOrder, then in the order the scenes and their roots were
// made. Switching the component off (SetEnabled(false)) hides the tree and stops its taps while
// its objects stay active and their components keep running.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // Pixels per canvas unit, from a CanvasScaler on the same object or the default mapping.
    float ScaleFactor() const;
    // The canvas rectangle's size in canvas units.
    Vec2 Size() const;
    // True when no ancestor carries a Canvas; only root canvases order the drawing.
    bool IsRootCanvas() const;

private:
    // The interface asks for the scale many times a frame: the scaler's lookup is kept while no
    // component is attached to the object, and the factor while its inputs stay the same.
    mutable Ref<CanvasScaler> scaler_;
    mutable bool scalerFound_ = false;
    mutable std::size_t scalerSeenAt_ = static_cast<std::size_t>(-1);
    mutable bool factorKept_ = false;
    mutable int keptWidth_ = 0, keptHeight_ = 0;
    mutable Vec2 keptReference_{};
    mutable float keptMatch_ = 0;
    mutable float keptFactor_ = 1;
};

}  // namespace engine

#pragma once
#include "engine/base/Math.h"

namespace engine {

class GameObject;
class Selectable;

// Taps on the interface. The top-most raycast target under the point takes the tap: canvases
// from the highest sortingOrder down, within one the last drawn first. Targets are enabled
// graphics with raycastTarget (images by default, texts only when asked) and enabled selectables.
// Switched-off canvases, groups that don't block raycasts and points outside a scroll view's
// viewport (or a RectMask) are passed over. The tap then goes to the nearest selectable on the
// target or above it, if it is active, enabled and interactable. A target without one (a panel, a
// dim backdrop) still takes the tap, so that it does not reach the world behind. An overlay with a
// cut hole (Unmask) lets the taps inside the hole through to what is under it.
class UiInput {
public:
    struct Hit {
        GameObject* target = nullptr;   // what the tap landed on; null: the interface missed
        Selectable* handler = nullptr;  // the selectable it would go to
        bool clickable = false;         // the handler would act on it
    };

    // The point in screen pixels with the origin at the top left (y down), as windows report it.
    static Hit HitTest(Vec2 screenPixelTopLeft);
    // Clicks what HitTest finds; returns whether the interface took the tap (the world's tap
    // handling comes second and only when this is false).
    static bool Tap(Vec2 screenPixelTopLeft);
    // A drag that starts on a scroll view moves its content by the drag (pixels, y down, as
    // windows report it); returns whether a scroll view moved. With a release speed (pixels per
    // second) inertia carries it on.
    static bool Drag(Vec2 fromScreenPixelTopLeft, Vec2 deltaPixels, Vec2 releaseSpeedPixels = {});
};

}  // namespace engine

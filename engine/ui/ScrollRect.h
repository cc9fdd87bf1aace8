#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A scroll view: `content` moves inside `viewport` (the own object when unset), which clips what
// it shows. Movement is clamped to the content's bounds. A drag sets a velocity that decays each
// frame (unscaled time) when inertia is on; StopMovement ends it at once.
// Normalised positions are 0..1: x 0 = left edge shown, y 0 = bottom, 1 = top.
class ScrollRect : public Component {
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Vec2 velocity{};                  // canvas units per second
    UiEvent<Vec2> onValueChanged;     // the normalised position after a move

    GameObject* Viewport() const;
    Rect ViewportRect() const;  // canvas units
    Rect ContentRect() const;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    // Moves the content by a drag of `delta` canvas units along the allowed axes (clamped).
    // Returns whether it moved. Does nothing while the component is off.
    bool ScrollBy(Vec2 delta);
    // A drag released with a speed: inertia carries it on.
    void Fling(Vec2 speed) { velocity = speed; }
    void StopMovement() { velocity = {}; }

    void Update() override;

private:
    float AxisNormalized(int axis) const;
    void SetAxisNormalized(int axis, float value);
    bool MoveContent(Vec2 canvasDelta);
};

}  // namespace engine

#pragma once
#include "engine/base/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent, plus the rectangle fields that
// interface objects are laid out with (anchors, pivot, anchored position and size, in the units of
// their canvas: x right, y up).
struct Transform {
    // World (3D) placement, relative to the parent.
    Vec3 localPosition{};
    Vec3 localEulerAngles{};  // degrees, applied Z, X, Y as the usual game engines do
    Vec3 localScale{1, 1, 1};

    // Interface rectangle, relative to the parent's rectangle.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
};

}  // namespace engine

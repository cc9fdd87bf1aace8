#pragma once
#include <array>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"

namespace engine {

class Canvas;

// Rectangle maths of interface objects. Canvas units: x right, y up, origin at the bottom left of
// the screen. An object's rectangle comes from its anchors, pivot, anchoredPosition and
// sizeDelta relative to its parent's rectangle; localScale scales it about its pivot (and scales
// its children). Rotation is not applied to interface rectangles. A root object without a Canvas
// lays out against the whole screen, as if it sat on a default canvas.

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// How an object's local space maps to canvas units: canvas = origin + scale * local. `local` is
// the object's rectangle in its own units, relative to its pivot.
struct RectFrame {
    Vec2 origin{};
    Vec2 scale{1, 1};
    Rect local{};
    Vec2 ToCanvas(Vec2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    Rect CanvasRect() const;
};

// Screen size in pixels (the running engine's, else the 1080 x 1920 reference).
Vec2 ScreenPixelSize();

// The frame of a canvas (or of the default screen canvas when null).
RectFrame CanvasFrame(const Canvas* canvas);
// The frame of a child laid out in its parent's frame: what the walkers use top-down.
RectFrame ChildFrame(const RectFrame& parent, const Transform& t);
RectFrame FrameOf(const GameObject& obj);

// The root canvas above (or on) an object, or null.
Canvas* RootCanvasOf(const GameObject& obj);
// Pixels per canvas unit for an object (its root canvas's, or the default mapping).
float CanvasScaleOf(const GameObject& obj);

// The object's rectangle in its own units, relative to its pivot (x, y = bottom-left corner).
Rect LocalRect(const GameObject& obj);
// The object's rectangle in canvas units, scales included.
Rect CanvasRect(const GameObject& obj);
// In canvas units: bottom-left, top-left, top-right, bottom-right.
std::array<Vec3, 4> WorldCorners(const GameObject& obj);
// The pivot in canvas units.
Vec2 CanvasPosition(const GameObject& obj);
// The pivot in screen pixels, origin bottom-left.
Vec2 ScreenPosition(const GameObject& obj);
// The rectangle in screen pixels, origin bottom-left.
Rect ScreenRect(const GameObject& obj);

Vec2 ScreenToCanvas(const GameObject& obj, Vec2 pixelsBottomLeft);
Vec2 CanvasToScreen(const GameObject& obj, Vec2 canvasPoint);

// Sets one dimension of the rectangle, keeping the anchors and the other dimension.
void SetSizeWithCurrentAnchors(GameObject& obj, RectAxis axis, float size);
// Moves the object (through anchoredPosition) so that its pivot lands on the given point.
void SetCanvasPosition(GameObject& obj, Vec2 canvasPoint);
void SetScreenPosition(GameObject& obj, Vec2 pixelsBottomLeft);
// The pivot relative to the parent's pivot, in the parent's units (what editors call the local
// position of an interface object), and its setter.
Vec2 UiLocalPosition(const GameObject& obj);
void SetUiLocalPosition(GameObject& obj, Vec2 local);

}  // namespace engine

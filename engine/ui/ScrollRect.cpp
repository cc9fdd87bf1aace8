/*
 * Moves the content within the viewport's bounds and reports each move as a normalised position.
 * Drags and inertia go through ScrollBy, which applies the allowed axes and clamps; the normalised
 * setters compute a target instead. Both end in MoveContent, the one place that shifts the content
 * and fires onValueChanged. Axis 0 is x and axis 1 is y throughout.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectLayout.h"

namespace engine {

namespace {

float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
// Canvas units per second. Decay by a factor alone would not bring the speed to exactly zero.
constexpr float kStopSpeed = 1.0f;

}  // namespace

GameObject* ScrollRect::Viewport() const {
    if (GameObject* v = viewport.get()) return v;
    return &gameObject();
}

Rect ScrollRect::ViewportRect() const { return CanvasRect(*Viewport()); }

Rect ScrollRect::ContentRect() const {
    GameObject* c = content.get();
    return c ? CanvasRect(*c) : Rect{};
}

float ScrollRect::AxisNormalized(int axis) const {
    Rect view = ViewportRect(), cont = ContentRect();
    float room = Size(cont, axis) - Size(view, axis);
    // Content that fits has no range to divide by, so the answer is one of the two ends.
    if (room <= 0) return Min(view, axis) > Min(cont, axis) ? 1.0f : 0.0f;
    // View from 0 to 300 and content from -200 to 300: room 200, (0 + 200) / 200 = 1, the top is
    // shown.
    return (Min(view, axis) - Min(cont, axis)) / room;
}

Vec2 ScrollRect::normalizedPosition() const { return {AxisNormalized(0), AxisNormalized(1)}; }

void ScrollRect::SetAxisNormalized(int axis, float value) {
    if (!content) return;
    Rect view = ViewportRect(), cont = ContentRect();
    float room = Size(cont, axis) - Size(view, axis);
    if (room <= 0) return;
    // The inverse of AxisNormalized: value 1 puts the content's lower edge a full room below the
    // view's.
    float wantMin = Min(view, axis) - std::clamp(value, 0.0f, 1.0f) * room;
    Vec2 delta{};
    (axis == 0 ? delta.x : delta.y) = wantMin - Min(cont, axis);
    MoveContent(delta);
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    // Each axis moves on its own, so listeners may be called twice.
    SetAxisNormalized(0, p.x);
    SetAxisNormalized(1, p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetAxisNormalized(0, x); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetAxisNormalized(1, y); }

bool ScrollRect::MoveContent(Vec2 d) {
    GameObject* c = content.get();
    // Without a real move there is no event, and ScrollBy reports false.
    if (!c || (d.x == 0 && d.y == 0)) return false;
    SetCanvasPosition(*c, CanvasPosition(*c) + d);
    onValueChanged.Invoke(normalizedPosition());
    return true;
}

bool ScrollRect::ScrollBy(Vec2 delta) {
    if (!isActiveAndEnabled() || !content) return false;
    Rect view = ViewportRect(), cont = ContentRect();
    Vec2 move{};
    for (int axis = 0; axis < 2; ++axis) {
        bool allowed = axis == 0 ? horizontal : vertical;
        float room = Size(cont, axis) - Size(view, axis);
        if (!allowed || room <= 0) continue;
        float d = axis == 0 ? delta.x : delta.y;
        // Content min may range over [viewMin - room, viewMin].
        float lo = Min(view, axis) - room, hi = Min(view, axis);
        float now = Min(cont, axis);
        // With content min at -30 and hi at 0, a drag of 50 moves it only 30.
        float to = std::clamp(now + d, lo, hi);
        (axis == 0 ? move.x : move.y) = to - now;
    }
    return MoveContent(move);
}

void ScrollRect::Update() {
    if (!inertia || (velocity.x == 0 && velocity.y == 0)) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    // Measured before and after, because ScrollBy tells only whether the content moved, not how
    // far. An axis that isn't allowed falls short as well and loses its speed.
    Rect start = ContentRect();
    Vec2 before{start.x, start.y};
    Vec2 want = velocity * dt;
    ScrollBy(want);
    Rect after = ContentRect();
    // An edge stops the axis that hit it.
    if (std::fabs((after.x - before.x) - want.x) > 1e-3f) velocity.x = 0;
    if (std::fabs((after.y - before.y) - want.y) > 1e-3f) velocity.y = 0;
    // The power makes the decay independent of the frame rate: at 0.135, half a second keeps about
    // 0.367, and two such steps keep 0.135 again.
    float keep = std::pow(decelerationRate, dt);
    velocity = velocity * keep;
    if (std::fabs(velocity.x) < kStopSpeed) velocity.x = 0;
    if (std::fabs(velocity.y) < kStopSpeed) velocity.y = 0;
}

}  // namespace engine

/*
 * Resolves a pointer position to the interface object under it and passes taps and drags on. Each
 * call flattens the tree anew and walks the nodes from last to first, so what is drawn on top is
 * asked first. HitTest and Drag share the same reach check; Tap is a HitTest followed by a click
 * on the handler it found.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Unmask.h"

namespace engine {

namespace {

bool IsRaycastTarget(const GameObject& obj) {
    for (auto* g : obj.GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget) return true;
    for (auto* s : obj.GetComponents<Selectable>())
        if (s->enabled()) return true;
    return false;
}

// Stops at the nearest enabled selectable even if that one can't be clicked, so a non-interactable
// button does not hand the tap to a clickable parent.
Selectable* HandlerFor(GameObject& obj) {
    for (GameObject* o = &obj; o; o = o->parent())
        for (auto* s : o->GetComponents<Selectable>())
            if (s->enabled()) return s;
    return nullptr;
}

// Whether a pointer at screen pixel `p` can reach the node (its group takes pointers, its canvas
// has a scale and no mask clips the point away); gives the canvas scale and the canvas point.
bool Reaches(const UiTree::Node& n, Vec2 p, Vec2 screen, float& scale, Vec2& canvasPoint) {
    if (!n.group.blocksRaycasts) return false;
    scale = n.rootCanvas->ScaleFactor();
    if (scale <= 0) return false;
    // Pixels count down from the top, canvas units up from the bottom: on a screen 1920 high at
    // scale 2, pixel (100, 200) becomes (50, 860).
    canvasPoint = {p.x / scale, (screen.y - p.y) / scale};
    return !n.clipped || n.clip.Contains(canvasPoint);
}

// Converts with the scale of the hole's own canvas, which can differ from the scale of the canvas
// the overlay is on.
bool InHole(const Unmask& hole, Vec2 p, Vec2 screen) {
    const float s = CanvasScaleOf(hole.gameObject());
    if (s <= 0) return false;
    return hole.HoleRect().Contains({p.x / s, (screen.y - p.y) / s});
}

}  // namespace

UiInput::Hit UiInput::HitTest(Vec2 p) {
    Hit hit;
    Vec2 screen = ScreenPixelSize();
    auto nodes = UiTree::Flatten();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiTree::Node& n = *it;
        float s = 0;
        Vec2 c{};
        if (!Reaches(n, p, screen, s, c)) continue;
        if (!n.frame.CanvasRect().Contains(c)) continue;
        if (!IsRaycastTarget(*n.object)) continue;
        // A hole takes no taps itself and lets those inside it through its overlay.
        if (n.object->GetComponent<Unmask>()) continue;
        if (Unmask* hole = Unmask::CuttingOver(*n.object); hole && InHole(*hole, p, screen)) continue;
        hit.target = n.object;
        hit.handler = HandlerFor(*n.object);
        hit.clickable = hit.handler && hit.handler->CanBeClicked();
        return hit;
    }
    return hit;
}

bool UiInput::Drag(Vec2 from, Vec2 delta, Vec2 speed) {
    Vec2 screen = ScreenPixelSize();
    auto nodes = UiTree::Flatten();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiTree::Node& n = *it;
        float s = 0;
        Vec2 c{};
        if (!Reaches(n, from, screen, s, c)) continue;
        for (auto* sr : n.object->GetComponents<ScrollRect>()) {
            if (!sr->isActiveAndEnabled() || !sr->ViewportRect().Contains(c)) continue;
            // The y axis flips: at scale 2, a drag of (0, -30) pixels scrolls by (0, 15). The
            // first scroll view under the point ends the search, even when it reports no movement.
            bool moved = sr->ScrollBy({delta.x / s, -delta.y / s});
            sr->Fling({speed.x / s, -speed.y / s});
            return moved;
        }
    }
    return false;
}

bool UiInput::Tap(Vec2 p) {
    Hit hit = HitTest(p);
    if (hit.clickable) hit.handler->OnPointerClick();
    return hit.target != nullptr;
}

}  // namespace engine

/*
 * Resolves rectangles by recursion: FrameOf climbs the parents to a root canvas or the default
 * screen frame, and ChildFrame applies anchors, pivot and scale on the way back down. The queries
 * read the resulting frame, while the position setters find where the pivot is now and add the
 * difference to anchoredPosition. Frames are not cached here, so each call walks the chain again
 * and sees the current transforms. Screen pixels are canvas units times a single factor.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// Where the pivot of a child sits in its parent's local space.
Vec2 PivotInParent(const Rect& parentLocal, const Transform& t) {
    Vec2 pMin{parentLocal.x, parentLocal.y};
    Vec2 pSize{parentLocal.width, parentLocal.height};
    Vec2 aMin{pMin.x + t.anchorMin.x * pSize.x, pMin.y + t.anchorMin.y * pSize.y};
    Vec2 aMax{pMin.x + t.anchorMax.x * pSize.x, pMin.y + t.anchorMax.y * pSize.y};
    // The pivot picks a point between the two anchors: across a parent from -500 to 500, anchors 0
    // and 1 with pivot 0.5 give 0. When the anchors coincide, the pivot has no effect here.
    return Lerp(aMin, aMax, t.pivot) + t.anchoredPosition;
}

// Calls back into FrameOf, so the climb ends at a root canvas or at an object without a parent.
RectFrame ParentFrame(const GameObject& obj) {
    if (GameObject* p = obj.parent()) return FrameOf(*p);
    return CanvasFrame(nullptr);
}

// On an axis scaled to 0 no offset can reach the target, so a setter gets 0 and leaves that axis
// alone.
float SafeDiv(float v, float s) { return s != 0 ? v / s : 0; }

}  // namespace

Rect RectFrame::CanvasRect() const {
    Vec2 a = ToCanvas({local.x, local.y});
    Vec2 b = ToCanvas({local.x + local.width, local.y + local.height});
    // A negative scale swaps the corners; sorting them keeps the width and height from going
    // negative.
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

Vec2 ScreenPixelSize() {
    if (Engine* e = Engine::Current())
        return {static_cast<float>(e->screenWidth()), static_cast<float>(e->screenHeight())};
    return CanvasScaler::kReferenceResolution;
}

RectFrame CanvasFrame(const Canvas* canvas) {
    Vec2 size;
    if (canvas) {
        size = canvas->Size();
    } else {
        Vec2 screen = ScreenPixelSize();
        // Match 0 follows the width: a 540 x 960 screen has factor 0.5 and so measures 1080 x 1920
        // units.
        float s = CanvasScaler::Compute(static_cast<int>(screen.x), static_cast<int>(screen.y),
                                        CanvasScaler::kReferenceResolution, 0);
        size = {screen.x / s, screen.y / s};
    }
    RectFrame f;
    // The pivot is the centre, which puts the bottom-left corner at canvas (0, 0): 540 - 540
    // across a width of 1080.
    f.origin = {size.x * 0.5f, size.y * 0.5f};
    f.local = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    return f;
}

RectFrame ChildFrame(const RectFrame& parent, const Transform& t) {
    Vec2 pSize{parent.local.width, parent.local.height};
    // sizeDelta is added to the span between the anchors: a parent 1000 wide with anchors 0 and 1
    // and a delta of -40 gives 960. With coinciding anchors it is the size itself.
    Vec2 size{(t.anchorMax.x - t.anchorMin.x) * pSize.x + t.sizeDelta.x,
              (t.anchorMax.y - t.anchorMin.y) * pSize.y + t.sizeDelta.y};
    Vec2 pivotPos = PivotInParent(parent.local, t);
    RectFrame f;
    // Only the parent's scale moves the pivot; the object's own localScale affects what lies
    // around it.
    f.origin = parent.ToCanvas(pivotPos);
    f.scale = {parent.scale.x * t.localScale.x, parent.scale.y * t.localScale.y};
    f.local = {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
    return f;
}

RectFrame FrameOf(const GameObject& obj) {
    // A root canvas takes its frame from the canvas size, and its own transform is ignored.
    if (auto* c = obj.GetComponent<Canvas>(); c && c->IsRootCanvas()) return CanvasFrame(c);
    return ChildFrame(ParentFrame(obj), obj.transform);
}

Canvas* RootCanvasOf(const GameObject& obj) {
    Canvas* found = nullptr;
    // The walk does not stop at the first canvas, so the outermost one wins over nested ones.
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

float CanvasScaleOf(const GameObject& obj) {
    if (Canvas* c = RootCanvasOf(obj)) return c->ScaleFactor();
    Vec2 screen = ScreenPixelSize();
    return CanvasScaler::Compute(static_cast<int>(screen.x), static_cast<int>(screen.y),
                                 CanvasScaler::kReferenceResolution, 0);
}

Rect LocalRect(const GameObject& obj) { return FrameOf(obj).local; }

Rect CanvasRect(const GameObject& obj) { return FrameOf(obj).CanvasRect(); }

std::array<Vec3, 4> WorldCorners(const GameObject& obj) {
    Rect r = CanvasRect(obj);
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.height, 0}, Vec3{r.x + r.width, r.y + r.height, 0},
            Vec3{r.x + r.width, r.y, 0}};
}

Vec2 CanvasPosition(const GameObject& obj) { return FrameOf(obj).origin; }

Vec2 ScreenPosition(const GameObject& obj) { return CanvasToScreen(obj, CanvasPosition(obj)); }

Rect ScreenRect(const GameObject& obj) {
    Rect r = CanvasRect(obj);
    float s = CanvasScaleOf(obj);
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vec2 ScreenToCanvas(const GameObject& obj, Vec2 p) {
    float s = CanvasScaleOf(obj);
    return {SafeDiv(p.x, s), SafeDiv(p.y, s)};
}

Vec2 CanvasToScreen(const GameObject& obj, Vec2 p) {
    float s = CanvasScaleOf(obj);
    return {p.x * s, p.y * s};
}

void SetSizeWithCurrentAnchors(GameObject& obj, RectAxis axis, float size) {
    // Inverts the size formula of ChildFrame: a width of 300 in a parent of 1000 with anchors 0
    // and 0.5 needs a delta of 300 - 500 = -200.
    Rect parent = ParentFrame(obj).local;
    Transform& t = obj.transform;
    if (axis == RectAxis::Horizontal)
        t.sizeDelta.x = size - (t.anchorMax.x - t.anchorMin.x) * parent.width;
    else
        t.sizeDelta.y = size - (t.anchorMax.y - t.anchorMin.y) * parent.height;
}

void SetCanvasPosition(GameObject& obj, Vec2 canvasPoint) {
    if (auto* c = obj.GetComponent<Canvas>(); c && c->IsRootCanvas()) return;  // a canvas is the screen
    RectFrame parent = ParentFrame(obj);
    Vec2 now = parent.ToCanvas(PivotInParent(parent.local, obj.transform));
    // The distance is in canvas units but anchoredPosition is in the parent's, hence the division:
    // 30 units under a parent scale of 2 add 15.
    obj.transform.anchoredPosition.x += SafeDiv(canvasPoint.x - now.x, parent.scale.x);
    obj.transform.anchoredPosition.y += SafeDiv(canvasPoint.y - now.y, parent.scale.y);
}

void SetScreenPosition(GameObject& obj, Vec2 pixelsBottomLeft) {
    SetCanvasPosition(obj, ScreenToCanvas(obj, pixelsBottomLeft));
}

Vec2 UiLocalPosition(const GameObject& obj) {
    return PivotInParent(ParentFrame(obj).local, obj.transform);
}

void SetUiLocalPosition(GameObject& obj, Vec2 local) {
    Vec2 now = UiLocalPosition(obj);
    // anchoredPosition enters PivotInParent as a plain sum, so adding the difference lands
    // exactly, whatever the anchors.
    obj.transform.anchoredPosition = obj.transform.anchoredPosition + (local - now);
}

}  // namespace engine

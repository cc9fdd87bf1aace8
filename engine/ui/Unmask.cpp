/*
 * Fits a hole's rectangle over its target and answers which hole is cut in a given overlay.
 * Instances enter a shared registry on construction and leave it on destruction; CuttingOver
 * searches that list, so overlays need no link to their holes.
 */
#include "engine/ui/Unmask.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace engine {

namespace {
// Holds raw pointers without owning them; the erase in the destructor keeps them from dangling.
std::vector<Unmask*>& Registry() {
    static std::vector<Unmask*> all;
    return all;
}
}  // namespace

Unmask::Unmask() { Registry().push_back(this); }

Unmask::~Unmask() { std::erase(Registry(), this); }

void Unmask::SetTarget(GameObject* target) {
    fitTarget_ = target;
    FitNow();
}

void Unmask::FitNow() {
    GameObject* target = fitTarget_.get();
    if (!target || !target->activeInHierarchy()) return;
    GameObject& self = gameObject();
    // Through screen pixels, so a target on another canvas is met where it shows.
    const Rect px = ScreenRect(*target);
    const Vec2 lo = ScreenToCanvas(self, {px.x, px.y});
    const Vec2 hi = ScreenToCanvas(self, {px.x + px.width, px.y + px.height});
    const Vec2 scale = FrameOf(self).scale;
    // A zero scale can't be divided by, so the rectangle stays as it was.
    if (scale.x == 0 || scale.y == 0) return;
    // Sizes are set in the parent's units, before this object's own scale.
    const Vec3 own = self.transform.localScale;
    SetSizeWithCurrentAnchors(self, RectAxis::Horizontal, (hi.x - lo.x) / scale.x * own.x);
    SetSizeWithCurrentAnchors(self, RectAxis::Vertical, (hi.y - lo.y) / scale.y * own.y);
    const Vec2 pivot = self.transform.pivot;
    // Puts the pivot at its fraction of the way across the target: from 100 to 300 with pivot 0.5
    // gives 200.
    SetCanvasPosition(self, {lo.x + pivot.x * (hi.x - lo.x), lo.y + pivot.y * (hi.y - lo.y)});
}

GameObject* Unmask::OverlayObject() const {
    if (GameObject* o = overlay.get()) return o;
    return gameObject().parent();
}

bool Unmask::Cutting() const {
    if (!isActiveAndEnabled()) return false;
    for (Image* img : gameObject().GetComponents<Image>())
        if (img->enabled()) return true;
    return false;
}

Rect Unmask::HoleRect() const { return CanvasRect(gameObject()); }

Unmask* Unmask::CuttingOver(const GameObject& overlayObj) {
    // With several cutting holes over one overlay, the one constructed first is returned.
    for (Unmask* u : Registry())
        if (u->OverlayObject() == &overlayObj && u->Cutting()) return u;
    return nullptr;
}

void Unmask::LateUpdate() { FitNow(); }

}  // namespace engine

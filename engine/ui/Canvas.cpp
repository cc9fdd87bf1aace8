#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectLayout.h"

namespace engine {

float Canvas::ScaleFactor() const {
    Vec2 screen = ScreenPixelSize();
    int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) return scaler->ScaleFactor(w, h);
    return CanvasScaler::Compute(w, h, CanvasScaler::kReferenceResolution, 0);
}

Vec2 Canvas::Size() const {
    Vec2 screen = ScreenPixelSize();
    float s = ScaleFactor();
    return {screen.x / s, screen.y / s};
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace engine

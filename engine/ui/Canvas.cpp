/*
 * Converts screen pixels to canvas units, caching the scaler lookup and the computed factor
 * separately.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectLayout.h"

namespace engine {

float Canvas::ScaleFactor() const {
    Vec2 screen = ScreenPixelSize();
    int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    CanvasScaler* scaler = scaler_.get();
    const std::size_t attached = gameObject().attachedCount();
    // A missing scaler is remembered too, and is looked up again only when the attached count
    // changes. The second test catches a scaler that was found but has since gone.
    if (attached != scalerSeenAt_ || (scalerFound_ && !scaler)) {
        scaler = GetComponent<CanvasScaler>();
        scaler_ = scaler;
        scalerFound_ = scaler != nullptr;
        scalerSeenAt_ = attached;
    }
    const bool scaled = scaler && scaler->enabled();
    // A disabled scaler counts as none.
    const Vec2 reference = scaled ? scaler->referenceResolution : CanvasScaler::kReferenceResolution;
    const float match = scaled ? scaler->matchWidthOrHeight : 0;
    if (!factorKept_ || w != keptWidth_ || h != keptHeight_ || !(reference == keptReference_) || match != keptMatch_) {
        keptFactor_ = CanvasScaler::Compute(w, h, reference, match);
        factorKept_ = true;
        keptWidth_ = w;
        keptHeight_ = h;
        keptReference_ = reference;
        keptMatch_ = match;
    }
    return keptFactor_;
}

Vec2 Canvas::Size() const {
    Vec2 screen = ScreenPixelSize();
    float s = ScaleFactor();
    // At a factor of 2, 1920 pixels make 960 units.
    return {screen.x / s, screen.y / s};
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, and a disabled ancestor Canvas still counts.
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace engine

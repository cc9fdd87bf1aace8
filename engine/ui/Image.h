#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (by name, usually "atlas/name" from SpriteAtlas) or, with no sprite, a plain coloured
// box. Filled images show only fillAmount of themselves. A sliced image keeps its sprite's corners
// (the atlas's border) at their size and stretches only the edges and middle; a sprite without a
// border, or a filled image, draws stretched whole.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    enum class Type { Simple, Sliced };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::None;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (NaN reads as 0), as a fill bar must never overshoot.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace engine

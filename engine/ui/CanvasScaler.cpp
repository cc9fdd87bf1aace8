/*
 * Blends the screen's width and height ratios in log space into one scale factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::Compute(int screenWidth, int screenHeight, Vec2 reference, float match) {
    if (screenWidth <= 0 || screenHeight <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float m = std::clamp(match, 0.0f, 1.0f);
    float logW = std::log2(static_cast<float>(screenWidth) / reference.x);
    float logH = std::log2(static_cast<float>(screenHeight) / reference.y);
    // Ratios 2 and 0.5 at match 0.5 give exp2(0) = 1, where a plain average would give 1.25.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace engine

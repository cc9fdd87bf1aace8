#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// Maps screen pixels to canvas units. The interface is authored for a 1080 x 1920 portrait screen;
// by default the canvas matches the screen's width (match 0): one canvas unit is
// screenWidth / 1080 pixels and the canvas is as tall as the screen's aspect makes it. A match of
// 1 follows the height instead; values between blend the two logarithmically, as usual scalers do.
class CanvasScaler : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    Vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 0;  // 0 width, 1 height

    float ScaleFactor(int screenWidth, int screenHeight) const {
        return Compute(screenWidth, screenHeight, referenceResolution, matchWidthOrHeight);
    }
    // Pixels per canvas unit.
    static float Compute(int screenWidth, int screenHeight, Vec2 reference, float match);
};

}  // namespace engine

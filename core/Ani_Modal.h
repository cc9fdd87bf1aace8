#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"

// A modal that rises 100 units into place over 0.3 s each time it is shown.
class Ani_Modal : public engine::Component {
public:
    static constexpr float kRise = 100;
    static constexpr float kSeconds = 0.3f;

    void OnEnable() override;

    // Rises the object into its resting place; the place is the one it had the first time, so a
    // modal shown again mid-rise does not settle lower each time.
    static void RiseIntoPlace(engine::GameObject& obj, bool& hasRest, engine::Vec2& rest);

private:
    bool hasRest_ = false;
    engine::Vec2 rest_{};
};

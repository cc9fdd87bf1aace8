#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// What images and texts share: a tint and whether taps stop on it. Switching the component off
// hides it (the object stays active).
class Graphic : public Component {
public:
    Color color = Color::White();
    // Taps that land on a raycast target stop there, whether or not a button takes them.
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine

#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// A drawn mesh of a scene object: on or off (the component's enabled flag), its material and tint.
class Renderer : public Component {
public:
    explicit Renderer(std::string material = {}) : material(std::move(material)) {}

    std::string material;
    Color color = Color::White();
    // Below 0: drawn before every other shape, with the ground (a flat base under the scene).
    int sortingOrder = 0;

    // Drawn this frame: enabled, and its object active in the hierarchy.
    bool isVisible() const { return isActiveAndEnabled(); }
};

}  // namespace engine

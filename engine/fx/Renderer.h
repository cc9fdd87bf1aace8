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

    // Drawn this frame: enabled, and its object active in the hierarchy.
    bool isVisible() const { return isActiveAndEnabled(); }
};

}  // namespace engine

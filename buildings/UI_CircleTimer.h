#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

// The tutorial's countdown circle over a building: it reads the building's position every frame,
// so it stays 3.5 units above it while the camera pans. Fields in declared order.
class UI_CircleTimer : public engine::Component {
public:
    static constexpr float kRaise = 3.5f;

    engine::Ref<engine::GameObject> targetObject;  // the building followed
    engine::Ref<engine::Image> graph_Circle;       // radial fill, 0 to 1
    engine::Vec3 newPos{};

    void LateUpdate() override;
};

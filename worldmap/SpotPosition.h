#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Keeps a spot's label at the screen point of its spot in the 3D map, offset by (xPos, yPos) in
// the label's anchored units. The spot's position is taken when the scene starts: the label then
// follows the camera, not later moves of the spot.
class SpotPosition : public engine::Component {
public:
    engine::Ref<engine::GameObject> spotObject;
    float xPos = 0, yPos = 0;
    engine::Vec3 thisPos{};

    void Start() override;
    void LateUpdate() override;
    // Places the label now.
    void Follow();
};

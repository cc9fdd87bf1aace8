#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// A fixed marker over a scene object: the object's position is read once, when the scene starts,
// so a marker whose object moves later stays at the old point. Fields in declared order.
class UI_SpecialSpot : public engine::Component {
public:
    engine::Ref<engine::GameObject> spotObject;  // set in the scene
    engine::Vec3 thisPos{};

    void Start() override;
    void LateUpdate() override;
};

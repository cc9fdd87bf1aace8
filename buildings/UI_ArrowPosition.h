#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The tutorials' arrow over an interface element: it takes the element's anchored position,
// 100 + addYpos units higher, while switchPositionUpdate is on. Fields in declared order.
class UI_ArrowPosition : public engine::Component {
public:
    static constexpr float kRaise = 100;

    bool switchPositionUpdate = false;
    engine::Ref<engine::GameObject> unmaskPosition;  // the element followed, set in the scene
    float addYpos = 0;

    void LateUpdate() override;
};

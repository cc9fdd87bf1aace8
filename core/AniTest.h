#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

// Switches its object's dance on (ttt 1) or off (ttt 2) every frame, to try the animations.
class AniTest : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    int ttt = 0;

    void Start() override;
    void Update() override;
};

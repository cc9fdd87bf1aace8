#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A wind gust that runs its path with a trail, pauses a second at the end, and runs again with
// a slightly different length each time. The path's completion calls FinishWind.
class FX_Wind : public engine::Component {
public:
    static constexpr float kPauseSeconds = 1;
    static constexpr float kExtraDuration = 2;

    FX_Wind();

    engine::Ref<engine::GameObject> thisWind;
    float duration = 0;
    float time = 0;
    float minVertexDistance = 0;

    void Start() override;
    void FinishWind();
    void ReplayWind();
};

#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The frame-rate readout drawn over every canvas: smoothed frame time, rate, and the worst rate
// of the last 15 s.
class FPS_Check : public engine::Component {
public:
    static constexpr float kWorstResetSeconds = 15;
    static constexpr float kSmoothing = 0.1f;

    FPS_Check();

    float deltaTime = 0;
    float msec = 0;
    float fps = 0;
    float worstFps = 100;
    std::string text;
    float fontSize = 0;
    engine::Color color = engine::Color::White();
    engine::Rect rect{};

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    // "16.7ms (60.0) / worst : 58.2"
    static std::string Label(float msec, float fps, float worstFps);

private:
    engine::Routine WorstReset();
};

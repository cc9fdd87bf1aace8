#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// A banner whose shine sweeps 1200 units to the right, waits, and starts again from where it
// was placed, for good. Every banner shares the id "FlashBanner": enabling one restarts them
// all and disabling one pauses them all.
class Ani_FlashBanner : public engine::Component {
public:
    static constexpr const char* kId = "FlashBanner";
    static constexpr float kDistance = 1200;

    float durationTime = 1;
    float intervalTime = 3;
    engine::Vec2 originPos{};
    std::shared_ptr<engine::Sequence> aniSeq;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Flash();
};

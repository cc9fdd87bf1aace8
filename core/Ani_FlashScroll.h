#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// A scrolling tag that sweeps 2800 units, waits and starts again for good; only the first sweep
// after the scene starts waits `delayTime`. Every tag shares the id "FlashTag": disabling one
// pauses them all, enabling one resumes them where they stopped.
class Ani_FlashScroll : public engine::Component {
public:
    static constexpr const char* kId = "FlashTag";
    static constexpr float kDistance = 2800;

    float delayTime = 0;
    float _delayTime = 0;
    float durationTime = 1;
    float intervalTime = 3;
    engine::Vec2 originPos{};
    std::shared_ptr<engine::Sequence> aniSeq;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Flash();
};

#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

// An endless back-and-forth while enabled: a gentle scale pulse or an up-and-down bob of the
// object. Disabling stops it and puts the object back as it was when it began. It first begins
// at Start, so fields set right after AddComponent count; later enables begin it at once.
class IdleAnimation : public Component {
public:
    enum class Kind { Scale, Bob };

    Kind kind = Kind::Scale;
    float amount = 0.05f;  // Scale: added to the scale factor; Bob: units up
    float period = 0.6f;   // seconds one way
    Ease ease = Ease::InOutSine;

    bool isAnimating() const { return tween_ && tween_->IsPlaying(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Begin();
    void StopAndRestore();

    TweenPtr tween_;
    Vec3 base_{};
    bool started_ = false;
};

}  // namespace engine

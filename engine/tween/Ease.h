#pragma once

namespace engine {

// Easing curves (the usual Penner set). Every curve maps 0 to 0 and 1 to 1; Back and Elastic
// overshoot in between.
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    OutBounce,
    OutElastic,
};

// The ease a tween uses when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t01 in 0..1 (clamped). Unset behaves as kDefaultEase.
float Evaluate(Ease ease, float t01);

const char* EaseName(Ease ease);

}  // namespace engine

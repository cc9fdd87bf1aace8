#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;

// Fades a source's volume to `end` over `duration` seconds (0 finishes on the next tween step).
// The tween targets the source and dies silently with it; `then` runs when the fade completes.
TweenPtr DOFadeVolume(AudioSource* source, float end, float duration, std::function<void()> then = {});
TweenPtr DOFadeVolume(TweenManager& manager, AudioSource* source, float end, float duration,
                      std::function<void()> then = {});

}  // namespace engine

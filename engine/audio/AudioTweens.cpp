/*
 * Builds a volume tween from a getter and a setter that hold a Ref to the source, so a source
 * destroyed in mid-fade is noticed instead of dereferenced.
 */
#include "engine/audio/AudioTweens.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace engine {

TweenPtr DOFadeVolume(AudioSource* source, float end, float duration, std::function<void()> then) {
    // The null check is left to the other overload, so both throw std::invalid_argument for a null
    // source.
    return DOFadeVolume(TweenManager::Instance(), source, end, duration, std::move(then));
}

TweenPtr DOFadeVolume(TweenManager& manager, AudioSource* source, float end, float duration,
                      std::function<void()> then) {
    if (!source) throw std::invalid_argument("DOFadeVolume: null source");
    Ref<AudioSource> ref(source);
    auto t = manager.To([ref] { return ref ? ref->volume() : 0.0f; },
                        [ref](float v) {
                            if (ref) ref->SetVolume(v);
                        },
                        end, duration);
    // The link reports whether the source still lives, while the getter and setter check the Ref
    // for themselves as well.
    t->SetTarget(source).SetLink([ref] { return ref.alive(); });
    // An empty callback is not installed, so the default argument is fine.
    if (then) t->OnComplete(std::move(then));
    return t;
}

}  // namespace engine

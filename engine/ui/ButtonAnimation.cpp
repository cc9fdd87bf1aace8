/*
 * Moves a button between its pressed and normal scale with short tweens in unscaled time.
 */
#include "engine/ui/ButtonAnimation.h"

#include "engine/tween/TweenManager.h"

namespace engine {

void ButtonAnimation::Press() {
    state_ = State::Pressed;
    TweenScale(normalScale * pressedScale);
}

void ButtonAnimation::ResetState() {
    state_ = State::Normal;
    ++resetCount_;
    TweenScale(normalScale);
}

void ButtonAnimation::TweenScale(Vec3 to) {
    GameObject* obj = &gameObject();
    // Needed even before a snap, or the previous tween would keep overwriting the scale.
    TweenManager::Instance().KillTarget(this);
    if (transitionSeconds <= 0) {
        obj->transform.localScale = to;
        return;
    }
    // The tween can outlast the object, so its callbacks hold a checked Ref, not obj.
    Ref<GameObject> ref(obj);
    TweenManager::Instance()
        .To([ref] { return ref ? ref->transform.localScale : Vec3{}; },
            [ref](Vec3 v) { if (ref) ref->transform.localScale = v; }, to, transitionSeconds)
        ->SetTarget(this)
        .SetUpdate(true)
        .SetLink([ref] { return ref.alive(); });
}

}  // namespace engine

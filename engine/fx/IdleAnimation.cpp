/*
 * Runs an endless yoyo tween on the object's scale or position while enabled. Begin records the
 * resting value in base_, and StopAndRestore ends the tween and writes that value back.
 */
#include "engine/fx/IdleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

void IdleAnimation::Start() {
    started_ = true;
    Begin();
}

void IdleAnimation::OnEnable() {
    // Enabling before Start does nothing, as Start begins the tween itself.
    if (started_) Begin();
}

void IdleAnimation::Begin() {
    // Restoring first keeps a second Begin from taking a half-swung pose as the new base.
    StopAndRestore();
    Ref<IdleAnimation> self(this);
    Transform& t = transform();
    auto& tm = TweenManager::Instance();
    if (kind == Kind::Scale) {
        base_ = t.localScale;
        // An amount of 0.05 swings between 1 and 1.05 times the base scale.
        Vec3 end = base_ * (1 + amount);
        tween_ = tm.To([&t] { return t.localScale; }, [&t](Vec3 v) { t.localScale = v; }, end, period);
    } else {
        base_ = t.localPosition;
        Vec3 end = base_ + Vec3{0, amount, 0};
        tween_ = tm.To([&t] { return t.localPosition; }, [&t](Vec3 v) { t.localPosition = v; }, end, period);
    }
    tween_->SetEase(ease).SetLoops(-1, LoopType::Yoyo).SetTarget(this).SetLink([self] { return self.alive(); });
}

void IdleAnimation::StopAndRestore() {
    if (!tween_) return;
    tween_->Kill();
    tween_.reset();
    if (kind == Kind::Scale) transform().localScale = base_;
    else transform().localPosition = base_;
}

void IdleAnimation::OnDisable() { StopAndRestore(); }

// Ends the tween without writing the pose back.
void IdleAnimation::OnDestroy() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

}  // namespace engine

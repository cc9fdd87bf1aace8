/*
 * Builds a tween from the component's fields and lets it read and write one transform property,
 * chosen by kind. Play and Restart build only without an active tween; otherwise they reuse the
 * one they have, so changed fields wait for KillAndRebuild. Start plays it if autoPlay is set, and
 * OnDestroy kills it.
 */
#include "engine/fx/RectAnimation.h"

#include "engine/core/GameObject.h"

namespace engine {

Vec3 RectAnimation::Read(const GameObject& obj) const {
    const Transform& t = obj.transform;
    switch (kind) {
    // The two-part kinds travel as a Vec3 with z 0, which Write drops again.
    case Kind::AnchorPos: return {t.anchoredPosition.x, t.anchoredPosition.y, 0};
    case Kind::LocalMove: return t.localPosition;
    case Kind::Move: return obj.WorldPosition();
    case Kind::Scale: return t.localScale;
    case Kind::Size: return {t.sizeDelta.x, t.sizeDelta.y, 0};
    }
    return {};
}

void RectAnimation::Write(Vec3 v) {
    Transform& t = transform();
    switch (kind) {
    case Kind::AnchorPos: t.anchoredPosition = {v.x, v.y}; break;
    case Kind::LocalMove: t.localPosition = v; break;
    case Kind::Move: gameObject().SetWorldPosition(v); break;
    case Kind::Scale: t.localScale = v; break;
    case Kind::Size: t.sizeDelta = {v.x, v.y}; break;
    }
}

void RectAnimation::Build() {
    if (tween_) tween_->Kill();
    // Read once here: if endTarget moves later, the end value stays until the next build.
    Vec3 end = endTarget ? Read(*endTarget) : endValue;
    Ref<RectAnimation> self(this);
    tween_ = TweenManager::Instance().To([this] { return Read(gameObject()); }, [this](Vec3 v) { Write(v); }, end,
                                         duration);
    tween_->SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetRelative(relative)
        .SetSnapping(snapping)
        .SetAutoKill(false)
        .SetId(id)
        .SetTarget(this)
        .SetLink([self] { return self.alive(); })
        .OnComplete([this] {
            // A copy: a listener may change the list (or rebuild this animation).
            auto listeners = onComplete;
            // Calling an empty std::function throws, so unset entries are skipped.
            for (auto& fn : listeners)
                if (fn) fn();
        });
    if (isFrom) tween_->From();
    // Left paused, so the caller decides whether it plays, restarts or waits.
    tween_->Pause();
}

void RectAnimation::Play() {
    if (!tween_ || !tween_->IsActive()) Build();
    tween_->Play();
}

void RectAnimation::Restart() {
    if (!tween_ || !tween_->IsActive()) Build();
    tween_->Restart();
}

void RectAnimation::Pause() {
    if (tween_) tween_->Pause();
}

void RectAnimation::Kill() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

void RectAnimation::KillAndRebuild() {
    Build();
    if (autoPlay) tween_->Play();
}

void RectAnimation::Start() {
    if (autoPlay) Play();
}

void RectAnimation::OnDestroy() { Kill(); }

}  // namespace engine

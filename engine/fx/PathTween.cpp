/*
 * Turns waypoints into positions driven by a 0..1 tween. Build fixes the path, its running lengths
 * and the tween settings, and leaves the tween paused; Place maps each tween value to a point by
 * length, which keeps speed even over uneven segments. Play and Restart build when there is no
 * active tween, so field changes need Rebuild first.
 */
#include "engine/fx/PathTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

void PathTween::Build() {
    path_.clear();
    Vec3 here = isLocal ? transform().localPosition : gameObject().WorldPosition();
    if (!startAtFirstWaypoint || waypoints.empty()) path_.push_back(here);
    path_.insert(path_.end(), waypoints.begin(), waypoints.end());
    // Entry i is the path length up to point i: segments of 3 and 4 give {0, 3, 7}.
    cumulative_.assign(1, 0.0f);
    for (std::size_t i = 1; i < path_.size(); ++i)
        cumulative_.push_back(cumulative_.back() + (path_[i] - path_[i - 1]).Length());

    Ref<PathTween> self(this);
    progress_ = 0;
    tween_ = TweenManager::Instance().To([] { return 0.0f; }, [this](float t) { Place(t); }, 1.0f, duration);
    tween_->SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetAutoKill(false)
        .SetTarget(this)
        .SetLink([self] { return self.alive(); })
        .OnComplete([this] {
            if (onComplete) onComplete();
        })
        .OnStepComplete([this] {
            if (onStepComplete) onStepComplete();
        })
        .OnRewind([this] {
            if (onRewind) onRewind();
        });
    tween_->Pause();
}

void PathTween::Place(float t) {
    progress_ = t;
    if (path_.empty()) return;
    Vec3 p = path_.back();
    float total = cumulative_.back();
    // A path without length would divide nothing, so the object stays at the first point.
    if (total <= 0 || t <= 0) {
        p = path_.front();
    } else if (t < 1) {
        float want = t * total;
        // Finds the first point beyond the wanted length. With {0, 3, 7} and t 0.5, want is 3.5, i
        // is 2 and f is 0.5 / 4 = 0.125.
        auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), want);
        std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - cumulative_.begin()));
        i = std::min(i, path_.size() - 1);
        float seg = cumulative_[i] - cumulative_[i - 1];
        float f = seg > 0 ? (want - cumulative_[i - 1]) / seg : 1;
        p = path_[i - 1] + (path_[i] - path_[i - 1]) * f;
    }
    if (isLocal) transform().localPosition = p;
    else gameObject().SetWorldPosition(p);
}

void PathTween::Play() {
    if (!tween_ || !tween_->IsActive()) Build();
    tween_->PlayForward();
}

void PathTween::PlayBackwards() {
    // Never builds: without an active tween there is no run to take back.
    if (tween_ && tween_->IsActive()) tween_->PlayBackwards();
}

void PathTween::Restart() {
    if (!tween_ || !tween_->IsActive()) Build();
    tween_->Restart();
}

void PathTween::Pause() {
    if (tween_) tween_->Pause();
}

void PathTween::Kill() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

void PathTween::Rebuild() {
    Kill();
    progress_ = 0;
}

void PathTween::Start() {
    if (autoPlay) Play();
}

void PathTween::OnDestroy() { Kill(); }

}  // namespace engine

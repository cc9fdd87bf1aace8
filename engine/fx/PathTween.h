#pragma once
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

// Moves its object along a polyline of waypoints at constant speed over `duration` seconds, as a
// tween on TweenManager::Instance() (built on first play, kept alive after it finishes so it can
// play backwards or restart). The path starts at the object's position when built unless
// startAtFirstWaypoint. onComplete runs when a forward run ends, onStepComplete at every loop end,
// onRewind when a backward run reaches the start.
class PathTween : public Component {
public:
    std::vector<Vec3> waypoints;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isLocal = false;            // waypoints in the parent's space
    bool startAtFirstWaypoint = false;
    bool autoPlay = false;           // plays when the component starts
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;
    std::function<void()> onRewind;

    void Play();           // forward from where it is
    void PlayBackwards();  // back toward the start
    void Restart();        // from the start, forward
    void Pause();
    void Kill();
    // Drops the tween; the next Play builds it again from the current fields.
    void Rebuild();
    bool isPlaying() const { return tween_ && tween_->IsPlaying(); }
    bool isBackwards() const { return tween_ && tween_->IsBackwards(); }
    // 0..1 along the path (within the current loop).
    float progress() const { return progress_; }
    const TweenPtr& tween() const { return tween_; }

    void Start() override;
    void OnDestroy() override;

private:
    void Build();
    void Place(float t);

    TweenPtr tween_;
    std::vector<Vec3> path_;
    std::vector<float> cumulative_;
    float progress_ = 0;
};

}  // namespace engine

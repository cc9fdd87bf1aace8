#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween set up on an object as a component, as an editor would hold it: what it animates, to
// which end value (or to where another object stands), how long, and what runs when it finishes.
// The tween is built on first play and kept (no auto-kill) so it can be restarted; after the
// fields change, KillAndRebuild() makes a fresh one from them.
class RectAnimation : public Component {
public:
    enum class Kind { AnchorPos, LocalMove, Move, Scale, Size };

    Kind kind = Kind::AnchorPos;
    Vec3 endValue{};
    // When set, the end value is taken from this object when the tween is built (its anchored
    // position, local position, world position, scale or size, as the kind says).
    Ref<GameObject> endTarget;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool isFrom = false;
    bool snapping = false;
    bool autoPlay = true;  // plays when the component starts
    std::string id;
    std::vector<std::function<void()>> onComplete;

    void Play();
    void Restart();
    void Pause();
    void Kill();
    // Kills the tween and builds a new one from the fields; it plays only if autoPlay.
    void KillAndRebuild();
    bool isPlaying() const { return tween_ && tween_->IsPlaying(); }
    bool isComplete() const { return tween_ && tween_->IsComplete(); }
    const TweenPtr& tween() const { return tween_; }

    void Start() override;
    void OnDestroy() override;

private:
    void Build();
    Vec3 Read(const GameObject& obj) const;
    void Write(Vec3 v);

    TweenPtr tween_;
};

}  // namespace engine

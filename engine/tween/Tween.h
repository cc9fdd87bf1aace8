#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;
class TweenManager;

// One animation on the timeline: a Tweener (a value moving from a start to an end) or a Sequence
// (tweens and callbacks laid out in time). Times are seconds. A tween reads its start value the
// moment it first plays (after its delay), so tweens queued in a sequence start from where the
// previous one left the value.
//
// Lifetime: a tween made through TweenManager is stepped by it each frame until it is killed. A
// finished tween is killed automatically unless SetAutoKill(false); a killed tween does nothing
// more and drops out of the manager at the end of its update. A tween added to a sequence belongs
// to that sequence: the manager no longer steps or finds it, and it is never auto-killed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Seconds before the first loop; only the first loop waits.
    Tween& SetDelay(float seconds);
    // Tweeners default to kDefaultEase; a sequence's own ease (over its whole timeline) is Linear
    // unless set.
    Tween& SetEase(Ease ease);
    // loops: 1 plays once, -1 (or any negative) loops forever; 0 counts as 1. Incremental on a
    // sequence behaves as Restart.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    Tween& SetTarget(const void* target);
    Tween& SetGroup(std::string group);
    Tween& SetAutoKill(bool autoKill);
    // Rounds every value written to whole units.
    Tween& SetSnapping(bool snapping);
    // The end value is an offset from the start value. Set it before From().
    Tween& SetRelative(bool relative);
    // Plays from the given end value to the current one; the value jumps to the from-value at once.
    virtual Tween& From();
    // Steps with the frame's unscaled delta (keeps running while the game's time scale is 0).
    Tween& SetUpdate(bool ignoreTimeScale);
    // Checked before each step; once it returns false the tween is killed without any callback.
    Tween& SetLink(std::function<bool()> alive);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);
    // Played backwards all the way to the start.
    Tween& OnRewind(std::function<void()> fn);

    // Without complete: stops where it is and fires only OnKill. With complete: jumps to the end
    // and fires OnComplete first.
    void Kill(bool complete = false);
    // Jumps to the end; no effect on a tween that loops forever or on a nested one.
    void Complete();
    void Complete(bool withCallbacks);
    // Back to the start values and playing again; the delay is waited again when includeDelay.
    void Restart(bool includeDelay = true);
    void Pause();
    void Play();
    void PlayForward();
    // Runs the timeline back towards its start (fires OnRewind there, then pauses).
    void PlayBackwards();
    // Back to the start values, delay included, and paused.
    void Rewind();
    // Moves to t seconds of the timeline (loops included, delay excluded) without callbacks.
    void Goto(float t, bool play = false);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    bool IsNested() const { return parent_ != nullptr; }
    // Seconds of one loop, or of all loops (infinity when it loops forever). Delay excluded.
    float Duration(bool includeLoops = false) const;
    // Seconds played so far, loops included, delay excluded.
    float Elapsed() const { return static_cast<float>(elapsed_); }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    int CompletedLoops() const;
    Ease GetEase() const { return ease_; }
    const std::string& Id() const { return id_; }
    const void* Target() const { return target_; }
    const std::string& Group() const { return group_; }

protected:
    Tween() = default;

    // Reads the start values; called once, when playback first begins.
    virtual void Capture() = 0;
    // Shows the timeline of loop `cycle` moving from fromPos to toPos (seconds within the loop).
    // freshCycle: this render begins the loop from its start, so things placed at 0 happen.
    virtual void RenderCycle(long long cycle, double fromPos, double toPos, bool freshCycle,
                             bool callbacks) = 0;
    virtual void OnKilled() {}
    bool HasStarted() const { return started_; }

    double duration_ = 0;  // one loop
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    bool snapping_ = false;
    bool relative_ = false;

private:
    friend class TweenManager;
    friend class Sequence;

    void Step(double dt);
    void SeekTo(double target, bool callbacks);
    // Driven by a parent sequence: t is seconds since the tween's place on the parent timeline.
    void SeekAsChild(double t, bool callbacks);
    void Begin(bool callbacks);
    void Finish(bool callbacks);
    void KillSilently();
    // Restart and Rewind: back to the start of the first loop, playing or paused.
    void BackToStart(bool play, double delayElapsed);
    double Total() const;
    double Span() const;
    void Fire(const std::function<void()>& fn);
    struct Where {
        long long cycle;
        double pos;
    };
    Where Locate(double elapsed) const;

    std::string id_;
    std::string group_;
    const void* target_ = nullptr;
    bool autoKill_ = true;
    bool ignoreTimeScale_ = false;
    std::function<bool()> link_;
    std::function<void()> onStart_, onComplete_, onUpdate_, onStepComplete_, onKill_, onRewind_;

    Tween* parent_ = nullptr;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    bool started_ = false;
    bool fresh_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool backwards_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine

// Including Tween.h gives the whole tween API.
#include "engine/tween/TweenManager.h"

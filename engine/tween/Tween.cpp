/*
 * Moves one playhead, elapsed_, along loops_ cycles of duration_ seconds and turns each move into
 * RenderCycle calls for the derived class to draw. Step feeds in frame time and deals with the
 * delay, the first start, the direction and the end, while a Sequence drives its children through
 * SeekAsChild instead. Both go through Begin once, then SeekTo, then Finish at the end. A callback
 * may kill the tween at many points, so killed_ is tested again after calls that can run one.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {
// Frame deltas are floats summed in double; this absorbs their rounding so a 1 s tween stepped
// ten times by 0.1 s finishes on the tenth frame.
constexpr double kTimeEpsilon = 1e-6;

// The fluent setters: store the value and hand the tween back for the next call in the chain.
template <class Field, class Value>
Tween& Store(Tween& tween, Field& field, Value&& value) {
    field = std::forward<Value>(value);
    return tween;
}
}  // namespace

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetEase(Ease ease) { return Store(*this, ease_, ease); }
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetId(std::string id) { return Store(*this, id_, std::move(id)); }
Tween& Tween::SetTarget(const void* target) { return Store(*this, target_, target); }
Tween& Tween::SetGroup(std::string group) { return Store(*this, group_, std::move(group)); }
Tween& Tween::SetAutoKill(bool autoKill) { return Store(*this, autoKill_, autoKill); }
Tween& Tween::SetSnapping(bool snapping) { return Store(*this, snapping_, snapping); }
Tween& Tween::SetRelative(bool relative) { return Store(*this, relative_, relative); }
Tween& Tween::From() { return *this; }
Tween& Tween::SetUpdate(bool ignoreTimeScale) { return Store(*this, ignoreTimeScale_, ignoreTimeScale); }
Tween& Tween::SetLink(std::function<bool()> alive) { return Store(*this, link_, std::move(alive)); }
Tween& Tween::OnStart(std::function<void()> fn) { return Store(*this, onStart_, std::move(fn)); }
Tween& Tween::OnComplete(std::function<void()> fn) { return Store(*this, onComplete_, std::move(fn)); }
Tween& Tween::OnUpdate(std::function<void()> fn) { return Store(*this, onUpdate_, std::move(fn)); }
Tween& Tween::OnStepComplete(std::function<void()> fn) { return Store(*this, onStepComplete_, std::move(fn)); }
Tween& Tween::OnKill(std::function<void()> fn) { return Store(*this, onKill_, std::move(fn)); }
Tween& Tween::OnRewind(std::function<void()> fn) { return Store(*this, onRewind_, std::move(fn)); }

void Tween::Fire(const std::function<void()>& fn) {
    // A copy, so a callback may replace its own slot or kill this tween safely.
    if (!fn || killed_) return;
    auto copy = fn;
    copy();
}

double Tween::Total() const {
    if (duration_ <= 0) return 0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

double Tween::Span() const { return delay_ + Total(); }

float Tween::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? Total() : duration_);
}

// An exact cycle boundary belongs to the next cycle, except at the very end, which stays on the
// last one: with 3 loops of 2 s, 4 gives {2, 0} and 6 gives {2, 2}, not {3, 0}.
Tween::Where Tween::Locate(double e) const {
    if (duration_ <= 0) return {0, 0};
    if (loops_ >= 0 && e >= Total()) return {loops_ - 1, duration_};
    auto cycle = static_cast<long long>(std::floor(e / duration_));
    double pos = std::clamp(e - static_cast<double>(cycle) * duration_, 0.0, duration_);
    return {cycle, pos};
}

int Tween::CompletedLoops() const {
    // Locate reports the last cycle at the end, one short of the count, so a complete tween
    // returns loops_ itself.
    if (complete_) return loops_;
    auto w = Locate(elapsed_);
    return static_cast<int>(std::min<long long>(w.cycle, std::numeric_limits<int>::max()));
}

void Tween::Begin(bool callbacks) {
    Capture();
    started_ = true;
    fresh_ = true;
    if (callbacks) Fire(onStart_);
}

void Tween::SeekTo(double target, bool callbacks) {
    double total = Total();
    target = std::clamp(target, 0.0, total);
    double prev = elapsed_;
    elapsed_ = target;
    bool fresh = fresh_;
    fresh_ = false;
    if (duration_ <= 0) {
        RenderCycle(0, 0, 0, fresh, callbacks);
    } else {
        // A jump over cycle ends is played cycle by cycle, so no end position is skipped. With
        // three 1 s loops, going from 0.8 to 2.3 renders 0.8 to 1, 0 to 1 and 0 to 0.3, with
        // onStepComplete_ before the second and the third.
        Where a = Locate(prev);
        Where b = Locate(target);
        bool restartLoops = loopType_ != LoopType::Yoyo;
        if (a.cycle == b.cycle) {
            RenderCycle(a.cycle, a.pos, b.pos, fresh, callbacks);
        } else if (b.cycle > a.cycle) {
            RenderCycle(a.cycle, a.pos, duration_, fresh, callbacks);
            for (long long c = a.cycle + 1; c <= b.cycle && !killed_; ++c) {
                if (callbacks) Fire(onStepComplete_);
                if (killed_) return;
                RenderCycle(c, 0, c == b.cycle ? b.pos : duration_, restartLoops, callbacks);
            }
        } else {
            RenderCycle(a.cycle, a.pos, 0, false, callbacks);
            for (long long c = a.cycle - 1; c >= b.cycle && !killed_; --c)
                RenderCycle(c, duration_, c == b.cycle ? b.pos : 0, false, callbacks);
        }
    }
    if (killed_) return;
    // Back at the very start: whatever sits at time 0 happens again on the next run.
    if (target <= 0 && prev > 0) fresh_ = true;
    if (callbacks) Fire(onUpdate_);
}

void Tween::Finish(bool callbacks) {
    complete_ = true;
    if (callbacks) {
        // SeekTo fires a step only on entering a following cycle, so the last cycle's step comes
        // from here.
        Fire(onStepComplete_);
        Fire(onComplete_);
    }
    // A child is kept alive, since its sequence may loop or play backwards over it.
    if (!killed_ && autoKill_ && !parent_) Kill();
}

void Tween::Step(double dt) {
    if (killed_ || !playing_) return;
    // Written this way round so that NaN, like a negative delta, counts as 0.
    if (!(dt > 0)) dt = 0;
    if (backwards_) {
        if (!started_) return;
        double next = std::max(0.0, elapsed_ - dt);
        if (next <= kTimeEpsilon) next = 0;
        SeekTo(next, true);
        if (killed_) return;
        if (next <= 0) {
            playing_ = false;
            Fire(onRewind_);
        }
        return;
    }
    if (complete_) return;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kTimeEpsilon < delay_) return;
        // Time beyond the delay is spent on the tween: with a 0.5 s delay and two frames of 0.3 s,
        // the second frame plays 0.1 s.
        dt = std::max(0.0, delayElapsed_ - delay_);
        delayElapsed_ = delay_;
    }
    if (!started_) {
        Begin(true);
        if (killed_) return;
    }
    double total = Total();
    double next = elapsed_ + dt;
    // Not reached by endless loops, whose total is infinite.
    if (next + kTimeEpsilon >= total) next = total;
    SeekTo(next, true);
    if (killed_) return;
    if (next >= total) Finish(true);
}

void Tween::SeekAsChild(double t, bool callbacks) {
    if (killed_) return;
    double local = t - delay_;
    if (local < 0) {
        // The playhead lies before this child's start. A child that has already run goes back to
        // its first position without callbacks and may complete again later.
        if (started_) {
            SeekTo(0, false);
            fresh_ = true;
            complete_ = false;
        }
        return;
    }
    if (!started_) {
        Begin(callbacks);
        if (killed_) return;
    }
    double total = Total();
    double target = std::min(local, total);
    SeekTo(target, callbacks);
    if (killed_) return;
    if (target >= total) {
        if (!complete_) Finish(callbacks);
    } else {
        complete_ = false;
    }
}

// Used for the children of a killed sequence: OnKilled still passes the kill down to nested
// sequences, but onKill_ is not fired.
void Tween::KillSilently() {
    if (killed_) return;
    killed_ = true;
    OnKilled();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_) {
        Complete(true);
        // Complete may already have killed the tween through autoKill_ or a callback; going on
        // would fire onKill_ twice.
        if (killed_) return;
    }
    killed_ = true;
    OnKilled();
    if (onKill_) {
        // Called directly, because Fire does nothing once killed_ is set.
        auto fn = onKill_;
        fn();
    }
}

void Tween::Complete() { Complete(true); }

void Tween::Complete(bool withCallbacks) {
    // An endless tween has no end to jump to, and a child's position is for its sequence to set.
    if (killed_ || complete_ || parent_ || loops_ < 0) return;
    if (!started_) {
        Begin(withCallbacks);
        if (killed_) return;
    }
    delayElapsed_ = delay_;
    backwards_ = false;
    SeekTo(Total(), withCallbacks);
    if (killed_) return;
    Finish(withCallbacks);
}

void Tween::BackToStart(bool play, double delayElapsed) {
    if (killed_ || parent_) return;
    if (started_) SeekTo(0, false);
    // Set by hand, as SeekTo sets it only when the position was above 0. started_ stays true, so
    // the next run neither captures again nor fires onStart_.
    fresh_ = true;
    elapsed_ = 0;
    complete_ = false;
    backwards_ = false;
    playing_ = play;
    delayElapsed_ = delayElapsed;
}

// Passing delay_ as the time already waited skips the delay.
void Tween::Restart(bool includeDelay) { BackToStart(true, includeDelay ? 0 : delay_); }

void Tween::Rewind() { BackToStart(false, 0); }

void Tween::Pause() { playing_ = false; }

void Tween::Play() {
    if (killed_) return;
    playing_ = true;
}

void Tween::PlayForward() {
    if (killed_) return;
    backwards_ = false;
    playing_ = true;
}

void Tween::PlayBackwards() {
    if (killed_) return;
    backwards_ = true;
    complete_ = false;
    playing_ = true;
}

void Tween::Goto(float t, bool play) {
    if (killed_ || parent_) return;
    if (!started_) Begin(false);
    delayElapsed_ = delay_;
    SeekTo(std::max(0.0f, t), false);
    // Reaching the end this way fires neither onStepComplete_ nor onComplete_, though Kill still
    // fires onKill_.
    complete_ = elapsed_ >= Total();
    playing_ = play && !complete_;
    if (complete_ && autoKill_) Kill();
}

}  // namespace engine

/*
 * Plays child tweens and callbacks from a single playhead. The building methods place items and
 * keep two marks: duration_, the end of the timeline, and lastAt_, where Join puts the next tween.
 * Capture fixes the layout at the first start, RenderCycle turns a loop position into an eased
 * timeline position, and RenderSegment moves the children between two such positions through
 * SeekAsChild.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

void Sequence::CheckOpen() const {
    if (HasStarted()) throw std::logic_error("Sequence: cannot add to a sequence that has started");
}

void Sequence::Add(double at, TweenPtr tween) {
    CheckOpen();
    if (!tween) throw std::invalid_argument("Sequence: null tween");
    if (tween.get() == this) throw std::invalid_argument("Sequence: cannot contain itself");
    if (!tween->IsActive()) throw std::invalid_argument("Sequence: tween was already killed");
    if (tween->parent_) throw std::invalid_argument("Sequence: tween already belongs to a sequence");
    double span = tween->Span();
    if (!std::isfinite(span)) throw std::invalid_argument("Sequence: tween loops forever");
    at = std::max(0.0, at);
    // From here on the tween's own Complete, Goto, Restart and Rewind return without effect.
    tween->parent_ = this;
    items_.push_back({at, std::move(tween), {}});
    // Appending a 2 s and then a 1 s tween puts them at 0 and 2; joining a 3 s one puts it at 2 as
    // well and moves the end to 5.
    lastAt_ = at;
    duration_ = std::max(duration_, at + span);
}

Sequence& Sequence::Append(TweenPtr tween) {
    Add(duration_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    Add(lastAt_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, TweenPtr tween) {
    Add(at, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckOpen();
    lastAt_ = duration_;
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    CheckOpen();
    double shift = std::max(0.0f, seconds);
    for (auto& it : items_) it.at += shift;
    lastAt_ += shift;
    duration_ += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(static_cast<float>(duration_), std::move(fn));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    CheckOpen();
    if (!fn) throw std::invalid_argument("Sequence: empty callback");
    double t = std::max(0.0f, at);
    items_.push_back({t, nullptr, std::move(fn)});
    lastAt_ = t;
    duration_ = std::max(duration_, t);
    return *this;
}

void Sequence::Capture() {
    // Loops or delays set on a child after it was added still count.
    for (auto& it : items_)
        if (it.tween) duration_ = std::max(duration_, it.at + it.tween->Span());
    // Stable, so that items at the same time keep the order in which they were added.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.at < b.at; });
}

void Sequence::RenderCycle(long long cycle, double fromPos, double toPos, bool freshCycle,
                           bool callbacks) {
    bool reversed = loopType_ == LoopType::Yoyo && (cycle % 2) == 1;
    // The ease bends time for all children together, so an unset one runs evenly instead of using
    // kDefaultEase.
    Ease ease = ease_ == Ease::Unset ? Ease::Linear : ease_;
    auto local = [&](double pos) {
        float t01 = duration_ > 0 ? static_cast<float>(pos / duration_) : 1.0f;
        if (reversed) t01 = 1 - t01;
        // Back and Elastic overshoot, and the clamp keeps the position on the timeline. On a
        // reversed 4 s cycle with Linear, position 1 gives t01 0.25, then 0.75, thus 3 s.
        return std::clamp(static_cast<double>(Evaluate(ease, t01)) * duration_, 0.0, duration_);
    };
    // A restarting loop puts every child back to its start before playing again.
    if (freshCycle && cycle > 0 && loopType_ != LoopType::Yoyo) RenderSegment(duration_, 0, false, false);
    if (killed_) return;
    RenderSegment(local(fromPos), local(toPos), freshCycle && !reversed, callbacks);
}

void Sequence::RenderSegment(double from, double to, bool freshCycle, bool callbacks) {
    // By index: a callback may kill children or this sequence, but cannot add (the sequence
    // has started).
    const std::size_t n = items_.size();
    // Callbacks fire after from and up to and including to, so one at 1 s fires once when the
    // steps are 0.9 to 1 and 1 to 1.1. A fresh cycle also includes from, or a callback at 0 would
    // be missed.
    if (to >= from) {
        for (std::size_t i = 0; i < n && !killed_; ++i) {
            Item& it = items_[i];
            if (it.tween) {
                if (it.at <= to && it.at + it.tween->Span() >= from) it.tween->SeekAsChild(to - it.at, callbacks);
            } else if (callbacks && it.at <= to && (it.at > from || (freshCycle && it.at >= from))) {
                auto fn = it.callback;
                fn();
            }
        }
    } else {
        // Latest first, so when two tweens drive the same value, the earlier one is put back last.
        // A callback exactly at from is left out, so a Yoyo turn does not repeat it.
        for (std::size_t i = n; i-- > 0 && !killed_;) {
            Item& it = items_[i];
            if (it.tween) {
                if (it.at <= from && it.at + it.tween->Span() >= to) it.tween->SeekAsChild(to - it.at, callbacks);
            } else if (callbacks && it.at >= to && it.at < from) {
                auto fn = it.callback;
                fn();
            }
        }
    }
}

void Sequence::OnKilled() {
    for (auto& it : items_)
        if (it.tween) it.tween->KillSilently();
}

}  // namespace engine

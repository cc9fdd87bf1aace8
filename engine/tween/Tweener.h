/*
 * Animates one value of type T, reading it through a getter and writing it through a setter.
 * Capture fixes start_, end_ and change_ when playback begins; RenderCycle then turns a position
 * within a loop into an eased value for Write. From may fill the same fields earlier, and
 * fromApplied_ stops Capture from overwriting them. A new value type needs the four tween_values
 * overloads and operator==.
 */
#pragma once
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Arithmetic the tweener needs for each value kind it animates.
namespace tween_values {
inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Scale(float a, float s) { return a * s; }
inline float Snap(float a) { return std::round(a); }

inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Vec2 Scale(Vec2 a, float s) { return a * s; }
inline Vec2 Snap(Vec2 a) { return {std::round(a.x), std::round(a.y)}; }

inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Vec3 Scale(Vec3 a, float s) { return a * s; }
inline Vec3 Snap(Vec3 a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }

inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
// Differences stay unclamped: fading alpha from 1 to 0 needs a change of -1.
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline Color Snap(Color a) {
    return {std::round(a.r), std::round(a.g), std::round(a.b), std::round(a.a)};
}
}  // namespace tween_values

// A value moving from its start (read through the getter when it first plays) to an end value,
// written through the setter on every step.
template <class T>
class Tweener final : public Tween {
public:
    Tweener(std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : get_(std::move(get)), set_(std::move(set)), endArg_(end) {
        // Tests the members because the parameters have been moved from.
        if (!get_ || !set_) throw std::invalid_argument("Tweener needs both a getter and a setter");
        duration_ = duration > 0 ? duration : 0;
    }

    Tween& From() override {
        // A second call would read back the from-value just written and take it as the end.
        if (HasStarted() || fromApplied_) return *this;
        T current = get_();
        // With a current value of 3 and an argument of 10, this plays 10 to 3, or 13 to 3 when
        // relative.
        start_ = relative_ ? tween_values::Add(current, endArg_) : endArg_;
        end_ = current;
        change_ = tween_values::Sub(end_, start_);
        fromApplied_ = true;
        Write(start_);
        return *this;
    }

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

protected:
    void Capture() override {
        if (fromApplied_) return;
        start_ = get_();
        end_ = relative_ ? tween_values::Add(start_, endArg_) : endArg_;
        change_ = tween_values::Sub(end_, start_);
    }

    void RenderCycle(long long cycle, double, double toPos, bool, bool) override {
        // A zero duration shows the end at once and avoids dividing by zero.
        float t01 = duration_ > 0 ? static_cast<float>(toPos / duration_) : 1.0f;
        // Mirrored before easing, so odd loops retrace the same curve: 0.25 becomes 0.75.
        if (loopType_ == LoopType::Yoyo && (cycle % 2) == 1) t01 = 1 - t01;
        float e = Evaluate(ease_, t01);
        T base = start_;
        // From 0 to 10, loop 2 starts at 20 and is at 25 when e is 0.5.
        if (loopType_ == LoopType::Incremental && cycle > 0)
            base = tween_values::Add(start_, tween_values::Scale(change_, static_cast<float>(cycle)));
        // The exact end points, so a finished tween shows its end value bit for bit.
        if (e == 0) {
            Write(base);
        } else if (e == 1 && base == start_) {
            // Only without a loop offset; later Incremental loops end beyond end_.
            Write(end_);
        } else {
            Write(tween_values::Add(base, tween_values::Scale(change_, e)));
        }
    }

private:
    // Rounds only the output, so start_ and change_ keep their fractions.
    void Write(T v) { set_(snapping_ ? tween_values::Snap(v) : v); }

    std::function<T()> get_;
    std::function<void(T)> set_;
    // An absolute value or an offset, settled in From or Capture because relative_ is set after
    // construction.
    T endArg_;
    T start_{};
    T end_{};
    T change_{};
    bool fromApplied_ = false;
};

}  // namespace engine

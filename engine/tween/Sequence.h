#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline. Build it fully before it first plays: adding to a
// sequence that has started throws std::logic_error. An added tween must be alive, not already in
// a sequence and of finite length (std::invalid_argument otherwise). A tween's place on the
// timeline is where it is put plus its own delay.
class Sequence final : public Tween {
public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(TweenPtr tween);
    // At the same time as the last thing appended, inserted or joined.
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float at, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything already placed later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    int ItemCount() const { return static_cast<int>(items_.size()); }

protected:
    void Capture() override;
    void RenderCycle(long long cycle, double fromPos, double toPos, bool freshCycle,
                     bool callbacks) override;
    void OnKilled() override;

private:
    struct Item {
        double at = 0;
        TweenPtr tween;
        std::function<void()> callback;
    };
    void CheckOpen() const;
    void Add(double at, TweenPtr tween);
    void RenderSegment(double from, double to, bool freshCycle, bool callbacks);

    std::vector<Item> items_;
    double lastAt_ = 0;
};

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Owns and steps the running tweens. The engine steps Instance() once per frame in its
// frame-system phase; tests may make their own managers.
//
// Stepping order is creation order. A tween created while Update runs (from a callback) joins
// at the end of that Update and first advances in the next one, with that frame's delta. Callbacks
// may create, kill or complete any tween during Update. Operations by id, target or group see only
// top-level tweens (not those inside sequences) and skip empty ids, groups and null targets.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Instance();

    void Update(float dt, float unscaledDt);
    // Drops every tween without any callback (a restart of the game).
    void Clear();
    // Room for this many tweens and sequences without reallocating.
    void SetCapacity(int tweens, int sequences);

    TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    TweenPtr To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    TweenPtr To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    // Whole numbers: snapping is on and the setter sees the value rounded half away from zero.
    // Chosen only when the getter returns int, so a float tween given a literal end like 0 stays
    // a float tween.
    template <class Get, class Set, class End>
        requires std::is_same_v<std::remove_cvref_t<std::invoke_result_t<Get&>>, int> && std::is_arithmetic_v<End>
    TweenPtr To(Get get, Set set, End end, float duration) {
        return ToInt(std::function<int()>(std::move(get)), std::function<void(int)>(std::move(set)),
                     static_cast<int>(end), duration);
    }
    TweenPtr ToInt(std::function<int()> get, std::function<void(int)> set, int end, float duration);
    std::shared_ptr<Sequence> NewSequence();
    // Calls fn once `delay` seconds have passed.
    TweenPtr DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
    // Steps a tween made outside the manager (a Tweener or Sequence built by hand).
    TweenPtr Add(TweenPtr tween);

    int Kill(const std::string& id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillGroup(const std::string& group, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const std::string& id);
    int CompleteTarget(const void* target, bool withCallbacks = true);
    int CompleteAllInGroup(const std::string& group, bool withCallbacks = false);
    int Play(const std::string& id);
    int Pause(const std::string& id);
    int PlayTarget(const void* target);
    int PauseTarget(const void* target);
    int Restart(const std::string& id, bool includeDelay = true);
    int RestartTarget(const void* target, bool includeDelay = true);
    int RestartAllInGroup(const std::string& group, bool includeDelay = true);

    // A live tween on the target (or with the id) that has not finished.
    bool IsTweening(const void* target) const;
    bool IsTweening(const std::string& id) const;
    std::vector<TweenPtr> TweensById(const std::string& id) const;
    std::vector<TweenPtr> TweensByTarget(const void* target) const;
    // Live top-level tweens, finished ones kept with SetAutoKill(false) included.
    int ActiveCount() const;

private:
    template <class T>
    TweenPtr MakeTweener(std::function<T()> get, std::function<void(T)> set, T end, float duration);
    // Runs fn on a snapshot of the live top-level tweens that match; returns how many matched.
    int ForEach(const std::function<bool(const Tween&)>& match, const std::function<void(Tween&)>& fn);
    void Compact();

    std::vector<TweenPtr> active_;
    std::vector<TweenPtr> pending_;  // created during Update
    bool updating_ = false;
};

}  // namespace engine

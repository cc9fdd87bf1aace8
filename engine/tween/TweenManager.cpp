/*
 * Keeps shared tweens in two lists and advances the active ones in list order on each Update. The
 * factory methods wrap getters and setters in a Tweener and hand it to Add, which picks the list
 * by updating_; Compact later merges the waiting tweens and drops killed or nested ones. Bulk
 * operations turn an id, target or group into a predicate and run through ForEach, which acts on a
 * snapshot because callbacks may change the lists. Queries read both lists, so a tween made in a
 * callback can be found before its first step.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// Built on the first call; later calls return the same manager.
TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

// While Update walks active_, new tweens wait in pending_ so the list does not grow under the
// loop. Add a tween only once: duplicates are not looked for, and a second entry would step it
// twice a frame.
TweenPtr TweenManager::Add(TweenPtr tween) {
    if (!tween) throw std::invalid_argument("TweenManager::Add: null tween");
    (updating_ ? pending_ : active_).push_back(tween);
    return tween;
}

template <class T>
TweenPtr TweenManager::MakeTweener(std::function<T()> get, std::function<void(T)> set, T end,
                                   float duration) {
    // An empty getter or setter throws in the Tweener constructor, before Add, so nothing is left
    // in the lists.
    return Add(std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration));
}

TweenPtr TweenManager::To(std::function<float()> get, std::function<void(float)> set, float end,
                          float duration) {
    return MakeTweener<float>(std::move(get), std::move(set), end, duration);
}
TweenPtr TweenManager::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                          float duration) {
    return MakeTweener<Vec2>(std::move(get), std::move(set), end, duration);
}
TweenPtr TweenManager::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                          float duration) {
    return MakeTweener<Vec3>(std::move(get), std::move(set), end, duration);
}
TweenPtr TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                          float duration) {
    return MakeTweener<Color>(std::move(get), std::move(set), end, duration);
}
TweenPtr TweenManager::ToInt(std::function<int()> get, std::function<void(int)> set, int end,
                             float duration) {
    // Checked here because the lambdas below are never empty themselves: they would pass the
    // Tweener's own check and fail only when first called.
    if (!get || !set) throw std::invalid_argument("Tweener needs both a getter and a setter");
    auto t = MakeTweener<float>([get = std::move(get)] { return static_cast<float>(get()); },
                                [set = std::move(set)](float v) { set(static_cast<int>(std::lround(v))); },
                                static_cast<float>(end), duration);
    // Snapping rounds inside the Tweener, before the wrapped setter converts to int, so a halfway
    // 2.5 already arrives there as 3.
    t->SetSnapping(true);
    return t;
}

std::shared_ptr<Sequence> TweenManager::NewSequence() {
    auto s = std::make_shared<Sequence>();
    Add(s);
    // Returns s rather than Add's result, which is a plain TweenPtr and would lose the Sequence
    // type.
    return s;
}

TweenPtr TweenManager::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    if (!fn) throw std::invalid_argument("DelayedCall: empty callable");
    // The wait is the duration of a dummy tween from 0 to 1, not its delay, so Restart(false)
    // still waits the full time again. Add only lists the tween, so fn does not run inside this
    // call even when delay is 0.
    auto t = MakeTweener<float>([] { return 0.0f; }, [](float) {}, 1.0f, delay);
    t->SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(fn));
    return t;
}

void TweenManager::Update(float dt, float unscaledDt) {
    // A nested Update would step tweens twice in a frame, and its Done would clear updating_ while
    // the outer loop is still walking active_.
    if (updating_) throw std::logic_error("TweenManager::Update called from inside a tween callback");
    updating_ = true;
    struct Done {
        TweenManager* self;
        // Runs even when a callback throws, so the manager does not stay locked. The flag must
        // drop before Compact, which merges pending_ only when updating_ is false.
        ~Done() {
            self->updating_ = false;
            self->Compact();
        }
    } done{this};
    // By index over a list that does not grow meanwhile (new tweens wait in pending_); Clear()
    // from a callback empties it and ends the loop.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        // The copied pointer keeps the tween alive through its own step, even if a callback calls
        // Clear() and empties active_.
        TweenPtr t = active_[i];
        // A tween killed or put into a sequence earlier in this pass stays listed until Compact,
        // so it has to be skipped here.
        if (!t || t->killed_ || t->parent_) continue;
        // Asked before the step so that neither the setter nor a callback touches something the
        // link reports as gone.
        if (t->link_ && !t->link_()) {
            t->KillSilently();
            continue;
        }
        t->Step(t->ignoreTimeScale_ ? unscaledDt : dt);
    }
}

void TweenManager::Compact() {
    auto dead = [](const TweenPtr& t) { return !t || t->killed_ || t->parent_; };
    // remove_if keeps the survivors in their order, which the stepping order depends on.
    active_.erase(std::remove_if(active_.begin(), active_.end(), dead), active_.end());
    if (!updating_) {
        // Appending after the survivors keeps creation order. A tween killed while still waiting
        // is dropped here without ever being stepped.
        for (auto& t : pending_)
            if (!dead(t)) active_.push_back(std::move(t));
        pending_.clear();
    }
}

void TweenManager::Clear() {
    // Emptying both lists before killing lets an Update loop in progress see size 0 and stop.
    // updating_ is left alone, so a tween made later in the same callback goes to pending_ and
    // survives the clear.
    auto all = std::move(active_);
    auto more = std::move(pending_);
    active_.clear();
    pending_.clear();
    for (auto& t : all)
        if (t) t->KillSilently();
    for (auto& t : more)
        if (t) t->KillSilently();
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one list, so the counts are summed; a negative count is taken as
    // 0, so (100, -5) reserves 100.
    active_.reserve(static_cast<std::size_t>(std::max(0, tweens) + std::max(0, sequences)));
}

int TweenManager::ForEach(const std::function<bool(const Tween&)>& match,
                          const std::function<void(Tween&)>& fn) {
    // Matches are collected before fn runs, since fn may fire callbacks that add, kill or clear
    // tweens. The shared pointers keep each hit alive; one killed by an earlier hit's callback is
    // still passed to fn and counted.
    std::vector<TweenPtr> hits;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (t && !t->killed_ && !t->parent_ && match(*t)) hits.push_back(t);
    for (auto& t : hits) fn(*t);
    // During Update the erase is left to Done, because removing entries now would shift later
    // tweens under the loop's index and skip some.
    if (!updating_) Compact();
    return static_cast<int>(hits.size());
}

namespace {
std::function<bool(const Tween&)> ById(const std::string& id) {
    // Tweens have an empty id by default, so without the empty check an empty argument would match
    // every untagged tween.
    return [id](const Tween& t) { return !id.empty() && t.Id() == id; };
}
std::function<bool(const Tween&)> ByTarget(const void* target) {
    // Null is the default target, so it must match nothing.
    return [target](const Tween& t) { return target && t.Target() == target; };
}
std::function<bool(const Tween&)> ByGroup(const std::string& group) {
    return [group](const Tween& t) { return !group.empty() && t.Group() == group; };
}
}  // namespace

int TweenManager::Kill(const std::string& id, bool complete) {
    return ForEach(ById(id), [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::KillTarget(const void* target, bool complete) {
    return ForEach(ByTarget(target), [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::KillGroup(const std::string& group, bool complete) {
    return ForEach(ByGroup(group), [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::KillAll(bool complete) {
    // Goes through Tween::Kill, so OnKill fires, unlike in Clear().
    return ForEach([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::Complete(const std::string& id) {
    // Callbacks are always on here, while CompleteAllInGroup leaves them off by default.
    return ForEach(ById(id), [](Tween& t) { t.Complete(true); });
}
int TweenManager::CompleteTarget(const void* target, bool withCallbacks) {
    return ForEach(ByTarget(target), [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}
int TweenManager::CompleteAllInGroup(const std::string& group, bool withCallbacks) {
    return ForEach(ByGroup(group), [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}
int TweenManager::Play(const std::string& id) {
    return ForEach(ById(id), [](Tween& t) { t.Play(); });
}
int TweenManager::Pause(const std::string& id) {
    return ForEach(ById(id), [](Tween& t) { t.Pause(); });
}
int TweenManager::PlayTarget(const void* target) {
    return ForEach(ByTarget(target), [](Tween& t) { t.Play(); });
}
int TweenManager::PauseTarget(const void* target) {
    return ForEach(ByTarget(target), [](Tween& t) { t.Pause(); });
}
int TweenManager::Restart(const std::string& id, bool includeDelay) {
    return ForEach(ById(id), [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int TweenManager::RestartTarget(const void* target, bool includeDelay) {
    return ForEach(ByTarget(target), [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int TweenManager::RestartAllInGroup(const std::string& group, bool includeDelay) {
    return ForEach(ByGroup(group), [includeDelay](Tween& t) { t.Restart(includeDelay); });
}

// A paused or still delayed tween counts, since only killed, nested and finished ones are ruled
// out.
bool TweenManager::IsTweening(const void* target) const {
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (t && target && !t->killed_ && !t->parent_ && !t->complete_ && t->Target() == target)
                return true;
    return false;
}

bool TweenManager::IsTweening(const std::string& id) const {
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (t && !id.empty() && !t->killed_ && !t->parent_ && !t->complete_ && t->Id() == id)
                return true;
    return false;
}

// Finished tweens kept alive are included, unlike in IsTweening. The returned pointers share
// ownership, so they stay valid after the manager drops its own.
std::vector<TweenPtr> TweenManager::TweensById(const std::string& id) const {
    std::vector<TweenPtr> out;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (t && !id.empty() && !t->killed_ && !t->parent_ && t->Id() == id) out.push_back(t);
    return out;
}

std::vector<TweenPtr> TweenManager::TweensByTarget(const void* target) const {
    std::vector<TweenPtr> out;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (t && target && !t->killed_ && !t->parent_ && t->Target() == target) out.push_back(t);
    return out;
}

// Checks the flags instead of adding up list sizes, because killed and nested tweens linger until
// Compact.
int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (t && !t->killed_ && !t->parent_) ++n;
    return n;
}

}  // namespace engine

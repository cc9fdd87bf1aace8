/*
 * Runs the component life cycle. A frame advances the clocks, then goes through starts, delayed
 * calls, routines, updates, destruction and scene loads in a fixed order. Components sit in one
 * creation-order list, and the phase lists hold indices (slots) into it. SyncComponent turns the
 * enabled and active flags into callbacks, while Destroy marks at once and leaves callbacks and
 * freeing to the end of the frame or a scene unload. Since callbacks may create, destroy or switch
 * components, the loops work by index, on copies or with shared pointers held.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineTask.h"

namespace engine {

namespace {

Engine* g_current = nullptr;

// Keeps a flag set for the length of a scope, also when a callback throws.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

// Takes a share in the object, so it outlives a callback that removes it from its owner. The
// object must already be held by a shared_ptr.
template <class T>
std::shared_ptr<T> Keep(T* obj) {
    return std::static_pointer_cast<T>(obj->shared_from_this());
}

// Lists parents before their children, which is the order FinalizeDestroyed gives its callbacks
// in.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (auto& ch : root.children()) CollectSubtree(*ch, out);
}

}  // namespace

Engine::Engine() {
    g_current = this;
    // An unnamed build index of -1 marks a scene that was not registered; with it in place,
    // objects can be created before the first load.
    active_ = NewScene("Untitled", -1);
    loaded_.push_back(active_);
}

Engine::~Engine() {
    // A closing process: no OnDisable or OnDestroy reaches the game.
    DropEverything();
    // Cleared last, because component destructors reach the engine through this pointer, and only
    // if no later engine has taken it over.
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

Engine& Engine::Require(const char* what) {
    if (!g_current) throw std::logic_error(std::string(what) + ": no engine is running");
    return *g_current;
}

// Scenes are held by unique_ptr, so the raw pointers handed out stay valid when the vector grows.
Scene* Engine::NewScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return scenes_.back().get();
}

// ---------------------------------------------------------------- time and application state

void Engine::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0)
        throw std::invalid_argument("Engine::SetTimeScale: the scale must be a finite number >= 0");
    timeScale_ = scale;
}

void Engine::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Engine::SetScreenSize: width and height must be positive");
    screenWidth_ = width;
    screenHeight_ = height;
}

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    // The count is taken first, so components attached by a callback are not told. The second
    // bound covers a callback that empties the list.
    const size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        // A freed component leaves a null in its slot until Compact runs.
        if (!c || !c->awoken_ || c->destroyed_ || !c->gameObject_->activeInHierarchy_) continue;
        auto keep = Keep(c);
        c->OnApplicationPause(paused);
    }
}

void Engine::SetFocus(bool focused) {
    focused_ = focused;
    const size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || !c->awoken_ || c->destroyed_ || !c->gameObject_->activeInHierarchy_) continue;
        auto keep = Keep(c);
        c->OnApplicationFocus(focused);
    }
}

void Engine::AddFrameSystem(std::string name, FrameSystem fn) {
    // A name already in use has its function replaced in place, which keeps its position in the
    // running order.
    for (auto& [n, f] : frameSystems_)
        if (n == name) {
            f = std::move(fn);
            return;
        }
    frameSystems_.emplace_back(std::move(name), std::move(fn));
}

bool Engine::RemoveFrameSystem(const std::string& name) {
    auto it = std::find_if(frameSystems_.begin(), frameSystems_.end(),
                           [&](auto& p) { return p.first == name; });
    if (it == frameSystems_.end()) return false;
    frameSystems_.erase(it);
    return true;
}

// ---------------------------------------------------------------- the frame

void Engine::Step(float dt) {
    if (inFrame_) throw std::logic_error("Engine::Step: called from inside a frame");
    if (!std::isfinite(dt) || dt < 0)
        throw std::invalid_argument("Engine::Step: the delta must be a finite number >= 0");
    // While set, plain scene loads are put off to the end of the frame, and a nested Step or a
    // Shutdown throws.
    FlagScope frame(inFrame_);
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    // With dt 0.02 and scale 0.5, scaled time moves by 0.01 and unscaled time by 0.02. At scale 0
    // scaled time stands still while frames go on counting.
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += dt;

    // The order matters: starts come before the updates they must precede, destruction waits until
    // the callbacks of the frame are over, loads follow it, and Compact comes last because it
    // renumbers the slots.
    dispatcher_.Drain();
    RunStarts();
    RunInvokes();
    RunRoutines(false);
    ForEachLive(kUpdatePhase, &Component::Update);
    for (size_t i = 0; i < frameSystems_.size(); ++i) {
        FrameSystem fn = frameSystems_[i].second;  // a system may remove itself
        if (fn) fn(deltaTime_, unscaledDeltaTime_);
    }
    ForEachLive(kLateUpdatePhase, &Component::LateUpdate);
    ForEachLive(kGuiPhase, &Component::OnGUI);
    RunRoutines(true);
    RunDestroys();
    RunPendingLoads();
    Compact();
}

void Engine::RunStarts() {
    // Taking the batch out means a component enabled by one of these Start calls lands in the
    // emptied list and starts next frame.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& w : batch) {
        // The entries are weak, so a component freed before its start simply drops out.
        auto c = w.lock();
        if (!c || c->destroyed_ || c->started_) continue;
        // A component switched off again before its start waits for its next OnEnable.
        if (!c->enabledCalled_) continue;
        c->started_ = true;
        // A component may have been parked for not having started; this brings it back in time for
        // its first Update.
        Unpark(*c);
        c->Start();
    }
}

void Engine::PhaseIdle(Component& c, Phase phase) {
    const auto bit = static_cast<unsigned char>(1u << phase);
    // The bit is set once, so an override that calls the base version does not mark the list stale
    // again each frame.
    if (c.idlePhases_ & bit) return;
    c.idlePhases_ |= bit;
    if (Engine* e = Current()) e->phaseStale_[phase] = true;
}

void Engine::ForEachLive(Phase phase, void (Component::*fn)()) {
    auto& list = phases_[phase];
    // Rebuilding walks the slots upwards, so the list is in creation order. Unpark's binary search
    // relies on that.
    if (phaseStale_[phase]) {
        phaseStale_[phase] = false;
        const auto bit = static_cast<unsigned char>(1u << phase);
        list.clear();
        for (size_t i = 0; i < components_.size(); ++i)
            if (components_[i] && !(components_[i]->idlePhases_ & bit)) list.push_back(static_cast<std::uint32_t>(i));
    }
    // Components added during the pass are not started yet, so the count taken here is enough.
    // The list may grow meanwhile: indexed, never iterated.
    // A component that can't run now (switched off, on an inactive object, not started, gone)
    // leaves the list, so thousands of them cost nothing per frame; it comes back through a
    // rebuild when it is switched on or started (Unpark).
    pass_ = {static_cast<int>(phase), 0, list.size()};
    // Survivors are packed to the front during the pass. With slots 0 to 4 and 1 and 3 parked, the
    // front becomes 0, 2, 4, kept ends at 3, and the erase drops the two places left over. Since
    // kept never passes pass_.at, no unread entry is overwritten.
    size_t kept = 0;
    for (; pass_.at < pass_.end; ++pass_.at) {
        const std::uint32_t slot = list[pass_.at];
        Component* c = components_[slot];
        // Dropped without being marked as parked, because neither a freed nor a destroyed
        // component comes back.
        if (!c || c->destroyed_) continue;
        if (!c->started_ || !c->enabledCalled_) {
            c->parked_ = true;
            continue;
        }
        // Stored before the call, since the callback can insert into the list. A component that
        // switches itself off here is parked by the next pass.
        list[kept++] = slot;
        (c->*fn)();
    }
    // Components attached during the pass wait at the end.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(pass_.end));
    pass_ = {};
}

void Engine::Unpark(Component& c) {
    if (!c.parked_) return;
    c.parked_ = false;
    // All phases are marked, because the component may have been parked in more than one of them.
    phaseStale_.fill(true);
    // Switched on during a pass, it is still met in its turn when its place is ahead, as it was
    // when it stayed in the list.
    if (pass_.phase < 0 || (c.idlePhases_ & (1u << pass_.phase))) return;
    auto& list = phases_[static_cast<size_t>(pass_.phase)];
    const auto slot = static_cast<std::uint32_t>(c.slot_);
    const auto from = list.begin() + static_cast<std::ptrdiff_t>(pass_.at + 1);
    const auto to = list.begin() + static_cast<std::ptrdiff_t>(pass_.end);
    // A place already passed waits for the next rebuild: with the pass at slot 7, slot 5 has
    // missed its turn, while slot 9 is inserted and still gets it.
    if (pass_.at >= pass_.end || slot <= list[pass_.at]) return;
    auto place = std::lower_bound(from, to, slot);
    // Parked by another phase, the component may still be in this list ahead of the pass; a second
    // entry would call it twice.
    if (place != to && *place == slot) return;
    list.insert(place, slot);
    // The pass has to run one entry further to cover the inserted slot.
    ++pass_.end;
}

void Engine::RunInvokes() {
    struct Due {
        double due;
        unsigned long long seq;
    };
    // Calls that are due are noted by sequence number, because the callbacks may add or remove
    // entries and make references into invokes_ invalid. The frame test holds back a call
    // scheduled earlier in this same frame, even with no delay.
    std::vector<Due> due;
    for (auto& inv : invokes_)
        if (!inv.cancelled && frameCount_ > inv.frame && time_ >= inv.due) due.push_back({inv.due, inv.seq});
    // Earlier due times run first, and equal ones in the order they were scheduled.
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (const Due& d : due) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](auto& inv) { return inv.seq == d.seq; });
        // An earlier call in this batch may have cancelled this one.
        if (it == invokes_.end() || it->cancelled) continue;
        Component* owner = it->owner;
        std::string name = it->name;
        if (it->repeating) {
            // Counted from the previous due time, not from now, so late frames add no drift: due
            // at 1.0 with period 0.5 and run at 1.02, it is next due at 1.5. After a long frame it
            // catches up by one call per frame.
            it->due += it->period;
            it->frame = frameCount_;
        } else {
            // Removed before it runs, so IsInvoking no longer counts it inside its own callback.
            // The owner and name were copied above because the entry is gone after this.
            invokes_.erase(it);
        }
        if (!owner || owner->destroyed_) continue;
        auto fn = owner->invokables_.find(name);
        if (fn == owner->invokables_.end() || !fn->second) continue;
        auto keep = Keep(owner);
        auto call = fn->second;  // the call may register operations again
        call();
    }
    // Cancelling elsewhere just sets a flag; the entries are removed here, outside the loop.
    std::erase_if(invokes_, [](const PendingInvoke& inv) { return inv.cancelled; });
}

void Engine::RunRoutines(bool endOfFrame) {
    // A wait for the end of the frame resumes in a pass whose epoch is later than the one it
    // recorded, so one that records the current epoch is held until the next frame.
    if (endOfFrame) ++endOfFrameEpoch_;
    // Routines started by the ones resumed here are not visited in this pass.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy of the pointer, because a resumed routine may start another and make the vector
        // reallocate.
        std::shared_ptr<RoutineTask> t = routines_[i];
        if (t->finished_) continue;
        bool ready = false;
        switch (t->wait_) {
            case RoutineWait::EndOfFrame:
                ready = endOfFrame && t->waitEndEpoch_ < endOfFrameEpoch_;
                break;
            case RoutineWait::Seconds:
                ready = !endOfFrame && frameCount_ > t->waitFrame_ && time_ >= t->deadline_;
                break;
            case RoutineWait::SecondsRealtime:
                ready = !endOfFrame && frameCount_ > t->waitFrame_ && unscaledTime_ >= t->deadline_;
                break;
            case RoutineWait::NextFrame:
                ready = !endOfFrame && frameCount_ > t->waitFrame_;
                break;
            case RoutineWait::Until:
                if (!endOfFrame && frameCount_ > t->waitFrame_) {
                    try {
                        // A missing condition counts as met.
                        ready = !t->until_ || t->until_();
                    } catch (...) {
                        // A condition that throws ends its routine before the exception travels
                        // on, so it is not asked again next frame.
                        t->Stop();
                        throw;
                    }
                }
                break;
            case RoutineWait::None:
                break;
        }
        // Checked again because the condition itself may have stopped the routine.
        if (ready && !t->finished_) t->Resume();
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineTask>& t) { return t->finished_; });
}

void Engine::RunDestroys() {
    if (!delayedDestroys_.empty()) {
        std::vector<std::shared_ptr<Object>> due;
        // Sorts the entries three ways: a target already gone is dropped, one not yet due stays,
        // and one that is due is held for destruction after the sweep. Due times are on scaled
        // time, so a time scale of 0 holds them back.
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            auto obj = d.target.lock();
            if (!obj) return true;
            if (time_ < d.due) return false;
            due.push_back(std::move(obj));
            return true;
        });
        for (auto& obj : due) Destroy(obj.get(), 0);
    }
    FinalizeDestroyed();
    FreeDestroyed();
}

void Engine::FinalizeDestroyed() {
    // Callbacks may destroy more; the loop reaches those too.
    for (; finalizedUpTo_ < destroyQueue_.size(); ++finalizedUpTo_) {
        std::shared_ptr<Object> obj = destroyQueue_[finalizedUpTo_];
        std::vector<std::shared_ptr<Component>> comps;
        if (auto* go = dynamic_cast<GameObject*>(obj.get())) {
            std::vector<GameObject*> objs;
            CollectSubtree(*go, objs);
            for (GameObject* o : objs)
                for (auto& c : o->components_) comps.push_back(c);
        } else if (auto* c = dynamic_cast<Component*>(obj.get())) {
            comps.push_back(Keep(c));
        }
        // Two passes over the subtree: every OnDisable comes before the first OnDestroy, so no
        // component is told of its end while another here still counts as enabled.
        for (auto& c : comps)
            if (!c->finalized_ && c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        for (auto& c : comps)
            if (!c->finalized_) {
                c->finalized_ = true;
                // OnDestroy pairs with Awake, so a component whose object was never active gets
                // neither.
                if (c->awoken_) c->OnDestroy();
            }
    }
}

void Engine::FreeDestroyed() {
    // The local queue holds a share in each object while the loop takes it out of its owner, so
    // nothing queued is freed halfway through.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    finalizedUpTo_ = 0;
    for (auto& obj : queue) {
        if (auto* go = dynamic_cast<GameObject*>(obj.get())) {
            go->Detach();
        } else if (auto* c = dynamic_cast<Component*>(obj.get())) {
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [&](const std::shared_ptr<Component>& p) { return p.get() == c; });
        }
    }
    queue.clear();  // the memory goes here
}

void Engine::Compact() {
    // Closing the gaps is left to the end of the frame because the phase lists refer to components
    // by slot while their passes run.
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = static_cast<int>(i);
    phaseStale_.fill(true);  // the slots moved
}

// ---------------------------------------------------------------- components and activation

Scene* Engine::CreationScene() {
    // Objects made while a scene is being built belong to that scene, even when another one is
    // active.
    if (building_) return building_;
    if (!active_) {
        active_ = NewScene("Untitled", -1);
        loaded_.push_back(active_);
    }
    return active_;
}

// Batches form a stack, so nested builds each collect their own components; ComponentAttached adds
// to the innermost.
void Engine::BeginBatch() { batches_.emplace_back(); }

void Engine::EndBatch() {
    if (batches_.empty()) return;
    auto batch = std::move(batches_.back());
    // Popped before the callbacks run, so a component created by an Awake does not join the batch
    // being finished.
    batches_.pop_back();
    std::vector<std::shared_ptr<Component>> comps;
    for (auto& w : batch)
        if (auto c = w.lock()) {
            // All flags are cleared and all components held before the first callback, so an Awake
            // can switch a sibling of the same batch and have it take effect at once.
            c->batchPending_ = false;
            comps.push_back(std::move(c));
        }
    for (auto& c : comps) SyncComponent(*c);
}

// Ends a batch whose build threw. Components already created and not destroyed still get their
// callbacks; what differs from EndBatch is that they are released one at a time.
void Engine::DiscardBatch() {
    if (batches_.empty()) return;
    auto batch = std::move(batches_.back());
    batches_.pop_back();
    for (auto& w : batch)
        if (auto c = w.lock()) {
            c->batchPending_ = false;
            if (!c->destroyed_) SyncComponent(*c);
        }
}

void Engine::ComponentAttached(Component* c) {
    c->slot_ = static_cast<int>(components_.size());
    components_.push_back(c);
    // Joins every phase at first; the base callbacks weed it out of those it does not override.
    // The newest slot is the highest, so the lists stay in order.
    for (auto& list : phases_) list.push_back(static_cast<std::uint32_t>(c->slot_));
    if (c->gameObject_->destroyed_) {
        // A component added to a destroyed object starts out destroyed and gets no callbacks.
        c->destroyed_ = true;
        return;
    }
    if (!batches_.empty()) {
        c->batchPending_ = true;
        batches_.back().push_back(Keep(c));
        return;
    }
    SyncComponent(*c);
}

void Engine::ComponentFreed(Component* c) {
    // The slot is compared as well as checked for range, so a component that was never attached,
    // or whose slot holds another, clears nothing.
    if (c->slot_ >= 0 && static_cast<size_t>(c->slot_) < components_.size() && components_[c->slot_] == c) {
        components_[c->slot_] = nullptr;
        needsCompact_ = true;
    }
    StopTasks(c, nullptr);
    CancelInvokes(c, nullptr);
}

// Compares the flags with the callbacks already made and makes the ones that are due. It can be
// called at any time: Awake runs at most once, and OnEnable and OnDisable alternate.
void Engine::SyncComponent(Component& comp) {
    if (comp.destroyed_ || comp.batchPending_ || !comp.gameObject_) return;
    auto keep = Keep(&comp);
    GameObject& go = *comp.gameObject_;
    if (!go.activeInHierarchy_) {
        // An inactive object stops its routines; a component that is merely switched off on an
        // active object keeps them.
        StopTasks(&comp, nullptr);
        if (comp.enabledCalled_) {
            comp.enabledCalled_ = false;
            comp.OnDisable();
        }
        return;
    }
    if (!comp.awoken_) {
        // Set before the call, so an Awake that leads back here does not run a second time.
        comp.awoken_ = true;
        comp.Awake();
        if (comp.destroyed_ || !go.activeInHierarchy_) return;
    }
    // Read after Awake, so a component that switches itself off there gets no OnEnable.
    const bool want = comp.enabled_ && go.activeInHierarchy_ && !comp.destroyed_;
    if (want && !comp.enabledCalled_) {
        comp.enabledCalled_ = true;
        Unpark(comp);
        // Switching off and on before the start can queue it twice; RunStarts skips a component
        // that has already started.
        if (!comp.started_) pendingStart_.push_back(keep);
        comp.OnEnable();
    } else if (!want && comp.enabledCalled_) {
        comp.enabledCalled_ = false;
        comp.OnDisable();
    }
}

void Engine::HierarchyActivationChanged(GameObject& root) {
    // An object can be active only under an active parent, so a change of activeSelf_ below an
    // inactive parent alters nothing and returns early.
    const bool parentActive = !root.parent_ || root.parent_->activeInHierarchy_;
    const bool now = root.activeSelf_ && parentActive;
    if (now == root.activeInHierarchy_) return;
    // Flags first for the whole subtree, then the callbacks, parents before children; a callback
    // that flips an object again is seen by the checks below.
    std::vector<std::shared_ptr<GameObject>> flipped;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        const bool v = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
        // The walk stops at an object whose state stays the same: a child switched off by itself
        // remains inactive when its parent comes on, and so does everything below it.
        if (v == o.activeInHierarchy_) return;
        o.activeInHierarchy_ = v;
        flipped.push_back(Keep(&o));
        for (auto& ch : o.children_) walk(*ch);
    };
    walk(root);
    for (auto& o : flipped) {
        // An earlier callback may have destroyed this object or flipped it back, in which case its
        // components were dealt with then.
        if (o->destroyed_ || o->activeInHierarchy_ != now) continue;
        // A copy, because the callbacks may add components to the object.
        auto comps = o->components_;
        for (auto& c : comps) SyncComponent(*c);
    }
}

// ---------------------------------------------------------------- destroying

void Engine::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->destroyed_) return;
    if (delaySeconds > 0) {
        // The target is not marked until the time comes, so it goes on running, and the weak
        // pointer does not keep it alive.
        delayedDestroys_.push_back({obj->weak_from_this(), time_ + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        MarkDestroyed(*go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        MarkDestroyed(*c);
    } else {
        return;
    }
    // From here the object counts as destroyed, but it stays in memory and in its scene until the
    // queue is worked through. The check at the top keeps it from being queued twice.
    destroyQueue_.push_back(obj->shared_from_this());
}

// Marks the whole subtree at once while only the root is queued. A child already destroyed is
// skipped, since its own subtree was marked at that time.
void Engine::MarkDestroyed(GameObject& obj) {
    obj.destroyed_ = true;
    for (auto& c : obj.components_)
        if (!c->destroyed_) MarkDestroyed(*c);
    for (auto& ch : obj.children_)
        if (!ch->destroyed_) MarkDestroyed(*ch);
}

void Engine::MarkDestroyed(Component& c) {
    c.destroyed_ = true;
    StopTasks(&c, nullptr);
    CancelInvokes(&c, nullptr);
}

// ---------------------------------------------------------------- delayed calls

void Engine::ScheduleInvoke(Component* owner, const std::string& name, float delay, float period, bool repeating) {
    if (!std::isfinite(delay)) throw std::invalid_argument("Invoke: the delay must be a finite number");
    if (repeating) {
        if (!std::isfinite(period) || period <= 0)
            throw std::invalid_argument("InvokeRepeating: the period must be a finite number > 0");
        for (auto& inv : invokes_)
            if (inv.owner == owner && inv.repeating && inv.name == name) inv.cancelled = true;
    }
    PendingInvoke inv;
    inv.owner = owner;
    inv.name = name;
    // A negative delay gives a due time in the past, which runs next frame ahead of calls due
    // later.
    inv.due = time_ + delay;
    inv.period = period;
    inv.repeating = repeating;
    inv.frame = frameCount_;
    inv.seq = ++invokeSeq_;
    invokes_.push_back(std::move(inv));
}

void Engine::CancelInvokes(Component* owner, const std::string* name) {
    for (auto& inv : invokes_)
        if (inv.owner == owner && (!name || inv.name == *name)) inv.cancelled = true;
}

bool Engine::IsInvoking(const Component* owner, const std::string* name) const {
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.owner == owner && (!name || inv.name == *name)) return true;
    return false;
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Routine routine) { return StartTask(nullptr, std::move(routine), ""); }

RoutineHandle Engine::StartTask(Component* owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    if (owner && (owner->destroyed_ || !owner->gameObject_->activeInHierarchy_)) {
        // As in the usual engines: an inactive object cannot run routines. The frame goes with
        // `routine` here.
        Log::Warn("StartCoroutine: '{}' is inactive or destroyed; the routine was not started",
                  owner->gameObject_->name());
        return {};
    }
    auto task = std::make_shared<RoutineTask>(this, owner, routine.Release(), std::move(name));
    // Listed before it first runs, so code in that first stretch can already stop it by name or
    // through its owner.
    routines_.push_back(task);
    RoutineHandle handle{task};
    task->Resume();  // runs at once up to its first await
    return handle;
}

void Engine::StopTasks(const Component* owner, const std::string* name) {
    // Stopped tasks stay in the list until RunRoutines sweeps them, so stopping one from inside a
    // routine does not shift the positions that loop is using.
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& t = routines_[i];
        if (t->owner_ == owner && !t->finished_ && (!name || t->name_ == *name)) t->Stop();
    }
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    if (name.empty()) throw std::invalid_argument("RegisterScene: a scene needs a name");
    // Names and build indices must both be unique, so that either form of FindEntry can match one
    // scene at most.
    for (auto& e : registry_)
        if (e.name == name || e.buildIndex == buildIndex)
            throw std::invalid_argument("RegisterScene: '" + name + "' or its build index is already registered");
    registry_.push_back({std::move(name), buildIndex, std::move(builder)});
}

const Engine::SceneEntry& Engine::FindEntry(const std::string& name) const {
    for (auto& e : registry_)
        if (e.name == name) return e;
    throw std::invalid_argument("LoadScene: no scene named '" + name + "' is registered");
}

const Engine::SceneEntry& Engine::FindEntry(int buildIndex) const {
    for (auto& e : registry_)
        if (e.buildIndex == buildIndex) return e;
    throw std::invalid_argument("LoadScene: no scene has build index " + std::to_string(buildIndex));
}

void Engine::LoadScene(const std::string& name, LoadMode mode) { RequestLoad(FindEntry(name), mode); }
void Engine::LoadScene(int buildIndex, LoadMode mode) { RequestLoad(FindEntry(buildIndex), mode); }

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name, LoadMode mode) {
    return RequestLoadAsync(FindEntry(name), mode);
}
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex, LoadMode mode) {
    return RequestLoadAsync(FindEntry(buildIndex), mode);
}

void Engine::RequestLoad(const SceneEntry& entry, LoadMode mode) {
    if (inFrame_) {
        // Loading now could destroy the objects whose callbacks are still running, so the request
        // waits for RunPendingLoads.
        pendingLoads_.push_back({entry, mode, nullptr});
        return;
    }
    SceneEntry copy = entry;  // the builder may register more scenes
    PerformLoad(copy, mode);
}

// Even outside a frame this just queues the load; progress is made by RunPendingLoads, one step
// per frame.
std::shared_ptr<AsyncOperation> Engine::RequestLoadAsync(const SceneEntry& entry, LoadMode mode) {
    auto op = std::make_shared<AsyncOperation>(entry.name);
    asyncLoads_.push_back({entry, mode, op});
    return op;
}

void Engine::PerformLoad(const SceneEntry& entry, LoadMode mode) {
    Scene* scene = NewScene(entry.name, entry.buildIndex);
    if (mode == LoadMode::Single) {
        // The new scene is made active before the old ones are unloaded, so objects created by
        // their OnDestroy callbacks do not end up in a scene that is going away.
        std::vector<Scene*> old = std::move(loaded_);
        loaded_.clear();
        loaded_.push_back(scene);
        active_ = scene;
        for (Scene* s : old) UnloadScene(*s);
        levelLoadTime_ = time_;
    } else {
        loaded_.push_back(scene);
    }
    // Saved so that a load made from inside a builder hands creation back to the outer scene.
    Scene* outer = building_;
    building_ = scene;
    BeginBatch();
    try {
        if (entry.builder) entry.builder(*scene);
    } catch (...) {
        building_ = outer;
        DiscardBatch();
        throw;
    }
    EndBatch();  // created callbacks of the whole scene, still building into it
    building_ = outer;
}

void Engine::UnloadScene(Scene& scene) {
    scene.loaded_ = false;
    std::erase(loaded_, &scene);
    // A copy, because freeing the roots detaches them from the scene's own list.
    auto roots = scene.roots_;
    for (auto& r : roots) Destroy(r.get(), 0);
    // Works through the whole queue, so objects destroyed earlier in other scenes get their
    // callbacks and are freed here too.
    FinalizeDestroyed();
    FreeDestroyed();
    scene.roots_.clear();
}

void Engine::RunPendingLoads() {
    // Taken out first, so a load requested by one of these scenes waits for the next frame.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& l : loads) PerformLoad(l.entry, l.mode);

    // Loads activate in order: one held at 0.9 holds the ones after it.
    bool blocked = false;
    for (size_t i = 0; i < asyncLoads_.size();) {
        auto op = asyncLoads_[i].op;
        // Climbs in kAsyncLoadFrames equal steps and stops at 0.9; the rest is added when the
        // scene has been built.
        if (op->progress_ < 0.9f) op->progress_ = std::min(0.9f, op->progress_ + 0.9f / kAsyncLoadFrames);
        if (!blocked && op->progress_ >= 0.9f && op->allowSceneActivation) {
            // Moved out and erased before the build, which may request more async loads and make
            // the vector reallocate. The next entry slides into position i, so i is not advanced.
            PendingLoad load = std::move(asyncLoads_[i]);
            asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
            PerformLoad(load.entry, load.mode);
            op->progress_ = 1.0f;
            op->done_ = true;
            if (op->onCompleted) op->onCompleted(*op);
            continue;
        }
        // Later loads still gain progress while they are blocked; only their activation waits.
        blocked = true;
        ++i;
    }
}

bool Engine::SetActiveScene(Scene* scene) {
    if (!scene || !scene->loaded_ || std::find(loaded_.begin(), loaded_.end(), scene) == loaded_.end())
        return false;
    active_ = scene;
    return true;
}

Scene* Engine::SceneByName(const std::string& name) const {
    for (Scene* s : loaded_)
        if (s->name_ == name) return s;
    return nullptr;
}

Scene* Engine::SceneByBuildIndex(int buildIndex) const {
    for (Scene* s : loaded_)
        if (s->buildIndex_ == buildIndex) return s;
    return nullptr;
}

// Created on first use and never put in loaded_, so a Single load does not unload it and
// SetActiveScene refuses it.
Scene* Engine::DontDestroyOnLoadScene() {
    if (!ddol_) ddol_ = NewScene("DontDestroyOnLoad", -1);
    return ddol_;
}

void Engine::MoveGameObjectToScene(GameObject* obj, Scene* scene) {
    if (!obj || !scene) throw std::invalid_argument("MoveGameObjectToScene: null object or scene");
    if (obj->parent_) throw std::invalid_argument("MoveGameObjectToScene: '" + obj->name() + "' is not a root object");
    if (!scene->loaded_) throw std::invalid_argument("MoveGameObjectToScene: the scene is not loaded");
    if (obj->scene_ == scene) return;
    // Detaching gives up the old scene's hold on the object, so a share is kept until the new
    // scene has it.
    auto keep = Keep(obj);
    obj->Detach();
    obj->AttachTo(nullptr, scene);
}

// ---------------------------------------------------------------- shutting down

void Engine::Shutdown() {
    if (inFrame_) throw std::logic_error("Engine::Shutdown: not allowed inside a frame");
    // Scene registrations, frame systems and the clocks survive; a new empty scene takes the place
    // of the old ones.
    DropEverything();
    active_ = NewScene("Untitled", -1);
    loaded_.push_back(active_);
}

void Engine::DropEverything() {
    // Routine frames first: their locals may hold handles into the scenes.
    auto tasks = std::move(routines_);
    routines_.clear();
    tasks.clear();
    // The queues go before the scenes, so no pending call, start or load is left referring to a
    // component freed below.
    invokes_.clear();
    delayedDestroys_.clear();
    pendingStart_.clear();
    batches_.clear();
    pendingLoads_.clear();
    asyncLoads_.clear();
    destroyQueue_.clear();
    finalizedUpTo_ = 0;
    for (auto& s : scenes_) {
        s->loaded_ = false;
        // Moved out first, so destructors that look at the scene find its list already empty.
        auto roots = std::move(s->roots_);
        s->roots_.clear();
        roots.clear();
    }
    // Cleared after the scenes, because each component's destructor looks up its slot here.
    components_.clear();
    needsCompact_ = false;
    for (auto& list : phases_) list.clear();
    phaseStale_.fill(false);
    loaded_.clear();
    active_ = nullptr;
    ddol_ = nullptr;
    building_ = nullptr;
}

}  // namespace engine

/*
 * Forwards a component's requests for delayed calls, routines and enabling to the running engine,
 * which holds the schedules. The component itself keeps two tables, from name to operation and
 * from name to routine factory, and these must be filled before a name is used. Starting something
 * needs an engine and goes through Engine::Require, which throws without one; cancelling, stopping
 * and asking do nothing or answer false instead.
 */
#include "engine/core/Component.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

Component::~Component() {
    // Only bookkeeping here: a component freed by a shutdown gets no callback.
    if (Engine* e = Engine::Current()) e->ComponentFreed(this);
}

// Reaching one of these base versions sets the component's idle bit for that phase, and the engine
// leaves it out when it next rebuilds the phase's list.
void Component::Update() { Engine::PhaseIdle(*this, Engine::kUpdatePhase); }
void Component::LateUpdate() { Engine::PhaseIdle(*this, Engine::kLateUpdatePhase); }
void Component::OnGUI() { Engine::PhaseIdle(*this, Engine::kGuiPhase); }

void Component::SetEnabled(bool enabled) {
    if (destroyed_ || enabled_ == enabled) return;
    enabled_ = enabled;
    // Before the component has an object only the flag changes; SyncComponent reads it once the
    // component is attached.
    if (Engine* e = Engine::Current(); e && gameObject_) e->SyncComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::RegisterInvokable(const std::string& name, std::function<void()> fn) {
    invokables_[name] = std::move(fn);
}

// Throws at the scheduling call, where the caller is still on the stack; a name missing when the
// call falls due is skipped silently by RunInvokes.
static void CheckRegistered(const std::unordered_map<std::string, std::function<void()>>& ops,
                            const Component& c, const std::string& name, const char* what) {
    if (!ops.contains(name))
        throw std::logic_error(std::string(what) + ": '" + (c.gameObject().name()) + "' has no operation named '" +
                               name + "'");
}

void Component::Invoke(const std::string& name, float delaySeconds) {
    // Checked before destroyed_, so an unknown name throws even on a destroyed component.
    CheckRegistered(invokables_, *this, name, "Invoke");
    if (destroyed_) return;
    // The name is passed on, not the function, so registering the operation again before it is due
    // changes what runs.
    Engine::Require("Invoke").ScheduleInvoke(this, name, delaySeconds, 0, false);
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float period) {
    CheckRegistered(invokables_, *this, name, "InvokeRepeating");
    if (destroyed_) return;
    Engine::Require("InvokeRepeating").ScheduleInvoke(this, name, firstDelay, period, true);
}

void Component::CancelInvoke() {
    // A null name matches every call of this component.
    if (Engine* e = Engine::Current()) e->CancelInvokes(this, nullptr);
}

void Component::CancelInvoke(const std::string& name) {
    if (Engine* e = Engine::Current()) e->CancelInvokes(this, &name);
}

bool Component::IsInvoking(const std::string& name) const {
    Engine* e = Engine::Current();
    return e && e->IsInvoking(this, &name);
}

bool Component::IsInvoking() const {
    Engine* e = Engine::Current();
    return e && e->IsInvoking(this, nullptr);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::Require("StartCoroutine").StartTask(this, std::move(routine), "");
}

void Component::RegisterRoutine(const std::string& name, std::function<Routine()> factory) {
    routines_[name] = std::move(factory);
}

RoutineHandle Component::StartCoroutine(const std::string& name) {
    auto it = routines_.find(name);
    if (it == routines_.end() || !it->second)
        throw std::logic_error("StartCoroutine: '" + gameObject().name() + "' has no routine named '" + name + "'");
    Engine& e = Engine::Require("StartCoroutine");
    // The factory makes a new routine for each start, so one name can be running several times;
    // stopping by name ends all of them.
    return e.StartTask(this, it->second(), name);
}

void Component::StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopCoroutine(const std::string& name) {
    if (Engine* e = Engine::Current()) e->StopTasks(this, &name);
}

void Component::StopAllCoroutines() {
    if (Engine* e = Engine::Current()) e->StopTasks(this, nullptr);
}

}  // namespace engine

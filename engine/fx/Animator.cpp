/*
 * Keeps a current state and a clock per layer and moves layer 0 along declared transitions. Play,
 * the first AddState and CheckTransitions change state through Enter, which resets the clock and
 * logs layer 0 entries. Bool and trigger changes check transitions at once and Advance does so
 * after moving the clocks, while floats and integers are only stored.
 */
#include "engine/fx/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace engine {

namespace {
const std::string kNoState;
}

void Animator::AddState(std::string name, float length, bool loop) {
    if (name.empty()) return;
    bool first = states_.empty();
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    // A negative length is stored as 0. Adding a known name replaces its entry in place.
    State s{name, length > 0 ? length : 0, loop};
    if (it != states_.end()) *it = s;
    else states_.push_back(s);
    // A state already entered on layer 0, by a Play made before any was declared, is kept.
    if (first && layers_[0].state.empty()) Enter(0, name, 0);
}

bool Animator::HasState(const std::string& name) const { return FindState(name) != nullptr; }

const Animator::State* Animator::FindState(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::Enter(int layer, const std::string& state, float normalizedTime) {
    const State* s = FindState(state);
    // An undeclared state counts as one second long, here and in NormalizedTime.
    double length = s ? s->length : 1.0;
    // The clock holds seconds: 0.25 into a 2-second state is stored as 0.5.
    layers_[layer] = {state, std::max(0.0f, normalizedTime) * length};
    if (layer == 0) history_.push_back(state);
}

bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!states_.empty() && !FindState(state)) {
        std::fprintf(stderr, "animator: no state '%s'\n", state.c_str());
        return false;
    }
    Enter(layer, state, normalizedTime);
    return true;
}

const std::string& Animator::CurrentState(int layer) const {
    auto it = layers_.find(layer);
    // The result is a reference, so a layer never entered needs a lasting empty string to refer
    // to.
    return it == layers_.end() ? kNoState : it->second.state;
}

float Animator::NormalizedTime(int layer) const {
    auto it = layers_.find(layer);
    if (it == layers_.end()) return 0;
    const State* s = FindState(it->second.state);
    double length = s ? s->length : 1.0;
    // A zero-length state reads as finished, which also avoids dividing by zero.
    if (length <= 0) return 1;
    double n = it->second.time / length;
    // Three seconds into a 2-second state read 1.5 if it loops and 1 if not.
    if (s && !s->loop) n = std::min(n, 1.0);
    return static_cast<float>(n);
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    CheckTransitions();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
    CheckTransitions();
}

void Animator::AddTriggerTransition(std::string from, std::string to, std::string trigger) {
    transitions_.push_back({std::move(from), std::move(to), std::move(trigger), true, true});
}

void Animator::AddBoolTransition(std::string from, std::string to, std::string param, bool value) {
    transitions_.push_back({std::move(from), std::move(to), std::move(param), false, value});
}

void Animator::CheckTransitions() {
    // One transition per check: a chain of them takes one step per change or frame.
    const std::string& current = CurrentState(0);
    // Declaration order is priority: the first transition that matches wins.
    for (const auto& t : transitions_) {
        if (!t.from.empty() && t.from != current) continue;
        // Without this, a bool transition from any state would re-enter its own target on every
        // check and restart its clock.
        if (t.to == current) continue;
        if (t.isTrigger) {
            if (!GetTrigger(t.param)) continue;
            // Used up only here, so a trigger that no transition can take yet stays set for a
            // later state.
            triggers_.erase(t.param);
        } else if (GetBool(t.param) != t.value) {
            continue;
        }
        // Enter overwrites the string that current refers to, so the loop must not go on after it.
        Enter(0, t.to, 0);
        return;
    }
}

void Animator::Advance(float dt) {
    // Written this way round, the test turns away NaN as well as zero and negative steps.
    if (!(dt > 0)) return;
    for (auto& [layer, l] : layers_) l.time += static_cast<double>(dt) * speed;
    CheckTransitions();
}

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace engine

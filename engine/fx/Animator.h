#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Named animation states per layer and the parameters that drive them; the front end draws the
// current state, tests read it. The first state added is the default state of layer 0. Time
// advances by the scaled frame delta times `speed` while the component is enabled.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float length = 1;  // seconds at speed 1
        bool loop = true;
    };

    float speed = 1;

    void AddState(std::string name, float length = 1, bool loop = true);
    bool HasState(const std::string& name) const;
    // Enters `state` on `layer` at a normalized time (0 start, 1 end). With states declared, an
    // unknown name changes nothing and returns false (reported on stderr); with none declared any
    // name is taken as it comes.
    bool Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    const std::string& CurrentState(int layer = 0) const;
    bool IsInState(const std::string& state, int layer = 0) const { return CurrentState(layer) == state; }
    // Whole loops played in the integer part, as engines report it; a non-looping state stops at 1.
    float NormalizedTime(int layer = 0) const;
    // Every state entered on layer 0, in order.
    const std::vector<std::string>& History() const { return history_; }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool GetTrigger(const std::string& name) const { return triggers_.count(name) > 0; }

    // Layer-0 transitions, checked when a parameter changes and each frame. from "" = any state.
    void AddTriggerTransition(std::string from, std::string to, std::string trigger);
    void AddBoolTransition(std::string from, std::string to, std::string param, bool value);

    void Update() override;
    void Advance(float dt);

private:
    struct Layer {
        std::string state;
        double time = 0;  // seconds into the state
    };
    struct Transition {
        std::string from, to, param;
        bool isTrigger = true;
        bool value = true;
    };
    const State* FindState(const std::string& name) const;
    void Enter(int layer, const std::string& state, float normalizedTime);
    void CheckTransitions();

    std::vector<State> states_;
    std::map<int, Layer> layers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> triggers_;
    std::vector<Transition> transitions_;
    std::vector<std::string> history_;
};

}  // namespace engine

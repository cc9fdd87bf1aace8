#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;

// Everything the game runs is a component on a scene object. The engine calls, in this order:
// Awake (created; synchronous inside creation or instantiation), OnEnable (on every activation),
// Start (after every created callback of its batch and after the creating code returned, before
// its first Update), Update and LateUpdate each frame while active and enabled, OnGUI (the
// interface pass, once per frame after LateUpdate), OnApplicationPause, OnApplicationFocus,
// OnDisable (on every deactivation) and OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return gameObject_->transform; }
    const std::string& name() const { return gameObject_->name(); }

    bool enabled() const { return enabled_; }
    // Switching a component off stops its updates and calls OnDisable; pending delayed calls stay.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const { return gameObject_->GetComponent<T>(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine calls these only for components that override them: the empty ones here tell
    // it, the first time they run, to leave the component out of that phase. An override must
    // not call them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnGUI();
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Delayed calls by operation name, on scaled scene time. A component registers the operations
    // it calls by name (usually in its constructor). Each Invoke schedules its own call; a delay of
    // zero or less runs at the next frame. An unregistered name throws std::logic_error.
    void RegisterInvokable(const std::string& name, std::function<void()> fn);
    void Invoke(const std::string& name, float delaySeconds);
    // Starting a repeating call for a name that already repeats replaces it.
    void InvokeRepeating(const std::string& name, float firstDelay, float period);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Resumable routines; they stop with their object (destroyed or deactivated) or on request.
    RoutineHandle StartCoroutine(Routine routine);
    // A routine registered by name, for the operations that are started by their name.
    void RegisterRoutine(const std::string& name, std::function<Routine()> factory);
    RoutineHandle StartCoroutine(const std::string& name);
    void StopCoroutine(const RoutineHandle& handle);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool batchPending_ = false;   // created inside a build whose created callbacks run at its end
    bool finalized_ = false;      // destroyed callbacks ran
    int slot_ = -1;               // place in the engine's creation-order list
    unsigned char idlePhases_ = 0;  // Engine::Phase bits whose callback is the empty one
    bool parked_ = false;           // left out of a phase list while switched off or not started
    std::unordered_map<std::string, std::function<void()>> invokables_;
    std::unordered_map<std::string, std::function<Routine()>> routines_;
};

}  // namespace engine

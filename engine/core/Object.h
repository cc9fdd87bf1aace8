#pragma once
#include <memory>
#include <type_traits>

namespace engine {

// Base of scene objects and components: shared ownership by the hierarchy, weak handles for
// everyone else, and a destroyed flag that is set the moment Destroy is called.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the call of Destroy on, even while the memory lives until the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

    // Destroys a scene object (with its children) or a component: marked at once, disabled and
    // destroyed callbacks at the end of the frame, or when the delay has passed on scene time.
    // Null and already destroyed targets are ignored.
    static void Destroy(Object* obj, float delaySeconds = 0);

protected:
    friend class Engine;
    friend class GameObject;
    bool destroyed_ = false;
};

// A weak handle. It reads as absent once its target is destroyed or its scene unloaded, so a
// static `instance` that points into an unloaded scene is simply empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* raw) { Reset(raw); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { Reset(other.get()); }

    Ref& operator=(T* raw) { Reset(raw); return *this; }
    Ref& operator=(std::nullptr_t) { ptr_.reset(); return *this; }

    T* get() const {
        auto locked = ptr_.lock();
        if (!locked || locked->IsDestroyed()) return nullptr;
        return locked.get();
    }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool operator==(const T* raw) const { return get() == raw; }
    bool operator==(std::nullptr_t) const { return !alive(); }

private:
    void Reset(T* raw) {
        if (!raw) { ptr_.reset(); return; }
        auto base = static_cast<Object*>(raw)->weak_from_this().lock();
        ptr_ = base ? std::shared_ptr<T>(base, raw) : std::shared_ptr<T>();
    }
    std::weak_ptr<T> ptr_;
};

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;
class GameObject;

// A template that instantiation copies: a builder that makes the object's children and
// components and wires their fields, as an editor's prefab would hold them. The created callbacks
// of what it builds run when the builder returns, before Instantiate returns.
using Prefab = std::function<void(GameObject& root)>;

class GameObject final : public Object {
public:
    // Creates an object under `parent`, or at the root of the scene being built (inside a scene
    // builder) or else of the active scene when parent is null.
    // Outside a scene build or an instantiation, components added later get their created
    // callback at once, as in the usual engines.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Builds a copy of the template under `parent` (or at the root of the active scene), placed at
    // a world position when one is given. Every created callback of the new hierarchy has run
    // when this returns; started callbacks run before the objects' first update.
    static GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr,
                                   const std::string& name = "");
    static GameObject* Instantiate(const Prefab& prefab, GameObject* parent, Vec3 worldPosition,
                                   const std::string& name = "");

    // Marks the object and its children destroyed at once (handles read absent, Find and the tag
    // search skip it); disabled and destroyed callbacks run and the memory goes at the end of the
    // frame. With a delay, all of that happens when the delay has passed on scene time.
    static void Destroy(GameObject* obj, float delaySeconds = 0);
    using Object::Destroy;  // components too
    // Whole scene-wide lookups over active objects of every loaded scene.
    static GameObject* Find(const std::string& nameOrPath);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // The top of this object's hierarchy (itself when it is a root).
    GameObject* root();
    // Re-parents without keeping the world position (the local fields stay as they are) unless
    // asked to. A null parent moves the object to the root of its scene.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    // Sibling order is draw order: later siblings draw on top.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names joined by '/', below this object (inactive ones too).
    GameObject* FindChild(const std::string& path) const;
    // Path from the scene root, names joined by '/'.
    std::string Path() const;

    Transform transform;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    // Product of the local scales up the hierarchy (exact without rotated, unevenly scaled parents).
    Vec3 WorldScale() const;
    Vec3 WorldEulerAngles() const;
    void SetWorldEulerAngles(Vec3 euler);
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    // World direction of the local z axis (where a camera on this object looks).
    Vec3 Forward() const;
    Vec3 Up() const;
    Vec3 Right() const;
    // Turns the object so that its forward axis points at `target`, keeping world up.
    void LookAt(Vec3 target);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(*c)) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (!ch->IsDestroyed())
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Components attached so far, ever: a lookup kept beside it stays good while it is unchanged
    // (and what it found is alive).
    std::size_t attachedCount() const { return attached_; }

    Scene* scene() const { return scene_; }
    // Keeps the object (a root object) alive across scene changes.
    void DontDestroyOnLoad();

    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    static bool ComponentAlive(const Component& c);
    void AttachComponent(std::shared_ptr<Component> c);
    void Detach();
    void AttachTo(GameObject* parent, Scene* scene, int index = -1);
    void SetSceneRecursive(Scene* scene);
    std::vector<std::shared_ptr<GameObject>>& Siblings();
    static GameObject* FindIn(const std::vector<std::shared_ptr<GameObject>>& list,
                              const std::vector<std::string>& path);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy())
            for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_)
            if (!ch->IsDestroyed()) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::size_t attached_ = 0;
};

}  // namespace engine

// AddComponent and GetComponent need the whole component type.
#include "engine/core/Component.h"

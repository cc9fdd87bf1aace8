#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// Reuses instances of templates (list rows, effects, overlays). The pool is a component; its
// object is the root that returned instances wait under, inactive. A reused instance keeps the
// field values its components had when it was returned: only its place and activation change.
class ObjectPool : public Component {
public:
    void RegisterPrefab(const std::string& key, Prefab prefab);
    bool HasPrefab(const std::string& key) const { return buckets_.contains(key); }

    // An instance under `parent` (or at the root of the active scene), active, placed at a world
    // position when one is given. An unknown key throws std::invalid_argument.
    GameObject* Spawn(const std::string& key, GameObject* parent = nullptr);
    GameObject* Spawn(const std::string& key, GameObject* parent, Vec3 worldPosition);
    // Pools by the template object itself, told apart by its address: pass a template that lives
    // as long as the pool (a component field or a registered template), not a temporary.
    GameObject* Spawn(const Prefab& prefab, GameObject* parent = nullptr);
    GameObject* Spawn(const Prefab& prefab, GameObject* parent, Vec3 worldPosition);

    // Deactivates the instance at once and moves it under the pool's object. Returning one twice
    // does nothing; an object this pool did not make throws std::invalid_argument.
    void Despawn(GameObject* obj);

    bool Owns(const GameObject* obj) const;
    int CountInactive(const std::string& key) const;
    int CountInactive(const Prefab& prefab) const { return CountInactive(KeyOf(prefab)); }

private:
    struct Bucket {
        Prefab prefab;
        std::vector<Ref<GameObject>> idle;
    };
    struct Instance {
        Ref<GameObject> obj;
        std::string key;
        bool idle = false;
    };
    static std::string KeyOf(const Prefab& prefab);
    GameObject* SpawnFrom(const std::string& key, const Prefab* prefab, GameObject* parent, const Vec3* position);
    Instance* FindInstance(const GameObject* obj);

    std::unordered_map<std::string, Bucket> buckets_;
    std::unordered_map<const GameObject*, Instance> instances_;
};

}  // namespace engine

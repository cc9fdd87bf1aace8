/*
 * Hands out instances of templates and takes them back for reuse. Both kinds of Spawn end in
 * SpawnFrom, which takes a live idle instance from the key's bucket or else builds one and records
 * it in instances_. Despawn uses that record to find the bucket an object returns to. Buckets hold
 * weak handles, so an instance destroyed elsewhere reads as empty and is skipped.
 */
#include "engine/core/ObjectPool.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

void ObjectPool::RegisterPrefab(const std::string& key, Prefab prefab) {
    if (!prefab) throw std::invalid_argument("ObjectPool::RegisterPrefab: empty template for '" + key + "'");
    // Registering a key again replaces the template alone; idle instances already in the bucket
    // stay and are reused first.
    buckets_[key].prefab = std::move(prefab);
}

// A copy of a template has another address, and so another key and bucket.
std::string ObjectPool::KeyOf(const Prefab& prefab) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "#%p", static_cast<const void*>(&prefab));
    return buf;
}

GameObject* ObjectPool::Spawn(const std::string& key, GameObject* parent) {
    return SpawnFrom(key, nullptr, parent, nullptr);
}

GameObject* ObjectPool::Spawn(const std::string& key, GameObject* parent, Vec3 worldPosition) {
    return SpawnFrom(key, nullptr, parent, &worldPosition);
}

GameObject* ObjectPool::Spawn(const Prefab& prefab, GameObject* parent) {
    return SpawnFrom(KeyOf(prefab), &prefab, parent, nullptr);
}

GameObject* ObjectPool::Spawn(const Prefab& prefab, GameObject* parent, Vec3 worldPosition) {
    return SpawnFrom(KeyOf(prefab), &prefab, parent, &worldPosition);
}

GameObject* ObjectPool::SpawnFrom(const std::string& key, const Prefab* prefab, GameObject* parent,
                                  const Vec3* position) {
    auto it = buckets_.find(key);
    if (it == buckets_.end()) {
        if (!prefab) throw std::invalid_argument("ObjectPool::Spawn: no template registered as '" + key + "'");
        // The first spawn by template object stores a copy of it, which later spawns under this
        // key build from.
        it = buckets_.emplace(key, Bucket{*prefab, {}}).first;
    }
    Bucket& bucket = it->second;
    while (!bucket.idle.empty()) {
        // The instance returned last is reused first.
        GameObject* obj = bucket.idle.back().get();
        bucket.idle.pop_back();
        Instance* inst = FindInstance(obj);
        if (!obj || !inst) continue;  // destroyed while it waited
        // Cleared before activation, so a Despawn made while the object activates is not taken for
        // a repeat.
        inst->idle = false;
        if (parent) {
            obj->SetParent(parent);
        } else {
            // A null parent keeps the object in its present scene, so the move to the active scene
            // is a separate step.
            obj->SetParent(nullptr);
            Engine* e = Engine::Current();
            if (e && e->ActiveScene() && obj->scene() != e->ActiveScene())
                e->MoveGameObjectToScene(obj, e->ActiveScene());
        }
        // Comes after the parent change, which keeps local fields and would shift a world position
        // set earlier, and before activation, so the object becomes active in its final place.
        if (position) obj->SetWorldPosition(*position);
        obj->SetActive(true);
        return obj;
    }
    // The bucket may be rehashed by a template that spawns from this pool: copy it first.
    Prefab make = bucket.prefab;
    GameObject* obj = position ? GameObject::Instantiate(make, parent, *position) : GameObject::Instantiate(make, parent);
    // Assignment also overwrites a stale entry left by a destroyed object at the same address.
    instances_[obj] = Instance{Ref<GameObject>(obj), key, false};
    return obj;
}

// Finds the record of a live instance, and drops a stale one it meets. The pointer is into the
// map, so it must not be used once the entry is erased.
ObjectPool::Instance* ObjectPool::FindInstance(const GameObject* obj) {
    if (!obj) return nullptr;
    auto it = instances_.find(obj);
    // An entry whose object is gone may share its address with a newer object.
    if (it == instances_.end()) return nullptr;
    if (it->second.obj.get() != obj) {
        instances_.erase(it);
        return nullptr;
    }
    return &it->second;
}

// True for idle instances as well as those in use; being const, it leaves stale entries in place.
bool ObjectPool::Owns(const GameObject* obj) const {
    auto it = instances_.find(obj);
    return it != instances_.end() && it->second.obj.get() == obj;
}

void ObjectPool::Despawn(GameObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    Instance* inst = FindInstance(obj);
    if (!inst) throw std::invalid_argument("ObjectPool::Despawn: '" + obj->name() + "' does not come from this pool");
    if (inst->idle) return;
    // Set before SetActive, so a second Despawn during deactivation returns early and the object
    // is not queued twice.
    inst->idle = true;
    // Copied so that the last step does not depend on the map entry after the calls below.
    const std::string key = inst->key;
    obj->SetActive(false);
    obj->SetParent(&gameObject());
    // Queued last, so a Spawn made during the steps above cannot take an instance that is still
    // being put away.
    buckets_[key].idle.push_back(Ref<GameObject>(obj));
}

int ObjectPool::CountInactive(const std::string& key) const {
    auto it = buckets_.find(key);
    if (it == buckets_.end()) return 0;
    int n = 0;
    // Destroyed instances stay in the list until SpawnFrom pops them, so its size may be too high:
    // three handles with one destroyed count as 2.
    for (auto& r : it->second.idle)
        if (r) ++n;
    return n;
}

}  // namespace engine

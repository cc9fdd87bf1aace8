/*
 * Builds and edits the tree of game objects: ownership, lookup by name, path or tag, active state
 * and transforms. A sibling list, either the parent's children or the scene's roots, holds the
 * shared pointer that owns an object, while parent links and returned pointers are raw. Every move
 * therefore goes through Detach and AttachTo, which keep the list, the parent link and the scene
 * in step. World transforms are not cached but worked out from the local values up the parent
 * chain. Changes that can wake, stop or destroy components are handed to the engine.
 */
#include "engine/core/GameObject.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Empty parts are dropped, so "/a//b/" gives "a" and "b". The leading slash is lost here, which is
// why Find tests for it separately.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Every scene Find looks into: the loaded ones in load order, then the kept objects.
std::vector<Scene*> SearchedScenes(Engine& e) {
    // A copy, so the kept scene can be appended without touching the engine's own list.
    std::vector<Scene*> scenes = e.LoadedScenes();
    Scene* kept = e.DontDestroyOnLoadScene();
    if (std::find(scenes.begin(), scenes.end(), kept) == scenes.end()) scenes.push_back(kept);
    return scenes;
}

// Depth first, parents before children, until fn returns true. An inactive or destroyed object
// hides its whole subtree. The live lists are walked, so fn must not add, remove or reorder
// objects.
template <class Fn>
bool VisitActive(const std::vector<std::shared_ptr<GameObject>>& list, Fn&& fn) {
    for (auto& o : list) {
        if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
        if (fn(*o)) return true;
        if (VisitActive(o->children(), fn)) return true;
    }
    return false;
}

}  // namespace

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine& e = Engine::Require("GameObject::Create");
    Scene* scene = parent ? parent->scene_ : e.CreationScene();
    // The shared pointer must exist before AttachTo, which calls shared_from_this.
    auto obj = std::make_shared<GameObject>(std::move(name), scene);
    obj->AttachTo(parent, scene);
    // Set directly, without telling the engine: the new object has no components yet that would
    // need a callback.
    obj->activeInHierarchy_ = obj->activeSelf_ && (!parent || parent->activeInHierarchy_);
    return obj.get();
}

// Each BeginBatch is closed by exactly one EndBatch or DiscardBatch, also when the prefab throws.
// The exception then reaches the caller.
GameObject* GameObject::Instantiate(const Prefab& prefab, GameObject* parent, const std::string& name) {
    Engine& e = Engine::Require("GameObject::Instantiate");
    e.BeginBatch();
    GameObject* obj = nullptr;
    try {
        obj = Create(name.empty() ? "GameObject" : name, parent);
        if (prefab) prefab(*obj);
    } catch (...) {
        // A half-built copy is dropped without any callback: none of it has woken.
        if (obj) e.MarkDestroyed(*obj);
        // Comes after MarkDestroyed, because it drops the sibling list's owning pointer. Both are
        // skipped when Create itself threw and obj is still null.
        if (obj) obj->Detach();
        e.DiscardBatch();
        throw;
    }
    e.EndBatch();
    return obj;
}

GameObject* GameObject::Instantiate(const Prefab& prefab, GameObject* parent, Vec3 worldPosition,
                                    const std::string& name) {
    // Placed before the created callbacks run, so Awake sees the final position.
    Prefab placed = [&](GameObject& root) {
        // The prefab runs first, so worldPosition overrides any root position it sets.
        if (prefab) prefab(root);
        root.SetWorldPosition(worldPosition);
    };
    return Instantiate(placed, parent, name);
}

void GameObject::Destroy(GameObject* obj, float delaySeconds) { Object::Destroy(obj, delaySeconds); }

// "/A/B" starts at the scene roots, while "A/B" matches an active B at any depth whose direct
// parent is A. The first match in scene order wins.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    Engine* e = Engine::Current();
    if (!e || nameOrPath.empty()) return nullptr;
    GameObject* found = nullptr;
    const bool anchored = nameOrPath.front() == '/';
    const auto parts = SplitPath(nameOrPath);
    // A name made only of slashes has no parts, and parts.back() below needs at least one.
    if (parts.empty()) return nullptr;
    for (Scene* s : SearchedScenes(*e)) {
        if (anchored) {
            found = FindIn(s->roots_, parts);
        } else {
            VisitActive(s->roots_, [&](GameObject& o) {
                if (o.name_ != parts.back()) return false;
                // The names before the last must be the object's parents, nearest last.
                const GameObject* p = o.parent_;
                // For "A/B/C" tested on an object C, i is first 1 (parent must be B), then 0
                // (grandparent must be A). Running out of parents is a mismatch.
                for (size_t i = parts.size() - 1; i-- > 0; p = p->parent_)
                    if (!p || p->name_ != parts[i]) return false;
                found = &o;
                return true;
            });
        }
        if (found) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindIn(const std::vector<std::shared_ptr<GameObject>>& list,
                               const std::vector<std::string>& path) {
    const std::vector<std::shared_ptr<GameObject>>* level = &list;
    GameObject* cur = nullptr;
    // The first active match on each level is final: with two roots named A, only the first one is
    // searched for the rest of the path.
    for (const auto& part : path) {
        cur = nullptr;
        for (auto& o : *level)
            if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == part) {
                cur = o.get();
                break;
            }
        if (!cur) return nullptr;
        level = &cur->children_;
    }
    return cur;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    Engine* e = Engine::Current();
    if (!e) return out;
    for (Scene* s : SearchedScenes(*e))
        VisitActive(s->roots_, [&](GameObject& o) {
            if (o.tag_ == tag) out.push_back(&o);
            // Returning false keeps the walk going, so all matches are collected.
            return false;
        });
    return out;
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    // Changed before the engine is told, so that it works from the new value.
    activeSelf_ = active;
    if (Engine* e = Engine::Current()) {
        e->HierarchyActivationChanged(*this);
    } else {
        activeInHierarchy_ = active && (!parent_ || parent_->activeInHierarchy_);
    }
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// The list that owns this object. Without a parent, scene_ must not be null.
std::vector<std::shared_ptr<GameObject>>& GameObject::Siblings() {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}

// Parent_ is cleared only after the erase, since Siblings reads it to pick the list. The caller
// must hold another shared pointer, as the erased one may be the last. Scene_ stays set.
void GameObject::Detach() {
    if (!parent_ && !scene_) return;
    auto& list = Siblings();
    std::erase_if(list, [&](const std::shared_ptr<GameObject>& p) { return p.get() == this; });
    parent_ = nullptr;
}

// Does not leave the old list, so Detach must come first. With a parent, the scene argument is
// ignored. An index that is negative or past the end appends.
void GameObject::AttachTo(GameObject* parent, Scene* scene, int index) {
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    // Parent and scene are set before Siblings is called, because they decide which list it
    // returns.
    parent_ = parent;
    SetSceneRecursive(parent ? parent->scene_ : scene);
    auto& list = Siblings();
    if (index < 0 || index > static_cast<int>(list.size())) list.push_back(self);
    else list.insert(list.begin() + index, self);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Checked before anything changes, so a throw leaves the hierarchy as it was. The walk starts
    // at parent itself, which also rejects an object as its own parent.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("SetParent: '" + name_ + "' cannot go below itself");
    // Read before Detach, since these values depend on the old parent chain.
    const Vec3 worldPos = WorldPosition();
    const Vec3 worldEuler = WorldEulerAngles();
    const Vec3 worldScale = WorldScale();
    // Keeps the object alive between Detach and AttachTo, when no list owns it.
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    Scene* scene = parent ? parent->scene_ : scene_;
    Detach();
    AttachTo(parent, scene);
    if (worldPositionStays) {
        SetWorldPosition(worldPos);
        SetWorldEulerAngles(worldEuler);
        const Vec3 ps = parent ? parent->WorldScale() : Vec3{1, 1, 1};
        // World scale 6 below a parent of scale 2 gives local scale 3. A parent scale of 0 cannot
        // be divided out, so the world value is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    if (Engine* e = Engine::Current(); e && !destroyed_) e->HierarchyActivationChanged(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size()))
        throw std::out_of_range("GetChild: '" + name_ + "' has no child " + std::to_string(index));
    return children_[index].get();
}

int GameObject::GetSiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->Siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C.
void GameObject::SetSiblingIndex(int index) {
    auto& list = Siblings();
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    std::erase_if(list, [&](const std::shared_ptr<GameObject>& p) { return p.get() == this; });
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, self);
}

// One more than the last valid index once this object is taken out, so the clamp puts it at the
// end.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

// Unlike Find, this also returns inactive children. An empty path gives null, not this object.
GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* cur = this;
    for (const auto& part : SplitPath(path)) {
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (!ch->destroyed_ && ch->name_ == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

Matrix4x4 GameObject::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(transform.localPosition, transform.localEulerAngles, transform.localScale);
    // The parent's matrix stands on the left, so the local transform applies first. The cost grows
    // with depth on every call.
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Matrix4x4 GameObject::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vec3 GameObject::WorldPosition() const {
    return parent_ ? parent_->LocalToWorldMatrix().MultiplyPoint(transform.localPosition) : transform.localPosition;
}

void GameObject::SetWorldPosition(Vec3 p) {
    transform.localPosition = parent_ ? parent_->WorldToLocalMatrix().MultiplyPoint(p) : p;
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below rotated parents
// with uneven scale.
Vec3 GameObject::WorldScale() const {
    Vec3 s = transform.localScale;
    for (const GameObject* p = parent_; p; p = p->parent_)
        s = {s.x * p->transform.localScale.x, s.y * p->transform.localScale.y, s.z * p->transform.localScale.z};
    return s;
}

Vec3 GameObject::WorldEulerAngles() const {
    if (!parent_) return transform.localEulerAngles;
    return LocalToWorldMatrix().EulerAngles();
}

void GameObject::SetWorldEulerAngles(Vec3 euler) {
    if (!parent_) {
        transform.localEulerAngles = euler;
        return;
    }
    // Built from the parent's angles alone, which keeps its scale out of the result. Undoing this
    // rotation turns the wanted world rotation into a local one.
    const Matrix4x4 parentRotation = Matrix4x4::Rotate(parent_->WorldEulerAngles());
    transform.localEulerAngles = (parentRotation.Inverse() * Matrix4x4::Rotate(euler)).EulerAngles();
}

// Normalizing removes the scale that the matrix carries.
Vec3 GameObject::Forward() const { return LocalToWorldMatrix().MultiplyVector({0, 0, 1}).Normalized(); }
Vec3 GameObject::Up() const { return LocalToWorldMatrix().MultiplyVector({0, 1, 0}).Normalized(); }
Vec3 GameObject::Right() const { return LocalToWorldMatrix().MultiplyVector({1, 0, 0}).Normalized(); }

void GameObject::LookAt(Vec3 target) {
    const Vec3 d = (target - WorldPosition()).Normalized();
    if (d == Vec3{}) return;
    constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
    // Positive pitch looks down: a target straight above has d.y = 1 and gives -90. The clamp
    // stops a rounding error past 1 from making asin return NaN.
    const float pitch = std::asin(std::clamp(-d.y, -1.0f, 1.0f)) * kRadToDeg;
    // Yaw is 0 towards +z and 90 towards +x.
    const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    SetWorldEulerAngles({pitch, yaw, 0});
}

void GameObject::DontDestroyOnLoad() {
    Engine& e = Engine::Require("DontDestroyOnLoad");
    // Kept as a whole hierarchy: asked of a child, it keeps the child's root.
    e.MoveGameObjectToScene(root(), e.DontDestroyOnLoadScene());
}

bool GameObject::ComponentAlive(const Component& c) { return !c.IsDestroyed(); }

void GameObject::AttachComponent(std::shared_ptr<Component> c) {
    // Comes first, so a missing engine throws before the object is changed.
    Engine& e = Engine::Require("AddComponent");
    c->gameObject_ = this;
    components_.push_back(c);
    ++attached_;
    // Last, so the engine receives a component that already has its owner and is listed there. It
    // gets a raw pointer, while components_ shares ownership.
    e.ComponentAttached(c.get());
}

}  // namespace engine

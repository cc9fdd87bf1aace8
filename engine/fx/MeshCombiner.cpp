/*
 * Tracks which objects are drawn as one mesh by switching their own renderers off and remembering
 * which ones. Add and Remove only queue references; Apply works through both queues and updates
 * the combined list that the queries read.
 */
#include "engine/fx/MeshCombiner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/fx/Renderer.h"

namespace engine {

void MeshCombiner::Add(GameObject* obj) {
    if (obj) toAdd_.emplace_back(obj);
}

void MeshCombiner::Add(const std::vector<GameObject*>& objs) {
    for (auto* o : objs) Add(o);
}

void MeshCombiner::Remove(GameObject* obj) {
    if (obj) toRemove_.emplace_back(obj);
}

void MeshCombiner::Remove(const std::vector<GameObject*>& objs) {
    for (auto* o : objs) Remove(o);
}

bool MeshCombiner::Contains(const GameObject* obj) const {
    // The null test matters because an entry whose object was destroyed also yields null and would
    // match.
    return obj && std::any_of(combined_.begin(), combined_.end(),
                              [obj](const Entry& e) { return e.obj.get() == obj; });
}

void MeshCombiner::Apply() {
    // Removals run before additions, so an object in both queues ends up combined, with its
    // renderers collected afresh.
    for (auto& ref : toRemove_) {
        GameObject* obj = ref.get();
        auto it = std::find_if(combined_.begin(), combined_.end(), [obj](const Entry& e) { return e.obj.get() == obj; });
        if (!obj || it == combined_.end()) continue;
        // Only renderers switched off here come back on; those already off when the object joined
        // stay off.
        for (auto& r : it->hidden)
            if (r) r->SetEnabled(true);
        combined_.erase(it);
    }
    for (auto& ref : toAdd_) {
        GameObject* obj = ref.get();
        // Entries join the list as the loop runs, so a duplicate in the same queue is caught too.
        if (!obj || Contains(obj)) continue;
        Entry e{ref, {}};
        for (auto* r : obj->GetComponentsInChildren<Renderer>(true))
            if (r->enabled()) {
                r->SetEnabled(false);
                e.hidden.emplace_back(r);
            }
        combined_.push_back(std::move(e));
    }
    toAdd_.clear();
    toRemove_.clear();
    // Objects destroyed meanwhile simply drop out.
    combined_.erase(std::remove_if(combined_.begin(), combined_.end(), [](const Entry& e) { return !e.obj; }),
                    combined_.end());
    ++applyCount_;
}

std::vector<GameObject*> MeshCombiner::Combined() const {
    std::vector<GameObject*> out;
    for (const auto& e : combined_)
        if (auto* o = e.obj.get()) out.push_back(o);
    return out;
}

// Leaves out destroyed renderers and those switched on again since Apply.
int MeshCombiner::HiddenRendererCount() const {
    int n = 0;
    for (const auto& e : combined_)
        for (const auto& r : e.hidden)
            if (r && !r->enabled()) ++n;
    return n;
}

}  // namespace engine

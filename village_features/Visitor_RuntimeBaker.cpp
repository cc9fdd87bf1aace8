/*
 * Moves batches of visitor meshes into or out of one combined mesh: the whole list is handed to
 * the combiner first and applied once at the end.
 */
#include "village_features/Visitor_RuntimeBaker.h"

#include "engine/fx/MeshCombiner.h"

namespace {

// A missing MeshCombiner is added to the holder, so later calls find that same one.
engine::MeshCombiner* CombinerOf(Visitor_RuntimeBaker& baker) {
    engine::GameObject* holder = baker.combiner ? baker.combiner.get() : &baker.gameObject();
    if (!holder) return nullptr;
    if (auto* found = holder->GetComponent<engine::MeshCombiner>()) return found;
    return holder->AddComponent<engine::MeshCombiner>();
}

}  // namespace

void Visitor_RuntimeBaker::BakeRuntime() {
    auto* mesh = CombinerOf(*this);
    if (!mesh) return;
    for (auto& obj : objsToCombine) mesh->Add(obj.get());
    mesh->Apply();
}

void Visitor_RuntimeBaker::DeleteRuntime() {
    auto* mesh = CombinerOf(*this);
    if (!mesh) return;
    for (auto& obj : objsToDelete) mesh->Remove(obj.get());
    mesh->Apply();
}

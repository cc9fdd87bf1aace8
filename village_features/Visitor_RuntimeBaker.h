#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Hands the visitors' meshes to the scene's mesh combiner: what joins and what leaves the one
// combined mesh at the next call.
class Visitor_RuntimeBaker : public engine::Component {
public:
    // The object carrying the engine's MeshCombiner (this object when unset).
    engine::Ref<engine::GameObject> combiner;
    std::vector<engine::Ref<engine::GameObject>> objsToCombine = std::vector<engine::Ref<engine::GameObject>>(1);
    std::vector<engine::Ref<engine::GameObject>> objsToDelete = std::vector<engine::Ref<engine::GameObject>>(1);

    // Adds objsToCombine (their renderers go off) and applies.
    void BakeRuntime();
    // Removes objsToDelete and applies.
    void DeleteRuntime();
};

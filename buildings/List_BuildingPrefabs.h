#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The catalogue of what each of the 281 buildings looks like: its render (a sprite of the
// building atlas, for cards and panels) and its model (a template to place on a tile), both at
// index building number - 1. Until the generated pictures and models arrive, a model is a tinted
// box named after its resource and a render is the atlas entry of that name.
class List_BuildingPrefabs : public engine::Component {
public:
    static constexpr int kBuildingCount = 281;
    static engine::Ref<List_BuildingPrefabs> instance;

    std::string atlas_BldRender = "atlas_BldRender";  // set in the scene
    // "atlas/Render_t_nnnn", or empty when the atlas lacks it.
    std::vector<std::string> building_Images;
    std::vector<engine::Prefab> building_Prefabs;

    void Awake() override;
    void SetBuildingResources();

    // "t_nnnn" of a building number 1..281 (type digit, number within the type); empty outside.
    static std::string ResourceName(int bldNum);
    // "Render_t_nnnn" and "Prefabs/Buildings/Typet/t_nnnn"; empty outside 1..281.
    static std::string SpriteName(int bldNum);
    static std::string ModelPath(int bldNum);
};

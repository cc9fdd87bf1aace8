#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The catalogue of what each of the 281 buildings looks like: its render (a sprite of the
// building atlas, for cards and panels) and its model (a template to place on a tile), both at
// index building number - 1. Pictures and models are made by tools/make_buildings.py: a render
// is "atlas_BldRender/Render_t_nnnn" (listed in the atlas index and drawn from
// Sprites/atlas_BldRender/Render_t_nnnn.png), a model is read from
// Models/Buildings/Typet/t_nnnn.json (see BuildingModel). A missing or broken one leaves its
// entry empty (an empty name, an empty prefab) and is logged once per load.
class List_BuildingPrefabs : public engine::Component {
public:
    static constexpr int kBuildingCount = 281;
    static engine::Ref<List_BuildingPrefabs> instance;

    std::string atlas_BldRender = "atlas_BldRender";  // set in the scene
    // The packed resources folder that holds Sprites/ and Models/; empty means the tables' root
    // (CSV_Reader::ResourcesRoot).
    std::string resourcesRoot;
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
    // The model file and the picture file of a building under the resources folder
    // ("Models/Buildings/Type2/2_0094.json", "Sprites/atlas_BldRender/Render_2_0094.png"); empty
    // outside 1..281.
    static std::string ModelFile(int bldNum);
    std::string PictureFile(int bldNum) const;
};

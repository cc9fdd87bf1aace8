#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A village's tile set: the tiles' scene objects (each with a Tile_Control), indexed by tile
// number - 1. The scene replaces the default array with its own tiles.
class List_TilesVilleU1 : public engine::Component {
public:
    static constexpr int kDefaultTileCount = 150;
    static engine::Ref<List_TilesVilleU1> instance;

    std::vector<engine::Ref<engine::GameObject>> tile_VilleU1 =
        std::vector<engine::Ref<engine::GameObject>>(kDefaultTileCount);

    void Awake() override;
};

#pragma once
#include <array>

#include "engine/core/Component.h"

// One tile of a village; every field is set by the scene.
class Tile_Control : public engine::Component {
public:
    int tile_Postion_Num = 0;
    // Neighbours: top left, top centre, top right, middle left, middle right, bottom left,
    // bottom centre (the tile in front), bottom right; 0 where there is none.
    std::array<int, 8> tile_Around{};
    float tile_HillHeight = 0;
    int tile_SpotBonusType = 0;
    float tile_SpotBonusRatio = 0;
};

#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Physics.h"

class System_VilleU1;

// One building tile of a village. Its fixed data is set by the scene (scenes/VillageTiles) and
// read by the village manager's scoring and panels; a tap on the tile (it is hidden while
// something stands on it, so only empty tiles are tapped) runs TileAction.
class Tile_Control : public engine::Component, public engine::Tappable {
public:
    int tile_Postion_Num = 0;
    // Neighbours: top left, top centre, top right, middle left, middle right, bottom left,
    // bottom centre (the tile in front), bottom right; 0 where there is none.
    std::array<int, 8> tile_Around{};
    float tile_HillHeight = 0;
    int tile_SpotBonusType = 0;  // building type 1..5 that gets the spot bonus, 0 for none
    float tile_SpotBonusRatio = 0;
    bool switchOn = true;  // set by an accepted tap, cleared when its bounce starts

    // The tap: the tap guard, the open-panel and tutorial gates, then the tap sound and a bounce.
    void TileAction();
    // The end of the bounce with a non-empty inventory: selects this tile and opens the inventory
    // panel in its placement mode.
    void CallOpenInventory();
    // The only tile the village tutorial lets the player tap at a step; 0 when any tile will do.
    static int TutorialTile(int stepTutorial);
    // The tutorial flow code of a tap on this tile at a step, 0 for none.
    int TutorialFlowCode(int stepTutorial) const;
    // The spot-bonus label: the ratio x 100 in single precision, the language's separators, "%".
    std::string SpotBonusText() const;
    // Building types 1..5 (entry type - 1) that a working neighbour's facing slot asks for, its
    // copy's level having reached the slot's unlock level. Slot types outside 1..5 ask for nothing.
    std::array<bool, 5> RecommendedTypes(const System_VilleU1& village) const;

    void OnTapped() override { TileAction(); }

private:
    // Steps 10 and 11 of the tap: the spot-bonus tag, or for a tile without one the recommended
    // types' tag, over the tile at `at`.
    void ShowBonusTags(System_VilleU1& village, engine::Vec3 at) const;
};

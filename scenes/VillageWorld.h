#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class List_TilesVilleU1;

namespace scenes {

struct VillageMap;

// The colours a village's world is drawn in.
struct VillageLook {
    engine::Color grass;    // the island's ground
    engine::Color sand;     // its shore
    engine::Color sea;      // what the camera sees past the island
    engine::Color terrace;  // the sides of the raised ground under the hill tiles
    engine::Color forest;   // the trees that cover a section until it opens
};
const VillageLook& VillageLookOf(int village);

// The village's camera in its default pose: 50 degrees down, straight up the map, looking at the
// middle of the area open from the start from far enough to take in its width and a tile either
// side; fitted with a rig whose pan reaches every tile.
engine::Camera* MakeVillageCamera(const VillageMap& map);

// Everything of the village's world that isn't a tile or a building: the island's ground, the
// raised ground under the hill tiles, the forests that stand on the sections until they open,
// the special buildings' grounds, the trophy and the visitors' figures.
struct VillageWorld {
    engine::GameObject* root = nullptr;
    // Section k's locked form (its forest), null for a section without one.
    std::vector<engine::GameObject*> lockedForms;
    engine::GameObject* donkeyRoad = nullptr;  // village 1 only
    engine::GameObject* cableCar = nullptr;    // village 1 only: the line and its cabins
    engine::Vec3 cableFrom{}, cableTo{};        // the line's ends, over the two stations
    // The ten cabins on the line: six from the start, [6]..[9] shown with the cable car's level.
    std::vector<engine::GameObject*> cabins;
    // The trophy beside the open area: [0] its pedestal, [1]..[3] the cups of grades C, B, A.
    std::array<engine::GameObject*, 4> trophy{};
    // Each special building's group with its plan letter (D donkey road, C cathedral, K cable
    // car, P parasol, O old castle), and the sign board of each locked section with its level.
    std::vector<std::pair<char, engine::GameObject*>> landmarks;
    std::vector<std::pair<engine::GameObject*, int>> signBoards;
};
VillageWorld MakeVillageWorld(const VillageMap& map);

// Wires the village's unlock manager to its sections: the open form of section k is the tile
// group "Tiles_Section_<k>", its locked form the forest; the trophy's objects; in village 1 also
// the donkey road and the cable car, which stay hidden until their level.
void WireVillageSections(int village, engine::GameObject& unlockManager, List_TilesVilleU1& tiles,
                         const VillageWorld& world);

// The special buildings answer a tap through their stations (their modals on the manager
// `specialBldManager`, the notice of a level not reached on `unlockInfo`), the sign boards with
// the notice, the trophy's cups with the trophy modal on `trophyModal` at grades C, B and A.
void WireSpecialTapPoints(int village, const VillageWorld& world, engine::GameObject* specialBldManager,
                          engine::GameObject* unlockInfo, engine::GameObject* trophyModal);

}  // namespace scenes

#include "scenes/TitleVillageLayout.h"
#include "scenes/WorldBuild.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "core/TitleScene_Manager.h"
#include "engine/core/GameObject.h"
#include "village/List_TilesVilleU1.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The island's tiles, front row first: h a house, s a shop, w a workshop, t a taller building,
// L a landmark, '.' grass. Houses in front, shops and workshops behind, a lane across with a
// little square behind it, the taller buildings and two landmarks at the back.
constexpr const char* kIsland[TitleVillageLayout::kIslandRows] = {
    "hhhh..hhhh", "hshhhhhhsh", "hhwhhhhwhh", "shhsshhssh", "wswhhhhwsw", "..........",
    "hhws..swhh", "wtwhLLhwtw", "twhwsswhwt", "ttwhhhhwtt", "thtwttwtht", "tthtttthtt",
};

// Catalogue indices (building number - 1) of each kind, all low enough to leave the village's
// shape readable from the camera.
const std::vector<int>& KindList(char kind) {
    static const std::vector<int> houses{1, 3, 9, 10, 11, 22, 25, 28, 2, 5, 6, 8, 14, 15, 18, 19, 32, 34, 7, 12, 16, 21, 23, 24, 26, 27, 33};
    static const std::vector<int> shops{97, 101, 106, 111, 113, 99, 100, 104, 110, 112, 124, 127, 129, 102, 103, 107};
    static const std::vector<int> workshops{142, 153, 156, 163, 140, 145, 149, 162, 165, 167, 143, 148, 152, 158, 155, 159, 154, 157};
    static const std::vector<int> taller{204, 225, 49, 65, 68, 91, 46, 70, 88, 55, 61, 52, 56, 64, 69, 75};
    static const std::vector<int> landmarks{172, 191};
    static const std::vector<int> none;
    switch (kind) {
        case 'h': return houses;
        case 's': return shops;
        case 'w': return workshops;
        case 't': return taller;
        case 'L': return landmarks;
        default: return none;
    }
}

// How far the sea reaches towards the camera from the beach (still in front of it), and away
// from it (to near the horizon, inside the camera's far plane).
constexpr float kSeaAhead = 30;
constexpr float kSeaBehind = 900;
constexpr float kSeaHalfWidth = 400;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// A box renderer filling [lo, hi].
void Slab(GameObject* parent, const char* name, Vec3 lo, Vec3 hi, Color color) {
    // Ground: under every building, whatever their depths.
    MakeShape(parent, name, "box", {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2}, hi - lo, color, -1);
}

struct Extent {
    float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
};

Extent IslandTiles(const List_TilesVilleU1& tiles) {
    Extent e;
    for (int r = 0; r < TitleVillageLayout::kIslandRows; ++r)
        for (int c = 0; c < TitleVillageLayout::kIslandColumns; ++c) {
            const size_t j = static_cast<size_t>((TitleVillageLayout::kIslandFirstRow + r) * TitleVillageLayout::kColumns +
                                                 TitleVillageLayout::kIslandFirstColumn + c);
            if (j >= tiles.tile_VilleU1.size() || !tiles.tile_VilleU1[j]) continue;
            const Vec3 p = tiles.tile_VilleU1[j]->WorldPosition();
            e.minX = std::min(e.minX, p.x), e.maxX = std::max(e.maxX, p.x);
            e.minZ = std::min(e.minZ, p.z), e.maxZ = std::max(e.maxZ, p.z);
        }
    return e;
}

}  // namespace

std::vector<int> TitleVillageLayout::Preset() {
    std::vector<int> preset(TitleScene_Manager::kTitleVillageTiles, 0);
    std::map<char, size_t> used;  // buildings of each kind so far: neighbours differ
    for (int r = 0; r < kIslandRows; ++r)
        for (int c = 0; c < kIslandColumns; ++c) {
            const char kind = kIsland[r][c];
            const auto& list = KindList(kind);
            if (list.empty()) continue;
            const size_t k = used[kind]++;
            preset[static_cast<size_t>((kIslandFirstRow + r) * kColumns + kIslandFirstColumn + c)] =
                list[(k * 7) % list.size()];
        }
    return preset;
}

Vec3 TitleVillageLayout::IslandCentre(const List_TilesVilleU1& tiles) {
    const Extent e = IslandTiles(tiles);
    if (e.minX > e.maxX) return {};
    return {(e.minX + e.maxX) / 2, kGrassTop, (e.minZ + e.maxZ) / 2};
}

GameObject* TitleVillageLayout::MakeIsland(const List_TilesVilleU1& tiles, GameObject* parent) {
    auto* island = GameObject::Create("Island", parent);
    const Extent e = IslandTiles(tiles);
    if (e.minX > e.maxX) return island;

    const float grassX0 = e.minX - kGrassReach, grassX1 = e.maxX + kGrassReach;
    const float grassZ0 = e.minZ - kGrassReach, grassZ1 = e.maxZ + kGrassReach;
    const float sandX0 = grassX0 - kBeach, sandX1 = grassX1 + kBeach;
    const float sandZ0 = grassZ0 - kBeach, sandZ1 = grassZ1 + kBeach;
    // Each layer's bottom is the top of the one under it, so no side shows below the next.
    Slab(island, "Sea", {-kSeaHalfWidth, kSeaTop - 1, sandZ0 - kSeaAhead}, {kSeaHalfWidth, kSeaTop, sandZ0 + kSeaBehind},
         kSeaColor);
    Slab(island, "Sand", {sandX0, kSeaTop, sandZ0}, {sandX1, kSandTop, sandZ1}, kSandColor);
    Slab(island, "Grass", {grassX0, kSandTop, grassZ0}, {grassX1, kGrassTop, grassZ1}, kGrassColor);
    return island;
}

void TitleVillageLayout::PlaceCamera(GameObject& camera, Vec3 centre) {
    const float down = Radians(kCameraPitch + kCameraAimBelow);
    camera.transform.localPosition = {centre.x, centre.y + kCameraDistance * std::sin(down),
                                      centre.z - kCameraDistance * std::cos(down)};
    camera.transform.localEulerAngles = {kCameraPitch, 0, 0};
}

float TitleVillageLayout::HorizonHeight(float fieldOfView) {
    return 0.5f + 0.5f * std::tan(Radians(kCameraPitch)) / std::tan(Radians(fieldOfView / 2));
}

void TitleVillageLayout::Start() {
    if (auto* m = manager.get()) m->SetVille003Building();
}

}  // namespace scenes

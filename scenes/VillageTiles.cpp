/*
 * Creates a village's tile objects, either from its authored map or as a plain rectangular grid.
 * Both builders return a list in which tile n sits at index n - 1, and give each tile a control
 * with its number and its eight neighbours, plus a thin box collider. The neighbour numbers use 0
 * for none and the order of TileDirection, so code reading them need not know which builder made
 * the tiles.
 */
#include "scenes/VillageTiles.h"

#include <vector>

#include "buildings/Tile_Control.h"
#include "engine/core/BoxCollider.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "scenes/VillageMaps.h"
#include "village/List_TilesVilleU1.h"

namespace scenes {

namespace {

// Used by the plain grid only; tiles from a map stand kTileSpacing apart.
constexpr float kSpacing = 2.0f;

// Tile number at (row, column), 0 outside the set.
int TileAt(int row, int column, int count, int columns) {
    // The column needs its own check because a number past the row's end would wrap: with 3
    // columns, row 0 column 3 would give 4, the first tile of row 1. Rows too far back are caught
    // by the count, as are the empty cells of a partly filled last row.
    if (row < 0 || column < 0 || column >= columns) return 0;
    const int n = row * columns + column + 1;
    return n <= count ? n : 0;
}

}  // namespace

List_TilesVilleU1* MakeVillageTiles(int village, engine::GameObject* parent) {
    const VillageMap* map = VillageMapOf(village);
    // Checked before anything is created, so an unknown village leaves no stray objects behind.
    if (!map) {
        engine::Log::Error("MakeVillageTiles: there is no village {}", village);
        return nullptr;
    }
    auto* root = engine::GameObject::Create("Tiles", parent);
    auto* list = root->AddComponent<List_TilesVilleU1>();
    // Sized up front so that each tile can be stored by its number, whatever order the map lists
    // them in.
    list->tile_VilleU1.assign(map->tiles.size(), nullptr);

    // One group per section, at the origin so the tiles' local positions are world positions.
    auto* open = engine::GameObject::Create("Tiles_Open", root);
    std::vector<engine::GameObject*> sections;
    for (size_t k = 0; k < map->sectionLevels.size(); ++k)
        sections.push_back(engine::GameObject::Create("Tiles_Section_" + std::to_string(k), root));

    for (const MapTile& t : map->tiles) {
        // A negative section means open from the start; any other value must be an index into
        // sectionLevels, which decides how many groups exist.
        auto* group = t.section < 0 ? open : sections[static_cast<size_t>(t.section)];
        auto* tile = engine::GameObject::Create("Tile_" + std::to_string(t.number), group);
        tile->transform.localPosition = t.position;
        auto* control = tile->AddComponent<Tile_Control>();
        control->tile_Postion_Num = t.number;
        control->tile_Around = t.around;
        control->tile_HillHeight = t.hillHeight;
        control->tile_SpotBonusType = t.spotBonusType;
        control->tile_SpotBonusRatio = t.spotBonusRatio;
        auto* collider = tile->AddComponent<engine::BoxCollider>();
        // 0.95 of 2.5 is 2.375, which leaves 0.125 between neighbouring colliders so they do not
        // overlap.
        collider->size = {kTileSpacing * 0.95f, 0.1f, kTileSpacing * 0.95f};
        list->tile_VilleU1[static_cast<size_t>(t.number - 1)] = tile;
    }
    return list;
}

// Fills rows from the front, left to right. The column count must be above zero, as it divides the
// index, and the tile count must not be negative.
List_TilesVilleU1* MakeTileSet(const std::string& name, int count, int columns, engine::GameObject* parent) {
    auto* root = engine::GameObject::Create(name, parent);
    auto* list = root->AddComponent<List_TilesVilleU1>();
    list->tile_VilleU1.assign(static_cast<size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        auto* tile = engine::GameObject::Create("Tile_" + std::to_string(i + 1), root);
        // Centres the columns on x = 0: 4 columns stand at -3, -1, 1 and 3. The front row is at z
        // = 0.
        tile->transform.localPosition = {(static_cast<float>(column) - (columns - 1) / 2.0f) * kSpacing, 0,
                                         static_cast<float>(row) * kSpacing};
        auto* control = tile->AddComponent<Tile_Control>();
        // In a 3 by 3 set, tile 5 gets 7, 8, 9, 4, 6, 1, 2, 3, and corner tile 1 gets 0, 4, 5, 0,
        // 2, 0, 0, 0.
        control->tile_Postion_Num = i + 1;
        // Rows grow away from the camera: the row behind is "top", the row in front "bottom".
        control->tile_Around = {TileAt(row + 1, column - 1, count, columns), TileAt(row + 1, column, count, columns),
                                TileAt(row + 1, column + 1, count, columns), TileAt(row, column - 1, count, columns),
                                TileAt(row, column + 1, count, columns),     TileAt(row - 1, column - 1, count, columns),
                                TileAt(row - 1, column, count, columns),     TileAt(row - 1, column + 1, count, columns)};
        auto* collider = tile->AddComponent<engine::BoxCollider>();
        collider->size = {kSpacing * 0.95f, 0.1f, kSpacing * 0.95f};
        list->tile_VilleU1[static_cast<size_t>(i)] = tile;
    }
    return list;
}

}  // namespace scenes

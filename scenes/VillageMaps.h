#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace scenes {

// The tile maps of the three villages, as their scenes lay them out.
//
// Each map is authored as a plan of grid cells seen from above, back row first, the front row
// (nearest the camera) last. Tile numbers, world positions and the eight neighbours are all
// derived from the plan: tiles are numbered from 1, first the open area (tiles 1 to 16, the
// tutorial's tiles in village 1), then section by section in order of opening level, each
// front row first and left to right. Two tiles are neighbours when their cells touch, sides or
// corners; a road or scenery cell between them separates them.

// Neighbour directions, the order of `Tile_Control::tile_Around` and of the bonus slots. "Top" is
// the row behind (away from the camera), "bottom" the row in front. The tile in direction i sees
// this tile in direction 7 - i.
enum TileDirection { kTopLeft, kTopCentre, kTopRight, kMidLeft, kMidRight, kBotLeft, kBotCentre, kBotRight };

struct MapTile {
    int number = 0;                 // from 1
    int column = 0;                 // cell of the plan, from the left
    int row = 0;                    // cell of the plan, 0 the front row
    engine::Vec3 position{};        // x across, z away from the camera, y the hill height
    float hillHeight = 0;           // ground height under the tile
    int spotBonusType = 0;          // building type 1..5 that gets the spot bonus, 0 for none
    float spotBonusRatio = 0;       // the spot bonus as a fraction
    int section = -1;               // unlock section (index into the unlock manager's), -1 open from the start
    int unlockLevel = 1;            // the reached level at which the tile's section opens
    int fixedFrontHeight = 0;       // height of the scenery standing right in front, 0 for none
    std::array<int, 8> around{};    // neighbour tile numbers by TileDirection, 0 where there is none
};

struct VillageMap {
    int village = 0;                    // 1..3
    std::vector<MapTile> tiles;         // tile n at index n - 1
    std::vector<int> sectionLevels;     // opening level of each unlock section
    std::vector<std::string> plan;      // the authored plan, back row first
    int columns = 0;
    int rows = 0;

    // The plan's character at a cell; ' ' outside the plan.
    char CellAt(int column, int row) const;
    // The tile at a cell, or 0.
    int TileAt(int column, int row) const;
    // Tile `number`, or null when the map has no such tile.
    const MapTile* Tile(int number) const;
};

// Plan cells: 'T' a tile of the open area, '0'..'9' a tile of that unlock section, 'F' scenery that
// acts as a fixed front for the tile behind it, '.' road or open ground; other letters are the
// special buildings' grounds (D donkey road, C cathedral, K cable car, P parasol, O old castle).
constexpr char kOpenAreaCell = 'T';
constexpr char kFixedFrontCell = 'F';

constexpr float kTileSpacing = 2.5f;     // distance between neighbouring tile centres
constexpr int kFirstAreaTiles = 16;

// The map of village 1, 2 or 3; null for any other number.
const VillageMap* VillageMapOf(int village);

// (column, row) step of a direction.
int DirectionColumnStep(int direction);
int DirectionRowStep(int direction);

}  // namespace scenes

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "scenes/VillageMaps.h"

using scenes::MapTile;
using scenes::VillageMap;

namespace {

// What the rest of the game expects of each village's tiles.
struct Expect {
    int village;
    int tiles;                      // the map's size (the village manager's containers need as many)
    int trophyBuildings;            // buildings the trophy asks for: they must fit on the tiles
    std::vector<int> sectionLevels; // the unlock manager's opening levels
    std::set<int> fixedFronts;      // tiles with scenery in front, as the view bonus names them
    int fixedFrontHeight;
};
const Expect kVillages[] = {
    {1, 120, 100, {4, 5, 7, 10, 13, 16, 19, 22, 25, 28}, {78, 79}, 11},
    {2, 60, 40, {2, 4, 5, 7, 8, 10, 11, 13, 14}, {}, 0},
    {3, 200, 120, {4, 8, 12, 16, 20, 24, 28, 32, 36}, {197}, 5},
};

const VillageMap& Map(int village) {
    const VillageMap* map = scenes::VillageMapOf(village);
    if (!map) throw std::runtime_error("no map");
    return *map;
}

bool IsTileCell(char c) { return c == 'T' || (c >= '0' && c <= '9'); }

}  // namespace

TEST(VillageMaps, OnlyTheThreeVillagesHaveMaps) {
    for (int v : {0, 4, -1}) EXPECT_EQ(nullptr, scenes::VillageMapOf(v)) << v;
    for (int v : {1, 2, 3}) ASSERT_NE(nullptr, scenes::VillageMapOf(v)) << v;
}

TEST(VillageMaps, TilesAreNumberedFromOneWithoutGapsAndHoldEveryTrophyBuilding) {
    for (const auto& e : kVillages) {
        const auto& map = Map(e.village);
        ASSERT_EQ(static_cast<size_t>(e.tiles), map.tiles.size()) << "village " << e.village;
        EXPECT_GE(e.tiles, e.trophyBuildings) << "village " << e.village;
        std::set<std::pair<int, int>> cells;
        for (size_t i = 0; i < map.tiles.size(); ++i) {
            const MapTile& t = map.tiles[i];
            EXPECT_EQ(static_cast<int>(i) + 1, t.number);
            EXPECT_EQ(&t, map.Tile(t.number));
            EXPECT_TRUE(IsTileCell(map.CellAt(t.column, t.row)));
            EXPECT_TRUE(cells.insert({t.column, t.row}).second) << "two tiles on one cell";
        }
        // Every tile cell of the plan became a tile.
        int tileCells = 0;
        for (int row = 0; row < map.rows; ++row)
            for (int column = 0; column < map.columns; ++column) tileCells += IsTileCell(map.CellAt(column, row));
        EXPECT_EQ(e.tiles, tileCells);
        EXPECT_EQ(nullptr, map.Tile(0));
        EXPECT_EQ(nullptr, map.Tile(e.tiles + 1));
    }
    // The title scene lays its decorative village over village 3's first 196 tiles.
    EXPECT_GE(Map(3).tiles.size(), 196u);
}

TEST(VillageMaps, NeighboursAreTheTouchingCellsAndFaceBack) {
    for (const auto& e : kVillages) {
        const auto& map = Map(e.village);
        for (const MapTile& t : map.tiles) {
            for (int d = 0; d < 8; ++d) {
                const int n = t.around[static_cast<size_t>(d)];
                const int column = t.column + scenes::DirectionColumnStep(d);
                const int row = t.row + scenes::DirectionRowStep(d);
                EXPECT_EQ(map.TileAt(column, row), n) << "village " << e.village << " tile " << t.number << " dir " << d;
                if (n == 0) continue;
                ASSERT_GE(n, 1);
                ASSERT_LE(n, e.tiles);
                // The neighbour in direction d sees this tile through its slot 7 - d.
                EXPECT_EQ(t.number, map.Tile(n)->around[static_cast<size_t>(7 - d)])
                    << "village " << e.village << " tiles " << t.number << " and " << n;
                // And it stands one spacing away in that direction, so what is drawn matches.
                const auto& p = map.Tile(n)->position;
                EXPECT_NEAR(t.position.x + scenes::DirectionColumnStep(d) * scenes::kTileSpacing, p.x, 1e-4f);
                EXPECT_NEAR(t.position.z + scenes::DirectionRowStep(d) * scenes::kTileSpacing, p.z, 1e-4f);
            }
        }
    }
}

TEST(VillageMaps, KnownTilesHaveTheirNeighboursInSlotOrder) {
    struct Case {
        int village, tile;
        std::array<int, 8> around;  // top L, C, R; middle L, R; bottom L, C, R
    };
    const Case cases[] = {
        {1, 6, {9, 10, 11, 5, 7, 1, 2, 3}},      // inside the open area
        {1, 1, {0, 5, 6, 0, 2, 0, 0, 0}},        // its front left corner
        {1, 16, {55, 56, 0, 15, 0, 11, 12, 0}},  // its back right corner: section 4 behind, the road right
        {1, 78, {81, 82, 83, 77, 79, 0, 0, 0}},  // the wall in front
        {3, 197, {0, 0, 0, 0, 198, 0, 0, 0}},    // on the castle terrace, the castle wall in front
        {3, 199, {0, 0, 0, 198, 200, 0, 192, 193}},
    };
    for (const auto& c : cases) {
        const MapTile* t = Map(c.village).Tile(c.tile);
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(c.around, t->around) << "village " << c.village << " tile " << c.tile;
    }
}

TEST(VillageMaps, TheFirstSixteenTilesAreTheOpenAreaInFront) {
    for (const auto& e : kVillages) {
        const auto& map = Map(e.village);
        int frontRow = map.rows;
        for (const MapTile& t : map.tiles) frontRow = std::min(frontRow, t.row);
        bool reachesFront = false;
        for (const MapTile& t : map.tiles) {
            const bool first = t.number <= scenes::kFirstAreaTiles;
            EXPECT_EQ(first, t.section < 0) << "village " << e.village << " tile " << t.number;
            if (first) {
                EXPECT_EQ(1, t.unlockLevel);
            }
            if (first && t.row == frontRow) reachesFront = true;
        }
        EXPECT_TRUE(reachesFront) << "village " << e.village;

        // One piece: every tile 1..16 is reached from tile 1 through neighbours among them.
        std::set<int> reached{1};
        std::vector<int> todo{1};
        while (!todo.empty()) {
            const int n = todo.back();
            todo.pop_back();
            for (int m : map.Tile(n)->around)
                if (m >= 1 && m <= scenes::kFirstAreaTiles && reached.insert(m).second) todo.push_back(m);
        }
        EXPECT_EQ(static_cast<size_t>(scenes::kFirstAreaTiles), reached.size()) << "village " << e.village;
    }
}

TEST(VillageMaps, TheTutorialTilesStandWhereItsCameraLooks) {
    // Village 1's tutorial frames tile 6 from x -11.4, tile 5 from -13.9 and the point half a tile
    // beside tiles 5 and 7: tiles 5, 6 and 7 are one row, left to right.
    const auto& map = Map(1);
    const float xs[] = {-13.9f, -11.4f, -8.9f};
    for (int i = 0; i < 3; ++i) {
        const MapTile* t = map.Tile(5 + i);
        EXPECT_NEAR(xs[i], t->position.x, 1e-4f) << "tile " << 5 + i;
        EXPECT_EQ(map.Tile(5)->row, t->row);
    }
    EXPECT_EQ(7, map.Tile(6)->around[scenes::kMidRight]);
    EXPECT_EQ(5, map.Tile(6)->around[scenes::kMidLeft]);
}

TEST(VillageMaps, SectionsOpenInLevelOrder) {
    for (const auto& e : kVillages) {
        const auto& map = Map(e.village);
        EXPECT_EQ(e.sectionLevels, map.sectionLevels);
        std::vector<int> perSection(map.sectionLevels.size(), 0);
        int lastLevel = 1;
        for (const MapTile& t : map.tiles) {
            ASSERT_GE(t.section, -1);
            ASSERT_LT(t.section, static_cast<int>(map.sectionLevels.size()));
            if (t.section >= 0) {
                ++perSection[static_cast<size_t>(t.section)];
                EXPECT_EQ(map.sectionLevels[static_cast<size_t>(t.section)], t.unlockLevel);
            }
            // Tiles that open later have higher numbers.
            EXPECT_GE(t.unlockLevel, lastLevel) << "village " << e.village << " tile " << t.number;
            lastLevel = t.unlockLevel;
        }
        for (size_t k = 0; k < perSection.size(); ++k) {
            // Village 1's level-5 section is the donkey road: it has an open form only, no tiles.
            const bool donkeyRoad = e.village == 1 && k == 1;
            if (donkeyRoad) {
                EXPECT_EQ(0, perSection[k]);
            } else {
                EXPECT_GT(perSection[k], 0) << "village " << e.village << " section " << k;
            }
        }
    }
}

TEST(VillageMaps, FixedFrontsAreExactlyTheNamedTiles) {
    for (const auto& e : kVillages) {
        const auto& map = Map(e.village);
        std::set<int> fronts;
        for (const MapTile& t : map.tiles) {
            const char inFront = map.CellAt(t.column, t.row - 1);
            // Scenery right in front of a tile would block its view: only the fixed fronts do.
            EXPECT_TRUE(IsTileCell(inFront) || inFront == '.' || inFront == ' ' || inFront == 'F')
                << "village " << e.village << " tile " << t.number << " has '" << inFront << "' in front";
            if (t.fixedFrontHeight == 0) continue;
            fronts.insert(t.number);
            EXPECT_EQ(e.fixedFrontHeight, t.fixedFrontHeight);
            // No tile in front, so the scenery is always the front.
            EXPECT_EQ(0, t.around[scenes::kBotCentre]);
        }
        EXPECT_EQ(e.fixedFronts, fronts) << "village " << e.village;
    }
}

TEST(VillageMaps, SpotBonusesAndHillsAreInRange) {
    for (const auto& e : kVillages) {
        const auto& map = Map(e.village);
        int spots = 0;
        for (const MapTile& t : map.tiles) {
            SCOPED_TRACE("village " + std::to_string(e.village) + " tile " + std::to_string(t.number));
            ASSERT_GE(t.spotBonusType, 0);
            ASSERT_LE(t.spotBonusType, 5);
            if (t.spotBonusType == 0) {
                EXPECT_EQ(0.0f, t.spotBonusRatio);
            } else {
                ++spots;
                EXPECT_GT(t.spotBonusRatio, 0.0f);
                EXPECT_LE(t.spotBonusRatio, 0.15f);
            }
            // The tables make the tutorial reach level 2 with its third building counting a spot
            // bonus of at most 10 % on the first tiles.
            if (t.number <= scenes::kFirstAreaTiles) {
                EXPECT_LE(t.spotBonusRatio, 0.10f);
            }
            EXPECT_GE(t.hillHeight, 0.0f);
            EXPECT_LT(t.hillHeight, 10.0f);
            EXPECT_EQ(t.hillHeight, t.position.y);
        }
        EXPECT_GT(spots, 0);
    }
}

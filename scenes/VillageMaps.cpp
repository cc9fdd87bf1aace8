#include "scenes/VillageMaps.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace scenes {

namespace {

// One village as authored. Three layers of the same shape, back row first:
//  plan    - what stands on each cell (see VillageMaps.h);
//  heights - hill height of each tile cell, a digit in whole units;
//  spots   - spot bonus of each tile cell: '.' none; r h f s l (residence, hotel, restaurant,
//            shopping, landmark) 5 %; the same in capitals 10 %; '1'..'5' the type by number, 15 %.
struct Authored {
    int village;
    float originX;                  // x of the plan's left column
    std::vector<int> sectionLevels; // the unlock manager's opening levels, in section order
    int fixedFrontHeight;           // height of the village's fixed-front scenery
    std::vector<std::string> plan, heights, spots;
};

// Village 1: a hillside harbour village. The open area and the first sections sit on the shore;
// the donkey road climbs on the left of the market, the cathedral stands on the hill to the right
// and the cable car runs from the shore to the top. Tiles 78 and 79 stand behind a wall (11 m).
// The open area's left column is at x -13.9, where the tutorial's camera shots expect tiles 5, 6
// and 7 (-13.9, -11.4, -8.9).
const Authored kVille1{
    1,
    -13.9f,
    {4, 5, 7, 10, 13, 16, 19, 22, 25, 28},
    11,
    {
        "...88888..99999.......",
        "...88888..99999....KK.",
        "......................",
        "777777....6666...CCC..",
        "777777....6666...CCC..",
        "..........6666........",
        ".....D.....FF.........",
        "4444.D.555555..3333...",
        "4444.D.555555..3333...",
        "4444.D.......KK3333...",
        "TTTT.D................",
        "TTTT.D.000000.222222..",
        "TTTT.D.000000.222222..",
        "TTTT.D................",
    },
    {
        "...44444..55555.......",
        "...33333..44444.......",
        "......................",
        "333333....3333........",
        "222222....2222........",
        "..........2222........",
        "......................",
        "1111...111111..3333...",
        "1111...111111..2222...",
        "1111...........2222...",
        "0000..................",
        "0000...000000.000000..",
        "0000...000000.000000..",
        "0000..................",
    },
    {
        "...5......L...........",
        "...........r..........",
        "......................",
        "..S..........L........",
        "......................",
        "..........f...........",
        "......................",
        "...r.....s.......L....",
        "......................",
        "...............H......",
        "...S..................",
        "........F.........h...",
        "......................",
        "...h..................",
    },
};

// Village 2: a beach village, flat, its sections strung along the sand towards the parasol.
const Authored kVille2{
    2,
    -20.0f,
    {2, 4, 5, 7, 8, 10, 11, 13, 14},
    0,
    {
        ".77..666..88.....",
        ".77..666..88..PP.",
        ".................",
        "55..444..33......",
        "55..444..33......",
        ".................",
        "TTTT.000.11......",
        "TTTT.000.11......",
        "TTTT.222.........",
        "TTTT.222.........",
    },
    {
        ".22..222..22.....",
        ".11..111..11.....",
        ".................",
        "11..111..11......",
        "11..111..11......",
        ".................",
        "0000.000.00......",
        "0000.000.00......",
        "0000.000.........",
        "0000.000.........",
    },
    {
        "......l....H.....",
        ".r...............",
        ".................",
        ".................",
        "h....f....s......",
        ".................",
        "...F......f......",
        ".................",
        ".....H...........",
        "..h....2.........",
    },
};

// Village 3: the old castle's village on its hill, in three terraces; the castle crowns the
// back. Tile 197 stands on the castle terrace behind the castle's low wall (5 m).
const Authored kVille3{
    3,
    -27.5f,
    {4, 8, 12, 16, 20, 24, 28, 32, 36},
    5,
    {
        "........8888...........",
        ".77777..F.88888..OOO...",
        ".77777....88888..OOO...",
        ".77777....88888........",
        ".77777....88888........",
        ".......................",
        "33333.44444.55555.66666",
        "33333.44444.55555.66666",
        "33333.44444.55555.66666",
        "33333.44444.55555.66666",
        ".......................",
        "TTTT.00000.11111.22222.",
        "TTTT.00000.11111.22222.",
        "TTTT.00000.11111.22222.",
        "TTTT.00000.11111.22222.",
    },
    {
        "........6666...........",
        ".66666....66666........",
        ".55555....55555........",
        ".55555....55555........",
        ".44444....44444........",
        ".......................",
        "33333.33333.33333.33333",
        "33333.33333.33333.33333",
        "22222.22222.22222.22222",
        "22222.22222.22222.22222",
        ".......................",
        "1111.11111.11111.11111.",
        "1111.11111.11111.11111.",
        "0000.00000.00000.00000.",
        "0000.00000.00000.00000.",
    },
    {
        ".........5.............",
        "...L..........l........",
        ".......................",
        ".r..........s..........",
        "...........F...........",
        ".......................",
        "..l.......S.......3....",
        ".......................",
        "....h..r........f......",
        "..............R........",
        ".......................",
        ".........h.......F.....",
        "...s....f..............",
        ".......................",
        "..r..........H.....2...",
    },
};

[[noreturn]] void Fail(const Authored& a, int column, int row, const std::string& what) {
    throw std::logic_error("village " + std::to_string(a.village) + " map, column " + std::to_string(column) +
                           ", row " + std::to_string(row) + ": " + what);
}

// A layer's character at a column; '.' past its end.
char LayerAt(const std::string& line, int column) {
    return column < static_cast<int>(line.size()) ? line[static_cast<size_t>(column)] : '.';
}

bool IsTileCell(char c) { return c == kOpenAreaCell || (c >= '0' && c <= '9'); }

// Spot code -> (type, ratio); (0, 0) for '.'.
std::pair<int, float> SpotOf(char c) {
    static const std::string kTypes = "rhfsl";
    if (c == '.') return {0, 0.0f};
    if (auto at = kTypes.find(c); at != std::string::npos) return {static_cast<int>(at) + 1, 0.05f};
    if (auto at = kTypes.find(static_cast<char>(c - 'A' + 'a')); c >= 'A' && c <= 'Z' && at != std::string::npos)
        return {static_cast<int>(at) + 1, 0.10f};
    if (c >= '1' && c <= '5') return {c - '0', 0.15f};
    return {-1, 0.0f};
}

std::unique_ptr<VillageMap> Build(const Authored& a) {
    auto map = std::make_unique<VillageMap>();
    map->village = a.village;
    map->sectionLevels = a.sectionLevels;
    map->plan = a.plan;
    map->rows = static_cast<int>(a.plan.size());
    for (const auto& line : a.plan) map->columns = std::max(map->columns, static_cast<int>(line.size()));
    if (a.heights.size() != a.plan.size() || a.spots.size() != a.plan.size())
        Fail(a, 0, 0, "the height and spot layers need as many lines as the plan");
    for (size_t i = 1; i < a.sectionLevels.size(); ++i)
        if (a.sectionLevels[i] <= a.sectionLevels[i - 1]) Fail(a, 0, 0, "section levels must rise");

    // Every tile cell with its order key: open area first, then by section, front row first.
    struct Cell {
        int section, row, column;
    };
    std::vector<Cell> cells;
    for (int line = 0; line < map->rows; ++line) {
        const int row = map->rows - 1 - line;
        const auto l = static_cast<size_t>(line);
        const std::string& p = a.plan[l];
        for (int column = 0; column < static_cast<int>(p.size()); ++column) {
            const char c = p[static_cast<size_t>(column)];
            const char h = LayerAt(a.heights[l], column);
            const char s = LayerAt(a.spots[l], column);
            if (!IsTileCell(c)) {
                if (s != '.') Fail(a, column, row, "a spot bonus off a tile");
                continue;
            }
            const int section = c == kOpenAreaCell ? -1 : c - '0';
            if (section >= static_cast<int>(a.sectionLevels.size())) Fail(a, column, row, "no such section");
            if (h < '0' || h > '9') Fail(a, column, row, "a tile without a hill height digit");
            if (SpotOf(s).first < 0) Fail(a, column, row, std::string("unknown spot code '") + s + "'");
            cells.push_back({section, row, column});
        }
    }
    std::sort(cells.begin(), cells.end(), [](const Cell& x, const Cell& y) {
        return std::tie(x.section, x.row, x.column) < std::tie(y.section, y.row, y.column);
    });

    std::vector<int> numberAt(static_cast<size_t>(map->rows * map->columns), 0);
    for (size_t i = 0; i < cells.size(); ++i)
        numberAt[static_cast<size_t>(cells[i].row * map->columns + cells[i].column)] = static_cast<int>(i) + 1;
    auto numberOf = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= map->columns || row >= map->rows) return 0;
        return numberAt[static_cast<size_t>(row * map->columns + column)];
    };

    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const size_t line = static_cast<size_t>(map->rows - 1 - cell.row);
        const size_t at = static_cast<size_t>(cell.column);
        MapTile t;
        t.number = static_cast<int>(i) + 1;
        t.column = cell.column;
        t.row = cell.row;
        t.hillHeight = static_cast<float>(a.heights[line][at] - '0');  // checked a digit above
        t.position = {a.originX + static_cast<float>(cell.column) * kTileSpacing, t.hillHeight,
                      static_cast<float>(cell.row) * kTileSpacing};
        const auto spot = SpotOf(LayerAt(a.spots[line], cell.column));
        t.spotBonusType = spot.first;
        t.spotBonusRatio = spot.second;
        t.section = cell.section;
        t.unlockLevel = cell.section < 0 ? 1 : a.sectionLevels[static_cast<size_t>(cell.section)];
        if (map->CellAt(cell.column, cell.row - 1) == kFixedFrontCell) t.fixedFrontHeight = a.fixedFrontHeight;
        for (int d = 0; d < 8; ++d)
            t.around[static_cast<size_t>(d)] =
                numberOf(cell.column + DirectionColumnStep(d), cell.row + DirectionRowStep(d));
        map->tiles.push_back(t);
    }
    return map;
}

}  // namespace

char VillageMap::CellAt(int column, int row) const {
    if (row < 0 || row >= rows || column < 0) return ' ';
    const std::string& line = plan[static_cast<size_t>(rows - 1 - row)];
    return column < static_cast<int>(line.size()) ? line[static_cast<size_t>(column)] : ' ';
}

int VillageMap::TileAt(int column, int row) const {
    for (const auto& t : tiles)
        if (t.column == column && t.row == row) return t.number;
    return 0;
}

const MapTile* VillageMap::Tile(int number) const {
    if (number < 1 || number > static_cast<int>(tiles.size())) return nullptr;
    return &tiles[static_cast<size_t>(number - 1)];
}

int DirectionColumnStep(int direction) {
    static const int kSteps[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    return direction >= 0 && direction < 8 ? kSteps[direction] : 0;
}

int DirectionRowStep(int direction) {
    static const int kSteps[8] = {1, 1, 1, 0, 0, -1, -1, -1};
    return direction >= 0 && direction < 8 ? kSteps[direction] : 0;
}

const VillageMap* VillageMapOf(int village) {
    // Built once, on first use; the authored data is checked as it is read.
    static const std::unique_ptr<VillageMap> kMaps[3] = {Build(kVille1), Build(kVille2), Build(kVille3)};
    if (village < 1 || village > 3) return nullptr;
    return kMaps[village - 1].get();
}

}  // namespace scenes

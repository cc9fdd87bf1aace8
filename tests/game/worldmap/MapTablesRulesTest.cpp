// The shipped world-map tables against the rules tools/make_tables.py lists at its top (W1-W4).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "core/CSV_Reader.h"

namespace {

const std::string kCsv = std::string(VEL_SOURCE_DIR) + "/data/CSV/";

// The file's lines after the header, split at commas (the map tables hold no quoted cells).
std::vector<std::vector<std::string>> RawRows(const std::string& table) {
    std::ifstream in(kCsv + table + ".csv");
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells(1);
        for (char ch : line) {
            if (ch == ',') cells.emplace_back();
            else cells.back() += ch;
        }
        rows.push_back(cells);
    }
    return rows;
}

bool IsInt(const engine::CsvCell& c) { return std::holds_alternative<std::int32_t>(c); }

}  // namespace

TEST(MapTablesRulesTest, WorldMapTableFillsEveryCellOfAtLeast500Rows) {
    const auto raw = RawRows("Table_Worldmap_v6.7");
    ASSERT_GE(raw.size(), 500u);
    // A row with an empty first cell is skipped by the reader and would shift every later row.
    for (size_t i = 0; i < raw.size(); ++i) {
        ASSERT_EQ(raw[i].size(), 8u) << "row " << i;
        for (const auto& cell : raw[i]) EXPECT_FALSE(cell.empty()) << "row " << i;
    }
    const auto rows = CSV_Reader::Read("CSV/Table_Worldmap_v6.7");
    ASSERT_EQ(rows.size(), raw.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(IsInt(rows[i].At("Lava_rewardLava")));
        EXPECT_TRUE(IsInt(rows[i].At("Recycle_maxGarbage")));
        for (const char* c : {"Lava_upgradeCost", "Recycle_upgradeCost", "Farm_rewardGold", "Farm_upgradeCost",
                              "Airport_upgradeCost", "Harbor_upgradeCost"}) {
            ASSERT_FALSE(std::holds_alternative<std::string>(rows[i].At(c))) << c;
            EXPECT_GT(rows[i].Float(c), 0.0f) << c;
        }
    }
}

TEST(MapTablesRulesTest, IslandLevelsRiseFromZeroRunesAndFlightsAreWellFormed) {
    const auto levels = CSV_Reader::Read("CSV/Total_Level_v1.9");
    ASSERT_GE(levels.size(), 61u);  // the achievement of island row 60
    EXPECT_EQ(levels[0].Int("Total_Score"), 0);
    for (size_t i = 1; i < levels.size(); ++i) EXPECT_GT(levels[i].Int("Total_Score"), levels[i - 1].Int("Total_Score"));

    const auto runes = CSV_Reader::Read("CSV/Table_Rune_v1.3");
    ASSERT_GE(runes.size(), 800u);
    for (const auto& r : runes)
        for (const char* c : {"Rune_earth", "Rune_fire", "Rune_wind"}) EXPECT_GE(r.Int(c), 0) << r.Number() << c;

    const auto flights = CSV_Reader::Read("CSV/Table_Flight_v1.0");
    ASSERT_EQ(flights.size(), 300u);
    for (const auto& r : flights) {
        int sum = 0;
        for (const char* c : {"grade1", "grade2", "grade3", "grade4", "grade5"}) {
            EXPECT_GE(r.Int(c), 0);
            sum += r.Int(c);
        }
        EXPECT_EQ(sum, 1000) << "row " << r.Number();
    }
}

// The harbour's prices rise level by level to the top (the generator also holds each within reach
// of the villages' earners at that level).
TEST(MapTablesRulesTest, TheHarboursPricesRiseToTheTopLevel) {
    const auto rows = CSV_Reader::Read("CSV/Table_Worldmap_v6.7");
    ASSERT_EQ(rows.size(), 500u);
    for (size_t i = 1; i < 499; ++i)
        EXPECT_GT(rows[i].Float("Harbor_upgradeCost"), rows[i - 1].Float("Harbor_upgradeCost")) << "row " << i;
    EXPECT_GT(rows[0].Float("Harbor_upgradeCost"), 0.0f);
}

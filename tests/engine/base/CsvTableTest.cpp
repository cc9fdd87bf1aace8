/*
 * Checks how CSV text becomes typed cells: whole numbers as int32, other numbers as float, the
 * rest as strings. ParseCell is tried alone first, then whole tables go through Parse and are read
 * back by row, by column name and as maps. The last test covers a file that cannot be loaded.
 */
#include "engine/base/CsvTable.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::CsvCell;
using engine::CsvTable;

namespace {

TEST(CsvTableTest, CellKinds) {
    struct Case {
        const char* raw;
        CsvCell expected;
    };
    // The comparison covers the type as well as the value. 3000000000 does not fit int32 and
    // becomes a float, 7.0 is a float because of its point, and 1e39 is beyond float and stays
    // text.
    const Case cases[] = {
        {"7", std::int32_t{7}},          {" 7 ", std::int32_t{7}},     {"-7", std::int32_t{-7}},
        {"\"7\"", std::int32_t{7}},      {"1.5", 1.5f},                 {"7.0", 7.0f},
        {"3000000000", 3e9f},            {"1e3", 1000.0f},              {"\"a,b\"", std::string("a,b")},
        {"\"\"quoted\"\"", std::string("quoted")}, {"a\\b", std::string("ab")}, {"1e39", std::string("1e39")},
        {"", std::string()},             {"Infinity", std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvTable::ParseCell(c.raw), c.expected) << c.raw;
    // NaN never equals itself, so it cannot sit in the table above.
    EXPECT_TRUE(std::isnan(std::get<float>(CsvTable::ParseCell("NaN"))));
}

TEST(CsvTableTest, TablesWithoutDataAreEmpty) {
    EXPECT_EQ(CsvTable::Parse("a,b").RowCount(), 0u);
    EXPECT_EQ(CsvTable::Parse("a,b\n").RowCount(), 0u);
    EXPECT_EQ(CsvTable::Parse("").RowCount(), 0u);
}

TEST(CsvTableTest, ReadsRowsTheGameWay) {
    // Six lines follow the header and four rows remain: the blank line and the one with an empty
    // first cell are dropped. Line ends may be mixed, even "\n\r".
    CsvTable t = CsvTable::Parse(
        "\"Id\",Name,Price,Note\r\n"
        "1,\"Hut, small\",1.5,a\\nb\r\n"
        "\r\n"
        ",9,9,9\n\r"
        "2,Tower,7.0,c\\d\n"
        "3,Short\n"
        "4,Long,1,2,3,4\n");
    EXPECT_EQ(t.Header(), (std::vector<std::string>{"\"Id\"", "Name", "Price", "Note"}));
    ASSERT_EQ(t.RowCount(), 4u);
    EXPECT_EQ(t.Rows()[0][1], CsvCell(std::string("Hut, small")));
    EXPECT_EQ(t.Rows()[0][2], CsvCell(1.5f));
    EXPECT_EQ(t.Rows()[0][3], CsvCell(std::string("a\nb")));
    EXPECT_EQ(t.Rows()[1][0], CsvCell(std::int32_t{2}));
    EXPECT_EQ(t.Rows()[1][3], CsvCell(std::string("cd")));
    EXPECT_EQ(t.Rows()[2].size(), 2u);  // short row lacks the columns
    EXPECT_EQ(t.Find(2, "Price"), nullptr);
    EXPECT_EQ(t.Rows()[3].size(), 4u);  // cells past the header are dropped
    EXPECT_EQ(t.Find(0, "Id"), nullptr);  // the header's quotes stay in its name
    EXPECT_NE(t.Find(0, "\"Id\""), nullptr);
    // A whole-number cell widens to float, but 1.5 is not cut down to an int.
    EXPECT_EQ(CsvTable::AsFloat(*t.Find(3, "Price")), 1.0f);
    EXPECT_EQ(CsvTable::AsInt(*t.Find(0, "Price")), std::nullopt);
}

TEST(CsvTableTest, RepeatedColumnKeepsTheLastValue) {
    CsvTable t = CsvTable::Parse("k,v,v\nx,1,2\n");
    EXPECT_EQ(*t.Find(0, "v"), CsvCell(std::int32_t{2}));
    auto maps = t.RowMaps();
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].at("v"), CsvCell(std::int32_t{2}));
    // Two keys, k and v, since the repeated column shares one entry.
    EXPECT_EQ(maps[0].size(), 2u);
}

TEST(CsvTableTest, LoadReportsAMissingFile) {
    std::string error;
    EXPECT_FALSE(CsvTable::Load(std::string(VEL_SOURCE_DIR) + "/data/no-such-table.csv", &error));
    EXPECT_NE(error.find("no-such-table"), std::string::npos);
}

}  // namespace

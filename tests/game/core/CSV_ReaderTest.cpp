#include "core/CSV_Reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <variant>

namespace {

using Cell = engine::CsvCell;

std::vector<CSV_Reader::Row> ParseTest(std::string_view text) { return CSV_Reader::Parse(text, "CSV/Test"); }

// The message of the TableError `f` throws, or "" when it throws none.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const CSV_Reader::TableError& e) {
        return e.what();
    }
    return "";
}

struct TypingCase {
    const char* raw;  // the cell as written in the file
    Cell expected;
};

// One cell per row under "Value", so each case is typed exactly as a table of the game would be.
TEST(CSV_ReaderTest, TypesEachCellAsIntegerFloatOrText) {
    const float inf = std::numeric_limits<float>::infinity();
    const TypingCase cases[] = {
        {"7", std::int32_t{7}},
        {" 7 ", std::int32_t{7}},
        {"-7", std::int32_t{-7}},
        {"+7", std::int32_t{7}},
        {"2147483647", std::int32_t{2147483647}},
        {"-2147483648", std::int32_t{-2147483647 - 1}},
        {"2147483648", 2147483648.0f},  // one past int32: a float
        {"0012", std::int32_t{12}},
        {"-0", std::int32_t{0}},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"+1.5e+3", 1500.0f},
        {"1e-50", 0.0f},  // below the float range: reads as zero, not as text
        {"7.0", 7.0f},  // looks like an integer, is a float
        {"1.5", 1.5f},
        {"-0.25", -0.25f},
        {"3000000000", 3e9f},  // beyond int32
        {"1e3", 1000.0f},
        {"Infinity", inf},
        {"-Infinity", -inf},
        {"1e39", std::string("1e39")},  // beyond float: stays text
        {"abc", std::string("abc")},
        {"2024-03-01", std::string("2024-03-01")},
        {"03/01/2024 12:30:00", std::string("03/01/2024 12:30:00")},
        {"\"1,000\"", std::string("1,000")},  // quoted comma: one cell; groups never read as a number
        {"\"hello, world\"", std::string("hello, world")},
        {"\"\"7\"\"", std::int32_t{7}},  // any number of quotes trimmed
        {"\"12\"", std::int32_t{12}},
        {"a\\nb", std::string("a\nb")},
        {"C:\\path", std::string("C:path")},  // other backslashes dropped
        {"0x10", std::string("0x10")},
        {"1.5f", std::string("1.5f")},
        {"1 000", std::string("1 000")},
        {"\xEF\xBC\x91", std::string("\xEF\xBC\x91")},  // a full-width digit is no digit
        {"", std::string("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("cell [") + c.raw + "]");
        auto rows = ParseTest(std::string("Key,Value\nk,") + c.raw + "\n");
        ASSERT_EQ(rows.size(), 1u);
        const Cell& got = rows[0].At("Value");
        ASSERT_EQ(got.index(), c.expected.index());
        EXPECT_EQ(got, c.expected);
    }
    auto nan = ParseTest("Key,Value\nk,NaN\n");
    ASSERT_TRUE(std::holds_alternative<float>(nan[0].At("Value")));
    EXPECT_TRUE(std::isnan(std::get<float>(nan[0].At("Value"))));
}

TEST(CSV_ReaderTest, LinesAndRowsFollowTheTableRules) {
    EXPECT_TRUE(ParseTest("A,B").empty());           // no line break at all
    EXPECT_TRUE(ParseTest("A,B\n").empty());         // header and an empty last line
    EXPECT_TRUE(ParseTest("").empty());

    // CRLF and LFCR are one break each; two CRLF in a row leave an empty line, which is skipped;
    // a row with an empty first cell is skipped whatever else it holds.
    auto rows = ParseTest("Num,Name\r\n1,a\n\r2,b\r\n\r\n,9\r3,c\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Int("Num"), 1);
    EXPECT_EQ(rows[1].Text("Name"), "b");
    EXPECT_EQ(rows[2].Int("Num"), 3);
    // Numbers count data rows, lines count the file's lines (header = 1).
    EXPECT_EQ(rows[2].Number(), 3u);
    EXPECT_EQ(rows[2].Line(), 6u);
}

TEST(CSV_ReaderTest, HeaderKeepsItsQuotesAndRepeatedColumnsKeepTheLastValue) {
    auto rows = ParseTest("\"Quoted\",Dup,Dup,Last\nx,1,2\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].Has("\"Quoted\""));
    EXPECT_FALSE(rows[0].Has("Quoted"));
    EXPECT_EQ(rows[0].Int("Dup"), 2);
    EXPECT_FALSE(rows[0].Has("Last"));  // a short row lacks the missing columns

    auto extra = ParseTest("A,B\n1,2,3,4\n");
    EXPECT_EQ(extra[0].Cells().size(), 2u);  // cells beyond the header are dropped
}

TEST(CSV_ReaderTest, CallersGetErrorsNamingTableRowAndColumn) {
    auto rows = ParseTest("Num,Price,Name,Rate\n1,100,Inn,0.5\n2,,Shop\n3,abc,Bar,7\n");
    ASSERT_EQ(rows.size(), 3u);

    // A float column may hold a plain integer; text always reads as written.
    EXPECT_FLOAT_EQ(rows[2].Float("Rate"), 7.0f);
    EXPECT_EQ(rows[0].Text("Price"), "100");
    EXPECT_EQ(rows[0].Text("Rate"), "0.5");

    std::string missing = ErrorOf([&] { rows[1].Int("Rate"); });
    EXPECT_NE(missing.find("table \"CSV/Test\""), std::string::npos) << missing;
    EXPECT_NE(missing.find("row 2 (line 3)"), std::string::npos) << missing;
    EXPECT_NE(missing.find("column \"Rate\""), std::string::npos) << missing;

    std::string text = ErrorOf([&] { rows[2].Int("Price"); });
    EXPECT_NE(text.find("row 3 (line 4)"), std::string::npos) << text;
    EXPECT_NE(text.find("column \"Price\""), std::string::npos) << text;
    EXPECT_NE(text.find("expected an integer, found a text \"abc\""), std::string::npos) << text;

    EXPECT_NE(ErrorOf([&] { rows[2].Float("Price"); }).find("expected a number"), std::string::npos);
    EXPECT_NE(ErrorOf([&] { rows[1].Float("Price"); }).find("found a text \"\""), std::string::npos);
    // 0.5 is a float: an integer column refuses it rather than cutting it.
    EXPECT_NE(ErrorOf([&] { rows[0].Int("Rate"); }).find("found a float \"0.5\""), std::string::npos);
    EXPECT_NE(ErrorOf([&] { rows[0].Text("Nope"); }).find("no such column"), std::string::npos);
    EXPECT_EQ(rows[0].Find("Nope"), nullptr);
}

class CSV_ReaderFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = CSV_Reader::ResourcesRoot();
        root_ = std::filesystem::temp_directory_path() /
                ("vel_csv_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root_ / "CSV");
        CSV_Reader::SetResourcesRoot(root_.string());
    }
    void TearDown() override {
        CSV_Reader::SetResourcesRoot(previousRoot_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }

    std::string previousRoot_;
    std::filesystem::path root_;
};

TEST(CSV_ReaderDefaults, ResourcesRootIsTheDataFolder) {
    EXPECT_EQ(std::filesystem::path(CSV_Reader::ResourcesRoot()), std::filesystem::path(VEL_SOURCE_DIR) / "data");
}

TEST_F(CSV_ReaderFileTest, ReadsTheResourceAgainOnEveryCall) {
    // The name carries a dot of its own: ".csv" is appended, not swapped in.
    Write("CSV/Table_Test_v1.2.csv", "\xEF\xBB\xBFNum,Name\n1,a\n");
    auto first = CSV_Reader::Read("CSV/Table_Test_v1.2");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Int("Num"), 1);  // the byte-order mark is not part of the first column name
    EXPECT_EQ(first[0].Table(), "CSV/Table_Test_v1.2");

    Write("CSV/Table_Test_v1.2.csv", "Num,Name\n1,a\n2,b\n");
    EXPECT_EQ(CSV_Reader::Read("CSV/Table_Test_v1.2").size(), 2u);
}

TEST_F(CSV_ReaderFileTest, MissingUnreadableOrEscapingResourcesAreErrorsNamingTheTable) {
    std::string missing = ErrorOf([] { CSV_Reader::Read("CSV/Table_Missing"); });
    EXPECT_NE(missing.find("table \"CSV/Table_Missing\""), std::string::npos) << missing;
    EXPECT_NE(missing.find("no such resource"), std::string::npos) << missing;

    Write("CSV/Binary.csv", std::string("A,B\n1,\0\x01\n", 8));
    EXPECT_NE(ErrorOf([] { CSV_Reader::Read("CSV/Binary"); }).find("not UTF-8 text"), std::string::npos);
    Write("CSV/Latin1.csv", "A,B\nx,caf\xE9\n");
    EXPECT_NE(ErrorOf([] { CSV_Reader::Read("CSV/Latin1"); }).find("not UTF-8 text"), std::string::npos);
    std::filesystem::create_directories(root_ / "CSV" / "Folder.csv");
    EXPECT_NE(ErrorOf([] { CSV_Reader::Read("CSV/Folder"); }).find("no such resource"), std::string::npos);

    // Names that could reach outside the resources root never touch the disk.
    Write("Outside.csv", "A,B\n1,2\n");
    for (const char* name : {"../Outside", "CSV/../Outside", "/etc/passwd", "", "CSV//Test", "CSV/./Test",
                             "CSV\\Test", "CSV/Test\n", "~/Test"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(ErrorOf([&] { CSV_Reader::Read(name); }).find("not a plain resource name"), std::string::npos);
    }
}

}  // namespace

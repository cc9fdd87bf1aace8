#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One value of a design table: a 32-bit integer, a float, or a text.
using CsvCell = std::variant<std::int32_t, float, std::string>;

// A design table read the game's way: lines split on any of the four line breaks, cells on commas
// outside quotes (so a quoted cell may hold commas but not line breaks), "\n" written as backslash
// + n becomes a line feed, data cells lose their surrounding quotes and other backslashes, and each
// cell is an int32 if it reads as one, else an invariant float, else the text. Lines whose first
// cell is empty are skipped; the header row is kept exactly as split.
class CsvTable {
public:
    static CsvTable Parse(std::string_view text);
    // Reads a file; nullopt (and `error` set) when it is missing, not a regular file, or too big.
    static std::optional<CsvTable> Load(const std::string& path, std::string* error = nullptr);
    static CsvCell ParseCell(std::string_view raw);
    // The text a cell's kind is read from: quotes off both ends, then every backslash dropped.
    static std::string CleanCell(std::string_view raw);
    // A line as its cells are split from: each written "\n" made a line feed.
    static std::string UnescapeLine(std::string_view line);

    const std::vector<std::string>& Header() const { return header_; }
    // Each row holds at most as many cells as the header has columns; a short row stays short.
    const std::vector<std::vector<CsvCell>>& Rows() const { return rows_; }
    size_t RowCount() const { return rows_.size(); }
    // Column index by name; a name that occurs twice resolves to its last occurrence.
    std::optional<size_t> ColumnIndex(std::string_view name) const;
    // The cell of a row under a column name, or nullptr when the column or the cell is missing.
    const CsvCell* Find(size_t row, std::string_view column) const;
    // Rows as maps from column name to value (a repeated column keeps its last value).
    std::vector<std::map<std::string, CsvCell>> RowMaps() const;

    // Typed reads of a cell: an int cell converts to float/double, anything else is nullopt.
    static std::optional<std::int32_t> AsInt(const CsvCell& cell);
    static std::optional<float> AsFloat(const CsvCell& cell);
    static std::optional<std::string> AsText(const CsvCell& cell);

private:
    std::vector<std::string> header_;
    std::vector<std::vector<CsvCell>> rows_;
};

}  // namespace engine

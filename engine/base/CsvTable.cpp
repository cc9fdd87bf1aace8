/*
 * Turns CSV text into a header and rows of typed cells. Load reads the file and hands its text to
 * Parse, which splits it into lines, unescapes and splits each line, and types each data cell
 * through ParseCell. Lookups then go by column name through the header.
 */
#include "engine/base/CsvTable.h"

#include "engine/base/NumberText.h"
#include "engine/base/TextFile.h"
#include "engine/base/TextUtil.h"

namespace engine {

namespace {

// 67,108,864 bytes, the size limit Load passes to the file reader.
constexpr std::uintmax_t kMaxTableBytes = 64u * 1024u * 1024u;

}  // namespace

std::string CsvTable::UnescapeLine(std::string_view line) { return TextUtil::ReplaceAll(line, "\\n", "\n"); }

std::string CsvTable::CleanCell(std::string_view raw) {
    // A cell made only of quotes ends with begin equal to end and gives an empty text.
    size_t begin = 0, end = raw.size();
    while (begin < end && raw[begin] == '"') ++begin;
    while (end > begin && raw[end - 1] == '"') --end;
    std::string text;
    text.reserve(end - begin);
    for (size_t i = begin; i < end; ++i) {
        if (raw[i] != '\\') text.push_back(raw[i]);
    }
    return text;
}

CsvCell CsvTable::ParseCell(std::string_view raw) {
    const std::string text = CleanCell(raw);
    // The integer is tried first, so "12" in quotes becomes the int 12 and not a float; a cell
    // that fails both readings keeps its cleaned text.
    if (auto i = NumberText::ParseInt32(text)) return *i;
    if (auto f = NumberText::ParseFloat(text)) return *f;
    return text;
}

CsvTable CsvTable::Parse(std::string_view text) {
    CsvTable table;
    std::vector<std::string> lines = TextUtil::SplitLines(text);
    // A header without any line after it gives an empty table, and its header is dropped too.
    if (lines.size() < 2) return table;
    table.header_ = TextUtil::SplitCsvLine(UnescapeLine(lines[0]));
    for (size_t i = 1; i < lines.size(); ++i) {
        // Unescaping comes after the split into lines, so a written "\n" ends up inside a cell and
        // does not start a new row.
        std::vector<std::string> cells = TextUtil::SplitCsvLine(UnescapeLine(lines[i]));
        if (cells.empty() || cells[0].empty()) continue;
        std::vector<CsvCell> row;
        // Under 3 columns, a line of 5 cells keeps 3 and a line of 2 keeps 2. RowMaps relies on
        // this when it indexes the header by cell position.
        size_t count = std::min(cells.size(), table.header_.size());
        row.reserve(count);
        for (size_t j = 0; j < count; ++j) row.push_back(ParseCell(cells[j]));
        table.rows_.push_back(std::move(row));
    }
    return table;
}

std::optional<CsvTable> CsvTable::Load(const std::string& path, std::string* error) {
    std::string why;
    std::optional<std::string> text = TextFile::Read(path, kMaxTableBytes, &why);
    if (!text) {
        if (error) *error = "table \"" + path + "\": " + why;
        return std::nullopt;
    }
    return Parse(*text);
}

std::optional<size_t> CsvTable::ColumnIndex(std::string_view name) const {
    // Runs from the last column to the first, so the last of several equal names wins; testing
    // before decrementing keeps the unsigned index from wrapping at 0.
    for (size_t i = header_.size(); i-- > 0;) {
        if (header_[i] == name) return i;
    }
    return std::nullopt;
}

// The pointer leads into the table's own storage, so it must not outlive the table.
const CsvCell* CsvTable::Find(size_t row, std::string_view column) const {
    if (row >= rows_.size()) return nullptr;
    auto index = ColumnIndex(column);
    if (!index || *index >= rows_[row].size()) return nullptr;
    return &rows_[row][*index];
}

std::vector<std::map<std::string, CsvCell>> CsvTable::RowMaps() const {
    std::vector<std::map<std::string, CsvCell>> maps;
    maps.reserve(rows_.size());
    for (const auto& row : rows_) {
        std::map<std::string, CsvCell> m;
        for (size_t j = 0; j < row.size(); ++j) m[header_[j]] = row[j];
        maps.push_back(std::move(m));
    }
    return maps;
}

std::optional<std::int32_t> CsvTable::AsInt(const CsvCell& cell) {
    if (auto i = std::get_if<std::int32_t>(&cell)) return *i;
    return std::nullopt;
}

std::optional<float> CsvTable::AsFloat(const CsvCell& cell) {
    if (auto f = std::get_if<float>(&cell)) return *f;
    // Integers beyond 2^24 may be rounded: 16777217 becomes 16777216.
    if (auto i = std::get_if<std::int32_t>(&cell)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<std::string> CsvTable::AsText(const CsvCell& cell) {
    if (auto s = std::get_if<std::string>(&cell)) return *s;
    return std::nullopt;
}

}  // namespace engine

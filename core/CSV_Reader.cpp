/*
 * Loads CSV tables into rows of typed cells and reports failures as TableError. Read checks the
 * resource name, file, size and encoding in that order, then hands the text to Parse, which takes
 * column names from the first line. Each row keeps a typed value and a cleaned text per column,
 * and the checked getters use the second for names and error messages. The resources root is
 * shared by all calls.
 */
#include "core/CSV_Reader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/NumberText.h"
#include "engine/base/TextUtil.h"

#ifndef VEL_DATA_DIR
#define VEL_DATA_DIR "data"
#endif

namespace {

constexpr std::uintmax_t kMaxTableBytes = 64u * 1024u * 1024u;
// Keeps a long cell from flooding an error message.
constexpr size_t kShownValueChars = 40;

std::string& Root() {
    // The static is built on first use, so it is ready even for a call made during static
    // initialisation.
    static std::string root = VEL_DATA_DIR;
    return root;
}

// A packed table is UTF-8 text; a NUL byte or a broken sequence means a binary file in its place.
bool IsText(std::string_view s) {
    if (s.find('\0') != std::string_view::npos) return false;
    // The loop has no step of its own: DecodeUtf8 moves i past each character.
    for (size_t i = 0; i < s.size();) {
        bool valid = true;
        engine::TextUtil::DecodeUtf8(s, i, &valid);
        if (!valid) return false;
    }
    return true;
}

// A name may hold letters, digits and "_-. /"; no empty, "." or ".." segment, nothing absolute.
bool IsPlainResourceName(const std::string& file) {
    if (file.empty() || file.size() > 200) return false;
    // The unsigned type matters, since std::isalnum is undefined for negative char values.
    // Backslashes and colons are not on the list, so Windows drive paths fail here.
    for (unsigned char c : file) {
        const bool ok = std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ' ' || c == '/';
        if (!ok) return false;
    }
    for (const auto& segment : engine::TextUtil::Split(file, '/')) {
        if (segment.empty() || segment == "." || segment == "..") return false;
    }
    return true;
}

std::string KindName(const engine::CsvCell& cell) {
    if (std::holds_alternative<std::int32_t>(cell)) return "an integer";
    if (std::holds_alternative<float>(cell)) return "a float";
    return "a text";
}

}  // namespace

// ---- Row

const engine::CsvCell* CSV_Reader::Row::Find(const std::string& column) const {
    // The pointer refers into this row and is valid only while the row lives.
    auto it = cells_.find(column);
    return it == cells_.end() ? nullptr : &it->second;
}

void CSV_Reader::Row::Fail(const std::string& column, const std::string& why) const {
    throw TableError("table \"" + *table_ + "\", row " + std::to_string(number_) + " (line " +
                     std::to_string(line_) + "), column \"" + column + "\": " + why);
}

const engine::CsvCell& CSV_Reader::Row::At(const std::string& column) const {
    const engine::CsvCell* cell = Find(column);
    if (!cell) Fail(column, "no such column in this row");
    return *cell;
}

std::int32_t CSV_Reader::Row::Int(const std::string& column) const {
    const engine::CsvCell& cell = At(column);
    if (auto value = engine::CsvTable::AsInt(cell)) return *value;
    // The lookup cannot miss: At has already found the column, and Parse fills both maps with the
    // same keys.
    std::string shown = texts_.at(column).substr(0, kShownValueChars);
    // Fail never returns, so no return statement is needed after it.
    Fail(column, "expected an integer, found " + KindName(cell) + " \"" + shown + "\"");
}

float CSV_Reader::Row::Float(const std::string& column) const {
    const engine::CsvCell& cell = At(column);
    if (auto value = engine::CsvTable::AsFloat(cell)) return *value;
    std::string shown = texts_.at(column).substr(0, kShownValueChars);
    Fail(column, "expected a number, found " + KindName(cell) + " \"" + shown + "\"");
}

const std::string& CSV_Reader::Row::Text(const std::string& column) const {
    // Called only for its check, so an absent column raises TableError with its place instead of a
    // bare std::out_of_range from the map.
    At(column);
    return texts_.at(column);
}

// ---- Reader

std::vector<CSV_Reader::Row> CSV_Reader::Parse(std::string_view text, const std::string& table) {
    std::vector<Row> rows;
    // All rows share one copy of the table name, which stays alive as long as any of them.
    auto name = std::make_shared<const std::string>(table);
    std::vector<std::string> lines = engine::TextUtil::SplitLines(text);
    // A header alone, or an empty text, is a valid table without rows.
    if (lines.size() < 2) return rows;
    const std::vector<std::string> header = engine::TextUtil::SplitCsvLine(engine::CsvTable::UnescapeLine(lines[0]));
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> cells = engine::TextUtil::SplitCsvLine(engine::CsvTable::UnescapeLine(lines[i]));
        // A line whose first cell is empty is skipped, so the first column must be filled in every
        // real row.
        if (cells.empty() || cells[0].empty()) continue;
        Row row;
        row.table_ = name;
        row.number_ = rows.size() + 1;
        row.line_ = i + 1;
        // Cells beyond the header are dropped. With three header names and two cells, the row
        // lacks the third column and At throws for it.
        const size_t count = std::min(cells.size(), header.size());
        // A repeated column name keeps its last value: later assignments win.
        for (size_t j = 0; j < count; ++j) {
            row.cells_[header[j]] = engine::CsvTable::ParseCell(cells[j]);
            row.texts_[header[j]] = engine::CsvTable::CleanCell(cells[j]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CSV_Reader::ResourcePath(const std::string& file) {
    // Checked before any path is built, so a refused name never reaches the disk.
    if (!IsPlainResourceName(file))
        throw TableError("table \"" + file.substr(0, 80) + "\": not a plain resource name");
    return (std::filesystem::path(Root()) / (file + ".csv")).string();
}

std::vector<CSV_Reader::Row> CSV_Reader::Read(const std::string& file) {
    namespace fs = std::filesystem;
    const std::string path = ResourcePath(file);
    auto fail = [&](const std::string& why) { throw TableError("table \"" + file + "\": " + why); };
    std::error_code ec;
    // The error_code overloads do not throw, so a disk error also ends as a TableError naming the
    // table.
    if (!fs::is_regular_file(path, ec)) fail("no such resource (" + path + ")");
    const auto size = fs::file_size(path, ec);
    if (ec) fail("cannot read its size");
    // Tested before the file is loaded, which bounds the memory used; exactly 64 MiB still passes.
    if (size > kMaxTableBytes) fail("larger than 64 MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot be opened");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (!IsText(text)) fail("not UTF-8 text");
    std::string_view view(text);
    // A byte order mark left in place would become part of the first column's name, and lookups of
    // that column would miss.
    if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
    return Parse(view, file);
}

void CSV_Reader::SetResourcesRoot(std::string root) { Root() = std::move(root); }

const std::string& CSV_Reader::ResourcesRoot() { return Root(); }

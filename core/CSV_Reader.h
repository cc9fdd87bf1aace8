#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/CsvTable.h"

// Reads the design tables packed with the game ("CSV/Table_Buildings_v5.6" is the file
// data/CSV/Table_Buildings_v5.6.csv under the resources root). Each cell is typed on its own: a
// 32-bit integer if it reads as one, else an invariant float, else the text with its quotes and
// backslashes removed. Odd cells never fail; a missing table does, and so does a caller asking a
// row for a column it lacks or for a kind the cell is not, each with the table, row and column.
class CSV_Reader {
public:
    // Every failure of a table or of a caller reading one: the game cannot go on without its data.
    class TableError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // One data line of a table: column name -> value. The checked reads throw TableError naming
    // the table, the row (1-based among the data rows, and the line of the file) and the column.
    class Row {
    public:
        const std::map<std::string, engine::CsvCell>& Cells() const { return cells_; }
        bool Has(const std::string& column) const { return cells_.count(column) != 0; }
        // nullptr when the row has no such column.
        const engine::CsvCell* Find(const std::string& column) const;
        const engine::CsvCell& At(const std::string& column) const;

        // An integer cell only: 7 yes, 7.0 and "7a" no.
        std::int32_t Int(const std::string& column) const;
        // A float cell, or an integer cell widened (a float column may hold a plain 7).
        float Float(const std::string& column) const;
        // The cell as written (quotes and backslashes removed), whatever its kind, so a name
        // such as "2048" or a version "1.10" keeps its digits.
        const std::string& Text(const std::string& column) const;

        const std::string& Table() const { return *table_; }
        size_t Number() const { return number_; }  // 1 = first data row
        size_t Line() const { return line_; }      // 1 = header line of the file

    private:
        friend class CSV_Reader;
        [[noreturn]] void Fail(const std::string& column, const std::string& why) const;

        std::shared_ptr<const std::string> table_;
        size_t number_ = 0;
        size_t line_ = 0;
        std::map<std::string, engine::CsvCell> cells_;
        std::map<std::string, std::string> texts_;
    };

    // Reads the resource `file` (a path without extension) again on every call. Throws
    // TableError when the name is not a plain relative resource name, or the table is missing,
    // unreadable or not text.
    static std::vector<Row> Read(const std::string& file);
    // The same typing over a text already in hand; `table` names it in errors.
    static std::vector<Row> Parse(std::string_view text, const std::string& table);

    // The folder that holds "CSV/..."; the app sets it at start, tests point it elsewhere.
    static void SetResourcesRoot(std::string root);
    static const std::string& ResourcesRoot();
    // The file a resource name maps to, or TableError for a name that could leave the root.
    static std::string ResourcePath(const std::string& file);
};

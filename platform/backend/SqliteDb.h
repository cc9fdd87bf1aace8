#pragma once
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One SQLite connection. Values only ever reach SQL through bound parameters; the statements
// themselves are fixed texts of the service's code.
class SqliteDb {
public:
    class Statement {
    public:
        Statement(SqliteDb& db, const char* sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        // Parameters count from 1, as SQLite numbers them.
        Statement& Bind(int index, const std::string& text);
        Statement& Bind(int index, int64_t number);
        Statement& BindNull(int index);
        // True while a row is available; throws std::runtime_error on an error.
        bool Step();
        // Runs to completion (for writes).
        void Run();
        std::string Text(int column) const;
        int64_t Int(int column) const;
        bool IsNull(int column) const;

    private:
        SqliteDb& db_;
        sqlite3_stmt* stmt_ = nullptr;
    };

    // BEGIN IMMEDIATE on creation, ROLLBACK unless Commit() was called.
    class Transaction {
    public:
        explicit Transaction(SqliteDb& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        SqliteDb& db_;
        bool done_ = false;
    };

    // Opens (creating) the file; throws std::runtime_error naming the file if that fails.
    explicit SqliteDb(const std::string& path);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // For fixed statements without values (schema, pragmas).
    void Exec(const char* sql);
    int64_t Changes() const;

private:
    [[noreturn]] void Fail(const std::string& what) const;

    sqlite3* db_ = nullptr;
};

}  // namespace platform

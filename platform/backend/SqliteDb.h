#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One SQLite connection. Values only ever reach SQL through bound parameters; the statements
// themselves are fixed texts of the service's code.
class SqliteDb {
public:
    // The file is not a database, or its pages are damaged.
    class Damaged : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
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

    enum class Access { ReadWrite, ReadOnly };
    // Opens (creating) the file owner-only; throws std::runtime_error naming the file if that
    // fails, Damaged when the file is not a sound database. ReadOnly opens an existing file
    // and changes nothing in it or beside it (for a look before trusting it).
    explicit SqliteDb(const std::string& path, Access access = Access::ReadWrite);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // For fixed statements without values (schema, pragmas).
    void Exec(const char* sql);
    int64_t Changes() const;
    // Reads every page (quick_check); throws Damaged when one is not sound.
    void CheckIntegrity();

    // Moves a store that is not open, with its -wal and -shm, to the first free
    // "<path>.corrupt-<n>" (and "<path>.corrupt-<n>-wal", "-shm", so the three still open
    // together); returns the new path of the store. Throws std::runtime_error if it cannot.
    static std::string MoveAside(const std::string& path);

private:
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void Throw(int code, const std::string& message) const;

    sqlite3* db_ = nullptr;
};

}  // namespace platform

#include "platform/backend/SqliteDb.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// The store holds cloud snapshots and credential hashes: owner-only, whatever the umask. The
// file is made before SQLite opens it, and SQLite gives its -wal and -shm the file's mode; an
// older store made readable to others is narrowed too.
void MakeOwnerOnly(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot open backend store " + path + ": " + std::strerror(errno));
    struct stat st {};
    // The 0600 above counts only when open creates the file, so an existing one is checked here. A
    // mode of 0644 has 044 in the group and other bits, and masking with 0700 leaves 0600.
    const bool narrowed = ::fstat(fd, &st) == 0 && ((st.st_mode & 077) == 0 || ::fchmod(fd, st.st_mode & 0700) == 0);
    ::close(fd);
    if (!narrowed) throw std::runtime_error("cannot make backend store " + path + " owner-only");
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = path + suffix;
        if (::stat(side.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(side.c_str(), st.st_mode & 0700);
    }
}
}  // namespace

SqliteDb::SqliteDb(const std::string& path, Access access) {
    const bool readOnly = access == Access::ReadOnly;
    if (!readOnly) MakeOwnerOnly(path);
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message and code live in
        // it, so both are taken before it is closed.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        const int code = db_ ? sqlite3_errcode(db_) : SQLITE_NOMEM;
        sqlite3_close(db_);
        db_ = nullptr;
        Throw(code, "cannot open backend store " + path + ": " + why);
    }
    // The server and the operator command may use the file at the same time.
    sqlite3_busy_timeout(db_, 5000);
    // Switching to WAL can write to the file, so a read-only connection stops here.
    if (readOnly) return;
    try {
        // Opening is lazy: this is the first statement to read the file, so a file that is no
        // database shows up here as Damaged.
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA foreign_keys=ON");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // closed by hand.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// Every Statement on this connection must be gone by now: sqlite3_close refuses to close while one
// is unfinalized.
SqliteDb::~SqliteDb() { sqlite3_close(db_); }

void SqliteDb::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        Throw(sqlite3_errcode(db_), "backend store: " + why);
    }
}

int64_t SqliteDb::Changes() const { return sqlite3_changes64(db_); }

void SqliteDb::CheckIntegrity() {
    Statement check(*this, "PRAGMA quick_check");
    // quick_check answers a sound file with the single row "ok"; otherwise its first row describes
    // a problem and becomes the message.
    const std::string first = check.Step() ? check.Text(0) : "";
    if (first != "ok") throw Damaged("backend store: " + first);
}

void SqliteDb::Fail(const std::string& what) const {
    Throw(sqlite3_errcode(db_), "backend store: " + what + ": " + sqlite3_errmsg(db_));
}

void SqliteDb::Throw(int code, const std::string& message) const {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) throw Damaged(message);
    throw std::runtime_error(message);
}

std::string SqliteDb::MoveAside(const std::string& path) {
    auto exists = [](const std::string& p) {
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0;
    };
    for (int n = 1; n < 100000; ++n) {
        const std::string target = path + ".corrupt-" + std::to_string(n);
        // rename replaces an existing target silently, so all three names must be free. If only
        // "a.db.corrupt-1-wal" exists, "a.db" goes to "a.db.corrupt-2".
        if (exists(target) || exists(target + "-wal") || exists(target + "-shm")) continue;
        // The side files first: a store moved without its -wal would lose what the -wal holds.
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string side = path + suffix;
            if (exists(side) && ::rename(side.c_str(), (target + suffix).c_str()) != 0)
                throw std::runtime_error("cannot move " + side + " aside: " + std::strerror(errno));
        }
        if (::rename(path.c_str(), target.c_str()) != 0)
            throw std::runtime_error("cannot move " + path + " aside: " + std::strerror(errno));
        return target;
    }
    throw std::runtime_error("no free name to move " + path + " aside");
}

SqliteDb::Statement::Statement(SqliteDb& db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db_.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) db_.Fail("prepare");
}

SqliteDb::Statement::~Statement() { sqlite3_finalize(stmt_); }

SqliteDb::Statement& SqliteDb::Statement::Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller may pass a temporary.
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        db_.Fail("bind");
    return *this;
}

SqliteDb::Statement& SqliteDb::Statement::Bind(int index, int64_t number) {
    if (sqlite3_bind_int64(stmt_, index, number) != SQLITE_OK) db_.Fail("bind");
    return *this;
}

SqliteDb::Statement& SqliteDb::Statement::BindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) db_.Fail("bind");
    return *this;
}

bool SqliteDb::Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    db_.Fail("step");
}

void SqliteDb::Statement::Run() {
    while (Step()) {
    }
}

std::string SqliteDb::Statement::Text(int column) const {
    const auto* p = sqlite3_column_text(stmt_, column);
    // Asked after the text, so that the length is that of the converted UTF-8; using it keeps
    // embedded zero bytes.
    const int n = sqlite3_column_bytes(stmt_, column);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : "";
}

int64_t SqliteDb::Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

bool SqliteDb::Statement::IsNull(int column) const {
    // Ask this before Text or Int on the same column, since the type is undefined once SQLite has
    // converted the value.
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

SqliteDb::Transaction::Transaction(SqliteDb& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

SqliteDb::Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.Exec("ROLLBACK");
        } catch (...) {
            // Nothing more to undo: SQLite rolls back on its own when the statement failed.
        }
    }
}

void SqliteDb::Transaction::Commit() {
    db_.Exec("COMMIT");
    // Set only after COMMIT succeeded; if it throws, done_ stays false and the destructor tries a
    // rollback.
    done_ = true;
}

}  // namespace platform

#include "engine/save/SaveLibrary.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <openssl/crypto.h>

#include "engine/base/BoundedJson.h"
#include "engine/base/Log.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/DiskWriter.h"
#include "engine/save/SaveCrypto.h"

namespace engine {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::uint32_t kDefaultIterations = 100'000;

// One decoded file as it is on disk.
struct DecodedFile {
    AtomicFile::Stamp stamp;
    std::shared_ptr<Json> doc = std::make_shared<Json>(Json::object());
    // Queued writes still reading `doc` on the writer thread; the next change copies it first.
    std::shared_ptr<std::atomic<int>> lent;
    bool encrypted = false;
    SaveCrypto::Salt salt{};
    std::uint32_t iterations = 0;
    SaveCrypto::Key key{};
    // The default password's generation this key was checked against (0: none), so a save with
    // the same password needs no new check.
    std::uint64_t fitsDefault = 0;
};

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::shared_ptr<DecodedFile> file;
};

struct State {
    std::recursive_mutex mutex;
    fs::path base;
    fs::path resources;
    std::string defaultPassword;
    SaveLibrary::Logger logger;
    SaveLibrary::RecoveryListener recovery;
    AtomicFile::FaultHook fault;
    std::uint32_t iterations = kDefaultIterations;
    SaveCrypto crypto;
    std::optional<SaveCrypto::Salt> folderSalt;  // read or made once per base folder and launch
    std::unordered_set<std::string> failedQueued;  // files whose queued write failed, until saved again
    std::unordered_map<std::string, std::shared_ptr<DecodedFile>> cache;
    std::unordered_map<std::string, fs::path> resolved;  // settings' paths already checked, under their root
    std::uint64_t passwordGeneration = 1;                 // moves on whenever the default password may change
    std::size_t decodes = 0;
};

State& S() {
    static State state;
    return state;
}

void Report(const std::string& message) {
    auto& st = S();
    if (st.logger) {
        st.logger(message);
    } else {
        Log::Error("save: {}", message);
    }
}

// Save paths come from game code and preset tables; keep them inside their root.
std::optional<fs::path> Resolve(const SaveSettings& s) {
    auto& st = S();
    const bool resource = s.location == SaveSettings::Location::Resource;
    const std::string id = (resource ? "r:" : "b:") + s.path;
    if (auto found = st.resolved.find(id); found != st.resolved.end()) return found->second;
    const fs::path& root = resource ? st.resources : st.base;
    if (root.empty()) {
        Report(std::string(resource ? "resources root" : "base folder") + " not set; cannot use '" + s.path + "'");
        return std::nullopt;
    }
    if (s.path.empty() || s.path.find('\0') != std::string::npos) {
        Report("empty or invalid save path");
        return std::nullopt;
    }
    fs::path rel(s.path);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
        Report("save path must be relative: '" + s.path + "'");
        return std::nullopt;
    }
    for (const auto& part : rel) {
        if (part == "..") {
            Report("save path must stay inside its folder: '" + s.path + "'");
            return std::nullopt;
        }
    }
    rel = rel.lexically_normal();
    if (rel.empty() || rel == "." || !rel.has_filename()) {
        Report("save path names no file: '" + s.path + "'");
        return std::nullopt;
    }
    return st.resolved[id] = root / rel;
}

void TellRecovery(const fs::path& file, const fs::path& keptAs, bool restored) {
    if (auto& listener = S().recovery) listener(SaveLibrary::Recovery{file, keptAs, restored});
}

const std::string& PasswordFor(const SaveSettings& s) {
    return s.password.empty() ? S().defaultPassword : s.password;
}

bool ValidLayout(const Json& doc) {
    if (!doc.is_object()) return false;
    for (const auto& [key, entry] : doc.items()) {
        if (!entry.is_object() || !entry.contains("kind") || !entry["kind"].is_string() || !entry.contains("value")) {
            return false;
        }
    }
    return true;
}

enum class DecodeStatus { Ok, Damaged, NoPassword };

DecodeStatus Decode(const std::string& bytes, const std::string& password, DecodedFile& out, std::string& error) {
    auto& st = S();
    std::string text;
    if (SaveCrypto::LooksEncrypted(bytes)) {
        if (password.empty()) {
            error = "file is encrypted and no password is set";
            return DecodeStatus::NoPassword;
        }
        auto opened = st.crypto.Open(bytes, password, error);
        if (!opened) return DecodeStatus::Damaged;
        out.encrypted = true;
        out.salt = opened->salt;
        out.iterations = opened->iterations;
        out.key = opened->key;
        text = std::move(opened->plaintext);
    } else {
        text = bytes;
    }
    ++st.decodes;
    Json doc = engine::BoundedJson::Parse<Json>(text);
    if (out.encrypted) OPENSSL_cleanse(text.data(), text.size());
    if (doc.is_discarded()) {
        error = "not valid JSON (truncated or changed)";
        return DecodeStatus::Damaged;
    }
    if (!ValidLayout(doc)) {
        error = "JSON is not a store of {kind, value} entries";
        return DecodeStatus::Damaged;
    }
    out.doc = std::make_shared<Json>(std::move(doc));
    return DecodeStatus::Ok;
}

// Reads and decodes the file's backup, moving it aside too when it is damaged (a later save
// would otherwise replace it).
std::shared_ptr<DecodedFile> TryBackup(const fs::path& path, const std::string& password, fs::path* movedTo) {
    const fs::path bak = AtomicFile::BackupPath(path);
    if (!AtomicFile::StampOf(bak)) return nullptr;
    std::string error;
    auto bytes = AtomicFile::ReadAll(bak, error);
    auto file = std::make_shared<DecodedFile>();
    DecodeStatus status = bytes ? Decode(*bytes, password, *file, error) : DecodeStatus::Damaged;
    if (status == DecodeStatus::Ok) {
        std::string writeError;
        AtomicFile::WriteOptions options;
        options.fault = S().fault;
        if (AtomicFile::Write(path, *bytes, options, writeError)) {
            Report("restored " + path.string() + " from its backup");
            if (auto stamp = AtomicFile::StampOf(path)) file->stamp = *stamp;
        } else {
            Report("backup of " + path.string() + " is good but could not be put back: " + writeError);
        }
        return file;
    }
    if (status == DecodeStatus::NoPassword) {
        Report("backup " + bak.string() + " left in place: " + error);
        return nullptr;
    }
    std::string moveError;
    if (auto moved = AtomicFile::MoveAside(bak, moveError)) {
        if (movedTo) *movedTo = *moved;
        Report("backup " + bak.string() + " is unreadable (" + error + "); moved to " + moved->string());
    } else {
        Report("backup " + bak.string() + " is unreadable (" + error + ") and could not be moved: " + moveError);
    }
    return nullptr;
}

// The cached file may stand for the disk when it was opened with this very password.
bool CachedFits(DecodedFile& file, const std::string& password) {
    if (!file.encrypted) return true;
    if (password.empty()) return false;
    auto& st = S();
    const bool isDefault = &password == &st.defaultPassword;
    if (isDefault && file.fitsDefault == st.passwordGeneration) return true;
    auto key = st.crypto.DeriveKey(password, file.salt, file.iterations);
    const bool fits = key && CRYPTO_memcmp(key->data(), file.key.data(), key->size()) == 0;
    if (fits && isDefault) file.fitsDefault = st.passwordGeneration;
    return fits;
}

// With the disk writer on, the cache is ahead of the disk while the file's writes are queued: it
// is the file then. Once they are done, the cache learns the stamp they left (or, after a failed
// write, forgets the file so the next read sees the disk).
std::optional<ReadResult> ReadQueued(const fs::path& path, const SaveSettings& s) {
    auto& st = S();
    const std::string id = path.string();
    if (DiskWriter::Pending(path) > 0) {
        auto cached = st.cache.find(id);
        if (cached != st.cache.end() && CachedFits(*cached->second, PasswordFor(s)))
            return ReadResult{ReadStatus::Ok, cached->second};
        DiskWriter::Drain();
    }
    if (auto done = DiskWriter::TakeDone(path)) {
        auto cached = st.cache.find(id);
        if (cached != st.cache.end()) {
            if (done->ok && done->stamp) cached->second->stamp = *done->stamp;
            else st.cache.erase(cached);
        }
        if (!done->ok) {
            // Told here, on the caller's thread, where the logger may be used.
            Report("not saved: " + done->error);
            st.failedQueued.insert(id);
        }
    }
    return std::nullopt;
}

ReadResult Read(const fs::path& path, const SaveSettings& s) {
    auto& st = S();
    const std::string id = path.string();
    if (auto queued = ReadQueued(path, s)) return *queued;
    auto stamp = AtomicFile::StampOf(path);
    if (!stamp) {
        st.cache.erase(id);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(path, ec))) {
            Report(path.string() + " is not a regular file");
            return {ReadStatus::Unreadable, nullptr};
        }
        // A file lost on its own (its backup still there) comes back from the backup.
        if (s.location != SaveSettings::Location::Resource && AtomicFile::StampOf(AtomicFile::BackupPath(path))) {
            DiskWriter::Drain();  // the disk itself is read and written from here on
            Report("save file " + path.string() + " is missing; trying its backup");
            fs::path backupAside;
            auto backup = TryBackup(path, PasswordFor(s), &backupAside);
            TellRecovery(path, backupAside, backup != nullptr);
            if (backup) {
                if (AtomicFile::StampOf(path)) st.cache[id] = backup;
                return {ReadStatus::Ok, backup};
            }
        }
        return {ReadStatus::Missing, nullptr};
    }
    const std::string& password = PasswordFor(s);
    auto cached = st.cache.find(id);
    if (cached != st.cache.end() && cached->second->stamp == *stamp && CachedFits(*cached->second, password))
        return {ReadStatus::Ok, cached->second};
    st.cache.erase(id);
    DiskWriter::Drain();

    std::string error;
    auto bytes = AtomicFile::ReadAll(path, error);
    if (!bytes) {
        Report(error);
        return {ReadStatus::Unreadable, nullptr};
    }
    auto file = std::make_shared<DecodedFile>();
    file->stamp = *stamp;
    DecodeStatus status = Decode(*bytes, password, *file, error);
    if (status == DecodeStatus::Ok) {
        st.cache[id] = file;
        return {ReadStatus::Ok, file};
    }
    if (status == DecodeStatus::NoPassword || s.location == SaveSettings::Location::Resource) {
        Report("cannot read " + path.string() + ": " + error);
        return {ReadStatus::Unreadable, nullptr};
    }
    std::string moveError;
    auto moved = AtomicFile::MoveAside(path, moveError);
    if (!moved) {
        Report("cannot read " + path.string() + " (" + error + ") and cannot move it aside: " + moveError);
        return {ReadStatus::Unreadable, nullptr};
    }
    Report("save file " + path.string() + " is unreadable (" + error + "); moved to " + moved->string());
    auto backup = TryBackup(path, password, nullptr);
    TellRecovery(path, *moved, backup != nullptr);
    if (backup) {
        if (AtomicFile::StampOf(path)) st.cache[id] = backup;
        return {ReadStatus::Ok, backup};
    }
    return {ReadStatus::Missing, nullptr};
}

// The file behind the settings when it reads cleanly; null when its path is refused or it is
// missing or unreadable (each already reported).
std::shared_ptr<DecodedFile> ReadIfOk(const SaveSettings& s) {
    auto path = Resolve(s);
    if (!path) return nullptr;
    ReadResult r = Read(*path, s);
    return r.status == ReadStatus::Ok ? r.file : nullptr;
}

// Resources ship with the game: every write to them is refused, and reported as `refused`.
bool RefuseResource(const SaveSettings& s, const char* refused) {
    if (s.location != SaveSettings::Location::Resource) return false;
    Report(std::string(refused) + ": resources are read-only ('" + s.path + "')");
    return true;
}

constexpr const char* kFolderSaltFile = "save_salt";

// The salt the folder's files are sealed under: 32 hex digits in the base folder, made at the
// first encrypted save. It is no secret (every file's header carries its salt); a missing or
// damaged one is made anew, and the files sealed under the old one still open with theirs.
std::optional<SaveCrypto::Salt> FolderSalt() {
    auto& st = S();
    if (st.folderSalt) return st.folderSalt;
    const fs::path file = st.base / kFolderSaltFile;
    if (AtomicFile::StampOf(file)) {
        DiskWriter::Drain();
        std::string error;
        auto text = AtomicFile::ReadAll(file, error);
        auto digit = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        SaveCrypto::Salt salt{};
        bool good = text && text->size() == salt.size() * 2;
        for (std::size_t i = 0; good && i < salt.size(); ++i) {
            const int high = digit((*text)[2 * i]), low = digit((*text)[2 * i + 1]);
            good = high >= 0 && low >= 0;
            salt[i] = static_cast<unsigned char>(high * 16 + low);
        }
        if (good) return st.folderSalt = salt;
        Report("folder salt " + file.string() + " is unreadable; a new one is made");
    }
    auto salt = SaveCrypto::NewSalt();
    if (!salt) return std::nullopt;
    std::string text;
    for (unsigned char b : *salt) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", b);
        text += hex;
    }
    // Losing it costs one derivation at the next launch, nothing more: no flush ordering needed
    // beyond the writer's own.
    if (DiskWriter::Running()) {
        DiskWriter::Write(file, std::move(text), AtomicFile::WriteOptions{}, nullptr);
    } else if (std::string error; !AtomicFile::Write(file, text, AtomicFile::WriteOptions{}, error)) {
        Report("folder salt not written: " + error);
    }
    return st.folderSalt = salt;
}

// Writes a file's text and seals it on the writer thread. It holds the file's content as it
// was when the save was asked for (a later change copies it first), a copy of the key, and for a
// moment the plain text, which is wiped.
class FileWriter {
public:
    FileWriter(const fs::path& path, const DecodedFile& file) : held_(std::make_shared<Held>()) {
        held_->name = path.string();
        held_->doc = file.doc;
        held_->lent = file.lent;
        held_->encrypted = file.encrypted;
        held_->key = file.key;
        held_->salt = file.salt;
        held_->iterations = file.iterations;
    }
    std::optional<std::string> operator()(std::string& error) const {
        Held& h = *held_;
        std::string text;
        try {
            text = h.doc->dump();
        } catch (const nlohmann::json::exception&) {
            text.clear();
            error = h.name + " would hold text that is not UTF-8";
        }
        h.Release();
        if (!error.empty()) return std::nullopt;
        if (!h.encrypted) return text;
        auto sealed = SaveCrypto::Seal(text, h.key, h.salt, h.iterations);
        OPENSSL_cleanse(text.data(), text.size());
        if (!sealed) error = "encryption of " + h.name + " failed";
        return sealed;
    }

private:
    struct Held {
        std::string name;
        std::shared_ptr<const Json> doc;
        std::shared_ptr<std::atomic<int>> lent;
        bool encrypted = false;
        SaveCrypto::Key key{};
        SaveCrypto::Salt salt{};
        std::uint32_t iterations = 0;
        // The content is no longer read from here on; the frame may change it in place again.
        void Release() {
            doc.reset();
            if (lent) lent->fetch_sub(1, std::memory_order_release);
            lent.reset();
        }
        ~Held() {
            Release();
            OPENSSL_cleanse(key.data(), key.size());
        }
    };
    std::shared_ptr<Held> held_;  // std::function copies its callable
};

// The file's content, ready to be changed: copied first while a queued write still reads it.
Json& Writable(DecodedFile& file) {
    if (file.lent && file.lent->load(std::memory_order_acquire) > 0) {
        file.doc = std::make_shared<Json>(*file.doc);
        file.lent.reset();
    }
    return *file.doc;
}

bool ValidUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c < 0x80) {
            ++p;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) low = 0xA0;    // no overlong forms
            if (c == 0xED) high = 0x9F;   // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;   // nothing past U+10FFFF
        } else {
            return false;
        }
        if (end - p <= more) return false;
        for (int i = 1; i <= more; ++i) {
            const unsigned char b = p[i];
            if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return false;
        }
        p += more + 1;
    }
    return true;
}

// Whether the value can be written as JSON text: every text in it, keys too, is UTF-8.
bool DumpsCleanly(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string: return ValidUtf8(value.get_ref<const std::string&>());
        case Json::value_t::object:
            for (const auto& [k, v] : value.items())
                if (!ValidUtf8(k) || !DumpsCleanly(v)) return false;
            return true;
        case Json::value_t::array:
            for (const auto& v : value)
                if (!DumpsCleanly(v)) return false;
            return true;
        default: return true;
    }
}
bool DumpsCleanly(const std::string& key) { return ValidUtf8(key); }

// Writes the decoded file back to disk in the form its fields say and refreshes the cache.
bool Store(const fs::path& path, const std::shared_ptr<DecodedFile>& file) {
    auto& st = S();
    const std::string id = path.string();
    AtomicFile::WriteOptions options;
    options.keepBackup = true;
    options.fault = st.fault;
    if (DiskWriter::Running()) {
        // Whole and in order on disk soon, its text written and sealed on the writer thread in
        // its turn; until then the cache is the file.
        if (!file->lent || file->lent->load(std::memory_order_acquire) == 0)
            file->lent = std::make_shared<std::atomic<int>>(0);
        file->lent->fetch_add(1, std::memory_order_relaxed);
        DiskWriter::Write(path, FileWriter(path, *file), std::move(options), nullptr);
        st.cache[id] = file;
        return true;
    }
    std::string text;
    try {
        text = file->doc->dump();
    } catch (const nlohmann::json::exception&) {
        st.cache.erase(id);
        Report("not saved: " + path.string() + " would hold text that is not UTF-8");
        return false;
    }
    std::string bytes;
    if (file->encrypted) {
        auto sealed = SaveCrypto::Seal(text, file->key, file->salt, file->iterations);
        OPENSSL_cleanse(text.data(), text.size());
        if (!sealed) {
            st.cache.erase(id);
            Report("not saved: encryption of " + path.string() + " failed");
            return false;
        }
        bytes = std::move(*sealed);
    } else {
        bytes = std::move(text);
    }
    std::string error;
    if (!AtomicFile::Write(path, bytes, options, error)) {
        st.cache.erase(id);
        Report("not saved: " + error);
        return false;
    }
    auto stamp = AtomicFile::StampOf(path);
    if (!stamp) {
        st.cache.erase(id);
        return true;
    }
    file->stamp = *stamp;
    st.cache[id] = file;
    return true;
}

}  // namespace

void SaveLibrary::SetBaseFolder(const fs::path& folder) {
    std::lock_guard lock(S().mutex);
    DiskWriter::Drain();
    S().folderSalt.reset();
    S().base = folder;
    S().resolved.clear();
    S().cache.clear();
}

fs::path SaveLibrary::BaseFolder() {
    std::lock_guard lock(S().mutex);
    return S().base;
}

void SaveLibrary::SetResourcesRoot(const fs::path& folder) {
    std::lock_guard lock(S().mutex);
    DiskWriter::Drain();
    S().resources = folder;
    S().resolved.clear();
    S().cache.clear();
}

void SaveLibrary::SetDefaultPassword(const std::string& password) {
    std::lock_guard lock(S().mutex);
    OPENSSL_cleanse(S().defaultPassword.data(), S().defaultPassword.size());
    S().defaultPassword = password;
    ++S().passwordGeneration;
}

void SaveLibrary::SetLogger(Logger logger) {
    std::lock_guard lock(S().mutex);
    S().logger = std::move(logger);
}

void SaveLibrary::SetKdfIterations(std::uint32_t iterations) {
    std::lock_guard lock(S().mutex);
    S().iterations = std::clamp(iterations, SaveCrypto::kMinIterations, SaveCrypto::kMaxIterations);
}

void SaveLibrary::SetRecoveryListener(RecoveryListener listener) {
    std::lock_guard lock(S().mutex);
    S().recovery = std::move(listener);
}

void SaveLibrary::SetWriteFaultForTests(std::function<bool(std::size_t)> fault) {
    std::lock_guard lock(S().mutex);
    S().fault = std::move(fault);
}

void SaveLibrary::ClearCache() {
    std::lock_guard lock(S().mutex);
    DiskWriter::Drain();
    S().folderSalt.reset();
    S().cache.clear();
    ++S().passwordGeneration;
    S().crypto.ClearKeys();
}

void SaveLibrary::ClearFileCache() {
    std::lock_guard lock(S().mutex);
    DiskWriter::Drain();
    S().cache.clear();
}

void SaveLibrary::ResetForTests() {
    std::lock_guard lock(S().mutex);
    DiskWriter::Drain();
    S().failedQueued.clear();
    S().folderSalt.reset();
    auto& st = S();
    st.base.clear();
    st.resources.clear();
    OPENSSL_cleanse(st.defaultPassword.data(), st.defaultPassword.size());
    st.defaultPassword.clear();
    st.logger = nullptr;
    st.recovery = nullptr;
    st.fault = nullptr;
    st.iterations = kDefaultIterations;
    st.cache.clear();
    st.resolved.clear();
    ++st.passwordGeneration;
    st.crypto.ClearKeys();
}

void SaveLibrary::LogError(const std::string& message) {
    std::lock_guard lock(S().mutex);
    Report(message);
}

bool SaveLibrary::SaveEncoded(const std::string& key, const std::string& kind, Json value, const SaveSettings& s) {
    auto& st = S();
    std::lock_guard lock(st.mutex);
    if (RefuseResource(s, "not saved")) return false;
    auto path = Resolve(s);
    if (!path) return false;
    ReadResult current = Read(*path, s);
    if (current.status == ReadStatus::Unreadable) {
        Report("not saved: " + path->string() + " could not be read and is left as it is");
        return false;
    }
    // Changed in place: a failed write drops the cache entry, so the next read sees the disk.
    auto file = current.file ? current.file : std::make_shared<DecodedFile>();

    if (s.encryption == SaveSettings::Encryption::Aes) {
        const std::string& password = PasswordFor(s);
        if (password.empty()) {
            Report("not saved: encryption asked for " + path->string() + " without a password");
            return false;
        }
        // Read() opened an encrypted file with this very password, so its key carries on. Files
        // are sealed under the folder's salt, so one derivation serves them all: a new file takes
        // it, and a file of another salt moves to it at its next save (its own count kept apart).
        const auto salt = FolderSalt();
        if (!file->encrypted || (salt && file->salt != *salt && file->iterations == st.iterations)) {
            auto derived = salt ? st.crypto.DeriveKey(password, *salt, st.iterations) : std::nullopt;
            if (!derived) {
                Report("not saved: no key for " + path->string() + " (random source or derivation failed)");
                return false;
            }
            file->encrypted = true;
            file->salt = *salt;
            file->iterations = st.iterations;
            file->key = *derived;
            file->fitsDefault = 0;
        }
    } else if (file->encrypted) {
        Report("not saved: " + path->string() + " is encrypted and this write would store it in the clear");
        return false;
    }
    if (!DumpsCleanly(key) || !DumpsCleanly(value)) {
        st.cache.erase(path->string());
        Report("not saved: " + path->string() + " would hold text that is not UTF-8");
        return false;
    }
    Json entry = Json::object();
    entry["kind"] = kind;
    entry["value"] = std::move(value);
    Writable(*file)[key] = std::move(entry);
    if (!Store(*path, file)) return false;
    // A queued write that failed is told at the file's next save, so the game can say so.
    if (st.failedQueued.erase(path->string()) > 0) {
        Report("not saved: the last write of " + path->string() + " failed; this save is queued again");
        return false;
    }
    return true;
}

std::optional<Json> SaveLibrary::LoadEncoded(const std::string& key, const std::string& kind, const SaveSettings& s) {
    std::lock_guard lock(S().mutex);
    auto file = ReadIfOk(s);
    if (!file) return std::nullopt;
    auto found = file->doc->find(key);
    if (found == file->doc->end()) return std::nullopt;
    const std::string& stored = (*found)["kind"].get_ref<const std::string&>();
    if (!kind.empty() && stored != kind) {
        Report("key '" + key + "' in " + s.path + " holds " + stored + ", not " + kind);
        return std::nullopt;
    }
    return (*found)["value"];
}

bool SaveLibrary::KeyExists(const std::string& key, const SaveSettings& s) {
    std::lock_guard lock(S().mutex);
    auto file = ReadIfOk(s);
    return file && file->doc->contains(key);
}

bool SaveLibrary::FileExists(const SaveSettings& s) {
    std::lock_guard lock(S().mutex);
    auto path = Resolve(s);
    if (!path) return false;
    if (DiskWriter::Pending(*path) > 0) {
        if (S().cache.contains(path->string())) return true;  // a write of it is queued
        DiskWriter::Drain();
    }
    return AtomicFile::StampOf(*path).has_value();
}

SaveLibrary::Probe SaveLibrary::ProbeFile(const SaveSettings& s) {
    auto& st = S();
    std::lock_guard lock(st.mutex);
    auto path = Resolve(s);
    if (!path) return Probe::Missing;
    DiskWriter::Drain();
    if (!AtomicFile::StampOf(*path)) return Probe::Missing;
    std::string error;
    auto bytes = AtomicFile::ReadAll(*path, error);
    if (!bytes) return Probe::Damaged;
    if (!SaveCrypto::LooksEncrypted(*bytes)) {
        const Json doc = Json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
        return !doc.is_discarded() && ValidLayout(doc) ? Probe::Opens : Probe::Damaged;
    }
    const std::string& password = PasswordFor(s);
    if (password.empty()) return Probe::Damaged;
    SaveCrypto::OpenFailure failure = SaveCrypto::OpenFailure::None;
    auto opened = st.crypto.Open(*bytes, password, error, &failure);
    if (opened) {
        OPENSSL_cleanse(opened->plaintext.data(), opened->plaintext.size());
        return Probe::Opens;
    }
    return failure == SaveCrypto::OpenFailure::Authentication ? Probe::FailsAuthentication : Probe::Damaged;
}

bool SaveLibrary::DeleteFile(const SaveSettings& s) {
    auto& st = S();
    std::lock_guard lock(st.mutex);
    if (RefuseResource(s, "not deleted")) return false;
    auto path = Resolve(s);
    if (!path) return false;
    st.cache.erase(path->string());
    if (DiskWriter::Running()) return DiskWriter::Remove(*path, nullptr);
    std::string error;
    if (!AtomicFile::Remove(*path, error)) {
        Report(error);
        return false;
    }
    return true;
}

bool SaveLibrary::DeleteKey(const std::string& key, const SaveSettings& s) {
    std::lock_guard lock(S().mutex);
    if (RefuseResource(s, "not deleted")) return false;
    auto path = Resolve(s);
    if (!path) return false;
    ReadResult r = Read(*path, s);
    if (r.status != ReadStatus::Ok) return r.status == ReadStatus::Missing;
    if (!r.file->doc->contains(key)) return true;
    Writable(*r.file).erase(key);
    return Store(*path, r.file);
}

std::vector<std::string> SaveLibrary::Keys(const SaveSettings& s) {
    std::lock_guard lock(S().mutex);
    std::vector<std::string> keys;
    auto file = ReadIfOk(s);
    if (!file) return keys;
    for (const auto& [k, entry] : file->doc->items()) keys.push_back(k);
    return keys;
}

std::optional<Json> SaveLibrary::LoadJson(const std::string& key, const SaveSettings& s) {
    return LoadEncoded(key, std::string(), s);
}

std::size_t SaveLibrary::KeyDerivationCount() {
    std::lock_guard lock(S().mutex);
    return S().crypto.DerivationCount();
}

std::size_t SaveLibrary::FileDecodeCount() {
    std::lock_guard lock(S().mutex);
    return S().decodes;
}

}  // namespace engine

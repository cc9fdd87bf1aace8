#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/save/OrderedMap.h"
#include "engine/save/SaveSettings.h"
#include "engine/save/SaveValueCodec.h"

namespace engine {

// Typed key/value files. A file holds one JSON object {key: {"kind": ..., "value": ...}}; it is
// written whole at every change, either as plain JSON or sealed with AES-256-GCM (see
// SaveCrypto), through AtomicFile so a crash leaves the old or the new file, with the previous
// good file kept as "<file>.bak".
//
// Reading recognises an encrypted file by its header whatever the settings say; the settings'
// encryption only decides how a write stores the file. An empty password means the default
// password, so default-settings key and file tests work on the game's encrypted stores.
//
// A file that can't be decrypted or parsed (truncated, changed, other password) is moved aside to
// "<file>.corrupt-<n>" and reported through the logger; then the backup is tried, and restored as
// the file when it is good; otherwise the caller sees no value. Nothing is replaced before it is
// moved aside. Decoded files stay in memory until the file changes on disk.
//
// All calls finish their file work before returning, unless the DiskWriter runs: then writes and
// deletes are queued to it in order (Save returns true once queued; a failed write is told to the
// logger at the file's next use, on that caller's thread, the file forgotten from the cache, and
// its next Save returns false) and the cache stands for the file until they are done. They
// may be called from any thread (one lock), though the game calls them from the main thread.
class SaveLibrary {
public:
    using Logger = std::function<void(const std::string&)>;

    // Set once at start. Until a base folder is set, file calls fail with a logged error.
    static void SetBaseFolder(const std::filesystem::path& folder);
    static std::filesystem::path BaseFolder();
    static void SetResourcesRoot(const std::filesystem::path& folder);
    // Used when a call's settings leave the password empty. The game sets its save password here.
    static void SetDefaultPassword(const std::string& password);
    // Errors and recoveries; by default they go to the engine log as errors. Messages never hold
    // passwords or keys.
    static void SetLogger(Logger logger);
    // PBKDF2 count for files created from now on (100,000 by default), kept inside the counts a
    // file may claim (SaveCrypto::kMinIterations..kMaxIterations); existing files keep theirs.
    static void SetKdfIterations(std::uint32_t iterations);
    // One recovery of a save file that could not be read as it was: told after the backup was
    // tried, so the game can tell the player and name the file.
    struct Recovery {
        std::filesystem::path file;    // the save file
        std::filesystem::path keptAs;  // where its unreadable bytes went (empty: the file was missing)
        bool restored = false;         // its backup was good and is the file now
    };
    using RecoveryListener = std::function<void(const Recovery&)>;
    static void SetRecoveryListener(RecoveryListener listener);
    // Simulated crash during a write; see AtomicFile::FaultHook. Empty function to switch off.
    static void SetWriteFaultForTests(std::function<bool(std::size_t bytesWritten)> fault);
    // Forgets decoded files and derived keys, as a restart of the game would.
    static void ClearCache();
    // Forgets decoded files only (the next load reads the disk, without a new key derivation).
    static void ClearFileCache();
    // Back to the state of a fresh start (folders, password, logger, hooks, caches).
    static void ResetForTests();

    // Replaces the key's value and rewrites the file. False (and a log line) when nothing could be
    // written, e.g. a read-only resource, a file that can't be read in place, a disk error.
    template <class T>
    static bool Save(const std::string& key, const T& value, const SaveSettings& s) {
        nlohmann::ordered_json encoded;
        if (!SaveValueCodec<T>::Encode(value, encoded)) {
            LogError("not saved: key '" + key + "' holds a value JSON can't keep exactly");
            return false;
        }
        return SaveEncoded(key, SaveValueCodec<T>::Kind(), std::move(encoded), s);
    }
    static bool Save(const std::string& key, const char* value, const SaveSettings& s) {
        return Save<std::string>(key, std::string(value), s);
    }

    // No value when the file or key is absent, the stored kind differs from T, or the file is
    // unreadable (after the recovery described above).
    template <class T>
    static std::optional<T> Load(const std::string& key, const SaveSettings& s) {
        auto json = LoadEncoded(key, SaveValueCodec<T>::Kind(), s);
        if (!json) return std::nullopt;
        auto value = SaveValueCodec<T>::Decode(*json);
        if (!value) LogError("key '" + key + "' in " + s.path + " has a malformed value");
        return value;
    }

    static bool KeyExists(const std::string& key, const SaveSettings& s);
    static bool KeyExists(const std::string& key, const std::string& path) {
        return KeyExists(key, SaveSettings::File(path));
    }
    static bool FileExists(const SaveSettings& s);
    static bool FileExists(const std::string& path) { return FileExists(SaveSettings::File(path)); }
    // What reading the file with the settings' password would meet, found without caching,
    // recovering or moving anything: an encrypted file that fails its authentication was written
    // with another password or changed since; one that fails in any other way is damaged.
    enum class Probe { Missing, Opens, FailsAuthentication, Damaged };
    static Probe ProbeFile(const SaveSettings& s);
    // Deletes the file, its backup and any leftover temporary (damaged copies are kept).
    static bool DeleteFile(const SaveSettings& s);
    static bool DeleteFile(const std::string& path) { return DeleteFile(SaveSettings::File(path)); }
    // Removes one key and rewrites the file in the form it already has.
    static bool DeleteKey(const std::string& key, const SaveSettings& s);
    // Keys in the order they were first saved.
    static std::vector<std::string> Keys(const SaveSettings& s);
    // The stored value as JSON, whatever its kind (for debug prints of a store).
    static std::optional<nlohmann::ordered_json> LoadJson(const std::string& key, const SaveSettings& s);

    // Counters for tests and benchmarks: key derivations run, files read and decoded from disk.
    static std::size_t KeyDerivationCount();
    static std::size_t FileDecodeCount();

private:
    static bool SaveEncoded(const std::string& key, const std::string& kind, nlohmann::ordered_json value,
                            const SaveSettings& s);
    static std::optional<nlohmann::ordered_json> LoadEncoded(const std::string& key, const std::string& kind,
                                                             const SaveSettings& s);
    static void LogError(const std::string& message);
};

}  // namespace engine

#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// File operations that survive a crash or power cut at any point: a new content is written to
// "<file>.tmp", flushed to disk, renamed over the file, and the folder flushed, so the file on
// disk is always either the old or the new one, whole. Files are created readable by the owner
// only. Used by the save library and the preferences.
class AtomicFile {
public:
    // Identity of the file's current content as the file system reports it; a changed stamp
    // means someone else wrote the file.
    struct Stamp {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t mtimeSec = 0, mtimeNsec = 0;
        bool operator==(const Stamp&) const = default;
    };

    // Called with the number of bytes already written; returning true kills the write there,
    // as a crash would (the partial .tmp is left behind, the file itself untouched).
    using FaultHook = std::function<bool(std::size_t bytesWritten)>;

    // One step that reads or changes the disk, as a crash test sees it: announced just before it
    // runs (done false) and just after (done true). Write covers the whole temporary file (its
    // path is the file it will replace; bytes its new content); Rename puts it in place; Link and
    // Unlink make and drop backups and damaged copies.
    enum class Operation { Read, Write, Link, Unlink, Rename, SyncFolder };
    struct Event {
        Operation operation;
        const std::filesystem::path& path;
        bool done;
        const std::string* bytes;
    };
    using OperationHook = void (*)(const Event&);

    struct WriteOptions {
        // Keep the replaced content as "<file>.bak" (a hard link when the file system has them).
        bool keepBackup = false;
        FaultHook fault;
    };

    static constexpr std::size_t kMaxReadSize = 256u << 20;

    static std::filesystem::path TempPath(const std::filesystem::path& file);
    static std::filesystem::path BackupPath(const std::filesystem::path& file);

    static std::optional<Stamp> StampOf(const std::filesystem::path& file);
    // Empty optional and a reason when the file can't be read (or is absurdly large).
    static std::optional<std::string> ReadAll(const std::filesystem::path& file, std::string& error);
    // Creates missing parent folders. False and a reason when any step fails or the fault hook
    // stopped it; the previous file is whole in every such case.
    static bool Write(const std::filesystem::path& file, const std::string& bytes, const WriteOptions& options,
                      std::string& error);
    // Moves the file to the first free "<file>.corrupt-<n>" (n from 1), never replacing one.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);
    // Removes the file with its .bak and any leftover .tmp. False only when one stays behind.
    static bool Remove(const std::filesystem::path& file, std::string& error);
    static bool SyncFolder(const std::filesystem::path& folder);

    // Process-wide, for crash tests that stop the program at a chosen step; nothing else sets it.
    // Unset (the default) it costs one load per operation.
    static void SetOperationHookForTests(OperationHook hook);
};

}  // namespace engine

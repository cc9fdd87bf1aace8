#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/save/AtomicFile.h"

namespace engine {

// One thread that carries out the save files' and preferences' atomic writes in the order they
// were asked for, so the flushes never hold up a frame. Every write is whole on disk or not at
// all, and a later one never lands before an earlier one: a kill at any moment leaves a prefix of
// the writes asked for. Off until Start; while off, Write and Remove run at once on the caller's
// thread, as they always did.
//
// The callers keep the newest content in memory; whoever reads the disk itself (a file not cached,
// a backup, a move aside) calls Drain first, so it sees what was asked for and no two threads ever
// touch the save folder at once.
class DiskWriter {
public:
    using Reporter = std::function<void(const std::string&)>;

    static void Start();
    // Finishes the queued writes, then ends the thread. Also run at exit.
    static void Stop();
    static bool Running();

    // Queues an atomic write (see AtomicFile::Write). A failure is told to `report` when given
    // (from the writer thread, so it must be safe to call there) and kept for TakeDone. True when
    // queued, or when written at once (not running).
    static bool Write(const std::filesystem::path& file, std::string bytes, AtomicFile::WriteOptions options,
                      Reporter report);
    // The same with the bytes made on the writer thread, in their turn (sealing a save there keeps
    // its cost off the frame). No bytes (the reason in the error) fails the step like a bad write.
    // Not running, `make` runs at once on the caller's thread.
    using Maker = std::function<std::optional<std::string>(std::string& error)>;
    static bool Write(const std::filesystem::path& file, Maker make, AtomicFile::WriteOptions options,
                      Reporter report);
    // Queues an AtomicFile::Remove.
    static bool Remove(const std::filesystem::path& file, Reporter report);
    // Waits until every queued step is done. Cheap when nothing is queued.
    static void Drain();

    // Queued steps of this file not yet done.
    static int Pending(const std::filesystem::path& file);
    // The outcome of the file's last finished step since the last call, once: the file's stamp
    // after a good write, an empty stamp after a failure or a removal.
    struct Done {
        bool ok = false;
        std::optional<AtomicFile::Stamp> stamp;
        std::string error;  // why it failed
    };
    static std::optional<Done> TakeDone(const std::filesystem::path& file);
};

}  // namespace engine

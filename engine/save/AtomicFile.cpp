/*
 * Replaces files so that a crash leaves the old or the new content under the name, not a mixture.
 * Write fills and flushes a temp file beside the target, keeps the old file as a backup if asked,
 * renames the temp file over the target and flushes the folder; the safety rests on that order.
 * Remove and MoveAside delete a file or set it aside under a free name. Disk steps run through
 * Around, which tells a test hook before and after, and failures come back as a result plus an
 * error text.
 */
#include "engine/save/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

using Operation = AtomicFile::Operation;

std::atomic<AtomicFile::OperationHook> g_hook{nullptr};

// Runs one disk step between its two announcements to the crash-test hook, when one is set.
template <class Step>
auto Around(Operation operation, const fs::path& path, Step&& step, const std::string* bytes = nullptr) {
    // Loaded once, so both announcements of a step go to the same hook even if it is changed
    // meanwhile.
    const auto hook = g_hook.load(std::memory_order_relaxed);
    if (hook) hook(AtomicFile::Event{operation, path, false, bytes});
    auto result = step();
    if (hook) {
        const int err = errno;  // the caller reads the step's errno
        hook(AtomicFile::Event{operation, path, true, bytes});
        errno = err;
    }
    return result;
}

// Takes the error number as a value, since building the text may change errno.
std::string Reason(const char* what, const fs::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// write() may take fewer bytes than asked: if 4 of 10 go out, the loop goes on with the other 6. A
// call interrupted by a signal is tried again.
bool WriteFully(int fd, const char* data, std::size_t size, int& err) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes bytes to a fresh file and flushes it to disk. The fault hook decides how much of it a
// simulated crash lets through.
bool WriteAndSync(const fs::path& path, const std::string& bytes, const AtomicFile::FaultHook& fault,
                  std::string& error) {
    // O_TRUNC clears what an interrupted write left under this name, and O_NOFOLLOW refuses a
    // symbolic link there. A newly created file gets at most mode 0600, which the rename later
    // carries to the target.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = Reason("cannot create", path, errno);
        return false;
    }
    std::size_t allowed = bytes.size();
    bool killed = false;
    if (fault) {
        // Asks about each length from 0 to the full size, and the first yes sets the cut: a yes at
        // 2 lets 2 bytes through. A yes at the full size means a crash after the data but before
        // the flush.
        for (std::size_t i = 0; i <= bytes.size(); ++i) {
            if (fault(i)) {
                allowed = i;
                killed = true;
                break;
            }
        }
    }
    int err = 0;
    bool ok = WriteFully(fd, bytes.data(), allowed, err);
    if (!ok) error = Reason("cannot write", path, err);
    if (ok && killed) {
        ::close(fd);
        // The partial file stays on disk unflushed, as after a real crash.
        error = "write of " + path.string() + " interrupted after " + std::to_string(allowed) + " bytes";
        return false;
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Reason("cannot flush", path, errno);
    }
    // Closes in every case, but reports a close failure only if nothing failed before, so the
    // first error is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Reason("cannot close", path, errno);
    }
    return ok;
}

bool Exists(const fs::path& p) {
    struct stat st;
    // lstat doesn't follow links, so a symbolic link counts as existing even when its target is
    // gone.
    return ::lstat(p.c_str(), &st) == 0;
}

std::optional<std::string> ReadWhole(const fs::path& file, std::string& error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason("cannot open", file, errno);
        return std::nullopt;
    }
    struct stat st;
    // Checks the opened descriptor rather than the path, so the answer is about the very file that
    // will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "not a regular file: " + file.string();
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(st.st_size) > AtomicFile::kMaxReadSize) {
        ::close(fd);
        error = "file too large: " + file.string();
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Reason("cannot read", file, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // Checked again while reading, because the file can grow after fstat gave its size.
        if (out.size() > AtomicFile::kMaxReadSize) {
            ::close(fd);
            error = "file too large: " + file.string();
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

}  // namespace

fs::path AtomicFile::TempPath(const fs::path& file) { return fs::path(file.string() + ".tmp"); }
fs::path AtomicFile::BackupPath(const fs::path& file) { return fs::path(file.string() + ".bak"); }

std::optional<AtomicFile::Stamp> AtomicFile::StampOf(const fs::path& file) {
    struct stat st;
    // Nothing is returned for a missing file or for anything but a regular file; stat follows
    // symbolic links.
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    Stamp s;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.mtimeSec = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    s.mtimeNsec = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return s;
}

std::optional<std::string> AtomicFile::ReadAll(const fs::path& file, std::string& error) {
    return Around(Operation::Read, file, [&] { return ReadWhole(file, error); });
}

bool AtomicFile::Write(const fs::path& file, const std::string& bytes, const WriteOptions& options,
                       std::string& error) {
    std::error_code ec;
    // A bare file name has no parent path, but the folder must have a name to be created and
    // flushed.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create folder " + folder.string() + ": " + ec.message();
        return false;
    }
    // In the same folder, since rename can't move a file across file systems.
    const fs::path tmp = TempPath(file);
    // The hook is told the final path, though the bytes go to the temp file.
    if (!Around(Operation::Write, file, [&] { return WriteAndSync(tmp, bytes, options.fault, error); }, &bytes))
        return false;

    if (options.keepBackup) {
        // The old backup must also go because link() fails when the new name already exists.
        const fs::path bak = BackupPath(file);
        // A backup older than the file it backs up must never come back, so it goes even when
        // there is no file to keep this time.
        if (Around(Operation::Unlink, bak, [&] { return ::unlink(bak.c_str()); }) != 0 && errno != ENOENT) {
            error = Reason("cannot replace backup", bak, errno);
            return false;
        }
        // A link leaves the file under its own name, so it is there until the rename replaces it.
        if (Exists(file) && Around(Operation::Link, bak, [&] { return ::link(file.c_str(), bak.c_str()); }) != 0) {
            // No hard links here: copy instead, flushed like any other write.
            auto old = ReadAll(file, error);
            // No fault hook is passed here, so a simulated crash cuts only the temp file.
            if (!old || !Around(Operation::Write, bak, [&] { return WriteAndSync(bak, *old, nullptr, error); }, &*old))
                return false;
        }
    }
    // Rename swaps the name in one step, and the data was flushed before it, so the name can't
    // come to point at unwritten bytes.
    if (Around(Operation::Rename, file, [&] { return ::rename(tmp.c_str(), file.c_str()); }) != 0) {
        error = Reason("cannot rename over", file, errno);
        return false;
    }
    // Flushing the folder makes the rename itself last. A failure here comes after the swap, so
    // the file already has its new content.
    if (!SyncFolder(folder)) {
        error = "cannot flush folder " + folder.string();
        return false;
    }
    return true;
}

// Takes the first free number: with .corrupt-1 present, the file becomes .corrupt-2. link() fails
// on an existing name, so an earlier copy isn't overwritten.
std::optional<fs::path> AtomicFile::MoveAside(const fs::path& file, std::string& error) {
    for (int n = 1; n < 100000; ++n) {
        fs::path target(file.string() + ".corrupt-" + std::to_string(n));
        if (Around(Operation::Link, target, [&] { return ::link(file.c_str(), target.c_str()); }) == 0) {
            // Until this unlink both names lead to the same data, so stopping in between loses
            // nothing.
            if (Around(Operation::Unlink, file, [&] { return ::unlink(file.c_str()); }) != 0) {
                error = Reason("cannot remove after copying aside", file, errno);
                return std::nullopt;
            }
        } else if (errno == EEXIST) {
            continue;
        } else {
            // File systems without hard links: check, then rename (the folder is ours alone).
            if (Exists(target)) continue;
            // rename() would replace an existing target, which is why the name is checked first.
            if (Around(Operation::Rename, target, [&] { return ::rename(file.c_str(), target.c_str()); }) != 0) {
                error = Reason("cannot move aside", file, errno);
                return std::nullopt;
            }
        }
        SyncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
        return target;
    }
    error = "too many damaged copies beside " + file.string();
    return std::nullopt;
}

bool AtomicFile::Remove(const fs::path& file, std::string& error) {
    bool ok = true;
    // The backup goes first: a delete cut short must never leave a backup without its file, since
    // a lost file is restored from its backup.
    for (const fs::path& p : {BackupPath(file), TempPath(file), file}) {
        // A file that isn't there counts as deleted. After a failure the loop still tries the
        // rest, and error holds the last failure.
        if (Around(Operation::Unlink, p, [&] { return ::unlink(p.c_str()); }) != 0 && errno != ENOENT) {
            error = Reason("cannot delete", p, errno);
            ok = false;
        }
    }
    SyncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    return ok;
}

bool AtomicFile::SyncFolder(const fs::path& folder) {
    return Around(Operation::SyncFolder, folder, [&] {
        // fsync needs a descriptor, so the folder itself is opened read-only.
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        bool ok = ::fsync(fd) == 0;
        ::close(fd);
        return ok;
    });
}

// A null hook turns the announcements off.
void AtomicFile::SetOperationHookForTests(OperationHook hook) { g_hook.store(hook, std::memory_order_relaxed); }

}  // namespace engine

/*
 * Reads, replaces, appends to and sets aside files in one folder. Each operation builds its path
 * through PathOf, which throws unless the name is a plain file name. Replacement writes a
 * temporary file beside the target and renames it over, so a reader finds the old content or the
 * new, never a mixture; appending changes the file in place.
 */
#include "platform/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Reads errno, so it must be called straight after the failing call, before another can change it.
std::runtime_error SystemError(const std::string& what, const std::string& path) {
    return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

void WriteAll(int fd, const std::string& data, const std::string& path) {
    size_t done = 0;
    // One write may take only part of the data: if 4 of 10 bytes are taken, the next turn sends 6
    // from offset 4. A call interrupted by a signal is simply repeated.
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw SystemError("cannot write", path);
        }
        done += static_cast<size_t>(n);
    }
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    if (path_.empty()) throw std::invalid_argument("data folder path is empty");
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
    if (ec || !std::filesystem::is_directory(path_))
        throw std::runtime_error("cannot create data folder " + path_ + ": " + ec.message());
}

bool DataFolder::IsPlainFileName(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    // The explicit length 3 keeps the NUL character in the set; without it the string would end
    // after the backslash.
    return fileName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string DataFolder::PathOf(const std::string& fileName) const {
    if (!IsPlainFileName(fileName))
        throw std::invalid_argument("not a plain file name: \"" + fileName + "\"");
    return path_ + "/" + fileName;
}

std::optional<std::string> DataFolder::ReadText(const std::string& fileName) const {
    std::ifstream in(PathOf(fileName), std::ios::binary);
    // No value means the file could not be opened; an empty file gives an empty string.
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void DataFolder::WriteAtomic(const std::string& fileName, const std::string& content,
                             mode_t mode) const {
    const std::string target = PathOf(fileName);
    // The temporary file shares the target's folder because rename replaces atomically only within
    // one file system.
    const std::string temp = target + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) throw SystemError("cannot create", temp);
    try {
        // open() honours the umask; the mode must hold exactly (secrets stay 0600).
        if (::fchmod(fd, mode) != 0) throw SystemError("cannot set mode of", temp);
        WriteAll(fd, content, temp);
        // Flushed before the rename; otherwise a crash could leave the target's name on content
        // that never reached the disk.
        if (::fsync(fd) != 0) throw SystemError("cannot flush", temp);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw SystemError("cannot replace", target);
    }
    // Flushing the folder makes the rename itself durable. A failure here is not reported, as the
    // new content is already in place.
    int dir = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void DataFolder::AppendLine(const std::string& fileName, const std::string& line,
                            mode_t mode) const {
    const std::string target = PathOf(fileName);
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, mode);
    if (fd < 0) throw SystemError("cannot open", target);
    try {
        // Line and newline go out as one buffer, so in the usual single write no other appender
        // comes between them.
        WriteAll(fd, line + "\n", target);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

std::string DataFolder::MoveAside(const std::string& fileName) const {
    const std::string from = PathOf(fileName);
    const std::string to = from + ".bad";
    if (::access(from.c_str(), F_OK) != 0) return "";
    // The rename replaces an earlier .bad file of the same name, so only the latest one is kept.
    if (::rename(from.c_str(), to.c_str()) != 0) throw SystemError("cannot move aside", from);
    return to;
}

}  // namespace platform

#pragma once
#include <optional>
#include <string>
#include <sys/types.h>

namespace platform {

// The player's data folder as the stand-ins see it: only plain file names inside it are
// accepted, so a name that came from outside can never reach another folder.
class DataFolder {
public:
    // Creates the folder if it is missing; throws std::runtime_error if that fails.
    explicit DataFolder(std::string path);

    const std::string& path() const { return path_; }

    // Full path of a file in the folder. Throws std::invalid_argument for an empty name, a name
    // with a separator or a NUL, or "." / "..".
    std::string PathOf(const std::string& fileName) const;
    static bool IsPlainFileName(const std::string& fileName);

    std::optional<std::string> ReadText(const std::string& fileName) const;
    // Whole-file replace: temporary file, fsync, rename, folder fsync, so a crash leaves the old
    // or the new content, never a mix. Throws std::runtime_error on failure.
    void WriteAtomic(const std::string& fileName, const std::string& content, mode_t mode) const;
    // One write() of line + '\n' with O_APPEND, so concurrent writers never interleave a line.
    void AppendLine(const std::string& fileName, const std::string& line, mode_t mode) const;
    // Moves a damaged file aside (name + ".bad", replacing an older one) so nothing is lost
    // before it is rewritten. Returns the new path, empty if there was nothing to move.
    std::string MoveAside(const std::string& fileName) const;

private:
    std::string path_;
};

}  // namespace platform

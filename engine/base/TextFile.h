#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Whole data files read into memory with a size cap, so a wrong path or a huge file fails with a
// reason instead of exhausting memory.
class TextFile {
public:
    // The file's bytes; nullopt with `why` set ("not found or not a regular file", "cannot read
    // its size", "larger than N MiB", "cannot be opened") when it cannot be read.
    static std::optional<std::string> Read(const std::string& path, std::uintmax_t maxBytes, std::string* why);
};

}  // namespace engine

/*
 * Reads a whole file into a string after checking its kind and size, and reports the first failed
 * check through an optional pointer.
 */
#include "engine/base/TextFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> TextFile::Read(const std::string& path, std::uintmax_t maxBytes, std::string* why) {
    namespace fs = std::filesystem;
    // With an error_code the filesystem calls report failure here instead of throwing.
    std::error_code ec;
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (!fs::is_regular_file(path, ec)) return fail("not found or not a regular file");
    auto size = fs::file_size(path, ec);
    if (ec) return fail("cannot read its size");
    // A file of exactly maxBytes is accepted; the message rounds the cap down to whole MiB.
    if (size > maxBytes) return fail("larger than " + std::to_string(maxBytes / (1024u * 1024u)) + " MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be opened");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace engine

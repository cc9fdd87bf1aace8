#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Text forms of bytes for tokens and stored secrets.
class Encoding {
public:
    static std::string ToHex(const std::vector<unsigned char>& bytes);
    // Lower or upper case; nullopt for an odd length or a non-hex character.
    static std::optional<std::vector<unsigned char>> FromHex(const std::string& text);
    // URL-safe base64 without padding, so a token can travel in a header or a URL as is.
    static std::string ToBase64Url(const std::string& bytes);
    static std::optional<std::string> FromBase64Url(const std::string& text);
    // Bytes from OpenSSL's generator; throws std::runtime_error if it cannot deliver.
    static std::vector<unsigned char> RandomBytes(size_t count);
};

}  // namespace platform

/*
 * Turns bytes into hex or URL-safe base64 text and back, and draws random bytes. Encoding accepts
 * any input, while the decoders check every character through HexValue or B64Value and answer
 * nullopt instead of a partial result. Nothing is shared between calls except the two constant
 * alphabets, whose order must match those helper functions.
 */
#include "platform/Encoding.h"

#include <openssl/rand.h>
#include <stdexcept>

namespace platform {

namespace {
constexpr char kHex[] = "0123456789abcdef";
constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int B64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}
}  // namespace

std::string Encoding::ToHex(const std::vector<unsigned char>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0x0f]);
    }
    return out;
}

// Each pair of digits gives one byte, high half first: "4f" is 4 * 16 + 15 = 79. Empty text gives
// an empty vector, not nullopt.
std::optional<std::vector<unsigned char>> Encoding::FromHex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexValue(text[i]);
        int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

std::string Encoding::ToBase64Url(const std::string& bytes) {
    std::string out;
    size_t i = 0;
    while (i + 2 < bytes.size()) {
        // The casts to unsigned char matter: a negative char would be sign-extended and spill ones
        // over the neighbouring bytes.
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kB64[(v >> 18) & 63]);
        out.push_back(kB64[(v >> 12) & 63]);
        out.push_back(kB64[(v >> 6) & 63]);
        out.push_back(kB64[v & 63]);
        i += 3;
    }
    // One or two bytes are left over, or none. "M" is 77, shifted to 0x4D0000, whose top two
    // groups are 19 and 16, giving "TQ".
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        out.push_back(kB64[(v >> 18) & 63]);
        out.push_back(kB64[(v >> 12) & 63]);
    } else if (rest == 2) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out.push_back(kB64[(v >> 18) & 63]);
        out.push_back(kB64[(v >> 12) & 63]);
        out.push_back(kB64[(v >> 6) & 63]);
    }
    return out;
}

std::optional<std::string> Encoding::FromBase64Url(const std::string& text) {
    // A single character after the full groups of four carries only six bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    unsigned acc = 0;
    int bits = 0;
    for (char c : text) {
        int v = B64Value(c);
        if (v < 0) return std::nullopt;
        // High bits may fall off on long input; that is harmless because at most the lowest 12
        // bits are still needed. For "TQ", acc is 19 * 64 + 16 = 1232, and 1232 >> 4 gives 77 with
        // four zero bits left; "TR" leaves a one and is refused.
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xff));
        }
    }
    // Leftover bits must be zero, or two texts would decode to the same bytes.
    if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}

std::vector<unsigned char> Encoding::RandomBytes(size_t count) {
    std::vector<unsigned char> out(count);
    // A zero count returns an empty vector without asking the generator.
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("random generator failed");
    return out;
}

}  // namespace platform

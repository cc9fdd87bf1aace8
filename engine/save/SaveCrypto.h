#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The encrypted save file: a 40-byte header, then AES-256-GCM ciphertext and its 16-byte tag.
//   0  magic "VSAV"        4  version (1)       5  key derivation (1 = PBKDF2-HMAC-SHA256)
//   6  reserved (0, 0)     8  iterations (u32 little endian)
//  12  salt (16 bytes)    28  nonce (12 bytes)  40  ciphertext ...   tag (last 16 bytes)
// The header is authenticated as additional data, so a changed salt or count fails like a
// changed ciphertext. Derived keys are cached per (password, salt, iterations) because the game
// saves after every change and the derivation is deliberately slow.
class SaveCrypto {
public:
    using Key = std::array<unsigned char, 32>;
    using Salt = std::array<unsigned char, 16>;
    static constexpr std::size_t kHeaderSize = 40;
    static constexpr std::size_t kTagSize = 16;
    // The key-derivation counts the game writes (100,000; tests write 1,000). A header claiming
    // another count is refused as damage: a forged count could make one file cost seconds.
    static constexpr std::uint32_t kMinIterations = 1'000;
    static constexpr std::uint32_t kMaxIterations = 100'000;
    // Why Open refused a file.
    enum class OpenFailure { None, Format, Authentication };

    struct Opened {
        std::string plaintext;
        Salt salt{};
        std::uint32_t iterations = 0;
        Key key{};
    };

    SaveCrypto() = default;
    SaveCrypto(const SaveCrypto&) = delete;
    SaveCrypto& operator=(const SaveCrypto&) = delete;
    ~SaveCrypto();

    static bool LooksEncrypted(const std::string& fileBytes);
    // Empty optional when the random source fails; nothing is written then.
    static std::optional<Salt> NewSalt();

    // Empty optional when the derivation itself fails (out of memory in OpenSSL).
    std::optional<Key> DeriveKey(const std::string& password, const Salt& salt, std::uint32_t iterations);

    // A fresh random nonce each call. Empty optional on an OpenSSL failure. Safe on any thread.
    static std::optional<std::string> Seal(const std::string& plaintext, const Key& key, const Salt& salt,
                                    std::uint32_t iterations);
    // Fails (with the reason in error) on a short or foreign header, a wrong password or any
    // changed byte: GCM cannot tell those apart, and none of them may be trusted.
    std::optional<Opened> Open(const std::string& fileBytes, const std::string& password, std::string& error,
                               OpenFailure* failure = nullptr);

    void ClearKeys();
    std::size_t CachedKeyCount() const { return keys_.size(); }
    // How many derivations ran; lets tests see that eager saves reuse the cached key.
    std::size_t DerivationCount() const { return derivations_; }

private:
    // Indexed by a SHA-256 of password, salt and count, so no password is kept in memory.
    std::map<std::string, Key> keys_;
    std::size_t derivations_ = 0;
};

}  // namespace engine

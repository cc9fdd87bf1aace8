#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFolder.h"

namespace platform {

// The games service's signing key: it mints the signed, expiring tokens that prove a
// games-service user id to the game service, and checks them. Whoever holds the key can mint
// for any id, so it stays with the service that issues tokens (owner-only key file).
class GamesTokenKey {
public:
    static constexpr size_t kKeyBytes = 32;
    static constexpr int64_t kLifetimeSeconds = 60 * 60;

    struct Claims {
        std::string userId;
        std::string displayName;
        int64_t issued = 0;
        int64_t expires = 0;
    };

    // Throws std::invalid_argument for a key of another length.
    explicit GamesTokenKey(std::vector<unsigned char> key);
    // The key kept in fileName of the folder, made on first use (see StoredRandom).
    static std::shared_ptr<GamesTokenKey> LoadOrCreate(const DataFolder& folder,
                                                       const std::string& fileName);

    // Token: base64url("id|name|issued|expires") "." base64url(HMAC-SHA256(key, that payload)).
    // Throws std::invalid_argument for an id holding '|' or a lifetime under one second.
    std::string Mint(const std::string& userId, const std::string& displayName, int64_t issued,
                     int64_t lifetime = kLifetimeSeconds) const;
    // What a genuine token says while now is before its expiry; nullopt for a forged,
    // malformed or expired one. The signature is compared in constant time.
    std::optional<Claims> Verify(const std::string& token, int64_t now) const;

private:
    std::string Sign(const std::string& payload) const;
    std::vector<unsigned char> key_;
};

}  // namespace platform

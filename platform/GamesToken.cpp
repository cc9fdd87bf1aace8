/*
 * Issues and checks signed text tokens that carry a user id, a name and two time stamps. Mint
 * joins the fields with '|', signs the result and encodes both halves; Verify undoes this in
 * reverse and reads the fields only after the signature matched. Both go through Sign with the
 * same key_, so tokens from one key fail under another.
 */
#include "platform/GamesToken.h"

#include <charconv>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/Encoding.h"
#include "platform/StoredRandom.h"

namespace platform {

namespace {

std::optional<int64_t> Digits(const std::string& text) {
    // Eighteen digits stay below the int64_t limit, so the parse cannot overflow.
    if (text.empty() || text.size() > 18) return std::nullopt;
    int64_t v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops quietly at the first odd character, so "12a" is caught by the end pointer;
    // it also takes a minus sign, hence the check for negatives.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || v < 0) return std::nullopt;
    return v;
}

}  // namespace

GamesTokenKey::GamesTokenKey(std::vector<unsigned char> key) : key_(std::move(key)) {
    if (key_.size() != kKeyBytes) throw std::invalid_argument("games token key has the wrong length");
}

std::shared_ptr<GamesTokenKey> GamesTokenKey::LoadOrCreate(const DataFolder& folder,
                                                           const std::string& fileName) {
    auto stored = StoredRandom::LoadOrCreate(folder, fileName, kKeyBytes);
    // Needs stored.hex to be valid hex; the constructor then checks the decoded length.
    return std::make_shared<GamesTokenKey>(*Encoding::FromHex(stored.hex));
}

std::string GamesTokenKey::Sign(const std::string& payload) const {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLen = 0;
    if (!HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
              reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), mac,
              &macLen))
        throw std::runtime_error("token signing failed");
    return std::string(reinterpret_cast<const char*>(mac), macLen);
}

std::string GamesTokenKey::Mint(const std::string& userId, const std::string& displayName,
                                int64_t issued, int64_t lifetime) const {
    // Verify ends the id at the first '|', so one inside the id would shift part of it into the
    // name. The name itself may hold '|'.
    if (userId.find('|') != std::string::npos)
        throw std::invalid_argument("games service account id must not contain '|'");
    if (lifetime < 1) throw std::invalid_argument("a token lives at least one second");
    const std::string payload = userId + "|" + displayName + "|" + std::to_string(issued) + "|" +
                                std::to_string(issued + lifetime);
    return Encoding::ToBase64Url(payload) + "." + Encoding::ToBase64Url(Sign(payload));
}

std::optional<GamesTokenKey::Claims> GamesTokenKey::Verify(const std::string& token,
                                                           int64_t now) const {
    // '.' is not in the base64 alphabet, so the first one is the separator, and a second one makes
    // the decoder refuse the signature half.
    const size_t dot = token.find('.');
    if (dot == std::string::npos) return std::nullopt;
    auto payload = Encoding::FromBase64Url(token.substr(0, dot));
    auto mac = Encoding::FromBase64Url(token.substr(dot + 1));
    if (!payload || !mac) return std::nullopt;
    const std::string expected = Sign(*payload);
    // Sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both
    // buffers.
    if (mac->size() != expected.size() ||
        CRYPTO_memcmp(mac->data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    // The id holds no '|' and both stamps are digits, so the name is everything in between.
    const size_t first = payload->find('|');
    const size_t last = payload->rfind('|');
    if (first == std::string::npos || first == last) return std::nullopt;
    // For "u1|A|B|100|3700", first is 2, last is 10 and middle is 6, so the name is the three
    // characters "A|B". If middle equals first, a field is missing.
    const size_t middle = payload->rfind('|', last - 1);
    if (middle == first || middle == std::string::npos) return std::nullopt;
    auto issued = Digits(payload->substr(middle + 1, last - middle - 1));
    auto expires = Digits(payload->substr(last + 1));
    if (!issued || !expires) return std::nullopt;
    // The expiry second itself is already too late: issued at 100 with lifetime 1, a token passes
    // at 100 and fails at 101.
    if (now >= *expires) return std::nullopt;
    Claims claims;
    claims.userId = payload->substr(0, first);
    claims.displayName = payload->substr(first + 1, middle - first - 1);
    claims.issued = *issued;
    claims.expires = *expires;
    return claims;
}

}  // namespace platform

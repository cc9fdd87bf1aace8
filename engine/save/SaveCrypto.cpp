/*
 * Turns a plaintext and a password-derived key into one self-describing byte string and back,
 * using PBKDF2 for keys and AES-256-GCM for the content. Seal writes a header with the iteration
 * count, salt and nonce, then the ciphertext, then the tag. Open checks the header, derives the
 * key from the password with the salt and count found there, and returns the plaintext only if the
 * tag matches. It also hands back the key, salt and count, which are what Seal takes. DeriveKey
 * keeps earlier results in keys_, so that repeated opens skip the slow derivation.
 */
#include "engine/save/SaveCrypto.h"

#include <cstring>
#include <memory>
#include <string>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {
namespace {

// Header layout shared by Seal and Open: magic at 0, version at 4, derivation method at 5, two
// zero bytes at 6, iteration count at 8, salt at 12, nonce at 28 to 39. Moving a field means
// changing both methods and raising kVersion, or existing files stop opening.
constexpr char kMagic[4] = {'V', 'S', 'A', 'V'};
constexpr unsigned char kVersion = 1;
constexpr unsigned char kKdfPbkdf2Sha256 = 1;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kMaxKeys = 64;
// OpenSSL takes int lengths; saves are far below this.
constexpr std::size_t kMaxPlaintext = 1u << 30;

// Releases the cipher context on the early returns of Seal and Open.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Lowest byte first whatever the machine's own order, so files move between platforms: 100000
// (0x000186A0) is stored as A0 86 01 00. GetU32 reverses it, widening each byte before the shift
// so that the top one can't overflow a signed int.
void PutU32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t GetU32(const unsigned char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return v;
}

// Hashes salt, count and password into the lookup id for keys_. The two fixed-size parts go first,
// so different inputs can't run together into the same byte sequence. An empty result means
// hashing failed, and DeriveKey then works without the cache.
std::string CacheId(const std::string& password, const SaveCrypto::Salt& salt, std::uint32_t iterations) {
    unsigned char count[4];
    PutU32(count, iterations);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    bool ok = md && EVP_DigestInit_ex(md, EVP_sha256(), nullptr) == 1 &&
              EVP_DigestUpdate(md, salt.data(), salt.size()) == 1 &&
              EVP_DigestUpdate(md, count, sizeof count) == 1 &&
              EVP_DigestUpdate(md, password.data(), password.size()) == 1 &&
              EVP_DigestFinal_ex(md, digest, &len) == 1;
    EVP_MD_CTX_free(md);
    if (!ok) return {};
    return std::string(reinterpret_cast<const char*>(digest), len);
}

}  // namespace

SaveCrypto::~SaveCrypto() { ClearKeys(); }

// Compares only the four magic bytes, after checking that they exist. A match says nothing about
// whether the rest is whole; Open decides that.
bool SaveCrypto::LooksEncrypted(const std::string& fileBytes) {
    return fileBytes.size() >= sizeof kMagic && std::memcmp(fileBytes.data(), kMagic, sizeof kMagic) == 0;
}

std::optional<SaveCrypto::Salt> SaveCrypto::NewSalt() {
    Salt salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return std::nullopt;
    return salt;
}

// Does not check the iteration count itself; Open checks it against the allowed range before
// calling.
std::optional<SaveCrypto::Key> SaveCrypto::DeriveKey(const std::string& password, const Salt& salt,
                                                     std::uint32_t iterations) {
    std::string id = CacheId(password, salt, iterations);
    if (!id.empty()) {
        auto found = keys_.find(id);
        if (found != keys_.end()) return found->second;
    }
    Key key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(key.size()), key.data()) != 1) {
        return std::nullopt;
    }
    // Counts real derivations only; a cache hit has already returned above.
    ++derivations_;
    if (!id.empty()) {
        // A full cache is emptied, not trimmed: the 65th distinct key wipes the 64 held and is
        // then stored alone. Earlier callers are unaffected, as they received copies.
        if (keys_.size() >= kMaxKeys) ClearKeys();
        keys_.emplace(std::move(id), key);
    }
    return key;
}

// The key must be the one derived from this same salt and count. That is not checked here, and a
// mismatch yields a file that Open can't authenticate, because it derives its key from the header.
std::optional<std::string> SaveCrypto::Seal(const std::string& plaintext, const Key& key, const Salt& salt,
                                            std::uint32_t iterations) {
    if (plaintext.size() > kMaxPlaintext) return std::nullopt;
    // The zero fill also sets header bytes 6 and 7, which Open requires to be zero.
    std::string out(kHeaderSize + plaintext.size() + kTagSize, '\0');
    auto* head = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(head, kMagic, sizeof kMagic);
    head[4] = kVersion;
    head[5] = kKdfPbkdf2Sha256;
    PutU32(head + 8, iterations);
    std::memcpy(head + 12, salt.data(), salt.size());
    // A repeated nonce under one key breaks GCM, so no random bytes means no write.
    if (RAND_bytes(head + 28, static_cast<int>(kNonceSize)) != 1) return std::nullopt;

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    auto* body = head + kHeaderSize;
    // The cipher is chosen first, then the nonce length, and only then are key and nonce loaded.
    // The update with a null output feeds the header in as authenticated but unencrypted data, so
    // each header field must be final by now; a later change to the count or salt makes the tag
    // fail.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), head + 28) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, head, static_cast<int>(kHeaderSize)) != 1) {
        return std::nullopt;
    }
    if (!plaintext.empty() &&
        EVP_EncryptUpdate(ctx.get(), body, &len, reinterpret_cast<const unsigned char*>(plaintext.data()),
                          static_cast<int>(plaintext.size())) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    // The tag can be read only after the final step, which adds no bytes in GCM. Ciphertext is as
    // long as plaintext, so for 100 bytes of content the tag starts at kHeaderSize + 100.
    if (EVP_EncryptFinal_ex(ctx.get(), body + plaintext.size(), &tail) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            body + plaintext.size()) != 1) {
        return std::nullopt;
    }
    return out;
}

std::optional<SaveCrypto::Opened> SaveCrypto::Open(const std::string& fileBytes, const std::string& password,
                                                   std::string& error, OpenFailure* failure) {
    OpenFailure ignored = OpenFailure::None;
    // Pointing at a local lets the code below set the kind of failure without testing for null. It
    // starts as Format, which therefore also covers a failed key derivation; only the tag check
    // reports Authentication.
    if (!failure) failure = &ignored;
    *failure = OpenFailure::Format;
    // This minimum makes the fixed header offsets readable and keeps the bodySize subtraction
    // below from wrapping. A file of exactly this size is valid and holds an empty plaintext.
    if (fileBytes.size() < kHeaderSize + kTagSize || !LooksEncrypted(fileBytes)) {
        error = "encrypted file is too short";
        return std::nullopt;
    }
    if (fileBytes.size() > kMaxPlaintext) {
        error = "encrypted file is too large";
        return std::nullopt;
    }
    const auto* head = reinterpret_cast<const unsigned char*>(fileBytes.data());
    if (head[4] != kVersion || head[5] != kKdfPbkdf2Sha256 || head[6] != 0 || head[7] != 0) {
        error = "unknown encrypted file version";
        return std::nullopt;
    }
    Opened opened;
    opened.iterations = GetU32(head + 8);
    // The header is not authenticated yet at this point, so a damaged count could otherwise start
    // a derivation of up to about 4 billion rounds.
    if (opened.iterations < kMinIterations || opened.iterations > kMaxIterations) {
        error = "key derivation count " + std::to_string(opened.iterations) + " in the header is outside " +
                std::to_string(kMinIterations) + ".." + std::to_string(kMaxIterations);
        return std::nullopt;
    }
    std::memcpy(opened.salt.data(), head + 12, opened.salt.size());
    auto key = DeriveKey(password, opened.salt, opened.iterations);
    if (!key) {
        error = "key derivation failed";
        return std::nullopt;
    }
    opened.key = *key;

    const std::size_t bodySize = fileBytes.size() - kHeaderSize - kTagSize;
    const auto* body = head + kHeaderSize;
    unsigned char tag[kTagSize];
    std::memcpy(tag, body + bodySize, kTagSize);
    opened.plaintext.assign(bodySize, '\0');
    auto* plain = reinterpret_cast<unsigned char*>(opened.plaintext.data());

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key->data(), head + 28) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, head, static_cast<int>(kHeaderSize)) == 1;
    // Decrypted bytes land in opened.plaintext before anything is verified. They count as content
    // only once the final call below has accepted the tag, which has to be set before it.
    if (ok && bodySize > 0) {
        ok = EVP_DecryptUpdate(ctx.get(), plain, &len, body, static_cast<int>(bodySize)) == 1;
    }
    int tail = 0;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) == 1 &&
         EVP_DecryptFinal_ex(ctx.get(), plain + bodySize, &tail) == 1;
    if (!ok) {
        // Unverified plaintext is wiped, not just dropped. A wrong password and a damaged file
        // both end here and can't be told apart.
        OPENSSL_cleanse(opened.plaintext.data(), opened.plaintext.size());
        error = "wrong password or damaged file (authentication failed)";
        *failure = OpenFailure::Authentication;
        return std::nullopt;
    }
    *failure = OpenFailure::None;
    return opened;
}

// Wipes the key bytes before the map frees them; OPENSSL_cleanse is used because a plain memset
// ahead of a free may be optimized away. Also run by the destructor and by DeriveKey when the
// cache is full.
void SaveCrypto::ClearKeys() {
    for (auto& [id, key] : keys_) OPENSSL_cleanse(key.data(), key.size());
    keys_.clear();
}

}  // namespace engine

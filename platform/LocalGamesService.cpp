#include "platform/LocalGamesService.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/Encoding.h"
#include "platform/PostAfterDrains.h"
#include "platform/StoredRandom.h"

namespace platform {

namespace {
constexpr size_t kSecretBytes = 32;

int64_t WallClockSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

LocalGamesService::LocalGamesService(DataFolder folder, engine::Dispatcher& dispatcher,
                                     const engine::Settings& settings, Clock clock)
    : folder_(std::move(folder)),
      dispatcher_(dispatcher),
      accountId_(settings.GetString(kSettingAccountId)),
      displayName_(settings.GetString(kSettingDisplayName)),
      email_(settings.GetString(kSettingEmail)),
      clock_(clock ? std::move(clock) : Clock(WallClockSeconds)) {
    if (accountId_.find('|') != std::string::npos)
        throw std::invalid_argument("games service account id must not contain '|'");
    auto stored = StoredRandom::LoadOrCreate(folder_, kSecretFile, kSecretBytes);
    secret_ = *Encoding::FromHex(stored.hex);
}

void LocalGamesService::Configure(const Options& options) {
    options_ = options;
    configured_ = true;
}

void LocalGamesService::Initialize() { initialized_ = true; }

void LocalGamesService::Activate() { active_ = true; }

std::string LocalGamesService::UserId() const {
    return signedIn_ ? accountId_ : std::string(kPlaceholderUserId);
}

std::string LocalGamesService::DisplayName() const {
    return signedIn_ ? displayName_ : std::string(kPlaceholderUserName);
}

std::string LocalGamesService::Email() const {
    return signedIn_ && options_.requestEmail ? email_ : std::string();
}

std::string LocalGamesService::ServerAuthCode() {
    if (!signedIn_ || !options_.serverAuthCode) return "";
    if (authCode_.empty() || options_.forceRefresh)
        authCode_ = Encoding::ToHex(Encoding::RandomBytes(16));
    return authCode_;
}

void LocalGamesService::Authenticate(AuthCallback callback) {
    ++authenticateCalls_;
    // Decided now, delivered later: a switch flipped after the request does not change it.
    const bool success = initialized_ && !signInFails_ && !accountId_.empty();
    std::weak_ptr<int> alive = alive_;
    PostAfterDrains(dispatcher_, answerDelay_, [this, alive, success, cb = std::move(callback)] {
        if (alive.expired()) return;
        if (success) {
            signedIn_ = true;
            idToken_ = options_.idToken ? MintToken(clock_()) : std::string();
            authCode_.clear();
        }
        if (cb) cb(success);
    });
}

void LocalGamesService::SignOut() {
    signedIn_ = false;
    idToken_.clear();
    authCode_.clear();
}

bool LocalGamesService::ShowAchievements() {
    if (!signedIn_) return false;
    ++achievementsShown_;
    return true;
}

bool LocalGamesService::ShowLeaderboards() {
    if (!signedIn_) return false;
    ++leaderboardsShown_;
    return true;
}

bool LocalGamesService::UnlockAchievement(const std::string& id) {
    if (!signedIn_ || id.empty()) return false;
    if (std::find(unlocked_.begin(), unlocked_.end(), id) == unlocked_.end())
        unlocked_.push_back(id);
    return true;
}

bool LocalGamesService::SubmitScore(const std::string& board, int64_t value) {
    if (!signedIn_ || board.empty()) return false;
    auto [it, inserted] = scores_.try_emplace(board, value);
    if (!inserted) it->second = std::max(it->second, value);
    return true;
}

std::string LocalGamesService::Sign(const std::string& payload) const {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLen = 0;
    if (!HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
              reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), mac,
              &macLen))
        throw std::runtime_error("token signing failed");
    return std::string(reinterpret_cast<const char*>(mac), macLen);
}

// Token: base64url("id|name|issued") "." base64url(HMAC-SHA256(secret, that payload)).
std::string LocalGamesService::MintToken(int64_t issued) const {
    const std::string payload = accountId_ + "|" + displayName_ + "|" + std::to_string(issued);
    return Encoding::ToBase64Url(payload) + "." + Encoding::ToBase64Url(Sign(payload));
}

std::optional<LocalGamesService::Claims> LocalGamesService::VerifyToken(
    const std::string& token) const {
    const size_t dot = token.find('.');
    if (dot == std::string::npos) return std::nullopt;
    auto payload = Encoding::FromBase64Url(token.substr(0, dot));
    auto mac = Encoding::FromBase64Url(token.substr(dot + 1));
    if (!payload || !mac) return std::nullopt;
    const std::string expected = Sign(*payload);
    if (mac->size() != expected.size() ||
        CRYPTO_memcmp(mac->data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    // The id holds no '|' and the stamp is digits, so the name is everything in between.
    const size_t first = payload->find('|');
    const size_t last = payload->rfind('|');
    if (first == std::string::npos || first == last) return std::nullopt;
    Claims claims;
    claims.userId = payload->substr(0, first);
    claims.displayName = payload->substr(first + 1, last - first - 1);
    try {
        size_t used = 0;
        const std::string stamp = payload->substr(last + 1);
        claims.issued = std::stoll(stamp, &used);
        if (used != stamp.size()) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return claims;
}

}  // namespace platform

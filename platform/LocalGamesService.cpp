#include "platform/LocalGamesService.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/Encoding.h"
#include "platform/PostAfterDrains.h"
#include "platform/StoredRandom.h"

namespace platform {

namespace {
constexpr size_t kAccountSecretBytes = 32;
// The one id every folder had before each folder became its own account; a folder from then
// keeps it, so its saves and cloud copy stay its own.
constexpr const char* kEarlierAccountId = "local-player";

int64_t WallClockSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}
}  // namespace

LocalGamesService::LocalGamesService(DataFolder folder, engine::Dispatcher& dispatcher,
                                     const engine::Settings& settings, Clock clock)
    : folder_(std::move(folder)),
      dispatcher_(dispatcher),
      displayName_(settings.GetString(kSettingDisplayName)),
      email_(settings.GetString(kSettingEmail)),
      clock_(clock ? std::move(clock) : Clock(WallClockSeconds)) {
    // The settings stand for what a platform reports, so any id but one holding the token's
    // separator is taken as it is; the identity check decides what the game keeps of it.
    const std::string given = settings.GetString(kSettingAccountId);
    if (given.find('|') != std::string::npos)
        throw std::invalid_argument("games service account id must not contain '|'");
    accountId_ = SettleAccountId(given);
    accountSecret_ = StoredRandom::LoadOrCreate(folder_, kAccountSecretFile, kAccountSecretBytes).hex;
}

LocalGamesService::~LocalGamesService() { calls_.reset(); }

bool LocalGamesService::IsAccountId(const std::string& id) {
    if (id.empty() || id.size() > kAccountIdMaxLength || id.rfind("G:", 0) == 0) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
    });
}

std::string LocalGamesService::SettleAccountId(const std::string& given) {
    std::string id = given;
    auto kept = folder_.ReadText(kAccountFile);
    if (id.empty() && kept) {
        id = Trimmed(*kept);
        if (!IsAccountId(id)) {
            folder_.MoveAside(kAccountFile);
            id.clear();
        }
    }
    if (id.empty()) {
        if (!kept && folder_.ReadText(kSecretFile)) {
            id = kEarlierAccountId;
        } else {
            id = "player-" + Encoding::ToHex(Encoding::RandomBytes(8));
        }
    }
    // Only an id that a later start would read back is kept.
    if (IsAccountId(id) && (!kept || Trimmed(*kept) != id))
        folder_.WriteAtomic(kAccountFile, id + "\n", 0600);
    return id;
}

void LocalGamesService::UseRemoteIssuer(TokenIssuer issuer) {
    remoteIssuer_ = std::move(issuer);
    if (remoteIssuer_ && !calls_) calls_ = std::make_unique<OrderedCalls>(dispatcher_);
}

std::shared_ptr<GamesTokenKey> LocalGamesService::Key() const {
    std::lock_guard lock(keyMutex_);
    if (!key_) key_ = GamesTokenKey::LoadOrCreate(folder_, kSecretFile);
    return key_;
}

void LocalGamesService::Configure(const Options& options) {
    options_ = options;
    configured_ = true;
}

void LocalGamesService::Initialize() { initialized_ = true; }

void LocalGamesService::Activate() { active_ = true; }

bool LocalGamesService::IsAuthenticated() const {
    std::lock_guard lock(tokenMutex_);
    return signedIn_;
}

std::string LocalGamesService::UserId() const {
    return IsAuthenticated() ? accountId_ : std::string(kPlaceholderUserId);
}

std::string LocalGamesService::DisplayName() const {
    return IsAuthenticated() ? displayName_ : std::string(kPlaceholderUserName);
}

std::string LocalGamesService::Email() const {
    return IsAuthenticated() && options_.requestEmail ? email_ : std::string();
}

std::string LocalGamesService::IdToken() const {
    std::lock_guard lock(tokenMutex_);
    return idToken_;
}

LocalGamesService::IssuedToken LocalGamesService::Issue() const {
    if (remoteIssuer_) return remoteIssuer_(accountId_, accountSecret_, displayName_);
    IssuedToken issued;
    issued.token = Key()->Mint(accountId_, displayName_, clock_());
    issued.lifetime = GamesTokenKey::kLifetimeSeconds;
    return issued;
}

bool LocalGamesService::Keep(const IssuedToken& issued) {
    if (issued.token.empty()) return false;
    std::lock_guard lock(tokenMutex_);
    idToken_ = options_.idToken ? issued.token : std::string();
    tokenEnds_ = clock_() + issued.lifetime;
    return true;
}

std::string LocalGamesService::FreshToken() {
    {
        std::lock_guard lock(tokenMutex_);
        if (!signedIn_ || idToken_.empty()) return "";
        if (clock_() < tokenEnds_ - kRenewMarginSeconds) return idToken_;
    }
    std::lock_guard renewing(issueMutex_);
    {
        // Another thread may have renewed it meanwhile.
        std::lock_guard lock(tokenMutex_);
        if (!signedIn_) return "";
        if (clock_() < tokenEnds_ - kRenewMarginSeconds) return idToken_;
    }
    IssuedToken issued;
    try {
        issued = Issue();
    } catch (const std::exception& e) {
        issued.error = e.what();
    }
    // A failed renewal keeps the old token: the service says whether it still holds.
    if (!Keep(issued)) engine::Log::Warn("games service: the id token was not renewed: {}", issued.error);
    return IdToken();
}

bool LocalGamesService::AwaitAnswered(std::chrono::steady_clock::time_point deadline) {
    return !calls_ || calls_->AwaitAnswered(deadline);
}

std::string LocalGamesService::ServerAuthCode() {
    if (!IsAuthenticated() || !options_.serverAuthCode) return "";
    if (authCode_.empty() || options_.forceRefresh)
        authCode_ = Encoding::ToHex(Encoding::RandomBytes(16));
    return authCode_;
}

void LocalGamesService::Authenticate(AuthCallback callback) {
    ++authenticateCalls_;
    // Decided now, delivered later: a switch flipped after the request does not change it.
    const bool allowed = initialized_ && !signInFails_;
    std::weak_ptr<int> alive = alive_;
    auto finish = [this, alive, cb = std::move(callback)](const IssuedToken& issued) {
        if (alive.expired()) return;
        const bool success = Keep(issued);
        if (success) {
            std::lock_guard lock(tokenMutex_);
            signedIn_ = true;
            authCode_.clear();
        } else if (!issued.error.empty()) {
            engine::Log::Warn("games service: sign-in refused: {}", issued.error);
        }
        if (cb) cb(success);
    };
    if (allowed && calls_) {
        calls_->Submit(
            [this, finish]() -> std::function<void()> {
                IssuedToken issued;
                try {
                    issued = Issue();
                } catch (const std::exception& e) {
                    issued.error = e.what();
                }
                return [finish, issued] { finish(issued); };
            },
            answerDelay_);
        return;
    }
    PostAfterDrains(dispatcher_, answerDelay_, [this, alive, allowed, finish] {
        if (alive.expired()) return;
        IssuedToken issued;
        try {
            if (allowed) issued = Issue();
        } catch (const std::exception& e) {
            issued.error = e.what();
        }
        finish(issued);
    });
}

void LocalGamesService::SignOut() {
    std::lock_guard lock(tokenMutex_);
    signedIn_ = false;
    idToken_.clear();
    tokenEnds_ = 0;
    authCode_.clear();
}

bool LocalGamesService::ShowAchievements() {
    if (!IsAuthenticated()) return false;
    ++achievementsShown_;
    return true;
}

bool LocalGamesService::ShowLeaderboards() {
    if (!IsAuthenticated()) return false;
    ++leaderboardsShown_;
    return true;
}

void LocalGamesService::Note(const std::string& line) const {
    try {
        folder_.AppendLine(kEventsFile, line, 0600);
    } catch (const std::exception& e) {
        engine::Log::Error("games service: {} not recorded: {}", line, e.what());
    }
}

bool LocalGamesService::IsKnownAchievement(const std::string& id) {
    static const std::set<std::string> kIds = [] {
        std::set<std::string> ids;
        for (int level = 5; level <= 60; level += 5) ids.insert("AC_Level" + std::to_string(level));
        return ids;
    }();
    return kIds.contains(id);
}

bool LocalGamesService::IsKnownBoard(const std::string& board) { return board == "ID_LeaderBoard"; }

bool LocalGamesService::UnlockAchievement(const std::string& id) {
    if (!IsAuthenticated() || !IsKnownAchievement(id)) return false;
    if (std::find(unlocked_.begin(), unlocked_.end(), id) == unlocked_.end())
        unlocked_.push_back(id);
    Note(nlohmann::ordered_json{{"achievement", id}}.dump());
    return true;
}

bool LocalGamesService::SubmitScore(const std::string& board, int64_t value) {
    if (!IsAuthenticated() || !IsKnownBoard(board)) return false;
    auto [it, inserted] = scores_.try_emplace(board, value);
    if (!inserted) it->second = std::max(it->second, value);
    Note(nlohmann::ordered_json{{"leaderboard", board}, {"score", value}}.dump());
    return true;
}

std::optional<LocalGamesService::Claims> LocalGamesService::VerifyToken(
    const std::string& token) const {
    return Key()->Verify(token, clock_());
}

}  // namespace platform

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Dispatcher.h"
#include "engine/base/Settings.h"
#include "platform/DataFolder.h"
#include "platform/GamesService.h"
#include "platform/GamesToken.h"
#include "platform/OrderedCalls.h"

namespace platform {

// Games service of this machine. Each data folder is its own account: its user id comes from
// the settings when they name one, else it is made at the first start, and it is kept in the
// folder with the account's sign-in secret (owner-only files). A sign-in gets an id token that
// expires: minted with the key of the service in this process (kKeyFile in the folder), or,
// once UseRemoteIssuer is set, asked of the shared service, which proves the account by its
// secret and signs the token itself. FreshToken renews a token before it runs out.
class LocalGamesService : public GamesService {
public:
    static constexpr const char* kSettingAccountId = "games_service_account_id";
    static constexpr const char* kSettingDisplayName = "games_service_display_name";
    static constexpr const char* kSettingEmail = "games_service_email";
    // What the game asked of the achievements and leaderboards, one JSON line per accepted call
    // (repeats too: they change nothing but are asked).
    static constexpr const char* kEventsFile = "games_events.jsonl";
    // The achievement and leaderboard ids the service knows; others are refused.
    static bool IsKnownAchievement(const std::string& id);
    static bool IsKnownBoard(const std::string& board);
    // The in-process service's token key; older folders keep it under this name.
    static constexpr const char* kSecretFile = "device_secret";
    static constexpr const char* kAccountFile = "games_account";
    static constexpr const char* kAccountSecretFile = "games_account_secret";
    static constexpr size_t kAccountIdMaxLength = 64;
    // A token this close to its end is renewed before it is sent.
    static constexpr int64_t kRenewMarginSeconds = 5 * 60;

    using Claims = GamesTokenKey::Claims;
    using Clock = std::function<int64_t()>;  // seconds since the epoch

    struct IssuedToken {
        std::string token;     // empty: refused
        int64_t lifetime = 0;  // seconds
        std::string error;
    };
    // Asks a service for a token of this account; blocks on the network, so it runs off the
    // main thread.
    using TokenIssuer = std::function<IssuedToken(const std::string& userId,
                                                  const std::string& accountSecret,
                                                  const std::string& displayName)>;

    // Throws std::invalid_argument for an account id in the settings holding '|' (the token's
    // separator).
    LocalGamesService(DataFolder folder, engine::Dispatcher& dispatcher,
                      const engine::Settings& settings, Clock clock = {});
    ~LocalGamesService() override;

    // Ids an account may have: 1..64 letters, digits, '-', '_' or '.', not starting with "G:"
    // (that is the device identities' form).
    static bool IsAccountId(const std::string& id);
    // Sign-ins and renewals from now on go to this issuer.
    void UseRemoteIssuer(TokenIssuer issuer);
    // The account's id whether signed in or not.
    const std::string& accountId() const { return accountId_; }

    void Configure(const Options& options) override;
    void Initialize() override;
    void Activate() override;
    bool IsAuthenticated() const override;
    std::string UserId() const override;
    std::string DisplayName() const override;
    void Authenticate(AuthCallback callback) override;
    std::string IdToken() const override;
    // The id token, renewed first when it is near its end; empty while not signed in. Safe
    // from any thread (the backend client's worker asks for it).
    std::string FreshToken();
    bool AwaitAnswered(std::chrono::steady_clock::time_point deadline) override;
    std::string Email() const override;
    std::string ServerAuthCode() override;
    bool ShowAchievements() override;
    bool ShowLeaderboards() override;
    bool UnlockAchievement(const std::string& id) override;
    bool SubmitScore(const std::string& board, int64_t value) override;

    // Checks a token minted with this folder's key, as the in-process service does: the
    // signature (constant time) and the expiry; returns what the token says.
    std::optional<Claims> VerifyToken(const std::string& token) const;

    // Test switches.
    void SetSignInFails(bool fails) { signInFails_ = fails; }
    void SetAnswerDelay(int drains) { answerDelay_ = drains; }
    void SignOut();

    // What was asked of it.
    bool configured() const { return configured_; }
    bool initialized() const { return initialized_; }
    bool active() const { return active_; }
    const Options& options() const { return options_; }
    int authenticateCalls() const { return authenticateCalls_; }
    int achievementsShown() const { return achievementsShown_; }
    int leaderboardsShown() const { return leaderboardsShown_; }
    const std::vector<std::string>& unlocked() const { return unlocked_; }
    // Best score per board.
    const std::map<std::string, int64_t>& scores() const { return scores_; }

private:
    std::string SettleAccountId(const std::string& given);
    IssuedToken Issue() const;
    // A token answer taken in: true when it holds a token.
    bool Keep(const IssuedToken& issued);
    std::shared_ptr<GamesTokenKey> Key() const;
    void Note(const std::string& line) const;

    DataFolder folder_;
    engine::Dispatcher& dispatcher_;
    std::string accountId_;
    std::string accountSecret_;
    std::string displayName_;
    std::string email_;
    Clock clock_;
    TokenIssuer remoteIssuer_;
    mutable std::mutex keyMutex_;
    mutable std::shared_ptr<GamesTokenKey> key_;

    Options options_;
    bool configured_ = false;
    bool initialized_ = false;
    bool active_ = false;
    mutable std::mutex tokenMutex_;  // signedIn_, idToken_ and tokenEnds_
    std::mutex issueMutex_;          // one renewal at a time
    bool signedIn_ = false;
    int64_t tokenEnds_ = 0;  // on this clock
    bool signInFails_ = false;
    int answerDelay_ = 0;
    int authenticateCalls_ = 0;
    int achievementsShown_ = 0;
    int leaderboardsShown_ = 0;
    std::string idToken_;
    std::string authCode_;
    std::vector<std::string> unlocked_;
    std::map<std::string, int64_t> scores_;
    // Answers still queued when the service goes away are dropped, not run on a dead object.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::unique_ptr<OrderedCalls> calls_;  // remote sign-ins
};

}  // namespace platform

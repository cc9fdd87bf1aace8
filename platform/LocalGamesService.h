#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Dispatcher.h"
#include "engine/base/Settings.h"
#include "platform/DataFolder.h"
#include "platform/GamesService.h"

namespace platform {

// Games service of this machine: the account comes from the settings, and the id token is
// signed with a per-install device secret (HMAC-SHA256), so only this install can mint tokens
// that VerifyToken accepts.
class LocalGamesService : public GamesService {
public:
    static constexpr const char* kSettingAccountId = "games_service_account_id";
    static constexpr const char* kSettingDisplayName = "games_service_display_name";
    static constexpr const char* kSettingEmail = "games_service_email";
    static constexpr const char* kSecretFile = "device_secret";

    struct Claims {
        std::string userId;
        std::string displayName;
        int64_t issued = 0;
    };
    using Clock = std::function<int64_t()>;  // seconds since the epoch

    // Throws std::invalid_argument for an account id holding '|' (the token separator).
    // Without an account id in the settings every sign-in fails.
    LocalGamesService(DataFolder folder, engine::Dispatcher& dispatcher,
                      const engine::Settings& settings, Clock clock = {});

    void Configure(const Options& options) override;
    void Initialize() override;
    void Activate() override;
    bool IsAuthenticated() const override { return signedIn_; }
    std::string UserId() const override;
    std::string DisplayName() const override;
    void Authenticate(AuthCallback callback) override;
    std::string IdToken() const override { return idToken_; }
    std::string Email() const override;
    std::string ServerAuthCode() override;
    bool ShowAchievements() override;
    bool ShowLeaderboards() override;
    bool UnlockAchievement(const std::string& id) override;
    bool SubmitScore(const std::string& board, int64_t value) override;

    // Checks the signature (constant time) and returns what the token says.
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
    std::string MintToken(int64_t issued) const;
    std::string Sign(const std::string& payload) const;

    DataFolder folder_;
    engine::Dispatcher& dispatcher_;
    std::string accountId_;
    std::string displayName_;
    std::string email_;
    Clock clock_;
    std::vector<unsigned char> secret_;

    Options options_;
    bool configured_ = false;
    bool initialized_ = false;
    bool active_ = false;
    bool signedIn_ = false;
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
};

}  // namespace platform

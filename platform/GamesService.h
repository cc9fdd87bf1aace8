#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Sign-in to the platform's games service, plus its achievements and leaderboards.
class GamesService {
public:
    struct Options {
        bool requestEmail = false;
        bool serverAuthCode = false;
        bool forceRefresh = false;
        bool idToken = false;
    };
    // How the achievements wrapper starts: whether it saves to the cloud, signs in and loads
    // from the cloud by itself.
    struct AchievementOptions {
        bool cloudSaving = false;
        bool autoSignIn = true;
        bool autoCloudLoad = true;
    };
    using AuthCallback = std::function<void(bool success)>;

    // The local user before any sign-in, as the platform reports it.
    static constexpr const char* kPlaceholderUserId = "1000";
    static constexpr const char* kPlaceholderUserName = "Player";

    virtual ~GamesService() = default;

    virtual void Configure(const Options& options) = 0;
    virtual void Initialize() = 0;
    // Starts the achievements and leaderboards wrapper with its options; the service keeps them.
    virtual void InitializeAchievements(const AchievementOptions& options) { achievementOptions_ = options; }
    // None until the wrapper was started.
    const std::optional<AchievementOptions>& achievementOptions() const { return achievementOptions_; }
    // Makes this service the active social platform.
    virtual void Activate() = 0;

    virtual bool IsAuthenticated() const = 0;
    // The placeholder id and name while not signed in.
    virtual std::string UserId() const = 0;
    virtual std::string DisplayName() const = 0;
    // The answer always arrives later through the dispatcher, never inside this call.
    virtual void Authenticate(AuthCallback callback) = 0;
    // Empty unless signed in with idToken requested.
    virtual std::string IdToken() const = 0;
    // As BackendClient::AwaitAnswered, for sign-ins that wait on the network.
    virtual bool AwaitAnswered(std::chrono::steady_clock::time_point) { return true; }
    virtual std::string Email() const = 0;
    virtual std::string ServerAuthCode() = 0;

    // Overlays; false (nothing shown) while not signed in.
    virtual bool ShowAchievements() = 0;
    virtual bool ShowLeaderboards() = 0;
    // Repeating an unlock or a score changes nothing. False while not signed in.
    virtual bool UnlockAchievement(const std::string& id) = 0;
    virtual bool SubmitScore(const std::string& board, int64_t value) = 0;

private:
    std::optional<AchievementOptions> achievementOptions_;
};

}  // namespace platform

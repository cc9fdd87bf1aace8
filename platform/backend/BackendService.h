#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/GamesToken.h"
#include "platform/backend/BackendAnswer.h"
#include "platform/backend/BackendRequest.h"
#include "platform/backend/SqliteDb.h"

namespace platform {

// The game service: accounts and open ids, private and public storage, the postbox, friends,
// friend gifts, coupons, invites and the operator records, kept in one SQLite file.
// It never takes the caller's word for who it is: a device identity ("G:" and the device id)
// is proved by the credential it got at first contact, a games-service identity by an unexpired
// token signed with the games key. With the key it also stands in for the games service's
// sign-in (kGamesSignIn): an account id is bound to the secret it first signed in with, and a
// sign-in showing that secret gets a signed token. Handle() may be called from any thread;
// calls are served one at a time.
class BackendService {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::function<int64_t()>;  // seconds since the epoch

    // The games-service sign-in: uuid is the account id, credential its secret, argument
    // "displayName"; answers "token" and "lifetime" (seconds).
    static constexpr const char* kGamesSignIn = "GamesSignIn";

    static constexpr const char* kInviteServiceCode = "velmorine-20200810-Kq7Rw";
    static constexpr const char* kFriendServiceCode = "velmorine-friend-20200810-Tm3Hx";
    static constexpr const char* kOperatorPrefix = "VOREL_VELMORINE_";
    static constexpr const char* kRecordInfo = "VOREL_VELMORINE_INFO";
    static constexpr const char* kRecordLimitedSchedule = "VOREL_VELMORINE_LimitedBldSchedule";
    static constexpr const char* kRecordTodayVille = "VOREL_VELMORINE_TodayVille";
    static constexpr const char* kPublicSummarySuffix = "_buildInfo";
    static constexpr const char* kFriendGiftCode = "Friend_Gift";
    static constexpr const char* kInviteUrlBase = "https://velmorine.invalid/invite?code=";
    static constexpr int kMaxFriends = 50;
    static constexpr int64_t kGiftIntervalSeconds = 24 * 60 * 60;
    static constexpr int kCouponTriesPerWindow = 5;
    // From one client address, whatever the accounts: fresh accounts bring no fresh tries.
    static constexpr int kCouponTriesPerAddressWindow = 20;
    static constexpr int64_t kCouponWindowSeconds = 10 * 60;
    static constexpr size_t kMaxValueBytes = 512 * 1024;
    // What the game sends to the player's own postbox: its comeback gifts, 10 or 100 Mati or
    // one building (the count is the building number), valid for 7 days.
    static constexpr int64_t kOwnGiftDays = 7;
    static constexpr int64_t kMaxBuildingNumber = 1000;
    // What a coupon may grant: the game's coupon grants know these item codes only, and a
    // "Building" coupon's count is a building number of the catalogue.
    static constexpr const char* kCouponItemCodes[] = {"Gold", "Lava", "Mati", "Building"};
    static constexpr int64_t kCatalogueBuildings = 281;

    // Opens or creates the store. Without a clock the wall clock is used; without the games key
    // every games-service sign-in and token is refused (device identities still work).
    explicit BackendService(const std::string& dbPath, Clock clock = {},
                            std::shared_ptr<const GamesTokenKey> gamesKey = {});

    BackendAnswer Handle(const BackendRequest& request);

    // Operator side (the admin command). Bad input throws std::invalid_argument.
    // Key must start with kOperatorPrefix and value must be JSON.
    void SetOperatorRecord(const std::string& key, const std::string& jsonText);
    // To one open id, or to every account when openId is "*"; returns how many got it.
    int SendMail(const std::string& openId, const std::string& itemCode, int64_t itemCount,
                 int64_t expireDays, const std::string& message);
    // uses: how many players may take it (nullopt = any number); expires: epoch seconds. The item
    // code is one of kCouponItemCodes, the count at least 1 (for "Building" at most
    // kCatalogueBuildings).
    void CreateCoupon(const std::string& code, const std::string& itemCode, int64_t itemCount,
                      std::optional<int64_t> uses, std::optional<int64_t> expires);
    // Adds (or replaces the entry of the same date in) the featured-villages record.
    void SetFeatured(const std::string& date, const std::array<std::string, 3>& openIds);
    // The next n calls from players fail, as a service in trouble would answer.
    void SetFailNext(int64_t n);
    // Accounts (no credentials), records, coupons, postbox and friendship counts.
    Json Dump();

private:
    struct Account {
        int64_t id = 0;
        std::string uuid;
        std::string publicId;
        std::string openId;
        std::string nickname;
    };

    void CreateSchema();
    void CreateGamesSchema();
    BackendAnswer GamesSignIn(const BackendRequest& request);
    BackendAnswer Authenticate(const BackendRequest& request, Account& account);
    BackendAnswer Dispatch(const BackendRequest& request, const Account& account);
    std::optional<Account> AccountWhere(const char* sql, const std::string& value);
    Account CreateAccount(const std::string& uuid);
    std::string IssueCredential(int64_t accountId);
    bool TakeFault();

    BackendAnswer SetNickname(const BackendRequest& r, const Account& a);
    BackendAnswer SetLanguage(const BackendRequest& r, const Account& a);
    BackendAnswer AccessEvent(const Account& a);
    BackendAnswer StorageLoad(const BackendRequest& r, const Account& a);
    BackendAnswer StorageSave(const BackendRequest& r, const Account& a);
    BackendAnswer PostboxItemSend(const BackendRequest& r, const Account& a);
    BackendAnswer PostboxItem(const Account& a);
    BackendAnswer PostboxItemUse(const BackendRequest& r, const Account& a);
    BackendAnswer PostboxFriendItemSend(const BackendRequest& r, const Account& a);
    BackendAnswer Coupon(const BackendRequest& r, const Account& a);
    BackendAnswer Invite(const BackendRequest& r, const Account& a);
    BackendAnswer Friend(const BackendRequest& r, const Account& a);
    BackendAnswer FriendInfo(const BackendRequest& r, const Account& a);
    BackendAnswer FriendRequest(const BackendRequest& r, const Account& a);
    BackendAnswer FriendDelete(const BackendRequest& r, const Account& a);

    void AddPostboxItem(int64_t owner, const std::string& code, int64_t count, int64_t days,
                        const std::string& message, const std::string& sender);
    int64_t FriendCount(int64_t accountId);
    void SetPublic(const std::string& key, const std::optional<int64_t>& owner,
                   const std::string& value);

    std::mutex mutex_;
    SqliteDb db_;
    Clock clock_;
    std::shared_ptr<const GamesTokenKey> gamesKey_;
};

}  // namespace platform

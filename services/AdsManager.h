#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/OfferWall.h"

// Rewarded videos for named reward sources, and the offer wall. Each request picks one of two
// networks by the game state's weights (the primary one, or the backfill one served by
// AdmobManager beside this component) and pays the source's reward when the video was watched to
// the end.
//
// A request pays at most once: the remembered source is forgotten as soon as it is paid, on
// either network, and an answer that belongs to an earlier request is dropped, so a repeated or
// late network callback never pays twice.
//
// The offer wall pays Mati only from the service's answer to a balance request this component
// made, once per credit id; an earned-currency notice or an answer nobody asked for pays nothing.
class AdsManager : public engine::Component {
public:
    static engine::Ref<AdsManager> instance;

    // Results of a primary video.
    static constexpr int kResultFailed = 0;
    static constexpr int kResultSkipped = 1;
    static constexpr int kResultFinished = 2;

    // Reward sources, in the order the reward steps compare them.
    static constexpr const char* kSourceShopFreeGold = "Shop_FreeGold";
    static constexpr const char* kSourceShopFreeLava = "Shop_FreeLava";
    static constexpr const char* kSourceLighthouse = "Worldmap_LightHouse";
    static constexpr const char* kSourcePickRefresh = "Ville_pickRefresh";
    static constexpr const char* kSourceVisitor = "Ville_visitorAdPop";
    // Settings holding the attribution tokens of a finished video, with the defaults used when
    // the settings have none.
    static constexpr const char* kTokenPickRefreshSetting = "attribution_token_ads_pick_refresh";
    static constexpr const char* kTokenAdCompleteSetting = "attribution_token_ads_complete";
    static constexpr const char* kDefaultPickRefreshToken = "adpk01";
    static constexpr const char* kDefaultAdCompleteToken = "adcp01";
    // The primary network's game id and the offer wall's placement.
    static constexpr const char* kPrimaryGameIdSetting = "ads_primary_game_id";
    static constexpr const char* kDefaultPrimaryGameId = "velmorine-primary-01";
    static constexpr const char* kOfferWallPlacement = "Offerwall_AOS";

    // The source of the video now requested; empty for none.
    std::string _AdsSource;
    // The network of the last choice: 0 none yet, 1 primary, 2 backfill.
    int choosenAdNum = 0;
    // The offer wall's placement once created; empty before.
    std::string offerwallPlacement;

    void Awake() override;
    // Starts the primary network with its game id, connects the offer wall and asks its balance.
    void Start() override;
    // The offer wall's notices are heard only while the component is enabled.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Asks for a rewarded video for `source`. Offline: the network alert (14) with sound 14.
    void ShowVideoAdsRewardable(const std::string& source);
    // Sets choosenAdNum from ratio_PrimaryAds / ratio_backfillAds; both 0 keeps the old choice.
    void ChoiceAdRatio();
    // The primary network's video when it has one ready, else the backfill network's.
    // Returns whether a video was shown (an answer will come).
    bool ShowPrimaryAdsRewarded(const std::string& source);
    // Result of a primary video: 0 failed, 1 skipped, 2 finished (anything else only forgets the
    // source). Ignored when no video is pending.
    void PrimaryAdsHandleShowResult(int result);
    // The shop's toast while the shop screen is open, else the alert of the world map's or the
    // village's popup layer, else nothing.
    void OpenAlert(int shopToastNum, int alertNum);

    // The reward of the pending video, shared by both networks: pays the source once, counts the
    // video and saves. Returns false (and pays nothing) when no video is pending.
    bool PayPendingReward();
    // The backfill video of request `request` failed to show or closed without its reward.
    void BackfillEndedWithoutReward(std::uint64_t request);

    // Number of the latest request; a network answer carries the number it was asked under.
    std::uint64_t RequestNumber() const { return request_; }
    bool IsCurrentRequest(std::uint64_t request) const { return request == request_ && !_AdsSource.empty(); }

    // ---- The offer wall.
    // Opens it: tap guard, refused over a first-level modal; offline the network alert; no
    // content shop toast 4; light haptics in those three cases.
    void ShowTapjoyOfferWall();
    void HandleConnectSuccess();
    // The wall closed: the balance is asked for, the first level freed and the displays refreshed.
    void HandlePlacementContentDismiss(const std::string& placement);
    void HandleOnRewardRequest(const platform::OfferWall::RewardRequest& request);
    // A notice only (logged): the credit pays when the balance answer carries it.
    void HandleEarnedCurrency(const std::string& currency, int amount);
    // Pays the answer's unpaid credits when it answers a request of ours.
    void HandleGetCurrencyBalanceResponse(const platform::OfferWall::BalanceAnswer& answer);
    void HandleGetCurrencyBalanceResponseFailure(const std::string& error);
    // Asks the wall for the balance and remembers the request.
    void RequestOfferWallBalance();
    bool IsOfferWallOpen() const { return offerwallOpen_; }

private:
    // A mission-list or visitor ad that cannot pay (offline, nothing ready, failed, skipped,
    // closed early) tells its feature: the mission timer runs again, the visitor's offer ends.
    static void TellOfFailure(const std::string& source);
    // Earned Mati: added whatever the currency, saved, shown in the shop's result dialog.
    void CreditMati(int amount);
    std::uint64_t request_ = 0;
    bool offerwallOpen_ = false;
    std::set<std::uint64_t> balanceRequests_;
    std::set<std::string> paidCredits_;
};

#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/RewardedAds.h"

class AdsManager;

// The backfill ad network, on the same scene object as AdsManager: shows its rewarded video when
// one is loaded and pays the reward of AdsManager's pending request when it was watched.
class AdmobManager : public engine::Component {
public:
    // Shows the backfill rewarded video if one is ready; otherwise nothing (no fall back).
    // Returns whether one was shown.
    bool ShowAdmobRewardAd();
    // The backfill network's reward: pays AdsManager's pending source at most once.
    void HandleUserEarnedReward(const std::string& rewardType, double rewardAmount);
    // Shows the loaded interstitial under the cool-down rule: the first chance after the component
    // starts only restarts the cool-down, later ones show once the cool-down has passed.
    void ShowAdmobInterstitialAd();

    // Loads one rewarded ad and one interstitial ahead and follows their lives.
    void Start() override;
    void OnDestroy() override;
    // A rewarded ad opening asks for the next one; the music pauses while either kind is open;
    // a closed interstitial asks for the next one. Failures are only logged.
    void HandleAdEvent(platform::RewardedAds::AdKind kind, platform::RewardedAds::AdEvent event);

    static constexpr const char* kWatchTimeKey = "Admob_WatchTime";
    bool _firstPlay = false;

private:
    AdsManager* Ads() const;
};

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

    // Chooses the ad units (the test units in test mode), registers the test devices, then loads
    // one rewarded ad and one interstitial ahead and follows their lives.
    void Start() override;
    void OnDestroy() override;
    // A rewarded ad opening asks for the next one; the music pauses while either kind is open;
    // a closed interstitial asks for the next one. Failures are only logged.
    void HandleAdEvent(platform::RewardedAds::AdKind kind, platform::RewardedAds::AdEvent event);

    static constexpr const char* kWatchTimeKey = "Admob_WatchTime";
    bool _firstPlay = false;
    // The ad units in use, chosen at the start.
    std::string adUnitId_Interstitial, adUnitId_Reward;

    // Settings of the backfill network, with their defaults.
    struct Setting {
        const char* key;
        const char* fallback;
        std::string Value() const;
    };
    static constexpr Setting kUnitReward{"ads_backfill_unit_rewarded", "velmorine-backfill/rewarded-01"};
    static constexpr Setting kUnitInterstitial{"ads_backfill_unit_interstitial", "velmorine-backfill/interstitial-01"};
    static constexpr Setting kTestUnitReward{"ads_test_unit_rewarded", "backfill-test/rewarded"};
    static constexpr Setting kTestUnitInterstitial{"ads_test_unit_interstitial", "backfill-test/interstitial"};
    static constexpr Setting kTestDevices[4] = {{"ads_test_device_1", "test-device-01"},
                                                {"ads_test_device_2", "test-device-02"},
                                                {"ads_test_device_3", "test-device-03"},
                                                {"ads_test_device_4", "test-device-04"}};

private:
    AdsManager* Ads() const;
};

#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Rewarded videos for named reward sources. Each request picks one of two networks by the game
// state's weights (the primary one, or the backfill one served by AdmobManager beside this
// component) and pays the source's reward when the video was watched to the end.
//
// A request pays at most once: the remembered source is forgotten as soon as it is paid, on
// either network, and an answer that belongs to an earlier request is dropped, so a repeated or
// late network callback never pays twice.
class AdsManager : public engine::Component {
public:
    static engine::Ref<AdsManager> instance;

    // Results of a primary video.
    static constexpr int kResultFailed = 0;
    static constexpr int kResultSkipped = 1;
    static constexpr int kResultFinished = 2;

    // Reward sources this facade pays.
    static constexpr const char* kSourcePickRefresh = "Ville_pickRefresh";
    // Settings holding the attribution tokens of a finished video, with the defaults used when
    // the settings have none.
    static constexpr const char* kTokenPickRefreshSetting = "attribution_token_ads_pick_refresh";
    static constexpr const char* kTokenAdCompleteSetting = "attribution_token_ads_complete";
    static constexpr const char* kDefaultPickRefreshToken = "adpk01";
    static constexpr const char* kDefaultAdCompleteToken = "adcp01";

    // The source of the video now requested; empty for none.
    std::string _AdsSource;
    // The network of the last choice: 0 none yet, 1 primary, 2 backfill.
    int choosenAdNum = 0;

    void Awake() override;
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
    // Alert `alertNum` in the loaded scene's popup layer (the shop's toasts come with the shop).
    void OpenAlert(int shopToastNum, int alertNum);

    // The reward of the pending video, shared by both networks: pays the source once, counts the
    // video and saves. Returns false (and pays nothing) when no video is pending.
    bool PayPendingReward();
    // The backfill video of request `request` failed to show or closed without its reward.
    void BackfillEndedWithoutReward(std::uint64_t request);

    // Number of the latest request; a network answer carries the number it was asked under.
    std::uint64_t RequestNumber() const { return request_; }
    bool IsCurrentRequest(std::uint64_t request) const { return request == request_ && !_AdsSource.empty(); }

private:
    // A mission-list ad that cannot pay (offline, nothing ready, failed, skipped, closed early)
    // lets the mission timer run again.
    static void TellMissionsOfFailure(const std::string& source);
    std::uint64_t request_ = 0;
};

/*
 * Keeps one rewarded ad and one interstitial of the backfill network loaded ahead, shows them on
 * demand and pauses the music around them. A rewarded show takes AdsManager's request number
 * along, and the answer is checked against it before the reward or the failure goes back to
 * AdsManager. Which reward is paid is decided there, from the pending source. Interstitials follow
 * a cool-down whose stamp is kept in the preferences, so it carries over from one session to the
 * next.
 */
#include "services/AdmobManager.h"

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/Platform.h"
#include "services/AdsManager.h"
#include "services/AttributionTokens.h"
#include "services/Firebase_Events.h"

namespace {

// Null stands for both a missing platform and a platform with no backfill network, so callers test
// one pointer.
platform::RewardedAds* Backfill() {
    return platform::Platform::HasCurrent() ? platform::Platform::Current().backfillAds.get() : nullptr;
}

}  // namespace

std::string AdmobManager::Setting::Value() const { return engine::Settings::Current().GetString(key, fallback); }

void AdmobManager::Start() {
    auto* network = Backfill();
    if (!network) return;
    const auto* gm = GameManager::instance.get();
    const bool test = gm && gm->testMode;
    adUnitId_Reward = (test ? kTestUnitReward : kUnitReward).Value();
    adUnitId_Interstitial = (test ? kTestUnitInterstitial : kUnitInterstitial).Value();
    // The units go in before the two Load calls below, which name only an ad kind and rely on
    // units already set.
    network->SetAdUnits(adUnitId_Reward, adUnitId_Interstitial);
    std::vector<std::string> devices;
    for (const Setting& device : kTestDevices) devices.push_back(device.Value());
    network->SetTestDevices(devices);
    // The listener is kept by the network beyond this call, so it holds a Ref and tests it at each
    // event instead of trusting a raw `this`.
    engine::Ref<AdmobManager> self(this);
    network->SetLifecycleListener([self](platform::RewardedAds::AdKind kind, platform::RewardedAds::AdEvent event) {
        if (auto* backfill = self.get()) backfill->HandleAdEvent(kind, event);
    });
    network->Load(platform::RewardedAds::AdKind::Interstitial);
    network->Load(platform::RewardedAds::AdKind::Rewarded);
}

void AdmobManager::OnDestroy() {
    if (auto* network = Backfill()) network->SetLifecycleListener(nullptr);
}

void AdmobManager::HandleAdEvent(platform::RewardedAds::AdKind kind, platform::RewardedAds::AdEvent event) {
    using Kind = platform::RewardedAds::AdKind;
    using Event = platform::RewardedAds::AdEvent;
    auto* network = Backfill();
    auto* sound = SoundManager::instance.get();
    const bool music = SoundManager::MusicOn();
    switch (event) {
        case Event::Opening:
            // The two kinds reload at different moments: a rewarded ad as soon as one opens, an
            // interstitial once it has closed.
            if (kind == Kind::Rewarded && network) network->Load(Kind::Rewarded);
            if (music && sound) sound->PauseBGM();
            break;
        case Event::Closed:
            if (kind == Kind::Interstitial && network) network->Load(Kind::Interstitial);
            if (music && sound) sound->PlayBGM();
            break;
        case Event::FailedToLoad:
        case Event::FailedToShow:
            engine::Log::Warn("backfill {} ad: {}", kind == Kind::Rewarded ? "rewarded" : "interstitial",
                              event == Event::FailedToLoad ? "failed to load" : "failed to show");
            break;
        case Event::Loaded:
        case Event::Earned:
            break;
    }
}

AdsManager* AdmobManager::Ads() const {
    // The manager on the same object wins over the global instance, which serves as the fallback.
    if (auto* beside = gameObject().GetComponent<AdsManager>()) return beside;
    return AdsManager::instance.get();
}

bool AdmobManager::ShowAdmobRewardAd() {
    if (!platform::Platform::HasCurrent()) return false;
    auto* network = platform::Platform::Current().backfillAds.get();
    auto* ads = Ads();
    if (!network || !network->IsReady() || !ads) return false;
    engine::Ref<AdmobManager> self(this);
    // ShowVideoAdsRewardable raises this number for each request. If this video starts as request
    // 5 and the player asks again, the number becomes 6 and the late answer for 5 must not pay for
    // 6.
    const std::uint64_t request = ads->RequestNumber();
    network->ShowRewarded(ads->_AdsSource, [self, request](platform::RewardedAds::Result result) {
        auto* backfill = self.get();
        if (!backfill) return;
        if (result != platform::RewardedAds::Result::Watched) {
            engine::Log::Info("backfill rewarded video ended without a reward: {}",
                              platform::RewardedAds::ResultName(result));
            // Looked up again here, because the ads manager of the time of showing may be gone
            // when the video ends.
            if (auto* ads = backfill->Ads()) ads->BackfillEndedWithoutReward(request);
            return;
        }
        auto* ads = backfill->Ads();
        if (!ads || !ads->IsCurrentRequest(request)) {
            engine::Log::Warn("backfill reward of an earlier or paid request ignored");
            return;
        }
        // The type and amount are only logged; what is paid depends on AdsManager's pending
        // source.
        backfill->HandleUserEarnedReward("Reward", 1);
    });
    return true;
}

void AdmobManager::HandleUserEarnedReward(const std::string& rewardType, double rewardAmount) {
    engine::Log::Info("backfill reward earned: {} {}", rewardType, rewardAmount);
    if (auto* ads = Ads()) ads->PayPendingReward();
}

void AdmobManager::ShowAdmobInterstitialAd() {
    if (!platform::Platform::HasCurrent()) return;
    auto* network = platform::Platform::Current().backfillAds.get();
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (!network || !network->IsInterstitialLoaded() || !prefs || !clock) return;
    // With no stamp yet, this call starts the cool-down and shows nothing. It also sets
    // _firstPlay, so with 300 seconds the next call after more than 300 can show.
    if (!prefs->HasKey(kWatchTimeKey)) {
        prefs->SetString(kWatchTimeKey, clock->NowStamp());
        _firstPlay = true;
        return;
    }
    const auto* gm = GameManager::instance.get();
    const double coolDown = gm ? static_cast<double>(gm->cooltime_AdmobInterstital) : 300.0;
    const double elapsed = clock->SecondsSince(prefs->GetString(kWatchTimeKey));
    // Exactly 300 seconds is still too early, and the negated form also turns away an elapsed time
    // that is not a number.
    if (!(elapsed > coolDown)) return;
    // Stamped before the _firstPlay test, so a passed-over chance costs a full cool-down too. With
    // an old stamp, a first call at second 10 restarts the wait, and an interstitial can show
    // after second 310.
    prefs->SetString(kWatchTimeKey, clock->NowStamp());
    if (!_firstPlay) {
        // The first chance after a fresh start is passed over; the cool-down runs again from it.
        _firstPlay = true;
        return;
    }
    network->ShowInterstitial([](platform::RewardedAds::Result result) {
        engine::Log::Info("interstitial: {}", platform::RewardedAds::ResultName(result));
    });
    AttributionTokens::kInterstitial.Track();
    if (auto* events = Firebase_Events::Find()) {
        events->Event_AdsCall();
        events->Event_AdsImpression();
    }
}

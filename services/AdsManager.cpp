#include "services/AdsManager.h"

#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/core/GameObject.h"
#include "missions/ToDoListManager.h"
#include "platform/Platform.h"
#include "services/AdmobManager.h"
#include "services/AttributionTokens.h"
#include "services/Firebase_Events.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

engine::Ref<AdsManager> AdsManager::instance;

namespace {

constexpr int kMissionWatchAds = 38;

platform::Platform* CurrentPlatform() {
    return platform::Platform::HasCurrent() ? &platform::Platform::Current() : nullptr;
}

bool Online() {
    auto* p = CurrentPlatform();
    return p && p->device && p->device->IsOnline();
}

void Track(const char* setting, const char* fallback) {
    auto* p = CurrentPlatform();
    if (!p || !p->attribution) return;
    const std::string token = engine::Settings::Current().GetString(setting, fallback);
    if (platform::Attribution::IsValidToken(token)) p->attribution->TrackEvent(token);
    else engine::Log::Error("setting {} is not a 6-character token; the event is not tracked", setting);
}

int ResultCode(platform::RewardedAds::Result result) {
    switch (result) {
        case platform::RewardedAds::Result::Watched: return AdsManager::kResultFinished;
        case platform::RewardedAds::Result::Skipped: return AdsManager::kResultSkipped;
        case platform::RewardedAds::Result::Failed: return AdsManager::kResultFailed;
        case platform::RewardedAds::Result::NotReady: break;
    }
    return -1;
}

PopupManager* ScenePopups() {
    if (auto* village = System_VilleU1::instance.get())
        if (auto* holder = village->obj_popupManager.get())
            if (auto* popups = holder->GetComponent<PopupManager>()) return popups;
    if (auto* canvas = engine::GameObject::Find("Canvas_Popup")) return canvas->GetComponent<PopupManager>();
    return nullptr;
}

}  // namespace

void AdsManager::Awake() {
    if (!instance) instance = this;
}

void AdsManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void AdsManager::ShowVideoAdsRewardable(const std::string& source) {
    _AdsSource = source;
    ++request_;
    auto* events = Firebase_Events::Find();
    if (Online()) {
        ChoiceAdRatio();
        bool shown = false;
        if (choosenAdNum == 2) {
            if (auto* backfill = gameObject().GetComponent<AdmobManager>()) shown = backfill->ShowAdmobRewardAd();
            else engine::Log::Error("rewarded video: no backfill network beside the ads manager");
        } else if (choosenAdNum == 1) {
            shown = ShowPrimaryAdsRewarded(source);
        }
        // Nothing to show: no answer will come, so the mission timer must not wait for one.
        if (!shown) TellMissionsOfFailure(source);
        if (events) events->Event_AdsImpression();
    } else {
        OpenAlert(8, 14);
        if (auto* sound = SoundManager::instance.get()) sound->PlaySound(14);
        TellMissionsOfFailure(source);
    }
    if (events) events->Event_AdsCall();
}

void AdsManager::ChoiceAdRatio() {
    auto* gm = GameManager::instance.get();
    const int primary = gm ? gm->ratio_PrimaryAds : 100;
    const int backfill = gm ? gm->ratio_backfillAds : 0;
    const int total = primary + backfill;
    const int r = total > 0 ? engine::Random::Shared().Range(0, total) : 0;
    if (r < primary) choosenAdNum = 1;
    else if (r < total) choosenAdNum = 2;
}

bool AdsManager::ShowPrimaryAdsRewarded(const std::string& source) {
    auto* p = CurrentPlatform();
    auto* network = p ? p->ads.get() : nullptr;
    if (!network || !network->IsReady()) {
        auto* backfill = gameObject().GetComponent<AdmobManager>();
        return backfill && backfill->ShowAdmobRewardAd();
    }
    engine::Ref<AdsManager> self(this);
    const std::uint64_t request = request_;
    network->ShowRewarded(source, [self, request](platform::RewardedAds::Result result) {
        auto* ads = self.get();
        if (!ads) return;
        if (!ads->IsCurrentRequest(request)) {
            engine::Log::Warn("rewarded video: an answer ({}) of an earlier or paid request ignored",
                              platform::RewardedAds::ResultName(result));
            return;
        }
        ads->PrimaryAdsHandleShowResult(ResultCode(result));
    });
    return true;
}

void AdsManager::PrimaryAdsHandleShowResult(int result) {
    if (_AdsSource.empty()) {
        engine::Log::Warn("rewarded video result {} with no video pending ignored", result);
        return;
    }
    switch (result) {
        case kResultFailed:
            OpenAlert(4, 15);
            TellMissionsOfFailure(_AdsSource);
            break;
        case kResultSkipped:
            OpenAlert(3, 25);
            TellMissionsOfFailure(_AdsSource);
            break;
        case kResultFinished: PayPendingReward(); break;
        default: break;
    }
    _AdsSource.clear();
}

bool AdsManager::PayPendingReward() {
    if (_AdsSource.empty()) {
        engine::Log::Warn("rewarded video reward with no video pending ignored");
        return false;
    }
    // Forgotten before anything is paid, so a callback arriving again (or re-entering from the
    // reward itself) finds nothing to pay.
    const std::string source = _AdsSource;
    _AdsSource.clear();

    if (source == kSourcePickRefresh) {
        if (auto* village = System_VilleU1::instance.get()) village->RepickViaAds();
        else engine::Log::Error("rewarded video for {} finished with no village loaded", source);
        Track(kTokenPickRefreshSetting, kDefaultPickRefreshToken);
    } else if (source == ToDoListManager::kAdSource) {
        if (auto* todo = ToDoListManager::instance.get()) todo->AdFinishCallBack();
        else engine::Log::Error("rewarded video for {} finished with no mission list", source);
        AttributionTokens::kAdsTodoAdd.Track();
    } else {
        engine::Log::Warn("rewarded video source '{}' pays nothing here", source);
    }
    if (auto* gm = GameManager::instance.get()) {
        gm->watchAdCount += 1;
        gm->SaveData();
    }
    // The video that made a watch-ads mission does not count towards it.
    if (auto* todo = ToDoListManager::instance.get()) {
        if (!todo->isPickToDoAdWatch) todo->Update_ToDoProgress(kMissionWatchAds);
        todo->isPickToDoAdWatch = false;
    }
    Track(kTokenAdCompleteSetting, kDefaultAdCompleteToken);
    return true;
}

void AdsManager::BackfillEndedWithoutReward(std::uint64_t request) {
    if (!IsCurrentRequest(request)) return;
    TellMissionsOfFailure(_AdsSource);
}

void AdsManager::TellMissionsOfFailure(const std::string& source) {
    if (source != ToDoListManager::kAdSource) return;
    if (auto* todo = ToDoListManager::instance.get()) todo->AdFailCallBack();
}

void AdsManager::OpenAlert(int shopToastNum, int alertNum) {
    (void)shopToastNum;  // the shop's own toasts come with the shop screen
    if (auto* popups = ScenePopups()) popups->ActiveModalAlert(alertNum);
}

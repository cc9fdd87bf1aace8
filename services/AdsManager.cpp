/*
 * Sends each rewarded video request to the primary or the backfill network, pays the reward its
 * source stands for, and credits currency earned on the offer wall. ShowVideoAdsRewardable stores
 * the source and raises the request number; answers bring that number back and are dropped when it
 * is no longer current. Both networks end in PayPendingReward, which empties the source before
 * paying through the kRewards table. The offer wall runs apart from this: its credits are paid
 * solely from balance answers whose request number is on record, once per credit id.
 */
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
#include "shop/ShopManager.h"
#include "shop/Shop_PopupManager.h"
#include "engine/ui/Text.h"
#include "village/System_VilleU1.h"
#include "village_features/VisitorManager.h"
#include "worldmap/System_World.h"

engine::Ref<AdsManager> AdsManager::instance;

namespace {

constexpr int kMissionWatchAds = 38;

platform::Platform* CurrentPlatform() {
    return platform::Platform::HasCurrent() ? &platform::Platform::Current() : nullptr;
}

// A missing platform or device counts as offline.
bool Online() {
    auto* p = CurrentPlatform();
    return p && p->device && p->device->IsOnline();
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

PopupManager* PopupsOn(engine::GameObject* holder) { return holder ? holder->GetComponent<PopupManager>() : nullptr; }

// The world map's layer when the map is loaded, else the village's.
PopupManager* ScenePopups() {
    // The first loaded scene decides: if the world map has no popup holder, the result is null and
    // the village is not tried.
    if (auto* world = System_World::instance.get()) return PopupsOn(world->obj_popupManager.get());
    if (auto* village = System_VilleU1::instance.get()) return PopupsOn(village->obj_popupManager.get());
    return nullptr;
}

Shop_PopupManager* ShopToasts() {
    auto* shop = ShopManager::instance.get();
    auto* holder = shop ? shop->obj_alertManager.get() : nullptr;
    return holder ? holder->GetComponent<Shop_PopupManager>() : nullptr;
}

platform::OfferWall* Wall() {
    auto* p = CurrentPlatform();
    return p ? p->offerWall.get() : nullptr;
}

// Refreshes one scene's interface, the world map's before the village's; with neither loaded it
// does nothing.
void RefreshHub() {
    if (auto* world = System_World::instance.get()) world->UI_refresh();
    else if (auto* village = System_VilleU1::instance.get()) village->UI_refresh();
}

void PayShopPack(bool gold) {
    auto* shop = ShopManager::instance.get();
    if (!shop) {
        engine::Log::Error("rewarded video for the free {} pack finished with no shop", gold ? "gold" : "lava");
        return;
    }
    // The reward is the free pack of its own source, whatever pack the shop has in hand.
    if (gold) shop->GrantFreeGoldPack();
    else shop->GrantFreeLavaPack();
}

// The reward operations in the order the sources are compared.
struct RewardRow {
    const char* source;
    // A plain function pointer, so the lambdas in the table must not capture anything. They look
    // up their target when called.
    void (*pay)();
    const AttributionToken* token;
};

// PayPendingReward takes the first row whose source matches. Each reward finds its shop, scene or
// manager at payment time, since that may have changed while the video ran; if it is missing, an
// error is logged and nothing is granted. A new source needs its row here, or its video pays
// nothing.
const RewardRow kRewards[] = {
    {AdsManager::kSourceShopFreeGold, [] { PayShopPack(true); }, &AttributionTokens::kAdsShopFreeGold},
    {AdsManager::kSourceShopFreeLava, [] { PayShopPack(false); }, &AttributionTokens::kAdsShopFreeLava},
    {AdsManager::kSourceLighthouse,
     [] {
         if (auto* world = System_World::instance.get()) world->SetCruise();
         else engine::Log::Error("rewarded video for a cruise finished with no world map loaded");
     },
     &AttributionTokens::kAdsLighthouse},
    {AdsManager::kSourcePickRefresh,
     [] {
         if (auto* village = System_VilleU1::instance.get()) village->RepickViaAds();
         else engine::Log::Error("rewarded video for the pick box finished with no village loaded");
     },
     &AttributionTokens::kAdsPickRefresh},
    {AdsManager::kSourceVisitor,
     [] {
         if (auto* visitors = VisitorManager::instance.get()) visitors->OpenAdReward();
         else engine::Log::Error("rewarded video for a visitor's offer finished with no visitors");
     },
     &AttributionTokens::kAdsVisitor},
    {ToDoListManager::kAdSource,
     [] {
         if (auto* todo = ToDoListManager::instance.get()) todo->AdFinishCallBack();
         else engine::Log::Error("rewarded video for a mission finished with no mission list");
     },
     &AttributionTokens::kAdsTodoAdd},
};

}  // namespace

void AdsManager::Awake() {
    // The first manager to wake keeps the instance; a later one does not replace it.
    if (!instance) instance = this;
}

void AdsManager::OnDestroy() {
    // Only the holder clears the instance, so destroying a second manager leaves the first one
    // reachable.
    if (instance.get() == this) instance = nullptr;
}

void AdsManager::ShowVideoAdsRewardable(const std::string& source) {
    // There is one pending slot: a new request overwrites the source of the one before, whose late
    // answer is then recognised by its number.
    _AdsSource = source;
    // Raised before any network is asked, because both show paths copy the number into their
    // callbacks.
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
        if (!shown) TellOfFailure(source);
        if (events) events->Event_AdsImpression();
    } else {
        OpenAlert(8, 14);
        if (auto* sound = SoundManager::instance.get()) sound->PlaySound(14);
        TellOfFailure(source);
    }
    if (events) events->Event_AdsCall();
}

// Draws a network by weight. With ratios 70 and 30 the total is 100: a draw of 0 to 69 picks the
// primary network (1), 70 to 99 the backfill (2). With no GameManager the weights are 100 and 0,
// which puts each draw below 100 on the primary.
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
        // The fall back goes one way, from primary to backfill. ShowAdmobRewardAd does not come
        // back here, so two empty networks end in false instead of calling each other in turn.
        auto* backfill = gameObject().GetComponent<AdmobManager>();
        return backfill && backfill->ShowAdmobRewardAd();
    }
    engine::Ref<AdsManager> self(this);
    // Copied into the callback by value, because request_ may have moved on by the time the video
    // ends.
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
    // An empty source means that nothing is pending, for instance because the reward was paid
    // already, so a further result raises no alert and pays nothing.
    if (_AdsSource.empty()) {
        engine::Log::Warn("rewarded video result {} with no video pending ignored", result);
        return;
    }
    switch (result) {
        case kResultFailed:
            OpenAlert(4, 15);
            TellOfFailure(_AdsSource);
            break;
        case kResultSkipped:
            OpenAlert(3, 25);
            TellOfFailure(_AdsSource);
            break;
        case kResultFinished: PayPendingReward(); break;
        default: break;
    }
    _AdsSource.clear();
}

// Pays the pending source at most once and returns whether there was one. The count, the mission
// progress and the completion token follow for any pending source, even one with no row in the
// table.
bool AdsManager::PayPendingReward() {
    if (_AdsSource.empty()) {
        engine::Log::Warn("rewarded video reward with no video pending ignored");
        return false;
    }
    // Forgotten before anything is paid, so a callback arriving again (or re-entering from the
    // reward itself) finds nothing to pay.
    const std::string source = _AdsSource;
    _AdsSource.clear();

    const RewardRow* row = nullptr;
    for (const RewardRow& r : kRewards)
        if (source == r.source) {
            row = &r;
            break;
        }
    if (row) {
        row->pay();
        row->token->Track();
    } else {
        engine::Log::Warn("rewarded video source '{}' pays nothing", source);
    }
    if (auto* gm = GameManager::instance.get()) {
        gm->watchAdCount += 1;
        // Saved after the count is raised, so the new count is part of what is stored.
        gm->SaveData();
    }
    // The video that made a watch-ads mission does not count towards it.
    if (auto* todo = ToDoListManager::instance.get()) {
        if (!todo->isPickToDoAdWatch) todo->Update_ToDoProgress(kMissionWatchAds);
        // Cleared after each paid video, so the exemption covers one video and the next one counts
        // again.
        todo->isPickToDoAdWatch = false;
    }
    AttributionTokens::kAdsComplete.Track();
    return true;
}

void AdsManager::BackfillEndedWithoutReward(std::uint64_t request) {
    // A late failure of request 3 must not stop what is waiting on request 4, so an outdated
    // number is dropped here.
    if (!IsCurrentRequest(request)) return;
    TellOfFailure(_AdsSource);
}

// Tells the waiting side that no reward will come. Only the mission list and the visitors are
// told; the other four sources in the table get no call.
void AdsManager::TellOfFailure(const std::string& source) {
    if (source == ToDoListManager::kAdSource) {
        if (auto* todo = ToDoListManager::instance.get()) todo->AdFailCallBack();
    } else if (source == kSourceVisitor) {
        if (auto* visitors = VisitorManager::instance.get()) visitors->AdEndedWithoutReward();
    }
}

// The two numbers belong to different sets of alerts: the first is a toast of the open shop, the
// second an alert of the scene's popups. An active shop takes the message alone, so even without
// toasts it does not pass on to the scene.
void AdsManager::OpenAlert(int shopToastNum, int alertNum) {
    if (auto* shop = ShopManager::instance.get(); shop && shop->isShopActive) {
        if (auto* toasts = ShopToasts()) toasts->ActiveModalAlert(shopToastNum);
        else engine::Log::Warn("shop toast {} with no toasts in the shop", shopToastNum);
        return;
    }
    if (auto* popups = ScenePopups()) popups->ActiveModalAlert(alertNum);
}

// ---- Start-up

void AdsManager::Start() {
    // The game id comes from the settings, with a built-in default when the key has no value
    // there.
    if (auto* p = CurrentPlatform(); p && p->ads)
        p->ads->Initialize(engine::Settings::Current().GetString(kPrimaryGameIdSetting, kDefaultPrimaryGameId));
    if (auto* wall = Wall()) {
        wall->Connect();
        // Asking at the start lets credits still waiting on the wall be paid without the player
        // opening it.
        RequestOfferWallBalance();
    }
}

void AdsManager::OnEnable() {
    auto* wall = Wall();
    if (!wall) return;
    // The wall keeps these callbacks after this call returns, so the ones that need the manager go
    // through a Ref and do nothing once it is gone.
    engine::Ref<AdsManager> self(this);
    platform::OfferWall::Listener l;
    l.onConnected = [self] {
        if (auto* ads = self.get()) ads->HandleConnectSuccess();
    };
    l.onConnectFailed = [](const std::string& error) { engine::Log::Warn("offer wall: connect failed: {}", error); };
    l.onContentReady = [](const std::string& placement) { engine::Log::Info("offer wall: content ready for {}", placement); };
    l.onContentDismissed = [self](const std::string& placement) {
        if (auto* ads = self.get()) ads->HandlePlacementContentDismiss(placement);
    };
    l.onRewardRequest = [self](const platform::OfferWall::RewardRequest& request) {
        if (auto* ads = self.get()) ads->HandleOnRewardRequest(request);
    };
    l.onEarnedCurrency = [self](const std::string& currency, int amount) {
        if (auto* ads = self.get()) ads->HandleEarnedCurrency(currency, amount);
    };
    l.onCurrencyBalance = [self](const platform::OfferWall::BalanceAnswer& answer) {
        if (auto* ads = self.get()) ads->HandleGetCurrencyBalanceResponse(answer);
    };
    l.onCurrencyBalanceFailed = [self](const std::string& error) {
        if (auto* ads = self.get()) ads->HandleGetCurrencyBalanceResponseFailure(error);
    };
    wall->SetListener(std::move(l));
}

void AdsManager::OnDisable() {
    // An empty listener replaces the callbacks, so a disabled manager no longer handles the wall's
    // events, including credits; OnEnable sets them again.
    if (auto* wall = Wall()) wall->SetListener({});
}

// ---- The offer wall

void AdsManager::HandleConnectSuccess() {
    auto* wall = Wall();
    if (!wall) return;
    // A filled name marks the placement as made, so connecting again only asks for content. It is
    // stored after CreatePlacement succeeds, which lets a failed attempt be repeated at the next
    // connect and keeps ShowTapjoyOfferWall from using a placement that does not exist.
    if (offerwallPlacement.empty()) {
        if (!wall->CreatePlacement(kOfferWallPlacement)) {
            engine::Log::Error("offer wall: placement {} could not be made", kOfferWallPlacement);
            return;
        }
        offerwallPlacement = kOfferWallPlacement;
    }
    wall->RequestContent(offerwallPlacement);
}

void AdsManager::ShowTapjoyOfferWall() {
    auto* gm = GameManager::instance.get();
    // With no GameManager or with _tempMultiSwitch set, the tap is dropped before SetMultiOpen;
    // with _depth1 set it ends just after it, without haptics.
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    if (gm->_depth1) return;
    auto* wall = Wall();
    if (!Online()) {
        OpenAlert(8, 14);
        if (auto* sound = SoundManager::instance.get()) sound->PlaySound(14);
    } else if (wall && !offerwallPlacement.empty() && wall->IsContentReady(offerwallPlacement)) {
        gm->_depth1 = true;
        offerwallOpen_ = wall->ShowContent(offerwallPlacement);
        // Asks for the next content right away, so that a later opening can find it ready.
        wall->RequestContent(offerwallPlacement);
        if (SoundManager::MusicOn())
            if (auto* sound = SoundManager::instance.get()) sound->PauseBGM();
    } else if (auto* toasts = ShopToasts()) {
        toasts->ActiveModalAlert(4);
    } else {
        engine::Log::Warn("offer wall: no content ready and no shop toasts to say so");
    }
    gm->Haptic(1);
}

void AdsManager::HandlePlacementContentDismiss(const std::string& placement) {
    // Requested before the open check below, so a dismissal the game did not expect still leads to
    // unpaid credits being collected.
    RequestOfferWallBalance();
    // Only a wall the game opened gives the first level back and resumes the music.
    if (!offerwallOpen_) {
        engine::Log::Warn("offer wall: {} closed while not open", placement);
        return;
    }
    // Cleared first, so a second dismissal of the same wall stops at the check above.
    offerwallOpen_ = false;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    if (auto* shop = ShopManager::instance.get()) shop->RefreshUI_Mati();
    RefreshHub();
    if (SoundManager::MusicOn())
        if (auto* sound = SoundManager::instance.get()) sound->PlayBGM();
}

void AdsManager::HandleOnRewardRequest(const platform::OfferWall::RewardRequest& request) {
    // Only completes the request with the wall. No currency is added here, since payment comes
    // from the balance answer.
    if (auto* wall = Wall()) wall->CompleteRewardRequest(request.requestId);
}

void AdsManager::HandleEarnedCurrency(const std::string& currency, int amount) {
    // Crediting here as well would pay the same earning twice, once now and once from the balance
    // answer.
    engine::Log::Info("offer wall: {} {} earned; paid when the balance answer carries it", amount, currency);
}

void AdsManager::RequestOfferWallBalance() {
    // The returned number is remembered, because the balance handler pays only for requests it
    // finds in this set.
    if (auto* wall = Wall()) balanceRequests_.insert(wall->GetCurrencyBalance());
}

void AdsManager::HandleGetCurrencyBalanceResponse(const platform::OfferWall::BalanceAnswer& answer) {
    engine::Log::Info("offer wall: balance {} {}", answer.balance, answer.currency);
    // A request is answered once per currency, so it stays known after its first answer.
    if (!balanceRequests_.count(answer.request)) {
        // An unknown answer without credits is dropped quietly; the warning is kept for one that
        // would have paid.
        if (!answer.credits.empty())
            engine::Log::Warn("offer wall: a balance answer nobody asked for (request {}) pays nothing", answer.request);
        return;
    }
    auto* wall = Wall();
    bool paid = false;
    for (const auto& credit : answer.credits) {
        // insert reports false for an id already in the set, so testing and recording are one
        // step. For credits a of 50, a of 50 again and b of 0, the first adds 50, the second is
        // refused as a repeat, the third adds nothing, and all three are acknowledged.
        if (!paidCredits_.insert(credit.id).second) {
            engine::Log::Warn("offer wall: credit {} was paid already", credit.id);
        } else if (credit.amount <= 0) {
            engine::Log::Warn("offer wall: credit {} of {} pays nothing", credit.id, credit.amount);
        } else {
            CreditMati(credit.amount);
            paid = true;
        }
        if (wall) wall->AcknowledgeCredit(credit.id);
    }
    // A payment calls for a fresh balance. The chain ends by itself, because an answer with no new
    // credits leaves `paid` false.
    if (paid) RequestOfferWallBalance();
}

void AdsManager::HandleGetCurrencyBalanceResponseFailure(const std::string& error) {
    // Nothing is lost from the records here: no credit is marked as paid, so a later balance
    // answer can still bring it.
    engine::Log::Warn("offer wall: balance failed: {}", error);
}

// Adds the amount and saves before touching the shop, so the credit does not depend on a shop
// being there to show it. The caller passes amounts above zero only, which suits the plus sign: 50
// is shown as "+50".
void AdsManager::CreditMati(int amount) {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    gm->AddMati(amount);
    gm->SaveData();
    if (auto* shop = ShopManager::instance.get()) {
        shop->RefreshUI_Mati();
        if (auto* t = shop->txt_resultMati.get()) t->SetText("+" + std::to_string(amount));
        if (auto* modal = shop->modal_resultMati.get()) modal->SetActive(true);
    } else {
        engine::Log::Info("offer wall: {} Mati credited with no shop to show it", amount);
    }
    if (auto* events = Firebase_Events::Find()) events->Event_AddMatiAds(amount);
}

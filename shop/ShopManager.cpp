/*
 * Runs the shop screen: it works out pack contents from the current gold rate, opens and closes
 * the modals, pays out purchases and free rewards, and picks the limited-time building.
 * SetShopData captures the rate in _goldPerSec, and the labels and grants that follow use that
 * copy. Taps that open or close a modal pass PassGuard, and _depth1 keeps a second pack modal from
 * opening over the first. A purchase reads the pack number its modal left behind, changes the
 * balances in GameManager, refreshes the screen and saves. SetServerSchedule points at the
 * schedule lists before PickVelmorinPackBld reads them.
 */
#include "shop/ShopManager.h"

#include <algorithm>
#include <chrono>

#include "core/GameManager.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberCulture.h"
#include "engine/base/NumberText.h"
#include "engine/save/Preferences.h"
#include "engine/services/Localization.h"
#include "buildings/List_BuildingPrefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "services/AdsManager.h"
#include "services/Firebase_Events.h"
#include "shop/Shop_PopupManager.h"
#include "shop/TimeManager_Shop.h"
#include "tutorial/Tutorial_Shop.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

engine::Ref<ShopManager> ShopManager::instance;

namespace {

using Clock = engine::ClockService;

// An unset reference is skipped, so the methods below can show or hide scene objects without
// checking each one.
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

void StampNow(const char* key) {
    auto* prefs = engine::Preferences::Current();
    auto* clock = Clock::Current();
    // With either service absent nothing is written, and the calling grant carries on without a
    // stamp.
    if (prefs && clock) prefs->SetString(key, clock->NowStamp());
}

void SetNewItem(int value) {
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt(ShopManager::kNewItemKey, value);
}

// Complete days of a time difference, cut toward zero.
long long WholeDays(Clock::TimePoint::duration span) {
    // Integer division drops the part day: 47 hours is 169200 seconds and gives 1, and 23 hours
    // gives 0 whether the span is positive or negative.
    return std::chrono::duration_cast<std::chrono::seconds>(span).count() / 86400;
}

}  // namespace

void ShopManager::Awake() {
    // The first shop to wake becomes the live instance; a later one finds it set, and its Start
    // returns without doing anything.
    if (!instance) instance = this;
    if (auto* canvas = Canvas_Shop.get()) {
        canvas->SetActive(true);
        // The object is kept active and only its Canvas component is switched off, which hides the
        // screen while the objects under it stay active. CloseShop hides the shop in the same way.
        if (auto* c = canvas->GetComponent<engine::Canvas>()) c->SetEnabled(false);
    }
    isShopActive = false;
}

void ShopManager::Start() {
    if (instance.get() != this) return;
    SetShopData();
    SetLimtideBuilding();
}

void ShopManager::OnDestroy() {
    // Only the live instance clears the pointer, so destroying a second shop leaves the first one
    // reachable.
    if (instance.get() == this) instance = nullptr;
}

// ---- Small helpers

void ShopManager::Toast(int number) const {
    auto* holder = obj_alertManager.get();
    if (auto* toasts = holder ? holder->GetComponent<Shop_PopupManager>() : nullptr) toasts->ActiveModalAlert(number);
    else engine::Log::Warn("shop toast {} with no toasts in the shop", number);
}

void ShopManager::Refusal(int toastNumber) const {
    Toast(toastNumber);
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(14);
}

void ShopManager::GrantSound() const {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(35);
}

void ShopManager::Haptic() {
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}

bool ShopManager::PassGuard() {
    auto* gm = GameManager::instance.get();
    // A missing game manager also counts as a refusal. Callers that got true therefore use
    // GameManager::instance without a null check of their own.
    if (!gm || gm->_tempMultiSwitch) return false;
    gm->SetMultiOpen();
    return true;
}

// ---- Screen

void ShopManager::SetShopData() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    // Has to come before the labels and the daily amounts, which are all computed from it. Later
    // grants multiply the same stored rate, so a pack pays what its label showed even if income
    // has changed since.
    _goldPerSec = GetGoldPerSec();
    RefreshUI_Gold();
    SetText(txt_totalLava, TextBigComma(gm->totalLava));
    SetText(txt_totalMati, TextBigComma(gm->totalMati));
    const double g = _goldPerSec;
    // With a rate of 10 per second the three packs read 1200, 13000 and 150000 gold.
    SetText(txt_goldPack1, TextBigComma(g * kGoldSeconds[0]));
    SetText(txt_goldPack2, TextBigComma(g * kGoldSeconds[1]));
    SetText(txt_goldPack3, TextBigComma(g * kGoldSeconds[2]));
    SetText(txt_lavaPack1, TextComma(kLava[0]));
    SetText(txt_lavaPack2, TextComma(kLava[1]));
    SetText(txt_lavaPack3, TextComma(kLava[2]));
    // Stored, not just displayed: Purchase_DailyFreePack pays these two fields. A rate of 10 gives
    // 300 gold beside the fixed 50 lava.
    dailyPack_Gold = g * kDailyGoldSeconds;
    dailyPack_Lava = kDailyLava;
    SetText(txt_dailyPack_Gold, TextBigComma(dailyPack_Gold));
    SetText(txt_dailyPack_Lava, TextBigComma(dailyPack_Lava));
    // Any nonzero value means the daily pack is already taken, so its cover is shown. While it is
    // still to be had, the new-item preference is set to 1.
    if (gm->purchaseDailyFreePack != 0) {
        Show(screen_dailyFreePack, true);
    } else {
        Show(screen_dailyFreePack, false);
        SetNewItem(1);
    }
    if (auto* clock = TimeManager_Shop::instance.get()) clock->FreeGoldPack_TimeCheck();
    CheckTapjoyStatus();
    ShowLimitedBuilding();
    // The first refresh to get this far only clears the flag; progress 34 is reported from the
    // second one on. Start makes such a call itself, before the player has opened anything.
    if (!isFirstOpen)
        if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(34);
    isFirstOpen = false;
}

void ShopManager::CloseShop() {
    if (!PassGuard()) return;
    auto* gm = GameManager::instance.get();
    isShopActive = false;
    DeactiveAllResultModal();
    if (auto* holder = obj_alertManager.get())
        if (auto* toasts = holder->GetComponent<Shop_PopupManager>()) toasts->DeactiveShopModalAlert();
    // The canvas hidden while the shop was open is switched back on through its component, the
    // counterpart of switching the shop's own canvas off just below.
    if (auto* main = gm->_currentMainCanvas.get())
        if (auto* c = main->GetComponent<engine::Canvas>()) c->SetEnabled(true);
    if (auto* canvas = Canvas_Shop.get())
        if (auto* c = canvas->GetComponent<engine::Canvas>()) c->SetEnabled(false);
    Haptic();
    // The modals are hidden directly here, because their Deactive methods would ask for the guard
    // this call has already set. So the depth flags must be cleared by hand: a leftover _depth1
    // would make the pack modals return at once on the next visit.
    gm->_depth1 = gm->_depth2 = gm->_depth3 = false;
    // The pack modals and covers of this visit go with it.
    Show(screen_black, false);
    Show(modal_goldBox, false);
    Show(modal_lavaBox, false);
    Show(modal_freeGoldConfirm, false);
    Show(modal_freeLavaConfirm, false);
    if (auto* tutorial = obj_tutorialShop ? obj_tutorialShop->GetComponent<Tutorial_Shop>() : nullptr)
        tutorial->ShopClosed();
}

void ShopManager::DeactiveAllResultModal() {
    // The list holds addresses, so the loop works on the members themselves without copying the
    // references.
    for (auto* modal : {&modal_resultFree, &modal_resultGold, &modal_resultLava, &modal_resultMati, &modal_resultVIP,
                        &modal_resultBuildingPack})
        Show(*modal, false);
}

void ShopManager::RefreshUI_Gold() {
    if (auto* gm = GameManager::instance.get()) SetText(txt_totalGold, TextBigComma(gm->totalGold));
}

void ShopManager::RefreshUI_Lava() {
    if (auto* gm = GameManager::instance.get()) SetText(txt_totalLava, TextBigComma(gm->totalLava));
}

void ShopManager::RefreshUI_Mati() {
    if (auto* gm = GameManager::instance.get()) SetText(txt_totalMati, TextBigComma(gm->totalMati));
}

void ShopManager::RefreshUI_Scene() {
    if (auto* world = System_World::instance.get()) world->UI_refresh();
    else if (auto* village = System_VilleU1::instance.get()) village->UI_refresh();
}

double ShopManager::GetGoldPerSec() const {
    double perSecond = 0;
    if (auto* world = System_World::instance.get()) perSecond = world->GoldPerSec();
    else if (auto* village = System_VilleU1::instance.get()) perSecond = village->GoldPerSec();
    // No income, or no hub loaded, counts as 1 per second. The packs then still hold something:
    // the free one gives 120 gold and not 0.
    return perSecond == 0 ? 1 : perSecond;
}

double ShopManager::Gold_PaymentSwitch(int packNum) const {
    // The range check also protects the array index. At a rate of 10, pack 2 returns 13000, while
    // pack 0 or 4 returns 0.
    if (packNum < 1 || packNum > 3) return 0;
    return _goldPerSec * kGoldSeconds[packNum - 1];
}

void ShopManager::CheckTapjoyStatus() {
    auto* gm = GameManager::instance.get();
    // Hidden for a review version, and also when there is no game manager to ask.
    Show(obj_TapjoyBox, gm && !gm->isReviewVersion);
}

void ShopManager::OpenOfferWall() {
    auto* holder = obj_AdsManager.get();
    // The live instance is used only when obj_AdsManager is unset. If the object is there but
    // lacks the component, the result is null and the warning is logged.
    auto* ads = holder ? holder->GetComponent<AdsManager>() : AdsManager::instance.get();
    if (ads) ads->ShowTapjoyOfferWall();
    else engine::Log::Warn("shop: no ad manager for the offer wall");
}

std::string ShopManager::TextBigComma(double value) { return ShortScaleString::parseDouble(value, 2, 1000, true); }

std::string ShopManager::TextBigCommaMini(double value) {
    return ShortScaleString::parseDoubleMini(value, 1, 1000, true);
}

std::string ShopManager::TextComma(int value) {
    auto* loc = engine::Localization::Current();
    // Without a localization service the invariant culture does the grouping, so 1000 becomes
    // 1,000.
    const auto& culture = loc ? engine::NumberCulture::ForCode(loc->LanguageCode()) : engine::NumberCulture::Invariant();
    return engine::NumberText::Format(static_cast<std::int32_t>(value), "#,0", culture);
}

std::string ShopManager::TextIntComma(int value) { return ShortScaleString::parseInt(value, 3, 100000, true); }

// ---- Gold packs

void ShopManager::ActiveGoldBoxModal(const std::string& packName) {
    if (!PassGuard()) return;
    auto* gm = GameManager::instance.get();
    // Another modal is already open. The flag is taken only after this test, so a refused tap
    // changes nothing of the open modal.
    if (gm->_depth1) return;
    gm->_depth1 = true;
    Show(image_goldBox_A, false);
    Show(image_goldBox_B, false);
    Show(screen_black, true);
    Show(modal_goldBox, true);
    Haptic();
    if (packName == "A" || packName == "B") {
        // The two tables start at different packs. kGoldSeconds begins with the free pack and is
        // read at pack - 1; kGoldPrice holds only the paid ones and is read at pack - kPackA. "A"
        // is pack 2: 1300 seconds of gold for 90 Mati. "B" is pack 3: 15000 seconds for 900.
        const int pack = packName == "A" ? kPackA : kPackB;
        _goldPackNum = pack;
        SetText(txt_goldBoxTitle, TextBigComma(_goldPerSec * kGoldSeconds[pack - 1]));
        Show(pack == kPackA ? image_goldBox_A : image_goldBox_B, true);
        SetText(txt_goldBoxPrice, TextComma(kGoldPrice[pack - kPackA]));
    }
}

void ShopManager::DeactiveGoldBoxModal() {
    if (!PassGuard()) return;
    // Frees the way for the next modal. The pack number is left alone, which PurchaseGoldPack
    // relies on after it has closed the modal.
    GameManager::instance->_depth1 = false;
    Show(modal_goldBox, false);
    Show(screen_black, false);
    Haptic();
}

void ShopManager::PurchaseGoldPack() {
    auto* gm = GameManager::instance.get();
    // PassGuard is not taken here on purpose of order: DeactiveGoldBoxModal, called further down,
    // takes it, and would return without closing the modal if it were already set.
    if (!gm) return;
    Haptic();
    DeactiveAllResultModal();
    if (_goldPackNum == kPackA || _goldPackNum == kPackB) {
        const int price = kGoldPrice[_goldPackNum - kPackA];
        // A balance equal to the price is enough: 90 Mati buys pack A and leaves 0. On a refusal
        // nothing is charged, and the modal stays open with the same pack in hand.
        if (gm->totalMati < price) {
            Refusal(2);
        } else {
            gm->totalMati -= price;
            RefreshUI_Mati();
            // Same product as the modal's title, from the same stored rate, so the amount paid
            // matches the amount offered.
            const double gold = _goldPerSec * kGoldSeconds[_goldPackNum - 1];
            gm->AddGold(gold);
            SetText(txt_resultGold, "+" + TextBigComma(gold));
            Show(modal_resultGold, true);
            DeactiveGoldBoxModal();
            GrantSound();
            // _goldPackNum still names the pack just bought, since closing the modal does not
            // reset it.
            if (auto* events = Firebase_Events::Find()) {
                if (_goldPackNum == kPackA) events->Event_UseMatiGoldpackA(price);
                else events->Event_UseMatiGoldpackB(price);
            }
        }
    } else if (_goldPackNum == kFreePack) {
        // The free grant refreshes and saves by itself, hence the return before the shared ending
        // below.
        GrantFreeGoldPack();
        return;
    }
    RefreshUI_Gold();
    RefreshUI_Scene();
    gm->SaveData();
}

void ShopManager::GrantFreeGoldPack() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    Haptic();
    DeactiveAllResultModal();
    // Slot 0 is read directly and not through _goldPackNum, so a different pack in hand has no
    // effect on the reward. A rate of 10 pays 1200 gold.
    const double gold = _goldPerSec * kGoldSeconds[0];
    gm->AddGold(gold);
    SetText(txt_resultGold, "+" + TextBigComma(gold));
    Show(modal_resultGold, true);
    GrantSound();
    // The time of the grant is stored first, then the shop's timer is started and the cover laid
    // over the card.
    StampNow(kFreeGoldKey);
    if (auto* clock = TimeManager_Shop::instance.get()) clock->InitTime_FreeGoldPack();
    Show(screen_freeGoldPack, true);
    if (auto* events = Firebase_Events::Find()) events->Event_AdsShopFreeGold();
    RefreshUI_Gold();
    RefreshUI_Scene();
    gm->SaveData();
}

void ShopManager::ActiveFreeGoldModal() {
    if (!PassGuard()) return;
    auto* gm = GameManager::instance.get();
    if (gm->_depth1) return;
    // True means the free pack is still cooling down. The tap gets toast 9 and no modal, so
    // _depth1 is not taken and the pack in hand stays as it was.
    if (freeGoldPackSale) {
        Refusal(9);
    } else {
        _goldPackNum = kFreePack;
        gm->_depth1 = true;
        Show(screen_black, true);
        Show(modal_freeGoldConfirm, true);
    }
    Haptic();
}

void ShopManager::ShowFreeGoldAd() {
    if (!PassGuard()) return;
    auto* holder = obj_AdsManager.get();
    auto* ads = holder ? holder->GetComponent<AdsManager>() : AdsManager::instance.get();
    if (ads) ads->ShowVideoAdsRewardable(AdsManager::kSourceShopFreeGold);
    else engine::Log::Warn("shop: no ad manager for the free gold pack");
    // Calls the Close method and not DeactiveFreeGoldModal: this tap has already set the guard, so
    // the guarded version would return and leave the modal open. The modal closes whether or not
    // an ad manager was found.
    CloseFreeGoldModal();
    Haptic();
}

void ShopManager::DeactiveFreeGoldModal() {
    if (!PassGuard()) return;
    CloseFreeGoldModal();
}

void ShopManager::CloseFreeGoldModal() {
    // Unguarded part shared by the cancel button's path and the ad path, both of which have passed
    // the guard before they get here.
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    Show(modal_freeGoldConfirm, false);
    Show(screen_black, false);
    Haptic();
}

// ---- Lava packs

void ShopManager::ActiveLavaBoxModal(const std::string& packName) {
    if (!PassGuard()) return;
    auto* gm = GameManager::instance.get();
    // Gold and lava modals share _depth1, so an open gold modal also blocks this one.
    if (gm->_depth1) return;
    gm->_depth1 = true;
    Show(image_lavaBox_A, false);
    Show(image_lavaBox_B, false);
    Show(screen_black, true);
    Show(modal_lavaBox, true);
    if (packName == "A" || packName == "B") {
        // Indexed like the gold packs: "A" is pack 2, with 170 lava from kLava[1] for 30 Mati from
        // kLavaPrice[0]; "B" is pack 3, with 1000 lava for 150.
        const int pack = packName == "A" ? kPackA : kPackB;
        _lavaPackNum = pack;
        SetText(txt_lavaBoxTitle, TextComma(kLava[pack - 1]));
        Show(pack == kPackA ? image_lavaBox_A : image_lavaBox_B, true);
        SetText(txt_lavaBoxPrice, TextComma(kLavaPrice[pack - kPackA]));
    }
    Haptic();
}

void ShopManager::DeactiveLavaBoxModal() {
    if (!PassGuard()) return;
    GameManager::instance->_depth1 = false;
    Show(modal_lavaBox, false);
    Show(screen_black, false);
    Haptic();
}

void ShopManager::PurchaseLavaPack() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    Haptic();
    DeactiveAllResultModal();
    if (_lavaPackNum == kPackA || _lavaPackNum == kPackB) {
        const int price = kLavaPrice[_lavaPackNum - kPackA];
        // Tested before anything is taken, so a refused purchase leaves both balances unchanged.
        // With exactly 30 Mati pack A goes through and leaves 0.
        if (gm->totalMati < price) {
            Refusal(2);
        } else {
            gm->totalMati -= price;
            RefreshUI_Mati();
            const int lava = kLava[_lavaPackNum - 1];
            gm->AddLava(lava);
            SetText(txt_resultLava, "+" + TextComma(lava));
            Show(modal_resultLava, true);
            // Takes the tap guard itself, which is why this method does not take it at the top.
            DeactiveLavaBoxModal();
            GrantSound();
            if (auto* events = Firebase_Events::Find()) {
                if (_lavaPackNum == kPackA) events->Event_UseMatiLavapackA(price);
                else events->Event_UseMatiLavapackB(price);
            }
        }
    } else if (_lavaPackNum == kFreePack) {
        // Leaves early because the free grant does its own refresh and save.
        GrantFreeLavaPack();
        return;
    }
    RefreshUI_Lava();
    RefreshUI_Scene();
    gm->SaveData();
}

void ShopManager::GrantFreeLavaPack() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    Haptic();
    DeactiveAllResultModal();
    // A fixed 50 lava; unlike the gold grant it does not depend on the income rate or on when the
    // shop was last refreshed.
    gm->AddLava(kLava[0]);
    SetText(txt_resultLava, "+" + TextComma(kLava[0]));
    Show(modal_resultLava, true);
    StampNow(kFreeLavaKey);
    if (auto* clock = TimeManager_Shop::instance.get()) clock->InitTime_FreeLavaPack();
    Show(screen_freeLavaPack, true);
    GrantSound();
    if (auto* events = Firebase_Events::Find()) events->Event_AdsShopFreeLava();
    RefreshUI_Lava();
    RefreshUI_Scene();
    gm->SaveData();
}

void ShopManager::ActiveFreeLavaModal() {
    if (!PassGuard()) return;
    auto* gm = GameManager::instance.get();
    if (gm->_depth1) return;
    // During the cooldown only the refusal is given; the pack number and _depth1 change only when
    // the modal really opens.
    if (freeLavaPackSale) {
        Refusal(9);
    } else {
        _lavaPackNum = kFreePack;
        gm->_depth1 = true;
        Show(screen_black, true);
        Show(modal_freeLavaConfirm, true);
    }
    Haptic();
}

void ShopManager::ShowFreeLavaAd() {
    if (!PassGuard()) return;
    auto* holder = obj_AdsManager.get();
    auto* ads = holder ? holder->GetComponent<AdsManager>() : AdsManager::instance.get();
    if (ads) ads->ShowVideoAdsRewardable(AdsManager::kSourceShopFreeLava);
    else engine::Log::Warn("shop: no ad manager for the free lava pack");
    // The guard was set at the top of this method, so the modal is closed through the unguarded
    // method.
    CloseFreeLavaModal();
    Haptic();
}

void ShopManager::DeactiveFreeLavaModal() {
    if (!PassGuard()) return;
    CloseFreeLavaModal();
}

void ShopManager::CloseFreeLavaModal() {
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    Show(modal_freeLavaConfirm, false);
    Show(screen_black, false);
    Haptic();
}

// ---- The daily free pack

void ShopManager::Purchase_DailyFreePack() {
    if (!PassGuard()) return;
    auto* gm = GameManager::instance.get();
    // One claim until the flag returns to 0; a second tap before that gets toast 5 and pays
    // nothing.
    if (gm->purchaseDailyFreePack != 0) {
        Refusal(5);
    } else {
        // Pays the amounts stored by the last SetShopData, the same ones its labels show, and does
        // not ask for a new rate.
        gm->AddGold(dailyPack_Gold);
        gm->AddLava(dailyPack_Lava);
        DeactiveAllResultModal();
        SetText(txt_resultFreeGold, "+" + TextBigComma(dailyPack_Gold));
        SetText(txt_resultFreeLava, "+" + TextComma(dailyPack_Lava));
        Show(modal_resultFree, true);
        RefreshUI_Gold();
        RefreshUI_Lava();
        RefreshUI_Scene();
        Show(screen_dailyFreePack, true);
        StampNow(kDailyKey);
        if (auto* clock = TimeManager_Shop::instance.get()) clock->InitTime_DailyFreePack();
        // Set before SaveData, so the claim is in the game state when the gold and lava are saved.
        // Saving first would leave the flag out of that save.
        gm->purchaseDailyFreePack = 1;
        gm->SaveData();
        GrantSound();
    }
    Haptic();
}

// ---- The limited-time building

void ShopManager::SetLimtideBuilding() {
    // The source must be settled first, because the pick reads through the limitedPick pointers.
    SetServerSchedule();
    PickVelmorinPackBld();
}

void ShopManager::SetServerSchedule() {
    auto* gm = GameManager::instance.get();
    // A schedule received from the server wins over the loaded scene's own; the world map comes
    // next and the village last. If none is present, the pointers keep their earlier targets.
    if (gm && gm->isServerLimitiedBldData) {
        limitedPick_Num = &gm->limitedPick_Num;
        limitedPick_Ratio = &gm->limitedPick_Ratio;
        limitedPick_StartDate = &gm->limitedPick_StartDate;
        limitedPick_EndDate = &gm->limitedPick_EndDate;
        source_ = ScheduleSource::Server;
        // Remembers who owns the lists. The pointers alone cannot tell that their owner is gone,
        // so KeepScheduleAlive tests this reference before they are read.
        sourceHub_ = gm;
    } else if (auto* world = System_World::instance.get()) {
        // No address is taken here, unlike in the other two branches: the world map's members are
        // already pointers to lists.
        limitedPick_Num = world->limitedPick_Num;
        limitedPick_Ratio = world->limitedPick_Ratio;
        limitedPick_StartDate = world->limitedPick_StartDate;
        limitedPick_EndDate = world->limitedPick_EndDate;
        source_ = ScheduleSource::World;
        sourceHub_ = world;
    } else if (auto* village = System_VilleU1::instance.get()) {
        limitedPick_Num = &village->limitedPick_Num;
        limitedPick_Ratio = &village->limitedPick_Ratio;
        limitedPick_StartDate = &village->limitedPick_StartDate;
        limitedPick_EndDate = &village->limitedPick_EndDate;
        source_ = ScheduleSource::Village;
        sourceHub_ = village;
    }
}

void ShopManager::KeepScheduleAlive() {
    // The shop's own lists live as long as the shop, and a source that still exists needs no
    // change.
    if (source_ == ScheduleSource::Own || sourceHub_) return;
    // The hub whose lists these were has gone with its scene: never read them again.
    limitedPick_Num = &ownNum_;
    limitedPick_Ratio = &ownRatio_;
    limitedPick_StartDate = &ownStart_;
    limitedPick_EndDate = &ownEnd_;
    source_ = ScheduleSource::Own;
    // Runs after the pointers were moved to the shop's own lists, so they stay valid even if no
    // source is found.
    SetServerSchedule();
}

void ShopManager::PickVelmorinPackBld() {
    // Must come before the first use of the pointers, which may still aim at lists of a scene that
    // has been unloaded.
    KeepScheduleAlive();
    auto* clock = Clock::Current();
    if (!clock) return;
    const auto now = clock->Now();
    // The shortest of the three columns sets the limit, so an incomplete schedule is not read past
    // its end. The ratio column plays no part in the choice.
    const size_t n = std::min({limitedPick_Num->size(), limitedPick_StartDate->size(), limitedPick_EndDate->size()});
    for (size_t i = 0; i < n; ++i) {
        const int number = (*limitedPick_Num)[i];
        // A number outside the catalogue would become an index of nothing.
        if (!ValidScheduleNumber(number)) {
            engine::Log::Error("limited building schedule: entry {} names building {}, outside 1 to {}; skipped", i,
                               number, kBuildingCount);
            continue;
        }
        const auto start = clock->Parse((*limitedPick_StartDate)[i]);
        const auto end = clock->Parse((*limitedPick_EndDate)[i]);
        // An entry needs at least one whole day left: with 30 hours to go it counts 1 and passes,
        // with 23 hours it counts 0 and is passed over. The first entry that fits wins, so the
        // order of the schedule matters.
        if (WholeDays(now - start) >= 0 && WholeDays(end - now) >= 1) {
            // The schedule stores building numbers and the shop works with indices: number 34
            // becomes index 33.
            vPack_saleIndex = number - 1;
            vPack_endTime = end;
            break;
        }
    }
    if (vPack_saleIndex == 0) {
        vPack_saleIndex = kDefaultLimitedIndex;
        // The current time goes through its stamp and back, so this end time comes out of Parse
        // like those of the schedule. It lies 24 * 7 = 168 hours ahead.
        vPack_endTime = clock->Parse(clock->NowStamp()) + std::chrono::hours(24 * kDefaultLimitedDays);
    }
    // The village gets its own copy of the index, so it has to be written again whenever the
    // choice is made anew.
    if (auto* village = System_VilleU1::instance.get()) village->limitedBuildingIndex = vPack_saleIndex;
    ShowLimitedBuilding();
}

void ShopManager::ShowLimitedBuilding() {
    const auto i = static_cast<size_t>(vPack_saleIndex);
    const std::vector<std::string>* names = nullptr;
    // Only the length of the name list is used, to check that the index exists in the loaded
    // catalogue. The text itself comes from a term with the building number: index 33 gives
    // Bld_Name/BldName_34.
    if (auto* world = System_World::instance.get()) names = &world->bld_Name;
    else if (auto* village = System_VilleU1::instance.get()) names = &village->bld_Name;
    // By its term, so the name follows a change of language while the shop stands built.
    if (auto* text = txt_vPackName.get(); text && names && i < names->size())
        text->SetTerm("Bld_Name/BldName_" + std::to_string(i + 1));
    auto* prefabs = List_BuildingPrefabs::instance.get();
    if (auto* image = image_vPackBuilding.get(); image && prefabs && i < prefabs->building_Images.size()) {
        image->sprite = prefabs->building_Images[i];
        // A building without a picture switches the image off, so the card shows no blank sprite;
        // a later choice with a picture switches it on again.
        image->SetEnabled(!image->sprite.empty());
    }
}

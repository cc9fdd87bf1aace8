#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/services/ClockService.h"

namespace engine {
class Image;
class Text;
}

// The shop: one screen laid over the world map or a village, served by one live instance that
// asks the world map first and the village second for what it needs of the scene (gold per
// second, top bar, schedule). It sells gold and lava for Mati and rewarded videos, gives the daily
// free pack, keeps the limited-time building's choice and opens the offer wall. It also carries
// the scene object of BldAddManager, through which packs, boxes, mail, coupons and friend rewards
// add buildings while the map is loaded.
class ShopManager : public engine::Component {
public:
    static engine::Ref<ShopManager> instance;

    // Pack numbers of the gold and lava packs.
    static constexpr int kFreePack = 1;
    static constexpr int kPackA = 2;
    static constexpr int kPackB = 3;
    static constexpr const char* kFreeGoldKey = "Purchased_FreeGoldPack";
    static constexpr const char* kFreeLavaKey = "Purchased_FreeLavaPack";
    static constexpr const char* kDailyKey = "Purchased_FreeDailyPack";
    static constexpr const char* kNewItemKey = "Shop_NewItem";
    // Gold of the packs in seconds of gold per second, by pack number 1 to 3; lava and Mati prices.
    static constexpr double kGoldSeconds[3] = {120, 1300, 15000};
    static constexpr int kLava[3] = {50, 170, 1000};
    static constexpr int kGoldPrice[2] = {90, 900};
    static constexpr int kLavaPrice[2] = {30, 150};
    static constexpr double kDailyGoldSeconds = 30;
    static constexpr int kDailyLava = 50;
    // Without a current entry of the schedule: building index 33 for 7 days.
    static constexpr int kDefaultLimitedIndex = 33;
    static constexpr int kDefaultLimitedDays = 7;
    static constexpr int kBuildingCount = 281;

    engine::Ref<engine::GameObject> obj_bldAddManager;

    // ---- The screen.
    engine::Ref<engine::GameObject> Canvas_Shop;
    bool isShopActive = false;
    engine::Ref<engine::Text> txt_totalGold, txt_totalLava, txt_totalMati;
    engine::Ref<engine::Text> txt_goldPack1, txt_goldPack2, txt_goldPack3;
    engine::Ref<engine::Text> txt_lavaPack1, txt_lavaPack2, txt_lavaPack3;
    engine::Ref<engine::Text> txt_dailyPack_Gold, txt_dailyPack_Lava;
    // Captured at the last catalogue refresh; never 0.
    double _goldPerSec = 1;
    double dailyPack_Gold = 0;
    int dailyPack_Lava = 0;
    engine::Ref<engine::GameObject> screen_dailyFreePack;
    engine::Ref<engine::GameObject> obj_TapjoyBox;
    engine::Ref<engine::GameObject> obj_alertManager;   // carries Shop_PopupManager
    engine::Ref<engine::GameObject> obj_tutorialShop;   // carries Tutorial_Shop
    engine::Ref<engine::GameObject> modal_resultFree, modal_resultGold, modal_resultLava, modal_resultMati,
        modal_resultVIP, modal_resultBuildingPack;
    engine::Ref<engine::Text> txt_resultMati;
    // The daily pack's result lines.
    engine::Ref<engine::Text> txt_resultFreeGold, txt_resultFreeLava;
    bool isFirstOpen = true;

    // ---- The rare box, as far as the guided start opens it (free while the step is 98 or less,
    // with its fixed three buildings).
    static constexpr int kTutorialRarePicks[3] = {57, 41, 12};
    static constexpr int kRareBoxMati = 300;  // the card's price label; sales come with the boxes
    engine::Ref<engine::GameObject> card_rareBox, modal_rareBox, screen_randomBox;
    std::array<engine::Ref<engine::Text>, 3> txt_randomBoxCards{};
    // The card: its purchase modal (code 1 to the shop's guide).
    void ActiveRareBoxModal();
    // "Rare" while the step is 98 or less: no charge, the fixed picks added through the loaded
    // scene's adder and shown on the box screen. Anything else is not sold here yet.
    void ActiveRandomBoxScreen(const std::string& boxType);
    // Closes the box screen (code 4 to the shop's guide while the step is 98 or less).
    void DeactiveRandomBoxScreen();

    // ---- Gold and lava packs.
    int _goldPackNum = 0;  // the pack in hand: 0 none, 1 free, 2 "A", 3 "B"
    int _lavaPackNum = 0;
    bool freeGoldPackSale = false;  // the free pack cools down
    bool freeLavaPackSale = false;
    engine::Ref<engine::GameObject> modal_goldBox, image_goldBox_A, image_goldBox_B;
    engine::Ref<engine::Text> txt_goldBoxTitle, txt_goldBoxPrice;
    engine::Ref<engine::GameObject> modal_lavaBox, image_lavaBox_A, image_lavaBox_B;
    engine::Ref<engine::Text> txt_lavaBoxTitle, txt_lavaBoxPrice;
    engine::Ref<engine::GameObject> modal_freeGoldConfirm, modal_freeLavaConfirm;
    engine::Ref<engine::GameObject> screen_freeGoldPack, screen_freeLavaPack;
    engine::Ref<engine::Text> txt_resultGold, txt_resultLava;
    engine::Ref<engine::GameObject> screen_black;
    engine::Ref<engine::GameObject> obj_AdsManager;

    // ---- The limited-time building: the source's lists themselves, not copies.
    const std::vector<int>* limitedPick_Num = &ownNum_;
    const std::vector<int>* limitedPick_Ratio = &ownRatio_;
    const std::vector<std::string>* limitedPick_StartDate = &ownStart_;
    const std::vector<std::string>* limitedPick_EndDate = &ownEnd_;
    int vPack_saleIndex = 0;  // building index; 0 none chosen yet
    // The limited building's card: its name and picture.
    engine::Ref<engine::Text> txt_vPackName;
    engine::Ref<engine::Image> image_vPackBuilding;
    engine::ClockService::TimePoint vPack_endTime{};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Screen.
    void SetShopData();
    void CloseShop();
    void DeactiveAllResultModal();
    void RefreshUI_Gold();
    void RefreshUI_Lava();
    void RefreshUI_Mati();
    void RefreshUI_Scene();
    double GetGoldPerSec() const;
    double Gold_PaymentSwitch(int packNum) const;
    void CheckTapjoyStatus();
    // The offer wall's entry.
    void OpenOfferWall();

    static std::string TextBigComma(double value);
    static std::string TextBigCommaMini(double value);
    // "#,0" in the culture of the current language.
    static std::string TextComma(int value);
    static std::string TextIntComma(int value);

    // ---- Packs.
    void ActiveGoldBoxModal(const std::string& packName);
    void DeactiveGoldBoxModal();
    void PurchaseGoldPack();
    void ActiveFreeGoldModal();
    void ShowFreeGoldAd();
    void DeactiveFreeGoldModal();
    void CloseFreeGoldModal();
    void ActiveLavaBoxModal(const std::string& packName);
    void DeactiveLavaBoxModal();
    void PurchaseLavaPack();
    void ActiveFreeLavaModal();
    void ShowFreeLavaAd();
    void DeactiveFreeLavaModal();
    void CloseFreeLavaModal();
    void Purchase_DailyFreePack();
    // The reward of a watched video of the free gold (lava) source: that free pack, whatever pack
    // is in hand, which stays in hand.
    void GrantFreeGoldPack();
    void GrantFreeLavaPack();

    // ---- Limited-time building.
    void SetLimtideBuilding();
    void SetServerSchedule();
    void PickVelmorinPackBld();
    // The card's name and picture of the current choice, from the loaded hub's catalogue.
    void ShowLimitedBuilding();
    // Whether a schedule entry's building number names a catalogue building.
    static bool ValidScheduleNumber(int number) { return number >= 1 && number <= kBuildingCount; }

private:
    enum class ScheduleSource { Own, Server, World, Village };
    // The lists again from the best source when the hub they belonged to is gone.
    void KeepScheduleAlive();
    void Toast(int number) const;
    void Refusal(int toastNumber) const;
    void GrantSound() const;
    static void Haptic();
    // The tap guard: false when a tap is to be ignored; otherwise sets it.
    static bool PassGuard();

    std::vector<int> ownNum_, ownRatio_;
    std::vector<std::string> ownStart_, ownEnd_;
    ScheduleSource source_ = ScheduleSource::Own;
    engine::Ref<engine::Component> sourceHub_;
};

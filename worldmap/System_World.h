#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/StoreTypes.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

// The world-map hub: the map's tables and its copy of the building catalogue, the shared
// inventory and building counts, the top bar, the scene start and the conventions every spot
// modal follows. A set `instance` means the world map is the loaded scene.
class System_World : public engine::Component {
public:
    static engine::Ref<System_World> instance;

    InventoryMap DATAS_Inventory;
    BuildingCountMap DATAS_BuildingCount;

    // ---- Tables, in the order LoadCSV reads them.
    std::vector<int> world_Lava_rewardLava;           // rows 0-99
    std::vector<double> world_Lava_upgradeCost;       // rows 0-99
    std::vector<double> world_Recycle_upgradeCost;    // rows 0-99
    std::vector<int> world_Recycle_maxGarbage;        // rows 0-99
    std::vector<double> world_Farm_rewardGold;        // rows 0-299
    std::vector<double> world_Farm_upgradeCost;       // rows 0-299
    std::vector<double> world_Airport_upgradeCost;    // rows 0-299
    std::vector<double> world_NewHarbor_upgradeCost;  // rows 0-499
    std::vector<int> table_totalLevel;                // score needed for island level row + 1
    std::vector<int> table_runeEarth, table_runeFire, table_runeWind;
    std::vector<int> table_grade1, table_grade2, table_grade3, table_grade4, table_grade5;
    // The limited-time schedule: the table's, or with served schedule data GameManager's own
    // lists (the same objects, so a later served update shows here too).
    std::vector<int>* limitedPick_Num = &ownLimitedNum_;
    std::vector<int>* limitedPick_Ratio = &ownLimitedRatio_;
    std::vector<std::string>* limitedPick_StartDate = &ownLimitedStart_;
    std::vector<std::string>* limitedPick_EndDate = &ownLimitedEnd_;

    // ---- The building catalogue, one entry per building number - 1, as a village reads it.
    std::vector<int> bld_Num, bld_Type, bld_Unlock_Lv, bld_Rank, bld_VilleGroup, bld_Rate, bld_Price_Mati, bld_Score,
        bld_Earn_Gold, bld_Bld_Height;
    std::vector<float> bld_Price_Rate, bld_Cost_Rate, bld_Earn_Gold_Cooltime;
    // Slots Top_L, Top_C, Top_R, Mid_L, Mid_R, Bot_L, Bot_C, Bot_R.
    std::array<std::vector<int>, 8> bld_Bonus_Type, bld_Bonus_UnlockLv;
    std::array<std::vector<float>, 8> bld_Bonus_Value;
    std::vector<std::string> bld_Name, bld_Descrition;

    // ---- Shared display arrays (filled at the scene start; index = building type - 1).
    std::array<std::string, 5> txt_typeName{};
    std::array<std::string, 5> icon_BldType{};  // sprite names of the global atlas
    std::array<std::string, 4> icon_BonusUnlock{};  // lock marks of bonuses unlocking at levels 2..5 (scene-set)

    // ---- Scene references, set by the builder; any may be unset.
    engine::Ref<engine::Camera> worldCamera;
    engine::Ref<engine::GameObject> spotCamera;
    engine::Ref<engine::GameObject> Obj_PPV2;
    // Spot positions: 0 farm, 1 lava quarry, 2 recycling, 3 harbour, 4 lighthouse, 5 airport,
    // 6-8 ruins 1-3.
    std::vector<engine::Vec3> point_spot;
    engine::Vec3 point_museum{};
    std::array<engine::Ref<engine::GameObject>, 10> btn_spotUI{};
    engine::Ref<engine::Text> txt_totalLevel, txt_totalScore, txt_totalVisitor, txt_totalGold, txt_totalLava,
        txt_totalMati;
    engine::Ref<engine::GameObject> screen_depth1, screen_depth2;
    // The reward effects the spots spawn from the pool on obj_FXreward; emptied on closing.
    engine::Ref<engine::GameObject> obj_FXreward;
    std::vector<engine::Ref<engine::GameObject>> container_FXreward;
    engine::Ref<engine::GameObject> obj_popupManager, obj_PlayVorelManager, obj_TutorialManager;
    engine::Ref<engine::GameObject> alarmIcon_menuCollection, alarmIcon_menuFriendList, alarmIcon_menuShop,
        alarmIcon_menuNotice, alarmIcon_menuMailbox, alarmIcon_menuPV;
    engine::Ref<engine::GameObject> modal_newPackage, screen_newPackgeblue;
    engine::Ref<engine::GameObject> modal_IsleLevelUp, screen_IsleLvUP, icon_NewVille2, icon_NewVille3, modal_newContent;
    // The level-up modal's texts and the new-content notice's parts.
    engine::Ref<engine::Text> txt_IsleLvUpLevel, txt_visitorIncreased, txt_titleNewAdd, txt_titleNewContent,
        txt_descNewContent;
    engine::Ref<engine::GameObject> frame_descNewContentBox, obj_textTitle, content_standard, content_ville,
        content_ruinMuseum, content_newMusic;
    engine::Ref<engine::Image> icon_content;
    // The new levels of this computation that bring a notice, rising; and how many are still to show.
    std::vector<int> _newStepLevel;
    int _stepCount = 0;
    int _levelBeforeRise = 0;  // the level before the last computation
    engine::Ref<engine::GameObject> FX_WindGroup;
    engine::Ref<engine::GameObject> modal_spotFarm, modal_spotLava, modal_spotRecycle, modal_spotNewHarbor,
        modal_spotLighthouse, modal_spotRuin;
    bool isSpotFarmActive = false, isSpotLavaActive = false, isSpotRecycleActive = false,
         isSpotNewHarborActive = false, isSpotLighthouseActive = false, isSpotRuinActive = false;
    bool isStandardOpen = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Reads the map's tables and the catalogue. Throws CSV_Reader::TableError naming the table,
    // row and column for a missing table, a short world-map table or a cell of the wrong kind;
    // every list is then left empty.
    void LoadCSV();
    // Without a graphics preference 30 frames a second; 1 gives 60, 2 and 3 give 30; any other
    // value leaves the rate.
    void SetSceneGraphic();

    // ---- The island level (System_World_Level.cpp).
    // Walks the score table up to the first row above the score: raises the level (never lowers
    // it), runs each reached row's effects, and after a rise shows the level-up modal, opens the
    // new spots, saves and reports. Attribution events go out only for rows newly reached.
    void TotalLevelCalc();
    void ActiveIsleLevelUpModal();
    void DeactiveIsleLevelUpModal();
    // The spot buttons' checks after a rise; the airport's step when this rise crossed into 10.
    void UnlockNewSpot();
    void ActiveModalNewContent();
    void DeactiveModalNewContent();
    // The levels that bring a notice.
    static bool IsAnnouncedLevel(int level);

    void UI_refresh();
    void Camera_SceneIn();
    void Tutorial_Start();
    // Spot camera shown (hidden) and, but at graphics setting 3, depth of field on (off).
    void PPV2_DofOn();
    void PPV2_DofOff();
    // At most three showings per installation, never while the island level-up modal shows.
    void ActivateModalNewPackage();
    void DeactiveModalNewPackage();

    // ---- The spot modals' convention, for each spot to call with its own modal and flag.
    // Opener: a toggle on `isActive`. Clear: takes the first level, shows the modal and
    // screen_depth1, switches depth of field on and, with a point >= 0, puts the spot camera
    // there; returns true so the spot fills its content. Set: depth of field off, modal and
    // screen hidden, flag cleared, the first level kept; returns false.
    bool ToggleSpotModal(engine::GameObject* modal, bool& isActive, int point);
    // Closer: tap guard, refused (false) while a second-level modal is open when the spot holds
    // one; else the first level freed, depth of field off, the reward effects returned to their
    // pool, modal and screen hidden, flag cleared.
    bool CloseSpotModal(engine::GameObject* modal, bool& isActive, bool holdsSecondLevel);
    // A modal opened from inside a spot modal: refused unless the first level is taken and the
    // second free.
    bool OpenSecondLevel(engine::GameObject* modal);
    void CloseSecondLevel(engine::GameObject* modal);

    // ---- Number and time texts: the village's own formatters.
    static std::string TextComma(int data);
    static std::string TextNumeric(const std::string& data);
    static std::string TextBigComma(double data);
    static std::string TextBigCommaLarge(double data);
    static std::string TextBigCommaMini(double data);
    static std::string TextBigCommaCut(double data);
    static std::string TimerCalc(int time);

    // The island's gold per second, by the village's rule over the inventory read again from its
    // store.
    double GoldPerSec();
    // Workers, beds or food of building index `bldIndex` at `bldLv`, as the map's building-info
    // screen shows them: residences by the map's own table, the rest as in a village; 0 outside.
    int CalcRewardCount(int bldIndex, int bldLv) const;

    // The museum's badge on this hub (System_Museum::SetMuseumIconStatus), after a rune gain.
    void RefreshMuseumIcon();

    // ---- New harbour and lighthouse (System_World_Harbor.cpp).
    engine::Ref<engine::GameObject> obj_newHarborUpgradeCost, obj_newHarborUpgradeCostMax, FX_newHarborUpgrade;
    engine::Ref<engine::Image> btnImg_newHarborUpgrade;
    engine::Ref<engine::Text> txt_descSpotHarbor, txt_newHarborLevel, txt_newHarborBefore, txt_newHarborAfter,
        txt_newHarborUpgradeCost;
    static constexpr float kHarborModalExtra = 1510;
    static constexpr int kHarborMaxLevel = 500;
    // Toggles the harbour's modal: level, the stored visitors and the next level's, the price.
    void ActiveModalNewHarbor();
    void DeactiveModalNewHarbor();
    // One level for the current level's gold price; alerts 23 (top level) and 1. Levels 100 and
    // 300 free lighthouse slots 2 and 3.
    void UpgradeNewHarbor();
    // Gold price of the upgrade from `level` (row level - 1, the last row past it); unaffordable
    // without a table.
    double HarborUpgradePrice(int level) const;

    engine::Ref<engine::GameObject> modal_CallCruise, type_FreeArrival, type_AdsArrival;
    engine::Ref<engine::Image> btnImg_lighthouseUpgrade;
    engine::Ref<engine::Text> txt_descSpotLightHouse;
    std::array<engine::Ref<engine::Text>, 3> txt_lightHouse_slot_bonus{};  // slots 1-3
    std::array<engine::Ref<engine::Image>, 3> Img_CruiseSlot{};            // slots 1-3
    std::array<std::string, 5> Img_Cruises{};  // sprite of grade k at k - 1
    // Slot 1 free, slot 1 docked, slot 2 locked, free, docked, slot 3 locked, free, docked.
    std::array<engine::Ref<engine::GameObject>, 8> slot_Lighthouse{};
    bool isfreeCruiseActive = false;
    float cooltime_freeCruise = 28800;
    static constexpr float kLighthouseModalExtra = 1630;
    static constexpr const char* kLighthouseStampKey = "TimerCheck_LH_Slot";
    static constexpr const char* kFreeCruiseKey = "TimerCheck_LH_FreeInviteCruise";

    void ActiveModalLighthouse();
    void DeactiveModalLighthouse();
    // Alert 24 with no slot free; the free invitation while it is there; else the ad dialog.
    void InviteCruise();
    void ActiveModalCallCruise();
    void DeactiveModalCallCruise();
    void CloseModalCallCruise();
    // The rewarded video for a cruise; the cruise docks when its reward is paid.
    void CallCruiseViaAd();
    // Docks a random cruise in the first free slot, stamps it, saves, plays sound 23 and reports
    // mission kind 26. With no slot free nothing docks, nothing is reported and it is logged.
    void SetCruise();
    void ResetSlot(int slotNum);
    bool HasFreeCruiseSlot() const;
    // The grade of draw `a` (0-999) at island level `totalLevel`.
    static int CruiseGrade(int totalLevel, int a);
    // "+10%" .. "+30%" for grades 1 to 5, "-" for any other state.
    static std::string CruiseBonusText(int grade);
    // The lighthouse's modal shows the slots as the game state has them.
    void PaintLighthouseSlots();

    // ---- Ruins (System_World_Ruin.cpp).
    int indexRuin = 0;  // the ruin the open modal shows; 0 for none
    int ruinStatus = 0, ruinRewardType = 0;
    float ruin_rolltime = 0;
    bool isRuinDayEnable = false;
    engine::Ref<engine::GameObject> obj_ruinBtnExplore, obj_ruinExploreTimer, obj_ruinExploreReward;
    std::array<engine::Ref<engine::GameObject>, 3> obj_timer_Ruin{};
    engine::Ref<engine::Text> txt_ruinName, txt_ruinDesc, txt_ruinRewardCount, txt_avaiableDay;
    std::array<engine::Ref<engine::Text>, 3> txt_ruinSetTime{};
    std::array<engine::Ref<engine::Image>, 3> btnImg_ruinTime{};
    engine::Ref<engine::Image> icon_ruinReward, btnImg_ruinExplore, icon_avaiableDay;
    std::array<std::string, 3> icon_ruinRewardSet{};
    static constexpr float kRuinModalExtra = 1850;
    static constexpr const char* kRuinStampKey = "TimerCheck_Ruin";

    // Toggles the modal of ruin 1, 2 or 3 (another number is ignored).
    void ActiveModalRuin(int ruinIndex);
    void DeactiveModalRuin();
    void DayChecker();
    void SetRuinExploreTime(int btnNum);
    // Starts the chosen exploration on an open day (alert 28 on a closed one) or collects the runes.
    void ExploreRuin();
    // D - D x buff in single precision, halves to even.
    static int RuinDuration(float baseSeconds, float buff);
    // Ruin 1, 2 or 3 is open on weekday `day` (1 Monday .. 7 Sunday).
    static bool RuinOpenOn(int ruin, int day);
    static float RuinOptionSeconds(int option);
    static int RuinOptionRunes(int option);

    // ---- Farm and lava quarry (System_World_Farm.cpp).
    engine::Ref<engine::GameObject> btn_farmHarvest, btn_lavaHarvest;  // parents of the reward effects
    engine::Ref<engine::Image> btnImg_farmHarvest, btnImg_lavaHarvest;
    engine::Ref<engine::Text> txt_descSpotFarm, txt_farmGoldGain, txt_farmGainCount, txt_farmGainTimer;
    engine::Ref<engine::Text> txt_descSpotLava, txt_lavaStoneGain, txt_lavaAmountCount, txt_lavaGainCount,
        txt_lavaGainTimer;
    engine::Ref<engine::GameObject> FX_Reward;  // the last reward effect spawned
    static constexpr float kFarmModalExtra = 1540;  // the modal's height over its description's
    static constexpr int kLavaPerHarvest = 20;
    static constexpr int kLavaLimit = 170;  // no harvest from this much lava on

    // Toggles (opens, or closes when open) the farm's modal with the harvest preview and charges.
    void ActiveModalFarm();
    void DeactiveModalFarm();
    // One charge for seven seconds of the island's gold (at least 10); alert 27 without a charge.
    void GainFarmGold();
    // The charge count, the harvest button green, saved: a charge came.
    void RefreshFarmCount();
    void ActiveModalLava();
    void DeactiveModalLava();
    // One charge for 20 lava below 170 lava; alert 39 (the charge kept) from 170, 27 without one.
    void GainLavaStone();
    void RefreshLavaCount();
    // The farm's harvest for `goldPerSec` with museum skill (0, 0) at `skill`, before the floor of 10.
    static double FarmHarvest(double goldPerSec, int skill);

    // ---- Recycling facility (System_World_Recycle.cpp).
    engine::Ref<engine::GameObject> btn_garbageDisposal, btn_recoverViaMati, modal_cleanUpViaMati,
        obj_recycleUpgradeCost, obj_recycleUpgradeCostMax, FX_recycleGarbage, FX_recycleUpgrade;
    engine::Ref<engine::Image> btnImg_garbageDisposal, btnImg_recycleUpgrade, Img_RecycleGraph,
        Img_RecycleGraphCorner;
    engine::Ref<engine::Text> txt_descSpotRecycle, txt_recycleLevel, txt_currentGarbage, txt_garbageDisposalCount,
        txt_garbageDisposalTimer, txt_recycleUpgradeCost, txt_recycleRecoverCost;
    static constexpr float kRecycleModalExtra = 1790;
    static constexpr int kRecycleMaxLevel = 100;
    static constexpr int kRecycleMatiPrice = 5;

    void ActiveModalRecycle();
    void DeactiveModalRecycle();
    void ActiveModalCleanUpViaMati();
    void DeactiveModalCleanUpViaMati();
    // One disposal charge takes d of the store (never below 0); alerts 26 (empty) and 27.
    void RecycleGarbage();
    // 5 Mati: the store emptied and the charges full again (also with an empty store).
    void RecycleViaMati();
    // One level for the current level's gold price, the capacity recomputed; alerts 23 and 1.
    void UpgradeRecyleFacility();
    void RefreshRecycleCount();
    void DrawRecycleGraph();
    // Gold price of the upgrade from `level` (the table's row level - 1, the last row past it);
    // unaffordable without a table.
    double RecycleUpgradePrice(int level) const;
    // Capacity round((1 + 0.01 T4) x row) and disposal ceil(capacity x 0.083 x (1 + 0.01 (3 T3))),
    // both in single precision.
    static int RecycleCapacity(int tableRow, int skill4);
    static int RecycleDisposal(int capacity, int skill3);
    // The fill graph's colour band of a fill ratio.
    static engine::Color RecycleGraphColor(float ratio);

    // Times the new-package notice has been shown (the preference).
    static constexpr const char* kNewPackageKey = "NewPackge_v1.1.0";

private:
    void ClearTables();
    std::vector<int> ownLimitedNum_, ownLimitedRatio_;
    std::vector<std::string> ownLimitedStart_, ownLimitedEnd_;
};

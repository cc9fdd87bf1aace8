#pragma once
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "village/CopyRecord.h"
#include "village/TileEntry.h"

// The village manager of whichever village is loaded ("V001", "V002" or "V003" in villeCode, set
// by the scene). Here: the catalogue and village tables, the shared inventory with its copy
// records, building counts and tile records, copy yields and the upgradable indicator.
class System_VilleU1 : public engine::Component {
public:
    static engine::Ref<System_VilleU1> instance;
    // The slots the per-tile containers start with; the scene resizes them to its map
    // (SetTileCount), so a tile lookup is bounded by the container's size, never by this.
    static constexpr int kContainerSlots = 67;

    std::string villeCode;
    std::vector<engine::Ref<engine::GameObject>> Container_Building_VilleU1 =
        std::vector<engine::Ref<engine::GameObject>>(kContainerSlots);
    std::vector<engine::Ref<engine::GameObject>> Container_Timer_VilleU1 =
        std::vector<engine::Ref<engine::GameObject>>(kContainerSlots);
    engine::Ref<engine::GameObject> alarmIcon_menuCollection;
    std::array<engine::Ref<engine::Text>, 5> txt_typeName{};  // by building type 1..5
    std::array<std::string, 5> icon_BldType{};                // sprite names by building type 1..5

    // ---- Catalogue, one list per column of "CSV/Table_Buildings_v5.6", index = building number - 1.
    std::vector<int> bld_Num, bld_Type, bld_Unlock_Lv, bld_Rank, bld_VilleGroup, bld_Rate;
    std::vector<float> bld_Price_Rate;
    std::vector<int> bld_Price_Mati;
    std::vector<float> bld_Cost_Rate;
    std::vector<int> bld_Score, bld_Earn_Gold;
    std::vector<float> bld_Earn_Gold_Cooltime;
    std::vector<int> bld_Bld_Height;
    std::vector<int> bld_Bonus_Top_L_Type, bld_Bonus_Top_C_Type, bld_Bonus_Top_R_Type, bld_Bonus_Mid_L_Type,
        bld_Bonus_Mid_R_Type, bld_Bonus_Bot_L_Type, bld_Bonus_Bot_C_Type, bld_Bonus_Bot_R_Type;
    std::vector<float> bld_Bonus_Top_L_Value, bld_Bonus_Top_C_Value, bld_Bonus_Top_R_Value, bld_Bonus_Mid_L_Value,
        bld_Bonus_Mid_R_Value, bld_Bonus_Bot_L_Value, bld_Bonus_Bot_C_Value, bld_Bonus_Bot_R_Value;
    std::vector<int> bld_Bonus_Top_L_UnlockLv, bld_Bonus_Top_C_UnlockLv, bld_Bonus_Top_R_UnlockLv,
        bld_Bonus_Mid_L_UnlockLv, bld_Bonus_Mid_R_UnlockLv, bld_Bonus_Bot_L_UnlockLv, bld_Bonus_Bot_C_UnlockLv,
        bld_Bonus_Bot_R_UnlockLv;
    std::vector<std::string> bld_Name, bld_Descrition;

    // ---- Village tables.
    std::vector<int> table_scoreLevel_Ville1, table_scoreLevel_Ville2, table_scoreLevel_Ville3;
    std::vector<int> limitedPick_Num, limitedPick_Ratio;
    std::vector<std::string> limitedPick_StartDate, limitedPick_EndDate;
    std::vector<int> table_foodRatio_Ville1, table_foodRatio_Ville2, table_foodRatio_Ville3;

    // ---- Stores (lent to DataManager while this manager lives).
    InventoryMap DATAS_Inventory;
    BuildingCountMap DATAS_BuildingCount;
    TileSaveMap DATAS_TileSave;

    // ---- Values of a new copy (scene fields; the game relies on these defaults).
    int inven_Status = 0;
    std::string inven_BaseTime = "time";
    int inven_Level = 1;
    int inven_Upgrade_Count = 0;
    int inven_Manager_Type = 0;
    std::string inven_Manager_ID = "manager";
    double inven_Return_Gold = 0;
    std::array<int, 8> inven_Bonus{};  // inven_Bonus_Top_L .. inven_Bonus_Bot_R

    // ---- Pick box state as made (the pick box itself comes with its own operations).
    int repickMatiCost = 3;
    std::array<int, 4> pickNum{};
    std::array<bool, 4> isSlotSold{};
    std::array<int, 4> pickStatus{};
    std::array<double, 4> temp_PickGoldPrice{};
    std::array<std::shared_ptr<engine::Sequence>, 4> cardSeq{};
    std::vector<int> list_NormalBlds, list_NormalPickRate, list_RareBlds, list_RarePickRate;
    std::vector<int> list_NormalBldsVille, list_NormalPickRateVille, list_RareBldsVille, list_RarePickRateVille;
    float saleRate = 0;
    double pickGoldCount = 0;
    int _pickBoxIconStatus = 0;
    // The village clock's reroll period in seconds, written by Set_PickRerollTime.
    float pickRerollTime = 0;
    // Catalogue index of the current limited-time building; the shop sets it from its schedule.
    int limitedBuildingIndex = 33;
    // Whether the pick-box screen is open (the badge hides at status 0 only then).
    bool isPickBoxOpen = false;
    // Whether the menu badge is shown, and its sprite.
    bool pickBadgeShown = false;
    std::string pickBadgeSprite;
    // Scene objects: the four cards and the menu badge with its image (each may be unset).
    std::array<engine::Ref<engine::GameObject>, 4> card_building{};
    engine::Ref<engine::GameObject> alarmIcon_menuPickbox;
    engine::Ref<engine::Image> alarmImage_menuPickbox;
    // Per slot: building image, type icon, status icon and its image, rare and holy ribbons,
    // price text and buy button.
    std::array<engine::Ref<engine::Image>, 4> image_PickSlotBuilding{}, pick_typeIcon{}, pick_statusIconImage{},
        pick_buyBtn{};
    std::array<engine::Ref<engine::GameObject>, 4> pick_statusIcon{}, pick_iconRare{}, pick_iconHoly{};
    std::array<engine::Ref<engine::Text>, 4> txt_pickslot{};  // txt_pickslot1 .. txt_pickslot4
    engine::Ref<engine::GameObject> obj_PlayVorelManager;

    // Tiles whose placed building shows the upgradable indicator (indicator 5); the placed
    // building's overlay reads it.
    std::set<int> _upgradeAbleTiles;

    void Awake() override;
    void OnDestroy() override;

    // Reads the four tables into the lists above. Throws CSV_Reader::TableError for a missing
    // table, a missing column or a cell of the wrong kind (also a whole number in a float column
    // and a date that reads as a number); the lists are then left empty.
    void LoadCSV();
    // Where the building table's columns go; a list left null is not read into. The world map
    // reads its share of the catalogue through the same reader.
    struct CatalogueLists {
        std::vector<int>*bld_Num = nullptr, *bld_Type = nullptr, *bld_Unlock_Lv = nullptr, *bld_Rank = nullptr,
        *bld_VilleGroup = nullptr, *bld_Rate = nullptr, *bld_Price_Mati = nullptr, *bld_Score = nullptr,
        *bld_Earn_Gold = nullptr, *bld_Bld_Height = nullptr;
        std::vector<float>*bld_Price_Rate = nullptr, *bld_Cost_Rate = nullptr, *bld_Earn_Gold_Cooltime = nullptr;
        std::array<std::vector<int>*, 8> bonusType{}, bonusUnlockLv{};
        std::array<std::vector<float>*, 8> bonusValue{};
        std::vector<std::string>*bld_Name = nullptr, *bld_Descrition = nullptr;
        // The lists both hubs name alike; the bonus slots and texts are each hub's own.
        template <class Hub>
        static CatalogueLists Of(Hub& hub) {
            CatalogueLists lists;
            lists.bld_Num = &hub.bld_Num;
            lists.bld_Type = &hub.bld_Type;
            lists.bld_Unlock_Lv = &hub.bld_Unlock_Lv;
            lists.bld_Rank = &hub.bld_Rank;
            lists.bld_VilleGroup = &hub.bld_VilleGroup;
            lists.bld_Rate = &hub.bld_Rate;
            lists.bld_Price_Rate = &hub.bld_Price_Rate;
            lists.bld_Price_Mati = &hub.bld_Price_Mati;
            lists.bld_Cost_Rate = &hub.bld_Cost_Rate;
            lists.bld_Score = &hub.bld_Score;
            lists.bld_Earn_Gold = &hub.bld_Earn_Gold;
            lists.bld_Earn_Gold_Cooltime = &hub.bld_Earn_Gold_Cooltime;
            lists.bld_Bld_Height = &hub.bld_Bld_Height;
            return lists;
        }
    };
    // Reads "CSV/Table_Buildings_v5.6" row by row into `into` (appending). Throws
    // CSV_Reader::TableError as LoadCSV does; the caller clears what it half-filled.
    static void ReadBuildingTable(const CatalogueLists& into);

    // ---- Copies (building numbers are 1-based, `num` of AddPickToInven is the catalogue index).
    void AddPickToInven(int num);
    int CalcRewardCount(int bldIndex, int bldLv) const;
    void EditInvenData(int num_bldNum, int num_bldSub, int edit_ArrayNum, const std::string& edit_BldData);
    void DeleteInvenData(int num_bldNum, int num_bldSub);
    int CalcTotalStar(int bldNum) const;
    void SearchAll_UpgradeAbleBuilding();
    void SearchNum_UpgradeAbleBuilding(int _bldNum);

    // ---- Tile records, kept in step with their copies.
    // Puts `entry` on tile `tileNum` and gives the copy the same status (and, when `baseTime` is
    // set, that base time); saves the inventory and tile stores. Refused with a logged error, and
    // nothing changed, when the entry's copy is not in the inventory or the tile holds another copy.
    bool SetTilePhase(int tileNum, const TileEntry& entry, bool setBaseTime);
    // The copy on `tileNum` goes back to the inventory: tile record removed, status 0, base time
    // "time", bonus flags "0", level kept. Saves both stores.
    bool ReturnTileToInventory(int tileNum);
    // The parsed tile record, or nullopt (a malformed one is logged).
    std::optional<TileEntry> TileAt(int tileNum) const;

    // At load: a copy marked placed that no village's tile store holds (a tile store read from
    // its backup, one save older) goes back to the inventory, logged, so it can be placed or sold
    // again. Nothing changes while another village's tile store can't be read.
    void ReturnCopiesWithoutTile();

    // The copy (bldNum, serial) parsed, or nullopt when absent; a malformed record is logged and
    // treated as absent.
    std::optional<CopyRecord> FindCopy(int bldNum, int serial) const;

    // ---- Pick box: pools, draws and the saved offer.
    void Set_PickRerollTime();
    void Unlock_NewBuildings();
    void LoadPickData();
    void SavePickData();
    void RefreshPickbox();
    // A catalogue index for "NormalSlot" or "MatiSlot". An empty or weightless pool falls back to
    // the wider ones (this village's, every village's, the normal pool); -1 only when all are empty.
    int PickNormalRareRank(const std::string& _slotname);
    // The Mati slot's sale of a new offer: a roll of 0..19 in 100 gives one, then each roll above
    // 24 in 100 settles it at 15, 30 or 50 %, else 75 %.
    static float PickSaleRate();
    void PickBoxStatusIcon();
    // Restarts the four cards' entrance animation (also when the pick-box screen opens).
    void RefreshCard();
    // The status icon sprite of a slot status, "" for a plain slot.
    static std::string StatusIconSprite(int status);
    bool IsOwned(int catalogueIndex) const;

    // Yield table: workers (type 1), beds (2), food (3) by rank 0..2 and level 1..5.
    static int YieldOf(int type, int rank, int level);
    // Stars of spare copies a copy of this level needs to level up; 99999 at level 5, 0 outside 1..5.
    static int LevelUpNeed(int level);

    // ---- Number and time texts, shared by every panel of the game.
    static std::string TextBigComma(double data);       // gold amounts
    static std::string TextBigCommaLarge(double data);  // the head-up display's lava, Mati, workers, visitors
    static std::string TextBigCommaMini(double data);   // prices
    static std::string TextComma(int data);
    static std::string TextNumeric(const std::string& data);
    static std::string TimerCalc(int time);

    // ---- Head-up display, level-up cards and new-content notices.
    // [panels: declarations]
    // Head-up display texts.
    engine::Ref<engine::Text> txt_totalGold, txt_totalLava, txt_totalMati, txt_totalWorker, txt_level_Ville,
        txt_score_Ville, txt_villeName, txt_visitor_Ville, txt_ratioView, txt_ratioFood, txt_ratioClean;
    // The level-up modal's level text (written by whoever opens the modal).
    engine::Ref<engine::Text> txt_levelUpLV;
    // Level-up modal, its dark backdrop and its three cards (each with an Item_UnlockContent).
    engine::Ref<engine::GameObject> modal_LevelUp, screen_LvUP;
    std::array<engine::Ref<engine::GameObject>, 3> newUnlockContents{};
    // The container of the over-tile overlays, hidden while a first-level modal covers the village.
    engine::Ref<engine::GameObject> OverUI_Container;
    // The new-content notice.
    engine::Ref<engine::GameObject> modal_newContent, obj_newSpotContent, obj_newAreaContent,
        frame_descNewContentBox;
    engine::Ref<engine::Text> txt_titleContentFlag, txt_titleNewContent, txt_descNewContent;
    engine::Ref<engine::Image> icon_content;
    std::string atlas_global = "atlas_global";
    // Scene objects of the managers the panels hand over to.
    engine::Ref<engine::GameObject> obj_specialBldManager, obj_tutorialManager, obj_ATTallowManager,
        obj_PushAllowManager;
    // Carries the visit of another player's village (VisitModeManager).
    engine::Ref<engine::GameObject> obj_VisitModeManager;
    // True while the level-up modal is open.
    bool isLevalUpModalActive = false;
    // The notice showing: 0 none, 1 new spot, 2 area extended.
    int _newContentType = 0;

    void UI_refresh();
    void ActiveLevelUpModal();
    void DeactiveLevelUpModal();
    void ActivateNewContentModal();
    void DeactiveNewContentModal();
    void Guide_Build();
    // [panels: end]

    // ---- Pick box: prices, purchase and rerolls.
    // [pickbuy: declarations]
    // The slot whose detail card is open, and the one BuyPickbox buys.
    int tempPickNum = 0;
    // The detail card (modal_PickInfo over its backdrop screen_PickInfo) is open.
    bool isPickInfoActive = false;
    engine::Ref<engine::GameObject> modal_PickInfo, screen_PickInfo;
    // The gold reroll's price label.
    engine::Ref<engine::Text> txt_repickGoldPrice;

    // Prices slot `slotNum` and shows it; a sold slot shows the price it was bought at, greyed.
    void CalcPickPrice(int slotNum, bool soldout);
    // Buys slot `tempPickNum` (0..2 for gold, 3 for Mati). What the player receives is saved
    // before what is charged, so a kill between the saves never loses a payment.
    void BuyPickbox();
    void DeactivePickInfoModal();
    void ShowRepickGoldPrice();
    void RepickViaGold();
    void RepickViaMati();
    // The pick box's rewarded-video reward: a free reroll.
    void RepickViaAds();

    // ---- Price formulas, single precision in their fixed order.
    struct PickPriceTuning {
        int priceGoldInt1 = 30;
        float priceGoldFloat1 = 1.6f, priceGoldFloat2 = 1.24f;
        float calcPriceFloat1 = 2.8f, calcPriceFloat2 = 0.035f, calcPriceFloat3 = 1.3f;
    };
    // Level-1 copies merged into a copy of this level; a copy levelling up (4) or waiting for its
    // level-up (5) counts at its next level.
    static int CopyWeight(int level, int status);
    // Unlock level, plus 10 for village group 2 and 20 for group 3.
    static int PriceLevel(int unlockLv, int villeGroup);
    // q(k) = L^f1 x i1 x f2^(L-1) x base^k x rate, base = max(c1 - c2 L, c3).
    static float PickPriceQ(int priceLevel, int copies, float priceRate, const PickPriceTuning& tuning);
    // round(q(k) x rank factor) times the village factor (1, 1.3f, 1.5), not rounded again.
    static double PickGoldPrice(int priceLevel, int copies, float priceRate, int rank, int villeNumber,
                                const PickPriceTuning& tuning);
    // round((1 - saleRate) x catalogue Mati price).
    static int PickMatiPrice(float saleRate, int priceMati);
    // R(n) of a gold reroll after n gold rerolls in village 1..3 (0 for another village).
    static double RepickGoldPrice(int villeNumber, float rerolls);
    // Summed copy weights of the copies held of building number bldNum.
    int HeldCopyWeight(int bldNum) const;
    // [pickbuy: end]

    // ---- Pick box screen and slot detail card.
    // [pickscreen: declarations]
    bool isModalActive = false;  // the pick box screen is open
    // The detail card's designed size and content-group positions, recorded at the scene's start.
    float originSize_PickInfo_x = 0, originSize_PickInfo_y = 0;
    float originPos_PickInfoContentTop_x = 0, originPos_PickInfoContentTop_y = 0;
    float originPos_PickInfoContentBot_x = 0, originPos_PickInfoContentBot_y = 0;
    // Lock marks of bonus slots unlocking at levels 2, 3, 4, 5 (sprite names).
    std::array<std::string, 4> icon_BonusUnlock{};
    // The pick box screen, its backdrop and the explanation bubble (carries Button_PickInfo).
    engine::Ref<engine::GameObject> modal_PickBox, screen_PickBox, obj_modalPickInfo;
    // The detail card's widgets.
    engine::Ref<engine::GameObject> group_pickInfoTopContent, group_pickInfoBotContent, rect_pickInfoDesc;
    engine::Ref<engine::GameObject> pickInfo_RibbonRare, pickInfo_RibbonHoly;
    engine::Ref<engine::Image> pickInfo_BldImage, pickInfo_TypeIcon, bldPickInfo_CostIcon, bldPickInfo_CostBtn;
    engine::Ref<engine::Text> txt_pickInfoTypeName, txt_pickInfoName, txt_pickInfoScore, txt_pickInfoDesc,
        txt_pickInfoHeight, txt_pickInfoPrice;
    std::array<engine::Ref<engine::Image>, 8> pickInfo_BonusTypeIcon{}, pickInfo_BonusTypeBox{},
        pickInfo_BonusTextBox{};
    std::array<engine::Ref<engine::Text>, 8> pickInfo_BonusText{};
    std::array<engine::Ref<engine::GameObject>, 5> pickInfo_TypeResource{};  // yield groups; 0..3 for types 1..4
    engine::Ref<engine::Text> txt_pickInfoResType1_Worker, txt_pickInfoResType2_Bed, txt_pickInfoResType2_Gold,
        txt_pickInfoResType2_Timer, txt_pickInfoResType3_Food, txt_pickInfoResType3_Gold,
        txt_pickInfoResType3_Timer, txt_pickInfoResType4_Gold, txt_pickInfoResType4_Timer;

    // The menu's pick-box button: opens the screen, or closes it when open.
    void ActivePickModal();
    void DeactivePickModal();
    // Closes the screen unless a second-level panel is open over it.
    void ClosePickModal();
    // Opens the detail card of slot `chosenNum` (0..3) over the open screen.
    void ActivePickInfoModal(int chosenNum);
    // The card's close control: does nothing until the tutorial is done.
    void DeactivePickInfoModal_Tutorial();
    // Closes the inventory panel when it is open and hides the placement markers.
    void DeactiveInvenPanel();
    // Reads the detail card's designed size and group positions into the origin fields (scene start).
    void RecordPickInfoLayout();
    // [pickscreen: end]

    // ---- Building and village scores, ratios, level.
    // [score: declarations]
    // Clean ratio before its latest change, and whether the clean alarms are armed (scene start).
    float _beforeCleanRatio = 0;
    bool _boolCheckClean = false;
    // Grades 1..5 of the three ratios (5 the fullest); 0 until first computed.
    int gradeView = 0;
    int gradeFood = 0;
    int gradeClean = 0;
    // The last copy scored, for the manage and level-up panels: bonuses in percent, and its score
    // at its level and one level up.
    float tempViewRatio = 0;
    float tempSpotRatio = 0;
    float tempLandmarkRatio = 0;
    float tempResearchRatio = 0;
    float tempSpecialRatio = 0;
    int currentLv_building_Score = 0;
    int nextLv_building_Score = 0;
    // Scene objects (each may be unset): the village's popup layer, its unlock manager and the
    // world-map menu button's alert icon.
    engine::Ref<engine::GameObject> obj_popupManager;
    engine::Ref<engine::GameObject> unlockManager;
    engine::Ref<engine::GameObject> alarmIcon_menuWorldmap;

    // Village ratios, score, level and visitors of the loaded village (any other code changes no
    // village value).
    void CalcRatioClean();
    void CaclAfterCleanStatus();
    void CalcRatioFood();
    void CalcAllBuildingScore();
    void LevelCalculator();
    void TotalScoreCal();
    void CalcVilleVisitor();
    // One copy's score on its tile; moves the village building score by the change.
    void CalcBuildingScore(int tileNum, int bldNum, int bldSubNum, bool passSave);
    // Rescores the working buildings on the eight tiles around tileNum (the other two unused).
    void CalcAroundBuildingScore(int tileNum, int bldNum, int bldSubNum);
    void CalcRatioView();
    // View bonus step of a height ratio (NaN and anything at or below 0.1 give the full 0.15).
    static float _Ratio_ViewBonus(double _ratio_HeightDifference);

    // ---- Score formulas, single precision in their fixed order.
    // Level factor F(L) and next-level factor G(L) of a building type.
    static float LevelFactor(int type, int level);
    static float NextLevelFactor(int type, int level);
    // 1 - (myH + 0.52 hill - frontH) / myH: the sum in single precision, the rest in double.
    static double HeightRatio(int myHeight, float hill, int frontHeight);
    // Nearest whole A x (B x (base x factor)), halves to even.
    static int CopyScore(float a, float b, int baseScore, float factor);
    // (K + F (1 + 0.01 M)) / (B + K) in double, at most 1, narrowed to float.
    static float FoodRatio(int food, int beds, int research, int k);
    // (distinct + K) / (count + K) in double; 1 for an empty village or above 1.
    static float ViewRatio(int distinct, int count, int k);
    // view x building score x food x clean, nearest whole, halves to even.
    static int VillageScore(float view, int buildingScore, float food, float clean);
    // The first k >= 1 whose threshold exceeds the score; `current` when none does.
    static int LevelOf(const std::vector<int>& table, int score, int current);
    // ceil(level x 0.01 x island visitors x view x food x clean).
    static int VisitorsOf(int level, int totalVisitor, float view, float food, float clean);
    // 5 at 1 or more, 4 / 3 / 2 from 0.9 / 0.8 / 0.7, 1 from 0; `current` for a negative ratio.
    static int GradeOf(float ratio, int current);
    // [score: end]

    // ---- Construction and the village economy formulas.
    // [build: declarations]
    // The placement being decided: the tapped empty tile (1-based) and the chosen unbuilt copy.
    int select_TileNum = 0;
    int select_BldNum = 0;
    int select_BldSubNum = 0;
    // The same-building question was asked for this placement; the next ProceedBuild skips it.
    bool passSameBuild = false;
    bool isBldBuildActive = false;  // the build modal is open
    bool isInvenActive = false;     // the inventory panel is open
    // World position of the tile whose construction overlay is made next (read by UI_OverInfo).
    engine::Vec3 tempTilePositon{};
    // Templates: the construction overlay (carries a UI_OverInfo) and its construction effect.
    engine::Prefab UI_OverInfoGroup;
    engine::Prefab FX_Construct;
    // Parent of the building objects and their effects (the scene root when unset).
    engine::Ref<engine::GameObject> BuildingObject_Container;
    engine::Ref<engine::GameObject> modal_BldBuild, screen_BldInfo;
    engine::Ref<engine::GameObject> modal_ConfirmSameBuild, screenBlack_Depth2;
    engine::Ref<engine::Text> txt_descSameBuild;
    engine::Ref<engine::GameObject> panel_Inventory, Object_Marker, UI_SpotBonus, UI_BonusRecommend;

    // Seconds of construction (or of a level-up) of building bldNum at a level, before the VIP
    // reduction; copies standing anywhere on the island make it longer.
    float CalcBuildTime(int bldNum, int currentLevel) const;
    // Lava price of a building level (bldNum is not used).
    int CalcCostLava(int bldNum, int bldLv) const;
    // Gold of one collection of a placed building at a level in the loaded village (whole number).
    double GoldReward(int builded_bldNum, int bldLevel) const;
    // The build button (and the same-building confirmation's confirm button).
    void ProceedBuild();
    // Puts the selected copy under construction on tileNum: tile and copy records (status 1, both
    // stores saved), then its overlay. False, and nothing changed, when the records refuse it.
    bool StartConstruct(int tileNum);
    void DeactiveBldBuildModal();
    void DeactiveSameBuildModal();

    // ---- The economy formulas, single precision in their fixed order.
    // Weight a standing copy of this level adds to the construction step (1, 2, 3, 5, 8; else 0).
    static int StandingWeight(int level);
    // The construction time curve at step n, with the type factor c, research factor r and the
    // four tuning values (B growth base, K slope, T seconds at step 30, G growth from step 30).
    static float BuildTimeCurve(int step, float c, float r, float B, float K, int T, float G);
    static int LavaCost(int level);
    // Workers a construction of a copy of this type and level takes (residences take none).
    static int BuildWorkers(int type, int level);
    // What the gold of one collection depends on.
    struct GoldTerms {
        int type = 0;
        int village = 0;  // 1..3, 0 for a code that is no village
        int earnGold = 0;
        int level = 1;
        int visitors = 0;
        int stars = 0;
        int research = 0;  // R: the summed research levels of the type
        int oldCastle = 0, mainSquare = 0, parasol = 0, donkeyRoad = 0;
        // Shopping: the village's food, its table entry at the reached level (-1: none) and the
        // restaurant food research level.
        int food = 0;
        int foodTable = -1;
        int foodResearch = 0;
        float vipReward = 0;
    };
    static double GoldOfCollection(const GoldTerms& terms);
    // [build: end]

    // ---- Gold per second and small panel helpers.
    // [gold: declarations]
    // The player's whole gold per second over the three villages' working hotels, restaurants
    // and shops (the inventory is shared): each copy's gold per collection over the interval,
    // rounded half to even on its own, summed, times 1 + 2% per gold skill level + the VIP buff
    // (that factor in single precision), rounded half to even. 0 for an empty inventory.
    double GoldPerSec() const;
    // The same over any inventory and catalogue columns (the world map's too); a record that
    // does not parse or names no catalogue entry adds nothing and is logged.
    static double GoldPerSecOf(const InventoryMap& inventory, const std::vector<int>& types,
                               const std::vector<float>& intervals);
    // The number without decimals, shortened with a letter from 1,000 up.
    static std::string TextBigCommaCut(double data);

    // Parent of the buildings' status bubbles (OverUI_Container when the scene sets none), the
    // object carrying the village's object pool they come from (UI_OverStatus::PoolOf makes one
    // under this manager when the scene sets none), and the one carrying the village info panel.
    engine::Ref<engine::GameObject> OverStatusUI_Container;
    engine::Ref<engine::GameObject> obj_objectPool;
    engine::Ref<engine::GameObject> object_VilleInfo;
    // The building whose tap opened the management panel.
    engine::Ref<engine::GameObject> select_Building;
    // Effect models of a building's tap and of its clean-up (scene data; each may be unset).
    engine::Prefab FX_BldSelect, FX_BldCleanUp;
    engine::GameObject* StatusBubbleParent() const;
    // The trophy of the loaded village re-graded by its unlock manager ("V001".."V003" only).
    void UnlockTrophy();
    // Refreshes the village info panel while it is open.
    void RefreshVilleInfoModal();
    // Asks the ads manager's interstitial; it keeps its own cool-down.
    void ShowAdmob();
    // [gold: end]

    // ---- Scene start-up: the village rebuilt from its stores.
    // [scene: declarations]
    // Scene objects the start hides or measures (each may be unset).
    engine::Ref<engine::GameObject> modal_BldInfo, modal_ConfirmDelete, alarmIcon_menuPhotomode;
    engine::Ref<engine::GameObject> group_bldInfoTopContent, group_bldInfoBotContent, group_bldBuildTopContent,
        group_bldBuildBotContent, group_bldManageTopContent, group_bldManageBotContent;
    // Designed sizes and content-group positions of the building panels, and the draw positions of
    // the building-info and level-up panels among their siblings, recorded at the scene's start.
    float originSize_BldInfo_x = 0, originSize_BldInfo_y = 0;
    float originPos_BldInfoContentTop_x = 0, originPos_BldInfoContentTop_y = 0;
    float originPos_BldInfoContentBot_x = 0, originPos_BldInfoContentBot_y = 0;
    float originSize_BldBuild_x = 0, originSize_BldBuild_y = 0;
    float originPos_BldBuildContentTop_x = 0, originPos_BldBuildContentTop_y = 0;
    float originPos_BldBuildContentBot_x = 0, originPos_BldBuildContentBot_y = 0;
    float originSize_BldManage_x = 0, originSize_BldManage_y = 0;
    float originPos_BldManageContentTop_x = 0, originPos_BldManageContentTop_y = 0;
    float originPos_BldManageContentBot_x = 0, originPos_BldManageContentBot_y = 0;
    int order_modalBldInfo = 0;
    int order_modalLevelUp = 0;
    // Whether Start runs the scene's start sequence. The village scene turns it on; a manager made
    // on its own (tools, tests of single operations) keeps what its caller set up.
    bool runSceneStart = false;

    // The scene start: music, guards, panels hidden and measured, the buy hint, the pick box and
    // the first computation of the village (none of it in visit mode from the pick box on).
    void Start() override;
    // Depth of field and frame rate from the "Config_Grpahic" preference (1, 2, 3; else unchanged).
    void SetSceneGraphic();
    // _beforeCleanRatio := the loaded village's clean ratio.
    void CalcBeforeCleanStatus();
    // Every placed building and timer overlay made again from the tile store. A record that can't
    // be rebuilt (unknown building, unreadable fields, status 0, 8 or unknown) leaves its tile
    // hidden and empty, and is logged.
    void LoadSavedBuilding();
    // The per-tile containers sized to the village's tile count (the scene calls it before Awake).
    void SetTileCount(int count);
    // [scene: end]

    // ---- Level-up and demolition of a placed building.
    // [levelup: declarations]
    // One material cell of the level-up panel: a spare copy (status 0) of the selected building.
    struct MaterialCell {
        int _item_MaterialNum = 0;  // index in MaterialItems
        int _item_BldNum = 0;
        int _item_BldSubNum = 0;
        int _item_bldType = 0;
        int _item_BldRank = 0;  // the spare copy's level: its stars
        int _item_BldScore = 0;
        bool isChoosen = false;
        engine::Ref<engine::GameObject> cell, UI_NoneSelect, UI_Selected;
    };
    // World position of the building whose level-up or demolition overlay is made next.
    engine::Vec3 tempBuildingPosition{};
    // The manage panel (opened by the placed building's tap) and what it recorded for demolition.
    engine::Ref<engine::GameObject> modal_BldManage;
    bool isBldManageActive = false;
    int _tempDestroyTypeNum = 0;
    int _tempDestroyBldLevel = 0;
    int _tempDestroyType1Worker = 0;
    // Level-up panel.
    engine::Ref<engine::GameObject> modal_LevelUpManage, box_Material, group_materialStat1, group_materialStat2,
        group_emptyContents, modal_overMaterialConfirm, screenBlack_Depth3;
    std::array<engine::Ref<engine::GameObject>, 3> group_materialIcon{};  // worker, bed, food
    std::array<engine::Ref<engine::GameObject>, 4> levelUpStarGroup{}, levelUpBonusStar{};  // by level 1..4
    engine::Ref<engine::Image> btnImg_levelUp;
    engine::Ref<engine::Text> txt_LvUP_L_Score, txt_LvUP_R_Score, txt_LvUP_L_Gold, txt_LvUP_R_Gold, txt_LvUP_L_Reward,
        txt_LvUP_R_Reward, txt_LvUP_ChooseMaterial, txt_LvUP_CostLava, txt_LvUP_CostWorker, txt_LvUP_RequireTime,
        txt_LvUpBonusEffect, txt_overMaterialInfo;
    float originSize_LvUpManage_x = 0, originSize_LvUpManage_y = 0;
    // The material cell's look (its objects get the tag "Item_Material"); a cell's tap calls
    // MaterialSelect with its index.
    engine::Prefab materialCellTemplate;
    std::function<void(MaterialCell&)> onMaterialCellMade;  // the scene wires the cell's button
    // Selection state of the open panel.
    std::vector<MaterialCell> MaterialItems;
    int selectMaterialNum = 0;
    int levelUpSelectedCount = 0;
    int levelUpMatrialRequired = 0;
    int _overRank2Count = 0;
    double totalReturnGoldCount = 0;
    std::vector<int> choosenMaterialList;
    bool isLvUpPass = false;
    // Overlay templates (carry UI_OverLevelUp / UI_OverDestroy).
    engine::Prefab UI_OverLevelUpGroup, UI_OverDestroyGroup;
    // Demolition confirmation.
    engine::Ref<engine::GameObject> modal_ConfirmDestroy;
    engine::Ref<engine::Text> txt_descDestory, txt_returnWorker;

    void LevelUpBuilding();
    void LevelUpMaterialManager();
    void LevelUpCancel();
    void ResizeMaterialScroll(const std::string& control);
    void LevelUpMaterialAutoPick();
    void LevelUpMaterialChoose(int countStar);
    void LevelUpMaterialUnChoose(int countStar);
    // A material cell's tap: chooses or unchooses cell `materialNum` (its stars from the cell).
    void MaterialSelect(int materialNum);
    void LevelUpDecider();
    void ActiveOverMaterialConfirm();
    void ConfirmOverMaterial();
    void DeactiveOverMaterialConfirm();
    void DestroyBuilding();
    void DestroyCancel();
    void DestroyDecider();
    void CloseBldManageModal();
    // Level-up terms of a copy of level L: lava (CalcCostLava(L + 1)); workers 1, none for a
    // residence or at level 5.
    static int LevelUpLava(int level);
    static int LevelUpWorkers(int type, int level);
    // Seconds of a demolition before the VIP reduction, by type, with the research levels.
    static float DestroyTime(int type, int researchLevel);
    // The score a copy returned to the inventory carries (catalogue score S, level L).
    static int BaseScore(int type, int level, int catalogueScore);
    // [levelup: end]

    // ---- Confirmations of finished timers and the construction's completion.
    // [confirm: declarations]
    // Effect models (scene data; each may be unset): the completion's dust and collect icon, the
    // level-up's and the demolition's bursts.
    engine::Prefab FX_Dust, FX_Collect, FX_LevelUp, FX_Destroy;
    // Where collect icons go (their parent) and fly to (the level icon).
    engine::Ref<engine::GameObject> FX_CollectContainer, obj_LevelIcon;

    // The loaded village's own counters in the game state; all null for a code that is no village.
    struct VilleCounters {
        int* totalBuildings = nullptr;
        int* uniqueBuildings = nullptr;
        int* totalBed = nullptr;
        int* totalFood = nullptr;
        float* bonusLandmark = nullptr;
        NoneOrText* stampedGarbageTime = nullptr;
    };
    VilleCounters CountersOfVille();
    // Tiles whose record holds building bldNum in status 3, 4, 5 or 9 (working on its tile).
    int CountWorkingTiles(int bldNum) const;
    // A one-shot effect from `model` at a world point, its particles played, gone after `seconds`.
    // None when the model is unset.
    engine::GameObject* PlayEffect(const engine::Prefab& model, engine::Vec3 at, float seconds);
    // A collect icon rising from `from` to the level icon.
    void SpawnCollectEffect(engine::GameObject* from);
    // The timer overlay of tile `tile` made anew from `group` over its tile (the building's own
    // position when no tile object is known), in place of any it had; null without a template.
    engine::GameObject* ReplaceTimerOverlay(const engine::Prefab& group, int tile);
    // The finished construction of tile tileNum (copy bldNum/serial) placed as a working building:
    // its model at the tile, BuildBuilding, the dust and collect effects. Returns its object.
    engine::GameObject* PlaceCompletedBuilding(int tileNum, int bldNum, int serial, engine::Vec3 dustAt);
    // The village's side of a completed construction: score, counts, yield, the records to status
    // 3 (first gold interval from now), analytics, the village recomputed, missions, saves.
    void CompleteConstruction(int tileNum, int bldNum, int serial);
    // Removes the timer overlay of a tile, if any, and empties its slot.
    void RemoveTimerOverlay(int tileNum);
    // [confirm: end]

    // ---- Inventory panel: the list, its filters and the sale of an unplaced copy.
    // [inventory: declarations]
    // The copy records the list shows, whole, in display order (unplaced first, then placed, each
    // newest first); rebuilt only by RefreshInventoryList.
    std::vector<std::string> newInventoryList;
    int tempTypeNum = 0;  // filter of the last refill: 0 all, 1..5 one building type
    int tempOpenNum = 0;  // 0 opened from the menu (info panel), 1 from a tile (placement panel)
    // The copy whose information panel is open; the sale works on it.
    int tempBldNum = 0;
    int tempBldSubNum = 0;
    bool isPhotoModeOn = false;  // photo mode: tiles take no taps
    // The list, the notice shown instead of it, the object carrying InventoryListManager, and the
    // sale confirmation's amount.
    engine::Ref<engine::GameObject> inven_scrollView, inven_emptyInfo, obj_InventoryManager;
    engine::Ref<engine::Text> txt_returnGold;

    void RefreshInventoryList(int typeNum);
    void InventoryConverter(int fromNum);
    // Opens the panel, or closes it when open; refused while another first-level panel is open.
    void ActiveInvenPanel();
    void Button_CloseInvenPanel();
    void ActiveDeleteModal();
    void DeactiveDeleteModal();
    // Sells copy tempBldNum/tempBldSubNum for its return gold; a placed copy is refused (sound 14).
    void DeleteInvenItem();
    // [inventory: end]

    // ---- Building information and placement panels.
    // [infopanels: declarations]
    // Which view of the information panel is open: an inventory copy, a collected building (the
    // collection screen sets it), a building card's catalogue view (the card sets it).
    bool isBldInfoActive = false;
    bool isCollectionInfoActive = false;
    bool isNextUnlockInfoActive = false;
    // The backdrop of the catalogue view, and the group holding the sell button.
    engine::Ref<engine::GameObject> screen_OverVilleInfo, disableDeleteBld;
    // Reopens the collection screen when its view of the information panel closes (set by the
    // collection screen; unset while there is none).
    std::function<void()> reopenCollection;
    // The information panel's widgets.
    engine::Ref<engine::GameObject> rect_bldInfoDesc, bldInfo_RibbonRare, bldInfo_RibbonHoly;
    engine::Ref<engine::Image> bldInfo_BldImage, bldInfo_TypeIcon;
    engine::Ref<engine::Text> txt_bldInfoTypeName, txt_bldInfoName, txt_bldInfoScore, txt_bldInfoDesc,
        txt_bldInfoHeight;
    std::array<engine::Ref<engine::Image>, 5> bldInfo_LvStars{};
    std::array<engine::Ref<engine::Image>, 8> bldInfo_BonusTypeIcon{}, bldInfo_BonusTypeBox{}, bldInfo_BonusTextBox{};
    std::array<engine::Ref<engine::Text>, 8> bldInfo_BonusText{};
    std::array<engine::Ref<engine::GameObject>, 5> bldInfo_TypeResource{};  // yield groups; 0..3 for types 1..4
    engine::Ref<engine::Text> txt_bldInfoResType1_Worker, txt_bldInfoResType2_Bed, txt_bldInfoResType2_Gold,
        txt_bldInfoResType2_Timer, txt_bldInfoResType3_Food, txt_bldInfoResType3_Gold, txt_bldInfoResType3_Timer,
        txt_bldInfoResType4_Gold, txt_bldInfoResType4_Timer;
    // The placement panel's widgets.
    engine::Ref<engine::GameObject> rect_bldBuildDesc, bldBuild_RibbonRare, bldBuild_RibbonHoly;
    engine::Ref<engine::Image> bldBuild_BldImage, bldBuild_TypeIcon, bldBuild_BtnImage;
    engine::Ref<engine::Text> txt_bldBuildTypeName, txt_bldBuildName, txt_bldBuildScore, txt_bldBuildDesc,
        txt_bldBuildHeight;
    std::array<engine::Ref<engine::Image>, 5> bldBuild_LvStars{};
    std::array<engine::Ref<engine::Image>, 8> bldBuild_BonusTypeIcon{}, bldBuild_BonusTypeBox{},
        bldBuild_BonusTextBox{};
    std::array<engine::Ref<engine::Text>, 8> bldBuild_BonusText{};
    std::array<engine::Ref<engine::GameObject>, 5> bldBuild_TypeResource{};
    engine::Ref<engine::Text> txt_bldBuildResType1_Worker, txt_bldBuildResType2_Bed, txt_bldBuildResType2_Gold,
        txt_bldBuildResType2_Timer, txt_bldBuildResType3_Food, txt_bldBuildResType3_Gold,
        txt_bldBuildResType3_Timer, txt_bldBuildResType4_Gold, txt_bldBuildResType4_Timer;
    engine::Ref<engine::Text> txt_bldBuildCost_Time, txt_bldBuildCost_Lava, txt_bldBuildCost_Worker;

    // Shows inventory copy itemNum/itemSubNum (building number, serial) in the information panel,
    // or closes the panel when it is open for a copy.
    void ActiveBldInfoModal(int itemNum, int itemSubNum);
    // Closes the information panel in whichever views are open.
    void DeactiveBldInfoModal();
    // Shows copy itemNum/itemSubNum in the placement panel as it would stand on select_TileNum.
    void ActiveBldBuildModal(int itemNum, int itemSubNum);

    // ---- What the panels show, worked out apart from the widgets.
    // The looks of one neighbour-bonus slot.
    enum class BonusLook { Rest, Available, Active, Locked };
    // Information panel: catalogue slot of type T unlocking at U, on a copy of level L. A type
    // outside 1..5 is no slot.
    static BonusLook InfoBonusLook(int type, int unlockLv, int level);
    // Placement panel: the same slot next to a neighbour tile; neighbourType is the building type
    // working there, 0 when nothing works there. A type outside 1..5 counts as no type.
    static BonusLook PlacementBonusLook(int type, int unlockLv, int level, int neighbourType);
    // The building type working on a tile (a record in status 3, 4, 5 or 9), 0 when none.
    int WorkingTypeOn(int tileNum) const;
    // The museum research factor of a building type on its neighbour bonuses (1 for other types,
    // or without a game state).
    static float BonusResearchFactor(int type);
    // What building a copy of a building at a level costs, as the build button charges it and
    // the construction timer counts it (after the VIP reduction).
    struct BuildPrice {
        int lava = 0;
        int workers = 0;
        int seconds = 0;
    };
    BuildPrice PlacementPrice(int bldNum, int level) const;
    // [infopanels: end]

    // ---- Building management panel (a placed building's own panel).
    // [manage: declarations]
    // The panel's widgets (modal_BldManage, its content groups and origins are declared with the
    // level-up and scene areas).
    engine::Ref<engine::GameObject> rect_bldManageDesc, bldManage_RibbonRare, bldManage_RibbonHoly;
    engine::Ref<engine::Image> bldManage_BldImage, bldManage_TypeIcon;
    engine::Ref<engine::Text> txt_bldManageTypeName, txt_bldManageName, txt_bldManageDesc, txt_bldManageHeight,
        txt_bldManageScore, txt_bldManageScenery;
    std::array<engine::Ref<engine::Image>, 5> bldManage_LvStars{};
    std::array<engine::Ref<engine::Image>, 8> bldManage_BonusTypeIcon{}, bldManage_BonusTypeBox{},
        bldManage_BonusTextBox{};
    std::array<engine::Ref<engine::Text>, 8> bldManage_BonusText{};
    std::array<engine::Ref<engine::GameObject>, 5> bldManage_TypeResource{};  // yield groups; 0..3 for types 1..4
    engine::Ref<engine::Text> txt_bldManageResType1_Worker, txt_bldManageResType2_Bed, txt_bldManageResType2_Gold,
        txt_bldManageResType2_Timer, txt_bldManageResType3_Food, txt_bldManageResType3_Gold,
        txt_bldManageResType3_Timer, txt_bldManageResType4_Gold, txt_bldManageResType4_Timer;
    engine::Ref<engine::Text> txt_bldManageSurroundBounus, txt_bldManageTotalBonus;
    // The bonus-detail popup, the point it slides to, and its texts: neighbours, view, spot,
    // landmark, research, special.
    engine::Ref<engine::GameObject> bldManageBonusDetail, rect_bonusDetail;
    std::array<engine::Ref<engine::Text>, 6> bldManage_BonusDetailText{};
    // The homestay button of residences, its cap and its icon.
    engine::Ref<engine::GameObject> bldManage_ManagerBtn;
    engine::Ref<engine::Image> bldManage_ManagerBtnCap, bldManage_ManagerIcon;
    // The level-up panel's header, filled when the management panel opens.
    engine::Ref<engine::Text> txt_MaterialName, txt_MaterialTypeName;

    // Opens the panel for copy this_bldNum/this_bldSubNum standing on this_tileNum: rescored there
    // first, its slots against the buildings around, its yields now, its bonuses.
    void ActiveBldManageModal(int this_bldNum, int this_bldSubNum, int this_tileNum);
    // Closes through CloseBldManageModal when the tap guard is clear, a first-level panel is open
    // and no second-level one; the _Tutorial form only once the tutorial is done.
    void DeactiveBldManageModal();
    void DeactiveBldManageModal_Tutorial();
    void ActiveBldManageBonusDetail();
    void DeactiveBldManageBonusDetail();
    // The placement panel's close control while the tutorial runs: nothing until it is done.
    void DeactiveBldBuildModal_Tutorial();
    // "+12.3%" above 0 and below 100, "0%", "-5.0%" below 0, "150%" from 100, "" for NaN; the
    // language's marks.
    static std::string TextPercent(float data);
    // The management panel's slot: active needs a building of the slot's type working next door
    // (neighbourType, 0 for none) and the opening level reached; below the opening level it is
    // locked whatever its type. A type outside 1..5 counts as none.
    static BonusLook ManageBonusLook(int type, int unlockLv, int level, int neighbourType);
    // The view-status term of a view bonus in percent, compared after rounding to a whole number
    // (a +0.15 bonus is 15.000001 in single precision); null for a value with no term.
    static const char* ViewStatusTerm(float viewRatio);
    // ((1 + (S + V + P) / 100) (1 + (M + R + X) / 100) - 1) x 100, single precision.
    static float TotalBonus(float surround, float view, float spot, float landmark, float research, float special);
    // [manage: end]

private:
    // Index in the building's list of the copy with that serial, -1 when absent (or the count
    // store does not cover the serial).
    int CopyPosition(int bldNum, int serial) const;
    void UpgradeWalk(int onlyBldNum, bool applyBoth);
    void SaveInventory();
    void SaveBuildingCount();
    void SaveTiles();
    void SaveGame();
    void ReportMission(int kind);
    void ClearLists();
    int VilleNumber() const;
    // The building a slot gets when the redraw rules kept failing: the first pool entry, widest
    // last, that repeats no earlier slot (and, for slot 3, breaks an all-one-type offer).
    int FallbackPick(int slot, const std::array<int, 4>& types) const;
    void SetSlotStatusFromLoad(int slot);
    // The slot's card: image, type icon, status icon (shown or not) and ribbons by its status.
    void ShowSlotCard(int slot, bool statusIconShown);
};

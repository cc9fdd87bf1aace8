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
    void UI_refresh();
    void ActiveLevelUpModal();
    // [panels: end]

    // ---- Pick box: prices, purchase and rerolls.
    // [pickbuy: declarations]
    void CalcPickPrice(int slotNum, bool soldout);
    // [pickbuy: end]

    // ---- Pick box screen and slot detail card.
    // [pickscreen: declarations]
    // [pickscreen: end]

    // ---- Building and village scores, ratios, level.
    // [score: declarations]
    // [score: end]

    // ---- Construction and the village economy formulas.
    // [build: declarations]
    // [build: end]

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

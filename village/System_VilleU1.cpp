/*
 * Runs one village: it loads the building catalogue, keeps the owned copies and the tiles they
 * stand on in step, and draws, saves and shows the four-slot pick box. Copies and tiles are held
 * as text records, so an edit parses the record, changes it and writes it back to the map. Awake
 * sets the order: tables first, then the saved stores, then the draw pools, which depend on both.
 * RefreshPickbox draws a new offer from those pools, and LoadPickData restores a saved one.
 * Catalogue lists and pick-box picks count buildings from 0, while inventory keys count from 1.
 */
#include "village/System_VilleU1.h"

#include "buildings/BldAddManager.h"
#include "buildings/Building_Control.h"
#include "buildings/UI_OverStatus.h"
#include "shop/ShopManager.h"
#include "village/VilleCommon.h"

#include <fmt/format.h>

#include <algorithm>
#include <variant>

#include "core/CSV_Reader.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/tween/TweenManager.h"
#include "buildings/List_BuildingPrefabs.h"
#include "online/PlayVorelManager.h"
#include "engine/ui/UiTweens.h"
#include "village/PickState.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/save/Preferences.h"
#include "engine/services/Localization.h"
#include "missions/ToDoListManager.h"
#include "tutorial/Tutorial_Ville.h"
#include "village_features/PickRerollGuide.h"

engine::Ref<System_VilleU1> System_VilleU1::instance;

namespace {

constexpr const char* kBuildingsTable = "CSV/Table_Buildings_v5.6";
constexpr const char* kLevelTable = "CSV/Ville_Level_v2.0";
constexpr const char* kLimitedTable = "CSV/Table_LimitedBuilding_v1.9";
constexpr const char* kFoodTable = "CSV/Table_VilleFoodRate_v1.0";

// Throws the reader's own error type, so the single catch in LoadCSV handles a failed check made
// here just like a failure inside the reader.
[[noreturn]] void Fail(const CSV_Reader::Row& row, const std::string& column, const char* why) {
    throw CSV_Reader::TableError(fmt::format("table {} row {} (line {}) column {}: {}", row.Table(), row.Number(),
                                             row.Line(), column, why));
}

int IntCell(const CSV_Reader::Row& row, const std::string& column) { return row.Int(column); }

// The reader widens a whole number for a float column; the catalogue does not: a float column
// written without its decimal point is a slip in the data.
float FloatCell(const CSV_Reader::Row& row, const std::string& column) {
    if (!std::holds_alternative<float>(row.At(column))) Fail(row, column, "a float cell must have a decimal point");
    return std::get<float>(row.At(column));
}

// Passes only a cell the reader kept as a string. A date it took for a number stops the load
// instead of reaching the limited-building schedule.
std::string DateCell(const CSV_Reader::Row& row, const std::string& column) {
    if (!std::holds_alternative<std::string>(row.At(column))) Fail(row, column, "a date must not read as a number");
    return row.Text(column);
}

// Without a localization service the key itself becomes the text, so the name lists still get one
// entry per row.
std::string Term(const std::string& term) {
    auto* loc = engine::Localization::Current();
    return loc ? loc->Get(term) : term;
}

// Column prefixes in slot order. The bonus arrays in LoadCSV and the flags in
// CopyRecord::bonusFlags follow the same order, so position 3 is Mid_L in all of them.
constexpr std::array<const char*, 8> kSlots{"Top_L", "Top_C", "Top_R", "Mid_L", "Mid_R", "Bot_L", "Bot_C", "Bot_R"};

}  // namespace

// ---- Life cycle

void System_VilleU1::Awake() {
    if (!instance) instance = this;
    RegisterInvokable("Guide_Build", [this] { Guide_Build(); });
    LoadCSV();
    // Hands out pointers to members of this component, so OnDestroy has to withdraw them before
    // the maps are gone.
    DataManager::SetLoadedVillage({engine::Ref<engine::Component>(this), &villeCode, &DATAS_Inventory,
                                   &DATAS_BuildingCount, &DATAS_TileSave});
    SetSceneGraphic();
    engine::TweenManager::Instance().SetCapacity(2000, 500);

    auto* gm = GameManager::instance.get();
    // A visit shows another player's village: none of this player's stores are read into it.
    if (gm && !gm->visitMode) {
        if (auto* data = DataManager::instance.get()) {
            data->ES3_DATAS_Inventory("load");
            data->ES3_DATAS_TileSave("load");
            data->ES3_DATAS_BuildingCount("load");
        }
        if (gm->isServerLimitiedBldData) {
            // The served schedule replaces the table's (the tables skip it in this case). The
            // shop applies it once it exists.
            limitedPick_Num = gm->limitedPick_Num;
            limitedPick_Ratio = gm->limitedPick_Ratio;
            limitedPick_StartDate = gm->limitedPick_StartDate;
            limitedPick_EndDate = gm->limitedPick_EndDate;
        }
        // The shop chooses again from the served schedule; the pick box offers the shop's choice.
        if (auto* shop = ShopManager::instance.get()) {
            if (gm->isServerLimitiedBldData) shop->SetLimtideBuilding();
            if (shop->vPack_saleIndex != 0) limitedBuildingIndex = shop->vPack_saleIndex;
        }
        CalcBeforeCleanStatus();
        Set_PickRerollTime();
        LoadSavedBuilding();
        ReturnCopiesWithoutTile();
        // Has to follow the inventory load, because some rare buildings enter the pools only when
        // a copy entry already exists.
        Unlock_NewBuildings();
    }
    for (const auto* marker : {&UI_SpotBonus, &UI_BonusRecommend})
        if (auto* o = marker->get()) o->SetActive(false);
}

void System_VilleU1::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
    // The owner check keeps a village that is being destroyed from clearing the registration of
    // another one that has replaced it.
    if (auto* village = DataManager::LoadedVillage(); village && village->owner.get() == this)
        DataManager::ClearLoadedVillage();
}

// ---- Tables

void System_VilleU1::ClearLists() {
    // The readers append, so loading twice without this would double every list. LoadCSV also
    // calls it after a failure, to drop the rows read before the bad cell.
    for (auto* list : {&bld_Num, &bld_Type, &bld_Unlock_Lv, &bld_Rank, &bld_VilleGroup, &bld_Rate, &bld_Price_Mati,
                       &bld_Score, &bld_Earn_Gold, &bld_Bld_Height, &table_scoreLevel_Ville1, &table_scoreLevel_Ville2,
                       &table_scoreLevel_Ville3, &limitedPick_Num, &limitedPick_Ratio, &table_foodRatio_Ville1,
                       &table_foodRatio_Ville2, &table_foodRatio_Ville3})
        list->clear();
    for (auto* list : {&bld_Price_Rate, &bld_Cost_Rate, &bld_Earn_Gold_Cooltime}) list->clear();
    for (auto* list : {&bld_Name, &bld_Descrition, &limitedPick_StartDate, &limitedPick_EndDate}) list->clear();
    std::array<std::vector<int>*, 8> types{&bld_Bonus_Top_L_Type, &bld_Bonus_Top_C_Type, &bld_Bonus_Top_R_Type,
                                           &bld_Bonus_Mid_L_Type, &bld_Bonus_Mid_R_Type, &bld_Bonus_Bot_L_Type,
                                           &bld_Bonus_Bot_C_Type, &bld_Bonus_Bot_R_Type};
    std::array<std::vector<float>*, 8> values{&bld_Bonus_Top_L_Value, &bld_Bonus_Top_C_Value, &bld_Bonus_Top_R_Value,
                                              &bld_Bonus_Mid_L_Value, &bld_Bonus_Mid_R_Value, &bld_Bonus_Bot_L_Value,
                                              &bld_Bonus_Bot_C_Value, &bld_Bonus_Bot_R_Value};
    std::array<std::vector<int>*, 8> unlocks{
        &bld_Bonus_Top_L_UnlockLv, &bld_Bonus_Top_C_UnlockLv, &bld_Bonus_Top_R_UnlockLv, &bld_Bonus_Mid_L_UnlockLv,
        &bld_Bonus_Mid_R_UnlockLv, &bld_Bonus_Bot_L_UnlockLv, &bld_Bonus_Bot_C_UnlockLv, &bld_Bonus_Bot_R_UnlockLv};
    for (size_t s = 0; s < 8; ++s) {
        types[s]->clear();
        values[s]->clear();
        unlocks[s]->clear();
    }
}

// Fills whichever lists the caller supplies; a null list is skipped, but its cell is still read
// and checked, so a bad column stops the load either way. Each row adds one entry to every
// supplied list, which keeps them parallel: position i describes building i + 1. An exception can
// leave the lists partly filled, and clearing them is up to the caller.
void System_VilleU1::ReadBuildingTable(const CatalogueLists& into) {
    const auto buildings = CSV_Reader::Read(kBuildingsTable);
    const auto put = [](auto* list, auto value) {
        if (list) list->push_back(value);
    };
    for (size_t i = 0; i < buildings.size(); ++i) {
        const auto& row = buildings[i];
        // Copy records take their building number from Num, so it must be the row's own.
        const int num = IntCell(row, "Num");
        if (num != static_cast<int>(i) + 1) Fail(row, "Num", "must equal the row number");
        put(into.bld_Num, num);
        put(into.bld_Type, IntCell(row, "Type"));
        put(into.bld_Unlock_Lv, IntCell(row, "Unlock_Lv"));
        put(into.bld_Rank, IntCell(row, "Rank"));
        put(into.bld_VilleGroup, IntCell(row, "VilleGroup"));
        put(into.bld_Rate, IntCell(row, "Rate"));
        put(into.bld_Price_Rate, FloatCell(row, "Price_Rate"));
        put(into.bld_Price_Mati, IntCell(row, "Price_Mati"));
        put(into.bld_Cost_Rate, FloatCell(row, "Cost_Rate"));
        put(into.bld_Score, IntCell(row, "Score"));
        put(into.bld_Earn_Gold, IntCell(row, "Earn_Gold"));
        put(into.bld_Earn_Gold_Cooltime, FloatCell(row, "Earn_Gold_Cooltime"));
        put(into.bld_Bld_Height, IntCell(row, "Bld_Height"));
        for (size_t s = 0; s < 8; ++s) {
            const std::string slot = kSlots[s];
            put(into.bonusType[s], IntCell(row, slot + "_Type"));
            put(into.bonusValue[s], FloatCell(row, slot + "_Value"));
            put(into.bonusUnlockLv[s], IntCell(row, slot + "_UnlockLv"));
        }
        // Localization keys use the building number, so row 0 takes its name from
        // Bld_Name/BldName_1.
        const std::string number = std::to_string(i + 1);
        put(into.bld_Name, Term("Bld_Name/BldName_" + number));
        put(into.bld_Descrition, Term("Bld_Desc/BldDesc_" + number));
    }
}

void System_VilleU1::LoadCSV() {
    ClearLists();
    try {
        auto lists = CatalogueLists::Of(*this);
        // Each of the three arrays must list the slots in kSlots order, since ReadBuildingTable
        // uses one index for both the column prefix and the target list. Swapping two entries
        // would raise no error and would give one slot the bonuses of another.
        lists.bonusType = {&bld_Bonus_Top_L_Type, &bld_Bonus_Top_C_Type, &bld_Bonus_Top_R_Type, &bld_Bonus_Mid_L_Type,
                           &bld_Bonus_Mid_R_Type, &bld_Bonus_Bot_L_Type, &bld_Bonus_Bot_C_Type, &bld_Bonus_Bot_R_Type};
        lists.bonusValue = {&bld_Bonus_Top_L_Value, &bld_Bonus_Top_C_Value, &bld_Bonus_Top_R_Value,
                            &bld_Bonus_Mid_L_Value, &bld_Bonus_Mid_R_Value, &bld_Bonus_Bot_L_Value,
                            &bld_Bonus_Bot_C_Value, &bld_Bonus_Bot_R_Value};
        lists.bonusUnlockLv = {&bld_Bonus_Top_L_UnlockLv, &bld_Bonus_Top_C_UnlockLv, &bld_Bonus_Top_R_UnlockLv,
                               &bld_Bonus_Mid_L_UnlockLv, &bld_Bonus_Mid_R_UnlockLv, &bld_Bonus_Bot_L_UnlockLv,
                               &bld_Bonus_Bot_C_UnlockLv, &bld_Bonus_Bot_R_UnlockLv};
        lists.bld_Name = &bld_Name;
        lists.bld_Descrition = &bld_Descrition;
        ReadBuildingTable(lists);

        for (const auto& row : CSV_Reader::Read(kLevelTable)) {
            table_scoreLevel_Ville1.push_back(IntCell(row, "Score_V1"));
            table_scoreLevel_Ville2.push_back(IntCell(row, "Score_V2"));
            table_scoreLevel_Ville3.push_back(IntCell(row, "Score_V3"));
        }

        auto* gm = GameManager::instance.get();
        // The four schedule lists stay empty here when a served schedule exists, and Awake copies
        // the served one into them later.
        if (!gm || !gm->isServerLimitiedBldData) {
            for (const auto& row : CSV_Reader::Read(kLimitedTable)) {
                limitedPick_Num.push_back(IntCell(row, "Num"));
                limitedPick_Ratio.push_back(IntCell(row, "Rate"));
                limitedPick_StartDate.push_back(DateCell(row, "Start_Date"));
                limitedPick_EndDate.push_back(DateCell(row, "End_Date"));
            }
        }

        for (const auto& row : CSV_Reader::Read(kFoodTable)) {
            table_foodRatio_Ville1.push_back(IntCell(row, "Ville_1"));
            table_foodRatio_Ville2.push_back(IntCell(row, "Ville_2"));
            table_foodRatio_Ville3.push_back(IntCell(row, "Ville_3"));
        }
    } catch (const CSV_Reader::TableError& e) {
        // Half-filled lists would pass for a short catalogue; leave none.
        ClearLists();
        engine::Log::Error("village tables not loaded: {}", e.what());
        // Passed on so that Awake stops here, before it registers the village or loads stores
        // against an empty catalogue.
        throw;
    }
}

// ---- Stores

void System_VilleU1::SaveInventory() {
    // Without a DataManager nothing is written, and the change lives on in memory alone. The two
    // store savers below behave the same way.
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_Inventory("save");
}
void System_VilleU1::SaveBuildingCount() {
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_BuildingCount("save");
}
void System_VilleU1::SaveTiles() {
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_TileSave("save");
}
void System_VilleU1::SaveGame() {
    if (auto* gm = GameManager::instance.get()) gm->SaveData();
}
void System_VilleU1::ReportMission(int kind) {
    if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(kind);
}

// ---- Yields and stars

int System_VilleU1::YieldOf(int type, int rank, int level) {
    // Indexed by rank, then type - 1, then level - 1. Rank 1, type 2, level 3 reads
    // kTable[1][1][2], which is 5. Ranks count from 0 but types and levels from 1, so the range
    // check must come before the subtraction. Types above 3 yield 0.
    static constexpr int kTable[3][3][5] = {
        {{3, 6, 10, 17, 27}, {1, 2, 3, 5, 7}, {1, 2, 4, 7, 11}},
        {{4, 8, 13, 22, 36}, {2, 3, 5, 7, 10}, {2, 4, 7, 11, 16}},
        {{5, 10, 16, 28, 45}, {3, 4, 7, 9, 13}, {3, 6, 10, 15, 21}},
    };
    if (type < 1 || type > 3 || rank < 0 || rank > 2 || level < 1 || level > 5) return 0;
    return kTable[rank][type - 1][level - 1];
}

// The need is a sum of spare copies' levels, not a number of copies: going up from level 3 takes
// 2, which one level-2 spare or two level-1 spares cover. Level 5 is the top, and its need is set
// too high to be met in practice.
int System_VilleU1::LevelUpNeed(int level) {
    switch (level) {
        case 1: return 1;
        case 2: return 1;
        case 3: return 2;
        case 4: return 3;
        case 5: return 99999;
        default: return 0;
    }
}

int System_VilleU1::CalcRewardCount(int bldIndex, int bldLv) const {
    // Takes a catalogue index counted from 0, unlike the copy methods below, which take the
    // building number. An index outside the catalogue yields 0.
    if (bldIndex < 0 || static_cast<size_t>(bldIndex) >= bld_Type.size()) return 0;
    const auto i = static_cast<size_t>(bldIndex);
    return YieldOf(bld_Type[i], bld_Rank[i], bldLv);
}

// Gives the highest level among the copies, not their sum: levels 1, 3 and 2 give 3. An existing
// entry counts at least 1, even with an empty list or with records that cannot be read; a building
// with no entry counts 0.
int System_VilleU1::CalcTotalStar(int bldNum) const {
    auto found = DATAS_Inventory.find(bldNum);
    if (found == DATAS_Inventory.end()) return 0;
    int star = 1;
    for (const auto& text : found->second) {
        std::string why;
        if (auto copy = CopyRecord::Parse(text, &why)) star = std::max(star, copy->level);
        else engine::Log::Error("inventory record of building {} skipped: {}", bldNum, why);
    }
    return star;
}

// ---- Copies

void System_VilleU1::AddPickToInven(int num) {
    BldAddManager::Target target = BldAddManager::TargetOf(*this, *this);
    // The pick-box purchase sets the return gold just before it adds; no other source pays one.
    inven_Return_Gold = 0;
    engine::Ref<System_VilleU1> self(this);
    target.onFirstCopy = [self] {
        if (auto* v = self.get())
            if (auto* icon = v->alarmIcon_menuCollection.get()) icon->SetActive(true);
    };
    // A further copy is a spare that may complete a level-up, so the marks of this one building
    // are worked out again.
    target.onDuplicate = [self](int bldNum) {
        if (auto* v = self.get()) v->SearchNum_UpgradeAbleBuilding(bldNum);
    };
    target.who = "AddPickToInven";
    BldAddManager::AddCopy(target, num);
}

// Finds the position of a copy in its building's list, or -1. The building count acts as an upper
// bound on serials, so a serial above it is not found even if a record carries it. The position
// holds only until the list changes.
int System_VilleU1::CopyPosition(int bldNum, int serial) const {
    auto entry = DATAS_Inventory.find(bldNum);
    auto count = DATAS_BuildingCount.find(bldNum);
    if (entry == DATAS_Inventory.end() || count == DATAS_BuildingCount.end() || count->second < serial) return -1;
    const auto& list = entry->second;
    for (size_t k = 0; k < list.size(); ++k) {
        // Reads the serial field alone instead of parsing the whole record, so a record damaged
        // elsewhere can still be found. DeleteInvenData needs that to remove unreadable copies.
        auto field = engine::NumberText::ParseInt32(CopyRecord::FieldOf(list[k], CopyRecord::Serial));
        if (field && *field == serial) return static_cast<int>(k);
    }
    return -1;
}

// Returns a parsed copy detached from the store, so changes to it have no effect until its ToText
// result is put back at CopyPosition, as SetTilePhase does. A missing copy and an unreadable one
// both give nullopt, but only the unreadable one is logged here.
std::optional<CopyRecord> System_VilleU1::FindCopy(int bldNum, int serial) const {
    const int at = CopyPosition(bldNum, serial);
    if (at < 0) return std::nullopt;
    const auto& text = DATAS_Inventory.at(bldNum)[static_cast<size_t>(at)];
    std::string why;
    auto copy = CopyRecord::Parse(text, &why);
    if (!copy) engine::Log::Error("copy {}/{} unreadable: {}", bldNum, serial, why);
    return copy;
}

// Changes one field of a stored record in memory; the caller must save the inventory afterwards.
// The record is rebuilt field by field into a separate string, and a refused edit leaves the
// stored text as it was.
void System_VilleU1::EditInvenData(int num_bldNum, int num_bldSub, int edit_ArrayNum, const std::string& edit_BldData) {
    const int at = CopyPosition(num_bldNum, num_bldSub);
    if (at < 0) return;
    if (edit_ArrayNum < 0 || edit_ArrayNum >= CopyRecord::kFieldCount) {
        engine::Log::Error("copy {}/{}: no field {} to edit", num_bldNum, num_bldSub, edit_ArrayNum);
        return;
    }
    if (edit_BldData.find(',') != std::string::npos) {
        engine::Log::Error("copy {}/{}: field {} refused, \"{}\" holds a comma", num_bldNum, num_bldSub, edit_ArrayNum,
                           edit_BldData);
        return;
    }
    std::string& text = DATAS_Inventory.at(num_bldNum)[static_cast<size_t>(at)];
    std::string edited;
    for (int f = 0; f < CopyRecord::kFieldCount; ++f) {
        if (f) edited += ',';
        edited += f == edit_ArrayNum ? edit_BldData : CopyRecord::FieldOf(text, f);
    }
    // Only a record that reads back whole goes in; the copy keeps its old text otherwise.
    std::string why;
    auto parsed = CopyRecord::Parse(edited, &why);
    // Parsing catches a value that is out of range, such as level 6. The other two comparisons
    // catch a valid number in the wrong place: a changed building number or serial would make the
    // copy unreachable under its own key or clash with another copy.
    if (!parsed || parsed->bldNum != num_bldNum || parsed->serial != num_bldSub) {
        engine::Log::Error("copy {}/{}: edit of field {} to \"{}\" refused: {}", num_bldNum, num_bldSub, edit_ArrayNum,
                           edit_BldData, parsed ? "the building number and serial never change" : why);
        return;
    }
    text = std::move(edited);
}

void System_VilleU1::DeleteInvenData(int num_bldNum, int num_bldSub) {
    const int at = CopyPosition(num_bldNum, num_bldSub);
    if (at < 0) return;
    auto& list = DATAS_Inventory.at(num_bldNum);
    std::string why;
    auto copy = CopyRecord::Parse(list[static_cast<size_t>(at)], &why);
    // An unreadable record still goes (it could never be used), counted as a level-1 copy.
    const int level = copy ? copy->level : 1;
    if (!copy) engine::Log::Error("copy {}/{} deleted unread: {}", num_bldNum, num_bldSub, why);
    // Must be taken before the erase, while the copy being deleted still counts towards its
    // building's highest level.
    const int starBefore = CalcTotalStar(num_bldNum);
    // The building's entry stays even when its list becomes empty, and DATAS_BuildingCount is not
    // lowered. The count has to keep covering the highest serial: after serial 1 of 2 goes, serial
    // 2 is still found only because the count is still 2.
    list.erase(list.begin() + at);
    SaveInventory();
    // The total changes only if the deleted copy had the building's highest level. With levels 3
    // and 2, deleting the 3 changes the total by -3 + 2, so by -1; with two level-3 copies it
    // changes by nothing. Deleting the last copy leaves 1 star for the entry that remains.
    if (level >= starBefore) {
        if (auto* gm = GameManager::instance.get()) gm->totalStar = gm->totalStar - level + CalcTotalStar(num_bldNum);
    }
}

// Checks each placed building for enough spare levels to go up. An onlyBldNum of 0 covers all
// buildings. With applyBoth false the walk can only raise marks; with true it also lowers those
// whose spares no longer suffice.
void System_VilleU1::UpgradeWalk(int onlyBldNum, bool applyBoth) {
    std::vector<int> tiles;
    // Tile numbers are copied out first, so the walk holds no iterator into DATAS_TileSave while
    // it calls into buildings. TileAt then looks each one up again and skips a tile that has gone.
    for (const auto& [tile, record] : DATAS_TileSave) tiles.push_back(tile);
    for (int tile : tiles) {
        auto entry = TileAt(tile);
        if (!entry) continue;
        if (onlyBldNum != 0 && entry->bldNum != onlyBldNum) continue;
        auto copies = DATAS_Inventory.find(entry->bldNum);
        if (copies == DATAS_Inventory.end()) continue;
        // A lone copy has nothing to level up with; the per-building walk still lowers a mark
        // left from the spare copies it had (sold or spent), which the raising walk never does.
        if (copies->second.size() < 2 && !applyBoth) continue;
        int need = 0;
        int stars = 0;
        for (const auto& text : copies->second) {
            auto copy = CopyRecord::Parse(text);
            if (!copy) continue;
            if (copy->serial == entry->serial) {
                // Leaving the loop with need still 0 makes both branches below do nothing, so a
                // mark on a copy in another status is neither raised nor lowered.
                if (copy->status != 3) break;
                need = LevelUpNeed(copy->level);
            } else if (copy->status == 0) {
                // Status 0 marks a copy that is not on a tile, so only those count as spares. The
                // tile's own copy may sit anywhere in the list, which is why finding it does not
                // end the loop.
                stars += copy->level;
            }
        }
        auto* building = ville::BuildingOn(*this, tile);
        // A level-3 copy needs 2: two level-1 spares raise the mark, a single one does not. The
        // tile set is updated even when no building object stands on the tile.
        if (need > 0 && stars >= need) {
            _upgradeAbleTiles.insert(tile);
            if (building) building->OpenOverUI(5);
        } else if (need > 0 && applyBoth) {
            _upgradeAbleTiles.erase(tile);
            if (auto* status = building ? building->Status() : nullptr) status->Close_UI(4);
        }
    }
}

void System_VilleU1::SearchAll_UpgradeAbleBuilding() { UpgradeWalk(0, false); }

void System_VilleU1::SearchNum_UpgradeAbleBuilding(int _bldNum) {
    // UpgradeWalk takes 0 to mean all buildings, so passing it on would turn a single-building
    // update into a full walk that also lowers marks.
    if (_bldNum == 0) return;
    UpgradeWalk(_bldNum, true);
}

// ---- Tile records

std::optional<TileEntry> System_VilleU1::TileAt(int tileNum) const {
    auto found = DATAS_TileSave.find(tileNum);
    if (found == DATAS_TileSave.end()) return std::nullopt;
    std::string why;
    auto entry = TileEntry::Parse(found->second, &why);
    if (!entry) engine::Log::Error("tile {} of {} unreadable: {}", tileNum, villeCode, why);
    return entry;
}

// Moves a placed copy to a new status in both stores at once. All the checks come before the first
// write, so a false result means that neither the copy nor the tile has changed. Status 0 is
// refused because a copy leaves its tile through ReturnTileToInventory.
bool System_VilleU1::SetTilePhase(int tileNum, const TileEntry& entry, bool setBaseTime) {
    const int at = CopyPosition(entry.bldNum, entry.serial);
    if (at < 0 || entry.status == 0 || !CopyRecord::IsStatus(entry.status)) {
        engine::Log::Error("tile {}: copy {}/{} not in the inventory or status {} not a placed one; nothing changed",
                           tileNum, entry.bldNum, entry.serial, entry.status);
        return false;
    }
    // An empty tile accepts the copy, and a tile that already holds this same copy is updated. A
    // tile record that cannot be read does not block the change and is overwritten.
    if (auto current = DATAS_TileSave.find(tileNum); current != DATAS_TileSave.end()) {
        auto held = TileEntry::Parse(current->second);
        if (held && (held->bldNum != entry.bldNum || held->serial != entry.serial)) {
            engine::Log::Error("tile {} holds copy {}/{}, not {}/{}; nothing changed", tileNum, held->bldNum,
                               held->serial, entry.bldNum, entry.serial);
            return false;
        }
    }
    auto copy = FindCopy(entry.bldNum, entry.serial);
    if (!copy) return false;
    copy->status = entry.status;
    if (setBaseTime) copy->baseTime = entry.stamp;
    // Both maps are updated before either is saved, so the two stores are written from a matching
    // state. The position found at the top is still valid because nothing has changed the list
    // since.
    DATAS_Inventory.at(entry.bldNum)[static_cast<size_t>(at)] = copy->ToText();
    DATAS_TileSave.insert_or_assign(tileNum, entry.ToRecord());
    SaveInventory();
    SaveTiles();
    return true;
}

// Frees the tile and makes its copy a spare again: status, base time and bonus flags go back to
// their defaults, while level, score and the other fields are kept. An unreadable tile record
// gives false and stays in place.
bool System_VilleU1::ReturnTileToInventory(int tileNum) {
    auto entry = TileAt(tileNum);
    if (!entry) return false;
    const int at = CopyPosition(entry->bldNum, entry->serial);
    if (auto copy = FindCopy(entry->bldNum, entry->serial)) {
        copy->status = 0;
        copy->baseTime = "time";
        copy->bonusFlags.fill(false);
        DATAS_Inventory.at(entry->bldNum)[static_cast<size_t>(at)] = copy->ToText();
    } else {
        engine::Log::Error("tile {}: its copy {}/{} is not in the inventory; the tile is cleared alone", tileNum,
                           entry->bldNum, entry->serial);
    }
    // Erased even when the copy was missing or unreadable, since a tile pointing at no usable copy
    // could not be freed otherwise. The result is true in that case too.
    DATAS_TileSave.erase(tileNum);
    SaveInventory();
    SaveTiles();
    return true;
}

// ---- Pick box

namespace {

// Redraws a slot may take before it settles for a fallback pick: far above what the rules need
// with a sane catalogue, low enough that a thin one cannot stall the frame.
constexpr int kMaxRedraws = 200;
// Catalogue indexes, so these are buildings 13, 36 and 145. One goes to each of the first three
// slots.
constexpr std::array<int, 3> kTutorialOffer{12, 35, 144};
constexpr int kLimitedPerTenThousand = 13;
constexpr int kRedrawNewPercent = 31;

// The index is a catalogue index. The position in kVipRewards matters as well, because
// Unlock_NewBuildings uses it to look up gm->vip_reward; reordering the rows would pair buildings
// with the wrong reward state.
struct VipReward {
    int index;
    int vipLevel;
};
constexpr std::array<VipReward, 5> kVipRewards{{{187, 2}, {180, 4}, {185, 6}, {195, 8}, {190, 10}}};
// Both ends are included, so this range covers buildings 199 to 245.
constexpr int kOwnedOnlyFirst = 198;
constexpr int kOwnedOnlyLast = 244;

// First position whose cumulative weight exceeds a draw below the total; -1 for an empty or
// weightless pool (no draw is taken then).
int DrawFrom(const std::vector<int>& indexes, const std::vector<int>& weights) {
    // The weights are running sums, not single rates. Rates 10, 0 and 30 become 10, 10 and 40, and
    // the draw is 0 to 39: 0 to 9 picks the first and 10 to 39 the third. The rate-0 entry cannot
    // be drawn, because its sum does not exceed the one before it.
    if (indexes.empty() || weights.size() != indexes.size() || weights.back() <= 0) return -1;
    const int h = engine::Random::Shared().Range(0, weights.back());
    for (size_t k = 0; k < weights.size(); ++k)
        if (weights[k] > h) return indexes[k];
    return -1;
}


// Looks at the slots below upTo only. The later slots still hold the previous offer while a new
// one is being drawn, and they must not block a pick.
bool Contains(const std::array<int, 4>& nums, int upTo, int value) {
    for (int s = 0; s < upTo; ++s)
        if (nums[static_cast<size_t>(s)] == value) return true;
    return false;
}

}  // namespace

// Returns 0 for an unknown code. Callers that use the result as a position subtract 1, so they
// have to rule out 0 first.
int System_VilleU1::VilleNumber() const {
    if (villeCode == "V001") return 1;
    if (villeCode == "V002") return 2;
    if (villeCode == "V003") return 3;
    return 0;
}

// Tests for the entry, not for copies in it. A building whose last copy was removed by
// DeleteInvenData therefore still counts as owned.
bool System_VilleU1::IsOwned(int catalogueIndex) const {
    return DATAS_Inventory.find(catalogueIndex + 1) != DATAS_Inventory.end();
}

// The buff is a fraction taken off the base time: 0.25 in the second village gives 420 * 0.75 =
// 315. With an unknown village code the time stays as it was.
void System_VilleU1::Set_PickRerollTime() {
    static constexpr std::array<float, 3> kBase{300.0f, 420.0f, 540.0f};
    const int v = VilleNumber();
    if (v == 0) return;
    const float buff = GameManager::instance ? GameManager::instance->vipBuff_repick : 0.0f;
    pickRerollTime = kBase[static_cast<size_t>(v - 1)] * (1.0f - buff);
}

// Rebuilds the draw pools from nothing. Each pool is a list of indexes with a parallel list of
// running weight sums, the form DrawFrom expects, so the two must grow together. The pools are a
// snapshot: new levels, VIP rewards or owned buildings count only after another call. Without a
// GameManager they stay empty.
void System_VilleU1::Unlock_NewBuildings() {
    for (auto* list : {&list_NormalBlds, &list_NormalPickRate, &list_RareBlds, &list_RarePickRate,
                       &list_NormalBldsVille, &list_NormalPickRateVille, &list_RareBldsVille,
                       &list_RarePickRateVille})
        list->clear();
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const int v = VilleNumber();
    const int group = gm->CheckVilleGroup();
    const std::array<int, 3> reached{gm->reachedLevel_VilleU1, gm->reachedLevel_VilleU2, gm->reachedLevel_VilleU3};
    int normalSum = 0, normalVilleSum = 0, rareSum = 0, rareVilleSum = 0;
    for (size_t i = 0; i < bld_Rank.size(); ++i) {
        // Group 0 is open everywhere. Groups 1 to 3 need the player's village group to be at least
        // that high and the level reached in that village to meet Unlock_Lv: a group-2 building
        // with Unlock_Lv 5 needs level 5 in village 2, whichever village is loaded. Rank 2
        // buildings pass this test too but go into no pool.
        const int g = bld_VilleGroup[i];
        const bool available =
            g == 0 || (g >= 1 && g <= 3 && group >= g && reached[static_cast<size_t>(g - 1)] >= bld_Unlock_Lv[i]);
        if (!available) continue;
        const int index = static_cast<int>(i);
        const int rate = bld_Rate[i];
        if (bld_Rank[i] == 0) {
            list_NormalBlds.push_back(index);
            list_NormalPickRate.push_back(normalSum + rate);
            normalSum += rate;
            if (g == v) {
                list_NormalBldsVille.push_back(index);
                list_NormalPickRateVille.push_back(normalVilleSum + rate);
                normalVilleSum += rate;
            }
        } else if (bld_Rank[i] == 1) {
            // A VIP building needs both the VIP level and a reward state of 2. Index 180 sits at
            // position 1, so it needs VIP level 4 and vip_reward[1] equal to 2.
            bool skip = false;
            for (size_t r = 0; r < kVipRewards.size(); ++r)
                if (kVipRewards[r].index == index)
                    skip = gm->vipLevel < kVipRewards[r].vipLevel || gm->vip_reward[r] != 2;
            if (index >= kOwnedOnlyFirst && index <= kOwnedOnlyLast && !IsOwned(index)) skip = true;
            if (skip) continue;
            list_RareBlds.push_back(index);
            list_RarePickRate.push_back(rareSum + rate);
            rareSum += rate;
            if (g == v) {
                list_RareBldsVille.push_back(index);
                list_RarePickRateVille.push_back(rareVilleSum + rate);
                rareVilleSum += rate;
            }
        }
    }
}

// Draws one building index, or -1 when the pools it tried have nothing to give. Duplicates and
// ownership are left to the caller, which draws again when a pick does not suit.
int System_VilleU1::PickNormalRareRank(const std::string& _slotname) {
    auto& random = engine::Random::Shared();
    const int a = random.Range(0, 100);
    const int b = random.Range(0, 1000);
    // Chances in a thousand of a rare building: 3% for a normal slot, 70% for the slot drawn as
    // MatiSlot, and none for another name.
    const int c = _slotname == "NormalSlot" ? 30 : _slotname == "MatiSlot" ? 700 : 0;
    const bool rare = b < c;
    // Values 0 to 6 out of 100, so 7% of the draws try the loaded village's own pool first.
    const bool ownVillage = a <= 6;
    // The drawn pool first, then the wider ones in turn when it has nothing to give.
    if (ownVillage) {
        int pick = rare ? DrawFrom(list_RareBldsVille, list_RarePickRateVille)
                        : DrawFrom(list_NormalBldsVille, list_NormalPickRateVille);
        if (pick >= 0) return pick;
    }
    if (rare) {
        int pick = DrawFrom(list_RareBlds, list_RarePickRate);
        if (pick >= 0) return pick;
    }
    return DrawFrom(list_NormalBlds, list_NormalPickRate);
}

// Each step is reached only if the ones before it fell through. The chances are 80% for no
// discount, 15% for 0.15, 3.75% for 0.3, about 0.94% for 0.5 and about 0.31% for 0.75.
float System_VilleU1::PickSaleRate() {
    auto& random = engine::Random::Shared();
    if (random.Range(0, 100) > 19) return 0;
    if (random.Range(0, 100) > 24) return 0.15f;
    if (random.Range(0, 100) > 24) return 0.3f;
    if (random.Range(0, 100) > 24) return 0.5f;
    return 0.75f;
}

// Picks without any random draw when the redraws ran out. It takes the first suitable building in
// pool order, the village's own pools before the wide ones. Slot 3 prefers rare pools and the
// other slots prefer normal ones.
int System_VilleU1::FallbackPick(int slot, const std::array<int, 4>& types) const {
    const bool mati = slot == 3;
    const std::array<const std::vector<int>*, 4> pools =
        mati ? std::array<const std::vector<int>*, 4>{&list_RareBldsVille, &list_NormalBldsVille, &list_RareBlds,
                                                      &list_NormalBlds}
             : std::array<const std::vector<int>*, 4>{&list_NormalBldsVille, &list_RareBldsVille, &list_NormalBlds,
                                                      &list_RareBlds};
    // True means the building is acceptable. It is false only in slot 3, for an owned building
    // that would give all four slots the same type. For the other slots it is true throughout, so
    // their second pass finds nothing new.
    auto breaksTypes = [&](int index) {
        if (!mati || !IsOwned(index)) return true;
        const int type = bld_Type[static_cast<size_t>(index)];
        return !(types[0] == type && types[1] == type && types[2] == type);
    };
    // The first pass keeps the type rule, the second gives it up. Both still refuse a building
    // that an earlier slot holds; the loop after them accepts even that.
    for (bool strict : {true, false})
        for (const auto* pool : pools)
            for (int index : *pool)
                if (!Contains(pickNum, slot, index) && (!strict || breaksTypes(index))) return index;
    for (const auto* pool : pools)
        if (!pool->empty()) return pool->front();
    // Every pool empty: only a broken catalogue gets here; the first row keeps the slot valid.
    engine::Log::Error("pick box {}: every pool is empty", villeCode);
    return 0;
}

// Draws a complete new offer, shows it and saves it. The first three slots come first because slot
// 3 is checked against their buildings and types. Within a slot, pickNum and pickStatus must be
// set before ShowSlotCard, which reads both.
void System_VilleU1::RefreshPickbox() {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(9);
    for (size_t s = 0; s < 4; ++s) {
        if (auto* text = txt_pickslot[s].get()) text->color = engine::Color(1, 1, 1, 1);
        if (auto* button = pick_buyBtn[s].get())
            button->sprite = ville::GlobalSprite(s < 3 ? "Frame_Button(Blue)_xs" : "Frame_Button(Purple)_xs");
    }
    auto* gm = GameManager::instance.get();
    // Without a GameManager the draw behaves as if the tutorial were over.
    const int step = gm ? gm->stepTutorial : 100;
    auto& random = engine::Random::Shared();
    _pickBoxIconStatus = 0;
    bool limitedDrawn = false;
    bool limitedPending = false;
    std::array<int, 4> types{};
    auto typeOf = [&](int index) {
        return index >= 0 && index < static_cast<int>(bld_Type.size()) ? bld_Type[static_cast<size_t>(index)] : 0;
    };

    for (int slot = 0; slot < 3; ++slot) {
        const auto s = static_cast<size_t>(slot);
        isSlotSold[s] = false;
        if (step >= 100) {
            const bool limitedKnown =
                limitedBuildingIndex >= 0 && limitedBuildingIndex < static_cast<int>(bld_Rank.size());
            // A chance of 13 in 10000 for each slot until one succeeds, so an offer draws the
            // limited building this way at most once.
            if (!limitedDrawn && random.Range(0, 10000) < kLimitedPerTenThousand && limitedKnown) {
                pickNum[s] = limitedBuildingIndex;
                limitedDrawn = limitedPending = true;
            } else {
                bool settled = false;
                for (int tries = 0; tries < kMaxRedraws && !settled; ++tries) {
                    const int pick = PickNormalRareRank("NormalSlot");
                    if (pick < 0) break;
                    // A rejected pick uses up one try, so the loop ends even when the pools hold
                    // fewer buildings than there are slots.
                    if (Contains(pickNum, slot, pick)) continue;
                    // About a third of the picks the player does not own are thrown back, which
                    // makes owned buildings come up more often than their rates alone would.
                    if (!IsOwned(pick) && random.Range(0, 100) < kRedrawNewPercent) continue;
                    pickNum[s] = pick;
                    settled = true;
                }
                if (!settled) {
                    pickNum[s] = FallbackPick(slot, types);
                    engine::Log::Warn("pick box {}: slot {} took the fallback building {}", villeCode, slot,
                                      pickNum[s]);
                }
                if (!IsOwned(pickNum[s]) && _pickBoxIconStatus == 0) _pickBoxIconStatus = 1;
            }
        }
        if (step <= 98) pickNum[s] = kTutorialOffer[s];
        types[s] = typeOf(pickNum[s]);
        // Pending covers just the slot that drew the limited building and is reset here, while
        // limitedDrawn stays set to stop a second one.
        if (limitedPending) {
            pickStatus[s] = 3;
            _pickBoxIconStatus = 3;
            limitedPending = false;
        } else {
            pickStatus[s] = IsOwned(pickNum[s]) ? 0 : 1;
        }
        ShowSlotCard(slot, pickStatus[s] != 0);
        CalcPickPrice(slot, false);
    }

    isSlotSold[3] = false;
    // Drawn before slot 3 is settled, because the slot's status depends on whether there is a
    // discount.
    saleRate = PickSaleRate();

    bool settled = false;
    for (int tries = 0; tries < kMaxRedraws && !settled; ++tries) {
        const int pick = PickNormalRareRank("MatiSlot");
        if (pick < 0) break;
        if (Contains(pickNum, 3, pick)) continue;
        if (!IsOwned(pick)) {
            if (random.Range(0, 100) < kRedrawNewPercent) continue;
        } else {
            const int type = typeOf(pick);
            // An owned building is drawn again if the first three slots already share its type.
            // One the player does not own is exempt from this and faces the 31% redraw instead.
            if (types[0] == type && types[1] == type && types[2] == type) continue;
        }
        pickNum[3] = pick;
        settled = true;
    }
    if (!settled) {
        pickNum[3] = FallbackPick(3, types);
        engine::Log::Warn("pick box {}: slot 3 took the fallback building {}", villeCode, pickNum[3]);
    }
    types[3] = typeOf(pickNum[3]);
    if (IsOwned(pickNum[3])) {
        pickStatus[3] = 0;
    } else {
        // Ownership comes first: an owned building gets status 0 even with a discount, and the
        // rate itself is still kept in saleRate. The badge takes the highest status, so a limited
        // building (3) outranks a sale (2), and a sale outranks a new building (1).
        pickStatus[3] = saleRate > 0 ? 2 : 1;
        _pickBoxIconStatus = std::max(_pickBoxIconStatus, pickStatus[3]);
    }
    ShowSlotCard(3, pickStatus[3] != 0);

    PickBoxStatusIcon();
    CalcPickPrice(3, false);
    // Saved once all four slots are final, since the text holds the whole offer and a save part
    // way through would mix it with the previous one.
    SavePickData();
    if (auto* holder = obj_PlayVorelManager.get())
        if (auto* backend = holder->GetComponent<PlayVorelManager>()) backend->PV_AutoSave_PrivateData();
    RefreshCard();

    // A new offer ends the reroll guide of the first levels, and its close-the-box hint.
    auto* tutorial = Tutorial_Ville::instance.get();
    if (gm && tutorial && gm->stepTutorial >= 100 && gm->currentLevel_VilleU1 <= 4) {
        auto* guideObj = tutorial->obj_rerollGuide.get();
        auto* guide = guideObj ? guideObj->GetComponent<PickRerollGuide>() : nullptr;
        if (guide && guide->IsOpen()) {
            guide->CloseRerollGuide();
            if (auto* hint = tutorial->obj_closePickboxGuide.get(); hint && hint->activeSelf()) hint->SetActive(false);
        }
    }
}

// Writes this village's offer into its own text and leaves the other two as they are. The reroll
// count comes from the GameManager's counter for the village, not from pickGoldCount. With an
// unknown village code only the joined text is refreshed and saved.
void System_VilleU1::SavePickData() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    NoneOrText* states[3] = {&gm->pick_VilleU1, &gm->pick_VilleU2, &gm->pick_VilleU3};
    const double counts[3] = {gm->_pickGoldCountV1, gm->_pickGoldCountV2, gm->_pickGoldCountV3};
    if (const int v = VilleNumber(); v != 0) {
        PickState state;
        state.pickNum = pickNum;
        state.sold = isSlotSold;
        state.status = pickStatus;
        state.saleRate = saleRate;
        state.goldRerolls = counts[v - 1];
        *states[v - 1] = state.ToText();
    }
    // Rebuilt from all three villages on each save. A village without an offer adds an empty part,
    // so the 14-field groups do not sit at fixed positions in the joined text.
    gm->PickboxData =
        TextOrEmpty(gm->pick_VilleU1) + "," + TextOrEmpty(gm->pick_VilleU2) + "," + TextOrEmpty(gm->pick_VilleU3);
    gm->SaveData();
}

// Restores the saved offer, or draws a new one when there is none or it cannot be used. The
// members are replaced only after every check has passed, so a bad text does not mix with the
// offer in memory.
void System_VilleU1::LoadPickData() {
    auto* gm = GameManager::instance.get();
    const int v = VilleNumber();
    if (!gm || v == 0) return;
    gm->LoadData();
    const NoneOrText* states[3] = {&gm->pick_VilleU1, &gm->pick_VilleU2, &gm->pick_VilleU3};
    const double counts[3] = {gm->_pickGoldCountV1, gm->_pickGoldCountV2, gm->_pickGoldCountV3};
    const std::string& text = TextOrEmpty(*states[v - 1]);
    pickGoldCount = counts[v - 1];
    if (PickState::IsEmptyOffer(text)) {
        RefreshPickbox();
        return;
    }
    std::string why;
    auto state = PickState::Parse(text, &why);
    // Parse knows nothing of the catalogue size, so the range is checked here, before other
    // methods use the numbers as positions in the catalogue lists.
    const int rows = static_cast<int>(bld_Rank.size());
    if (state)
        for (int n : state->pickNum)
            if (n < 0 || n >= rows) {
                why = fmt::format("building index {} is outside the catalogue", n);
                state.reset();
                break;
            }
    // The text is logged before the redraw, because RefreshPickbox saves its new offer over it.
    if (!state) {
        // A state we cannot read is replaced by a fresh offer rather than shown half-broken.
        engine::Log::Error("pick state of {} unreadable ({}): '{}'; drawing a new offer", villeCode, why, text);
        RefreshPickbox();
        return;
    }
    saleRate = state->saleRate;
    pickNum = state->pickNum;
    isSlotSold = state->sold;
    pickStatus = state->status;
    // SetSlotStatusFromLoad only raises this value, so a status left from an earlier offer would
    // survive without the reset.
    _pickBoxIconStatus = 0;
    for (int s = 0; s < 4; ++s) {
        SetSlotStatusFromLoad(s);
        CalcPickPrice(s, isSlotSold[static_cast<size_t>(s)]);
    }
    PickBoxStatusIcon();
}

// A building saved as new may have been obtained since, so status 1 shows its icon only while the
// building is still not owned. Statuses 2 and 3 show it regardless. pickStatus itself is not
// changed.
void System_VilleU1::SetSlotStatusFromLoad(int slot) {
    const int status = pickStatus[static_cast<size_t>(slot)];
    const bool shown = status == 3 || status == 2 || (status == 1 && !IsOwned(pickNum[static_cast<size_t>(slot)]));
    if (shown) _pickBoxIconStatus = std::max(_pickBoxIconStatus, status);
    ShowSlotCard(slot, shown);
}

void System_VilleU1::ShowSlotCard(int slot, bool statusIconShown) {
    const auto s = static_cast<size_t>(slot);
    const int index = pickNum[s];
    // An index outside the catalogue leaves the card as it was, instead of reading past the ends
    // of the lists.
    if (index < 0 || index >= static_cast<int>(bld_Type.size())) return;
    const auto i = static_cast<size_t>(index);
    if (auto* image = image_PickSlotBuilding[s].get())
        if (auto* models = List_BuildingPrefabs::instance.get(); models && i < models->building_Images.size())
            image->sprite = models->building_Images[i];
    if (auto* icon = pick_typeIcon[s].get(); icon && bld_Type[i] >= 1 && bld_Type[i] <= 5)
        icon->sprite = icon_BldType[static_cast<size_t>(bld_Type[i] - 1)];
    engine::Vec3 at{};
    if (auto* status = pick_statusIcon[s].get()) {
        status->SetActive(statusIconShown);
        // Read from the status icon, which is not moved here, so the ribbon offset below does not
        // add up over repeated calls.
        at = status->transform.localPosition;
    }
    if (auto* image = pick_statusIconImage[s].get(); image && statusIconShown)
        image->sprite = ville::GlobalSprite(StatusIconSprite(pickStatus[s]));
    // The ribbons sit where the status icon is, beside it when the icon is in use.
    if (pickStatus[s] != 0) at.x -= 53.0f;
    const int rank = bld_Rank[i];
    // Both ribbons are set on each call, so the one left from the previous building is hidden:
    // rank 1 shows the first, rank 2 the second and rank 0 neither.
    for (auto [ribbon, ribbonRank] : {std::pair{pick_iconRare[s].get(), 1}, std::pair{pick_iconHoly[s].get(), 2}}) {
        if (!ribbon) continue;
        ribbon->transform.localPosition = at;
        ribbon->SetActive(rank == ribbonRank);
    }
}

void System_VilleU1::PickBoxStatusIcon() {
    pickBadgeSprite = _pickBoxIconStatus == 3   ? "Icon_Noti(Limited)"
                      : _pickBoxIconStatus == 2 ? "Icon_Noti(Sale)"
                                                : "Icon_Noti(New)";
    // The badge is hidden only when there is nothing to announce and the box is open. With status
    // 0 and a closed box it still shows, using the New sprite.
    pickBadgeShown = !(_pickBoxIconStatus == 0 && isPickBoxOpen);
    if (auto* image = alarmImage_menuPickbox.get()) image->sprite = ville::GlobalSprite(pickBadgeSprite);
    auto* badge = alarmIcon_menuPickbox.get();
    if (!badge) return;
    badge->SetActive(pickBadgeShown);
    if (!pickBadgeShown) return;
    // Two beats of 0.3 down and 0.4 up, so the pulse lasts 1.4 seconds.
    auto pulse = engine::TweenManager::Instance().NewSequence();
    for (int beat = 0; beat < 2; ++beat) {
        pulse->Append(engine::DOScale(badge, 0.9f, 0.3f)->SetEase(engine::Ease::InQuad).shared_from_this());
        pulse->Append(engine::DOScale(badge, 1.0f, 0.4f)->SetEase(engine::Ease::OutQuad).shared_from_this());
    }
}

std::string System_VilleU1::StatusIconSprite(int status) {
    switch (status) {
        case 1: return "Icon_Noti(New)";
        case 2: return "Icon_Noti(Sale)";
        case 3: return "Icon_Noti(Limited)";
        // ShowSlotCard asks for a sprite only when the icon is shown, so a slot with status 0 does
        // not load this empty name.
        default: return "";
    }
}

void System_VilleU1::RefreshCard() {
    for (size_t i = 0; i < 4; ++i) {
        // The sequences are created with auto-kill off, so a finished one remains until it is
        // killed here. Without this, an earlier sequence could still be moving the card while the
        // new one runs.
        if (cardSeq[i]) cardSeq[i]->Kill();
        cardSeq[i] = nullptr;
        auto* card = card_building[i].get();
        if (!card) continue;
        // The cards stand 260 apart around the centre, at x = -390, -130, 130 and 390. They rise
        // from y = -960 to -480.
        const engine::Vec2 place{260.0f * static_cast<float>(i) - 390.0f, -480.0f};
        // Start small and low, then grow and rise into place.
        card->transform.localScale = {0.0f, 0.8f, 1.0f};
        card->transform.anchoredPosition = {place.x, place.y - 480.0f};
        auto seq = engine::TweenManager::Instance().NewSequence();
        const auto ease = engine::Ease::OutQuart;
        seq->Append(engine::DOScale(card, engine::Vec3{1, 1, 1}, 0.6f)->SetEase(ease).shared_from_this());
        seq->Join(engine::DOAnchorPosY(card, place.y, 0.3f)->SetEase(ease).shared_from_this());
        // Each card starts 0.2 seconds after the one before, so the last begins at 0.6 and is at
        // full size at 1.2.
        seq->SetDelay(0.2f * static_cast<float>(i)).SetAutoKill(false);
        cardSeq[i] = seq;
    }
}

// Building scores, the view bonus, the village's ratios, score, level and visitors.
#include <array>
#include <string>

#include "buildings/Tile_Control.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "missions/ToDoListManager.h"
#include "online/PlayVorelManager.h"
#include "platform/Platform.h"
#include "services/Firebase_Events.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "village_features/UnlockManager_VilleU2.h"
#include "village_features/UnlockManager_VilleU3.h"
#include "village_features/VisitorManager.h"

namespace {

// The game-state fields and constants of the loaded village.
struct Ville {
    // The pointers lead into the game state, so writing through them changes the game's own
    // fields. The plain values further down are copies taken when the struct is built, and
    // changing those has no effect on the game.
    int number = 0;  // 1..3
    float* view = nullptr;
    float* food = nullptr;
    float* clean = nullptr;
    float* visit = nullptr;
    int* totalFood = nullptr;
    int* totalBed = nullptr;
    int* buildingScore = nullptr;
    int* score = nullptr;
    int* current = nullptr;
    int* reached = nullptr;
    int* visitors = nullptr;
    int* unique = nullptr;
    int* buildings = nullptr;
    // Copied at the time of the call; a Ville kept across a change of the bonus would still show
    // the old one.
    float landmark = 0;
    int special = 0;
    int foodK = 0;
    int viewK = 0;
    int cap = 0;
    const char* cohort = "";
};

// Empty when there is no game state or the code is not a known village. Callers test the result
// before touching a field, which also covers their own null game state.
std::optional<Ville> VilleOf(GameManager* gm, const std::string& code) {
    if (!gm) return std::nullopt;
    const auto f = ville::FieldsOf(*gm, code);
    if (!f) return std::nullopt;
    // Food and view constants, top level and cohort of each village.
    static constexpr int kFoodK[] = {77, 73, 70};
    static constexpr int kViewK[] = {110, 100, 80};
    static constexpr const char* kCohort[] = {"Ville01", "Ville02", "Ville03"};
    const auto n = static_cast<size_t>(f->number - 1);
    // The values are matched to the struct by position, so a new or moved field must be changed in
    // both places. Village 2 gives n = 1 and with it 73, 100 and "Ville02".
    return Ville{f->number,       f->ratioView,       f->ratioFood,     f->ratioClean,       f->ratioVisit,
                 f->totalFood,    f->totalBed,        f->buildingScore, f->totalScore,       f->currentLevel,
                 f->reachedLevel, f->visitor,         f->uniqueBuildings, f->totalBuildings, *f->bonusLandmark,
                 *f->specialLevel, kFoodK[n],         kViewK[n],        ville::LevelCapOf(f->number), kCohort[n]};
}

// Working, levelling up, level-up done or carrying garbage: a building that stands and counts.
bool Standing(int status) { return status >= 3 && status != 6 && status != 7; }

// Null for a number outside the list as well as for a tile without object or component, so callers
// can pass a raw neighbour number such as 0.
const Tile_Control* TileControlOf(int tileNum) {
    auto* list = List_TilesVilleU1::instance.get();
    if (!list || tileNum < 1 || tileNum > static_cast<int>(list->tile_VilleU1.size())) return nullptr;
    auto* object = list->tile_VilleU1[static_cast<size_t>(tileNum - 1)].get();
    return object ? object->GetComponent<Tile_Control>() : nullptr;
}

// Research multiplier on neighbour bonus values, by building type.
float NeighbourResearch(const GameManager& gm, int type) {
    // A factor, with 1 as neutral. For type 5, level 3 in slot 1 and level 2 in slot 5 give 1 +
    // 0.01 * (3 + 4) = 1.07. The slot differs by type: type 4 reads slot 2.
    switch (type) {
        case 1: return 1.0f + 0.01f * static_cast<float>(gm.level_Type1[1]);
        case 2: return 1.0f + 0.01f * static_cast<float>(gm.level_Type2[1]);
        case 3: return 1.0f + 0.01f * static_cast<float>(gm.level_Type3[1]);
        case 4: return 1.0f + 0.01f * static_cast<float>(gm.level_Type4[2]);
        case 5: return 1.0f + 0.01f * static_cast<float>(gm.level_Type5[1] + 2 * gm.level_Type5[5]);
        default: return 1.0f;
    }
}

// Research bonus R, by building type.
float ResearchBonus(const GameManager& gm, int type) {
    // A share to be added, with 0 as neutral, unlike the factor above. For type 1, levels 5 and 2
    // give 0.01 * (5 + 4) = 0.09. Type 4 has a single term.
    switch (type) {
        case 1: return 0.01f * static_cast<float>(gm.level_Type1[0] + 2 * gm.level_Type1[5]);
        case 2: return 0.01f * static_cast<float>(gm.level_Type2[0] + 2 * gm.level_Type2[6]);
        case 3: return 0.01f * static_cast<float>(gm.level_Type3[0] + 2 * gm.level_Type3[6]);
        case 4: return 0.01f * static_cast<float>(gm.level_Type4[0]);
        case 5: return 0.01f * static_cast<float>(gm.level_Type5[0] + 2 * gm.level_Type5[4]);
        default: return 0.0f;
    }
}

// The scenery height in front of the three tiles that have some, else 0.
int FixedFrontHeight(const std::string& code, int tileNum) {
    // Consulted when the tile in front has no record. A result of 0 means there is no scenery to
    // compare with.
    if (code == "V001" && (tileNum == 78 || tileNum == 79)) return 11;
    if (code == "V003" && tileNum == 197) return 5;
    return 0;
}

void RaiseAlarm(int kind) {
    if (auto* todo = ToDoListManager::instance.get()) todo->AddAlarmToDo(kind);
}
void ClearAlarm(int kind) {
    if (auto* todo = ToDoListManager::instance.get()) todo->Clear_AlarmToDo(kind);
}

// Each threshold on its own: falling below it raises its alarm, rising to it clears it.
void RatioAlarms(float before, float after, const std::array<int, 3>& kinds) {
    // The kinds must come in the order of these thresholds. A fall from 0.95 to 0.75 raises the
    // first two alarms and leaves the third alone. Landing exactly on a threshold counts as having
    // reached it.
    static constexpr std::array<float, 3> kThresholds{0.9f, 0.8f, 0.7f};
    for (size_t k = 0; k < 3; ++k) {
        const float t = kThresholds[k];
        if (after < t && t <= before) RaiseAlarm(kinds[k]);
        else if (before < t && t <= after) ClearAlarm(kinds[k]);
    }
}

}  // namespace

// ---- Formulas

// The factors as tabled (not recomputed from 0.3 steps, which would drift by an ulp at level 5).
float System_VilleU1::LevelFactor(int type, int level) {
    static constexpr std::array<float, 5> kResidenceLandmark{1.0f, 1.3f, 1.9f, 2.2f, 3.5f};
    static constexpr std::array<float, 5> kOthers{1.0f, 1.3f, 1.6f, 1.9f, 3.2f};
    // Types 1 and 5 share one table and types 2 to 4 the other: level 3 gives 1.9 in the first and
    // 1.6 in the second.
    if (level >= 1 && level <= 5) {
        if (type == 1 || type == 5) return kResidenceLandmark[static_cast<size_t>(level - 1)];
        if (type >= 2 && type <= 4) return kOthers[static_cast<size_t>(level - 1)];
    }
    // Reached for a level outside 1 to 5 or an unknown type: a plain 0.3 per level above the
    // first.
    return 1.0f + 0.3f * static_cast<float>(level - 1);
}

// For levels 1 to 4 an entry equals LevelFactor of the level above, so the two pairs of tables
// must be changed together. Level 5 has an entry of its own although LevelFactor's table ends
// there.
float System_VilleU1::NextLevelFactor(int type, int level) {
    static constexpr std::array<float, 5> kResidenceLandmark{1.3f, 1.9f, 2.2f, 3.5f, 3.8f};
    static constexpr std::array<float, 5> kOthers{1.3f, 1.6f, 1.9f, 3.2f, 3.5f};
    if (level >= 1 && level <= 5) {
        if (type == 1 || type == 5) return kResidenceLandmark[static_cast<size_t>(level - 1)];
        if (type >= 2 && type <= 4) return kOthers[static_cast<size_t>(level - 1)];
    }
    // Equal to LevelFactor's own fallback for level + 1.
    return 1.0f + 0.3f * static_cast<float>(level);
}

// The lower the building in front, the smaller the ratio and the better the bonus. The limits are
// floats widened to double, which differ slightly from the decimal numbers: 0.9f is a little under
// 0.9, so a ratio of 0.9 already gets -0.1. Replacing them with double literals would move such
// borderline buildings into another step.
float System_VilleU1::_Ratio_ViewBonus(double _ratio_HeightDifference) {
    const double r = _ratio_HeightDifference;
    if (r > static_cast<double>(0.9f)) return -0.1f;
    if (r > static_cast<double>(0.7f)) return -0.05f;
    if (r > 0.5) return 0.0f;
    if (r > static_cast<double>(0.3f)) return 0.05f;
    if (r > static_cast<double>(0.1f)) return 0.1f;
    return 0.15f;  // also NaN
}

// The share of the building's height that is blocked from the front, with the hill counted in its
// favour. Height 10, no hill and 4 in front leave 6 free, so the ratio is 1 - 0.6 = 0.4 and
// _Ratio_ViewBonus gives 0.05.
double System_VilleU1::HeightRatio(int myHeight, float hill, int frontHeight) {
    const float sum = static_cast<float>(myHeight) + 0.52f * hill - static_cast<float>(frontHeight);
    return 1.0 - static_cast<double>(sum) / static_cast<double>(myHeight);
}

// Base score 100 with factor 1.3 is 130; b = 1.25 makes it 162.5 and a = 1.2 makes it 195.
// Rounding happens once, at the end. Regrouping the float products could tip a borderline score by
// one.
int System_VilleU1::CopyScore(float a, float b, int baseScore, float factor) {
    const float base = static_cast<float>(baseScore) * factor;
    const float bonus = b * base;
    return engine::RoundToInt(a * bonus);
}

// The constant k is added on both sides, so a village without beds gets 1 and not a division by
// zero, and small villages react mildly. With k = 77, food 50, research 10 and 100 beds: (77 + 55)
// / 177, about 0.75. Surplus food is capped at 1.
float System_VilleU1::FoodRatio(int food, int beds, int research, int k) {
    const double ratio =
        (static_cast<double>(k) + static_cast<double>(food) * (1.0 + 0.01 * static_cast<double>(research))) /
        static_cast<double>(beds + k);
    return static_cast<float>(ratio > 1.0 ? 1.0 : ratio);
}

// Rewards variety: duplicates raise count but not distinct. With k = 110, 8 different buildings
// among 20 give 118 / 130, about 0.91. As in FoodRatio, k softens the ratio while the village is
// small.
float System_VilleU1::ViewRatio(int distinct, int count, int k) {
    const double ratio = static_cast<double>(distinct + k) / static_cast<double>(count + k);
    if ((distinct == 0 && count == 0) || ratio > 1.0) return 1.0f;
    return static_cast<float>(ratio);
}

// The three ratios multiply, so a weak one pulls down the whole score: 1000 with view 0.9, food
// 0.8 and clean 1 becomes 720.
int System_VilleU1::VillageScore(float view, int buildingScore, float food, float clean) {
    const float score = view * static_cast<float>(buildingScore) * food * clean;
    return engine::RoundToInt(score);
}

// Returns the first index whose threshold lies above the score; entry 0 is not read. With {0, 100,
// 250} a score of 99 gives level 1 and 100 gives level 2. From 250 upwards, or with an empty
// table, the current level is kept.
int System_VilleU1::LevelOf(const std::vector<int>& table, int score, int current) {
    for (size_t k = 1; k < table.size(); ++k)
        if (score < table[k]) return static_cast<int>(k);
    return current;
}

// A level brings one percent of the total visitors, scaled by the ratios. Level 10 of 505 visitors
// is 50.5; view 0.9 and clean 0.8 leave 36.36, rounded up to 37. Rounding up means that a small
// positive result still counts as one visitor.
int System_VilleU1::VisitorsOf(int level, int totalVisitor, float view, float food, float clean) {
    const float ratio = static_cast<float>(level) * 0.01f;
    return engine::CeilToInt(ratio * static_cast<float>(totalVisitor) * view * food * clean);
}

// Lower limits are inclusive, so 0.8 is grade 3. A negative ratio or NaN fails the five tests and
// keeps the grade there was.
int System_VilleU1::GradeOf(float ratio, int current) {
    if (ratio >= 1.0f) return 5;
    if (ratio >= 0.9f) return 4;
    if (ratio >= 0.8f) return 3;
    if (ratio >= 0.7f) return 2;
    if (ratio >= 0.0f) return 1;
    return current;
}

// ---- Building score

void System_VilleU1::CalcBuildingScore(int tileNum, int bldNum, int bldSubNum, bool passSave) {
    auto* gm = GameManager::instance.get();
    const auto i = static_cast<size_t>(bldNum - 1);
    // The lower bound is tested before the index is used, because building 0 would wrap to a huge
    // value in the cast above.
    if (!gm || bldNum < 1 || i >= bld_Type.size()) {
        engine::Log::Error("CalcBuildingScore: building {} on tile {} is not in the catalogue; not scored", bldNum,
                           tileNum);
        return;
    }
    const int type = bld_Type[i];
    // These three arrays and tile_Around share one slot order: top left, centre, right, then
    // middle left and right, then bottom left, centre, right. Slot s must mean the same neighbour
    // in all four.
    const std::array<const std::vector<int>*, 8> slotTypes{
        &bld_Bonus_Top_L_Type, &bld_Bonus_Top_C_Type, &bld_Bonus_Top_R_Type, &bld_Bonus_Mid_L_Type,
        &bld_Bonus_Mid_R_Type, &bld_Bonus_Bot_L_Type, &bld_Bonus_Bot_C_Type, &bld_Bonus_Bot_R_Type};
    const std::array<const std::vector<float>*, 8> slotValues{
        &bld_Bonus_Top_L_Value, &bld_Bonus_Top_C_Value, &bld_Bonus_Top_R_Value, &bld_Bonus_Mid_L_Value,
        &bld_Bonus_Mid_R_Value, &bld_Bonus_Bot_L_Value, &bld_Bonus_Bot_C_Value, &bld_Bonus_Bot_R_Value};
    const std::array<const std::vector<int>*, 8> slotUnlocks{
        &bld_Bonus_Top_L_UnlockLv, &bld_Bonus_Top_C_UnlockLv, &bld_Bonus_Top_R_UnlockLv, &bld_Bonus_Mid_L_UnlockLv,
        &bld_Bonus_Mid_R_UnlockLv, &bld_Bonus_Bot_L_UnlockLv, &bld_Bonus_Bot_C_UnlockLv, &bld_Bonus_Bot_R_UnlockLv};
    const float research = NeighbourResearch(*gm, type);

    const auto copy = FindCopy(bldNum, bldSubNum);
    // Without a copy the bonuses are still worked out for level 1 and shown in the temp fields,
    // but no score is stored or added further down.
    const int level = copy ? copy->level : 1;
    const float multiplier = level >= 4 ? 2.0f : 1.0f;

    const auto* tile = TileControlOf(tileNum);
    if (!tile) engine::Log::Warn("CalcBuildingScore: tile {} of {} has no tile object; scored as a plain tile", tileNum, villeCode);
    // Without a tile object the eight neighbours read as tile 0, and hill and spot bonus count as
    // zero.
    const std::array<int, 8> around = tile ? tile->tile_Around : std::array<int, 8>{};
    // Gives -1 for a neighbour that does not count, so one call answers both whether a building
    // stands there and which type it is.
    auto standingType = [&](const TileEntry& entry) {
        return Standing(entry.status) && entry.bldNum >= 1 && static_cast<size_t>(entry.bldNum) <= bld_Type.size()
                   ? bld_Type[static_cast<size_t>(entry.bldNum - 1)]
                   : -1;
    };

    float neighbours = 0;
    for (size_t s = 0; s < 8; ++s) {
        const int slotType = (*slotTypes[s])[i];
        // Type 0 marks a slot without a bonus. A slot whose unlock level is above the copy's level
        // is passed over too, and its flag is not touched.
        if (slotType == 0 || (*slotUnlocks[s])[i] > level) continue;
        const int t = around[s];
        if (DATAS_TileSave.find(t) == DATAS_TileSave.end()) {
            EditInvenData(bldNum, bldSubNum, CopyRecord::FirstBonusFlag + static_cast<int>(s), "0");
            continue;
        }
        auto entry = TileAt(t);
        if (entry && standingType(*entry) == slotType) {
            // Matches add up over the slots. A value of 0.1 with research 1.05 adds 0.105, or 0.21
            // from level 4 on.
            neighbours += multiplier * ((*slotValues[s])[i] * research);
            EditInvenData(bldNum, bldSubNum, CopyRecord::FirstBonusFlag + static_cast<int>(s), "1");
        }
    }

    // Starts at the best step of _Ratio_ViewBonus, which stays if nothing blocks the front. A
    // building still under construction or being demolished does not block it either.
    float view = 0.15f;
    const int myHeight = bld_Bld_Height[i];
    const float hill = tile ? tile->tile_HillHeight : 0.0f;
    // Slot 6 is the bottom centre neighbour, the tile that counts as the front.
    const int front = around[6];
    if (DATAS_TileSave.find(front) != DATAS_TileSave.end()) {
        auto entry = TileAt(front);
        if (entry && standingType(*entry) >= 0)
            view = _Ratio_ViewBonus(HeightRatio(myHeight, hill, bld_Bld_Height[static_cast<size_t>(entry->bldNum - 1)]));
    } else if (const int fixed = FixedFrontHeight(villeCode, tileNum); fixed > 0) {
        view = _Ratio_ViewBonus(HeightRatio(myHeight, hill, fixed));
    }

    // The tile's bonus applies when its type is the building's own.
    const float spot = tile && tile->tile_SpotBonusType == type ? tile->tile_SpotBonusRatio : 0.0f;
    const auto ville = VilleOf(gm, villeCode);
    // Landmark research strengthens the village's landmark bonus and does not add to it: level 5
    // turns 0.05 into 1.1 * 0.05 = 0.055.
    const float landmark =
        ville ? (1.0f + 0.02f * static_cast<float>(gm->level_Type5[3])) * ville->landmark : 0.0f;
    const float researchBonus = ResearchBonus(*gm, type);
    const float special = ville ? 0.01f * static_cast<float>(ville->special) : 0.0f;

    // The shares as percentages, so 0.15 becomes 15. These fields are shared and overwritten by
    // each scoring, so after a run over many buildings they describe the last one.
    tempViewRatio = 100.0f * view;
    tempSpotRatio = 100.0f * spot;
    tempLandmarkRatio = 100.0f * landmark;
    tempResearchRatio = 100.0f * researchBonus;
    tempSpecialRatio = 100.0f * special;

    // The copy is looked up again because the bonus flags may have been rewritten since the first
    // lookup.
    if (const auto scored = FindCopy(bldNum, bldSubNum)) {
        // Shares within one group are added, and the two groups are then multiplied in CopyScore:
        // a holds what comes from landmark, research and special level, b what depends on the
        // place.
        const float a = ((1.0f + landmark) + researchBonus) + special;
        const float b = ((1.0f + neighbours) + view) + spot;
        const int score = CopyScore(a, b, bld_Score[i], LevelFactor(type, level));
        const int next = CopyScore(a, b, bld_Score[i], NextLevelFactor(type, level));
        currentLv_building_Score = score;
        nextLv_building_Score = next;
        if (ville) {
            // A building not yet standing adds its full score; a standing one adds just the
            // difference, so going from 300 to 360 adds 60. The full amount would be added again
            // on a second call with status 1 or 2, which is why the bulk recalculations skip those
            // statuses. Under demolition (6, 7) the sum stays as it is.
            if (scored->status <= 2) *ville->buildingScore += score;
            else if (Standing(scored->status)) *ville->buildingScore += score - scored->score;
        }
        // The stored score is what the next call subtracts, so it has to change together with the
        // village sum.
        EditInvenData(bldNum, bldSubNum, CopyRecord::Score, std::to_string(score));
    }
    // Callers that score many buildings pass true and save once themselves.
    if (!passSave) SaveInventory();
}

// Rescores the standing neighbours of a tile, not the tile itself, since a change on one tile
// alters the neighbour and view bonuses around it.
void System_VilleU1::CalcAroundBuildingScore(int tileNum, int, int) {
    const auto* tile = TileControlOf(tileNum);
    if (tile) {
        for (int t : tile->tile_Around) {
            auto entry = DATAS_TileSave.find(t) != DATAS_TileSave.end() ? TileAt(t) : std::nullopt;
            if (entry && Standing(entry->status)) CalcBuildingScore(t, entry->bldNum, entry->serial, true);
        }
    }
    SaveInventory();
}

void System_VilleU1::CalcAllBuildingScore() {
    std::vector<int> tiles;
    for (const auto& [tile, record] : DATAS_TileSave) tiles.push_back(tile);
    for (int tile : tiles) {
        auto entry = TileAt(tile);
        // Wider than the Standing test used for neighbours: buildings under demolition are
        // rescored here too, though CalcBuildingScore keeps them out of the village sum.
        if (entry && entry->status > 2) CalcBuildingScore(tile, entry->bldNum, entry->serial, true);
    }
    SaveInventory();
}

// ---- Ratios

void System_VilleU1::CalcRatioView() {
    auto ville = VilleOf(GameManager::instance.get(), villeCode);
    if (ville) {
        // Read before the new ratio is written, since the alarms depend on the crossing and not on
        // the value alone.
        const float before = *ville->view;
        const float after = ViewRatio(*ville->unique, *ville->buildings, ville->viewK);
        *ville->view = after;
        gradeView = GradeOf(after, gradeView);
        RatioAlarms(before, after, {1001, 1002, 1003});
    }
    // Reported even when no village state was found; the same holds for the food ratio.
    ReportMission(15);
}

void System_VilleU1::CalcRatioFood() {
    auto* gm = GameManager::instance.get();
    // An empty result also covers a missing game state, so gm can be used inside the branch.
    if (auto ville = VilleOf(gm, villeCode)) {
        const float before = *ville->food;
        *ville->food = FoodRatio(*ville->totalFood, *ville->totalBed, gm->level_Type3[4], ville->foodK);
        gradeFood = GradeOf(*ville->food, gradeFood);
        RatioAlarms(before, *ville->food, {1006, 1007, 1008});
    }
    ReportMission(16);
}

// Unlike view and food, the clean ratio is not computed here but limited to 0..1 and graded. Its
// alarms depend on the flag, because they compare with an earlier snapshot and not with the value
// just before this call.
void System_VilleU1::CalcRatioClean() {
    if (auto ville = VilleOf(GameManager::instance.get(), villeCode)) {
        // A reference into the game state, so the limiting below corrects the stored ratio itself,
        // and the alarm check afterwards sees the corrected value.
        float& clean = *ville->clean;
        if (clean >= 1.0f) clean = 1.0f;
        else if (clean < 0.0f) clean = 0.0f;
        gradeClean = GradeOf(clean, gradeClean);
    }
    if (_boolCheckClean) CaclAfterCleanStatus();
}

void System_VilleU1::CaclAfterCleanStatus() {
    auto ville = VilleOf(GameManager::instance.get(), villeCode);
    const float a = ville ? *ville->clean : 0.0f;
    const float b = _beforeCleanRatio;
    // Only the deepest threshold crossed on the way down raises its alarm.
    if (a < 0.7f && 0.7f <= b) RaiseAlarm(1013);
    else if (a < 0.8f && 0.8f <= b) RaiseAlarm(1012);
    else if (a < 0.9f && 0.9f <= b) RaiseAlarm(1011);
    // Clearing is not exclusive: a rise from 0.65 to 0.95 clears the three alarms, while a fall
    // from 0.95 to 0.75 raises 1012 alone.
    if (a >= 0.9f && 0.9f > b) ClearAlarm(1011);
    if (a >= 0.8f && 0.8f > b) ClearAlarm(1012);
    if (a >= 0.7f && 0.7f > b) ClearAlarm(1013);
}

// ---- Score, level and visitors

void System_VilleU1::TotalScoreCal() {
    if (auto* gm = GameManager::instance.get())
        gm->totalScore = gm->totalScore_VilleU1 + gm->totalScore_VilleU2 + gm->totalScore_VilleU3;
}

// Derives the village score from the building sum and the ratios, then the level from the score.
// Visitors follow the current level up and down, while rewards and unlocks depend on the highest
// level reached. The ratios and building scores must be up to date before the call.
void System_VilleU1::LevelCalculator() {
    ville::CloseSmallPopups(*this);
    DeactiveInvenPanel();

    auto* gm = GameManager::instance.get();
    if (auto ville = VilleOf(gm, villeCode)) {
        *ville->score = VillageScore(*ville->view, *ville->buildingScore, *ville->food, *ville->clean);
        // The total adds up the three villages' scores, so it is refreshed right after this
        // village's score changed.
        TotalScoreCal();
        const int old = *ville->current;
        const auto& table = ville->number == 1   ? table_scoreLevel_Ville1
                            : ville->number == 2 ? table_scoreLevel_Ville2
                                                 : table_scoreLevel_Ville3;
        *ville->current = LevelOf(table, *ville->score, *ville->current);
        // If either level exceeds the cap, both are set to it. They are then equal, so the
        // level-up branch below does not run.
        if (*ville->current > ville->cap || *ville->reached > ville->cap) {
            *ville->current = ville->cap;
            *ville->reached = ville->cap;
        }

        // Taken after the cap, so visitors are added or removed for the level that really applies.
        // A falling score can make this negative.
        const int change = *ville->current - old;
        if (auto* visitors = VisitorManager::instance.get()) {
            if (change > 0) visitors->VisitorAddLogic(change);
            else if (change < 0) visitors->VisitorDelLogic(-change);
        }

        // Falling back and climbing again does not repeat the rewards, because the reached level
        // stays. A jump over several levels runs this block once, for the final level: from 3 to 6
        // it pays 50 lava and handles case 6, not case 5.
        if (*ville->current > *ville->reached) {
            const int level = *ville->current;
            *ville->reached = level;
            Unlock_NewBuildings();
            gm->totalLava += 50;
            if (auto* text = txt_levelUpLV.get()) text->SetText(std::to_string(level));
            ActiveLevelUpModal();
            if (auto* holder = obj_PlayVorelManager.get())
                if (auto* backend = holder->GetComponent<PlayVorelManager>()) {
                    // Placed after the new level and the lava have been entered in the game state.
                    backend->PV_AutoSave_PrivateData();
                    backend->PV_Save_BuildInfoData();
                }
            if (auto* holder = unlockManager.get()) {
                if (ville->number == 1) {
                    if (auto* unlock = holder->GetComponent<UnlockManager_VilleU1>()) unlock->UnlockSection();
                } else if (ville->number == 2) {
                    if (auto* unlock = holder->GetComponent<UnlockManager_VilleU2>()) unlock->UnlockSection();
                } else if (auto* unlock = holder->GetComponent<UnlockManager_VilleU3>()) {
                    unlock->UnlockSection();
                }
            }
            // The platform is asked for after checking that there is one, and the offer wall
            // itself may still be absent.
            if (platform::Platform::HasCurrent())
                if (auto* wall = platform::Platform::Current().offerWall.get())
                    wall->SetUserVariable(std::to_string(level), std::string(ville->cohort));
            if (auto* sound = SoundManager::instance.get()) {
                sound->VolumeControlBGM("QuickDown");
                sound->PlaySound(38);
            }
            if (ville->number == 1) {
                // In the table's order: raises first, then clears.
                switch (level) {
                    case 3: RaiseAlarm(1031); ville::Show(alarmIcon_menuWorldmap, true); break;
                    case 5:
                        if (auto* tutorial = Tutorial_Ville::instance.get()) tutorial->CloseAllBuildAbleTile();
                        break;
                    case 6: RaiseAlarm(1034); ville::Show(alarmIcon_menuWorldmap, true); break;
                    case 7: RaiseAlarm(1032); break;
                    case 8: RaiseAlarm(1035); ville::Show(alarmIcon_menuWorldmap, true); break;
                    case 12: RaiseAlarm(1036); ville::Show(alarmIcon_menuWorldmap, true); break;
                    case 13: RaiseAlarm(1033); break;
                    default: break;
                }
                // Pairs with the raises above: 1031 from level 3 ends at 5, 1032 from level 7 at
                // 10, and 1033 from level 13 at 16.
                if (level == 5) ClearAlarm(1031);
                if (level == 10) ClearAlarm(1032);
                if (level == 16) ClearAlarm(1033);
            }
            if (auto* events = Firebase_Events::Find()) events->Event_VilleLevelUp(villeCode);
        }
    }
    // Refresh and save run on every call, whether or not the level changed or a village was found.
    UI_refresh();
    SaveGame();
}

void System_VilleU1::CalcVilleVisitor() {
    auto* gm = GameManager::instance.get();
    auto ville = VilleOf(gm, villeCode);
    // Uses the current level and the total visitors as they stand, so LevelCalculator and
    // CalcTotalVisitor have to come first. The stored visit ratio is the same share VisitorsOf
    // starts from: level 10 gives 0.1.
    if (!ville) return;
    *ville->visit = static_cast<float>(*ville->current) * 0.01f;
    *ville->visitors = VisitorsOf(*ville->current, gm->totalVisitor, *ville->view, *ville->food, *ville->clean);
}

/*
 * Runs the world-map hub: loads its tables, starts the scene and gives the spot modals one shared
 * way to open and close. Awake must come first, as it claims `instance` and fills the lists that
 * Start and the spots later index by row. Start hides the modals, computes level and visitors,
 * then paints the top bar from GameManager's totals. Spot modals pass through ToggleSpotModal and
 * CloseSpotModal, dialogs inside them through OpenSecondLevel and CloseSecondLevel; the two pairs
 * coordinate through `_depth1` and `_depth2` on GameManager. Number texts and gold per second are
 * handed to System_VilleU1.
 */
#include "worldmap/System_World.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <variant>

#include "core/CSV_Reader.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectPool.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/QualitySettings.h"
#include "engine/save/Preferences.h"
#include "engine/services/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "platform/GamesService.h"
#include "platform/Platform.h"
#include "platform/PlayVORELNotification.h"
#include "village/System_VilleU1.h"
#include "worldmap/SpotButton.h"
#include "tutorial/Tutorial_Worldmap.h"

// Set by the first Awake and cleared by that same object's OnDestroy; a second hub never replaces
// it while it is set.
engine::Ref<System_World> System_World::instance;

namespace {

constexpr const char* kWorldTable = "CSV/Table_Worldmap_v6.7";
constexpr const char* kIslandLevelTable = "CSV/Total_Level_v1.9";
constexpr const char* kRuneTable = "CSV/Table_Rune_v1.3";
constexpr const char* kFlightTable = "CSV/Table_Flight_v1.0";
constexpr const char* kLimitedTable = "CSV/Table_LimitedBuilding_v1.9";
// Equals the longest column read, the harbour's 500 prices, so one size check covers the 100-row
// and 300-row loops too.
constexpr size_t kWorldRows = 500;

// Never returns, which lets NumberCell end on a call to it without a return value.
[[noreturn]] void Fail(const CSV_Reader::Row& row, const std::string& column, const char* why) {
    throw CSV_Reader::TableError(fmt::format("table {} row {} (line {}) column {}: {}", row.Table(), row.Number(),
                                             row.Line(), column, why));
}

// Either kind of number; a text is a slip in the data.
double NumberCell(const CSV_Reader::Row& row, const std::string& column) {
    // A column may mix whole and decimal cells. An int32 widens to double exactly; a float brings
    // only its single precision along.
    const auto& cell = row.At(column);
    if (const auto* i = std::get_if<std::int32_t>(&cell)) return *i;
    if (const auto* f = std::get_if<float>(&cell)) return static_cast<double>(*f);
    Fail(row, column, "must be a number");
}

// The kind is checked before the text is taken, so a cell parsed as a number stops the load
// instead of entering the schedule.
std::string DateCell(const CSV_Reader::Row& row, const std::string& column) {
    if (!std::holds_alternative<std::string>(row.At(column))) Fail(row, column, "a date must not read as a number");
    return row.Text(column);
}

// May be null; callers test it and go on with a default.
engine::Preferences* Prefs() { return engine::Preferences::Current(); }

// 0 when the preference is absent, which the depth-of-field methods treat like any setting other
// than 3.
int GraphicSetting() {
    auto* prefs = Prefs();
    return prefs ? prefs->GetInt("Config_Grpahic", 0) : 0;
}

// Skips an unset reference, so the scene may leave out any object passed here.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.get()) o->SetActive(on);
}

// Asks for the state in the hierarchy: an object that is itself active under a hidden parent
// counts as not showing.
bool Showing(const engine::Ref<engine::GameObject>& object) {
    auto* o = object.get();
    return o && o->activeInHierarchy();
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

// Without a localization service the key itself is returned, so the label reads "UI/Type_Hotel"
// rather than being empty.
std::string Term(const std::string& term) {
    auto* loc = engine::Localization::Current();
    return loc ? loc->Get(term) : term;
}

}  // namespace

// ---- Creation

void System_World::Awake() {
    if (!instance) instance = this;
    // These names must match the strings Start passes to Invoke.
    RegisterInvokable("Tutorial_Start", [this] { Tutorial_Start(); });
    RegisterInvokable("ActivateModalNewPackage", [this] { ActivateModalNewPackage(); });
    // A duplicate hub stops here with empty tables; Start makes the same test, so it does not
    // touch the scene either.
    if (instance.get() != this) return;
    // A TableError is not caught here: it leaves Awake, and the saved data, frame rate and
    // schedule pointers below are then not set up.
    LoadCSV();
    if (auto* data = DataManager::instance.get()) {
        data->ES3_DATAS_Inventory("load");
        data->ES3_DATAS_BuildingCount("load");
    }
    SetSceneGraphic();
    // Same condition as the early return in LoadCSV, and the two must stay in step: with served
    // data the own schedule lists are left empty, so the pointers have to move to GameManager's.
    if (auto* gm = GameManager::instance.get(); gm && gm->isServerLimitiedBldData) {
        limitedPick_Num = &gm->limitedPick_Num;
        limitedPick_Ratio = &gm->limitedPick_Ratio;
        limitedPick_StartDate = &gm->limitedPick_StartDate;
        limitedPick_EndDate = &gm->limitedPick_EndDate;
    }
}

void System_World::OnDestroy() {
    // Only the owner clears the pointer; destroying a duplicate must not unregister the live hub.
    if (instance.get() == this) instance = nullptr;
}

// ---- Tables

void System_World::ClearTables() {
    // LoadCSV only appends, so each list it fills has to be emptied here, or a second load would
    // double its rows. The loops are split by element type (int, double, float, string) because
    // one braced list of pointers needs a single type.
    for (auto* list : {&world_Lava_rewardLava, &world_Recycle_maxGarbage, &table_totalLevel, &table_runeEarth,
                       &table_runeFire, &table_runeWind, &table_grade1, &table_grade2, &table_grade3, &table_grade4,
                       &table_grade5, &ownLimitedNum_, &ownLimitedRatio_, &bld_Num, &bld_Type, &bld_Unlock_Lv,
                       &bld_Rank, &bld_VilleGroup, &bld_Rate, &bld_Price_Mati, &bld_Score, &bld_Earn_Gold,
                       &bld_Bld_Height})
        list->clear();
    for (auto* list : {&world_Lava_upgradeCost, &world_Recycle_upgradeCost, &world_Farm_rewardGold,
                       &world_Farm_upgradeCost, &world_Airport_upgradeCost, &world_NewHarbor_upgradeCost})
        list->clear();
    for (auto* list : {&bld_Price_Rate, &bld_Cost_Rate, &bld_Earn_Gold_Cooltime}) list->clear();
    for (auto* list : {&bld_Name, &bld_Descrition, &ownLimitedStart_, &ownLimitedEnd_}) list->clear();
    for (size_t s = 0; s < 8; ++s) {
        bld_Bonus_Type[s].clear();
        bld_Bonus_Value[s].clear();
        bld_Bonus_UnlockLv[s].clear();
    }
}

void System_World::LoadCSV() {
    ClearTables();
    try {
        const auto world = CSV_Reader::Read(kWorldTable);
        // The spots read rows by position up to 499; a short table would read past its end.
        if (world.size() < kWorldRows)
            throw CSV_Reader::TableError(
                fmt::format("table {} has {} rows; the map needs at least {}", kWorldTable, world.size(), kWorldRows));
        // Only the first 100 rows are asked for the lava and recycling columns, so their cells
        // further down are not checked.
        for (size_t i = 0; i < 100; ++i) {
            const auto& row = world[i];
            world_Lava_rewardLava.push_back(row.Int("Lava_rewardLava"));
            world_Lava_upgradeCost.push_back(NumberCell(row, "Lava_upgradeCost"));
            world_Recycle_upgradeCost.push_back(NumberCell(row, "Recycle_upgradeCost"));
            world_Recycle_maxGarbage.push_back(row.Int("Recycle_maxGarbage"));
        }
        for (size_t i = 0; i < 300; ++i) {
            const auto& row = world[i];
            world_Farm_rewardGold.push_back(NumberCell(row, "Farm_rewardGold"));
            world_Farm_upgradeCost.push_back(NumberCell(row, "Farm_upgradeCost"));
            world_Airport_upgradeCost.push_back(NumberCell(row, "Airport_upgradeCost"));
        }
        for (size_t i = 0; i < kWorldRows; ++i)
            world_NewHarbor_upgradeCost.push_back(NumberCell(world[i], "Harbor_upgradeCost"));

        // The lists object holds pointers into this hub, so ReadBuildingTable writes straight into
        // the bld_ members. The bonus slots and the two text lists are attached by hand before the
        // call.
        auto lists = System_VilleU1::CatalogueLists::Of(*this);
        for (size_t s = 0; s < 8; ++s) {
            lists.bonusType[s] = &bld_Bonus_Type[s];
            lists.bonusValue[s] = &bld_Bonus_Value[s];
            lists.bonusUnlockLv[s] = &bld_Bonus_UnlockLv[s];
        }
        lists.bld_Name = &bld_Name;
        lists.bld_Descrition = &bld_Descrition;
        System_VilleU1::ReadBuildingTable(lists);

        for (const auto& row : CSV_Reader::Read(kIslandLevelTable)) table_totalLevel.push_back(row.Int("Total_Score"));
        for (const auto& row : CSV_Reader::Read(kRuneTable)) {
            table_runeEarth.push_back(row.Int("Rune_earth"));
            table_runeFire.push_back(row.Int("Rune_fire"));
            table_runeWind.push_back(row.Int("Rune_wind"));
        }
        for (const auto& row : CSV_Reader::Read(kFlightTable)) {
            table_grade1.push_back(row.Int("grade1"));
            table_grade2.push_back(row.Int("grade2"));
            table_grade3.push_back(row.Int("grade3"));
            table_grade4.push_back(row.Int("grade4"));
            table_grade5.push_back(row.Int("grade5"));
        }
        auto* gm = GameManager::instance.get();
        // Leaves from inside the try with everything else loaded; only the local schedule is
        // skipped.
        if (gm && gm->isServerLimitiedBldData) return;
        for (const auto& row : CSV_Reader::Read(kLimitedTable)) {
            ownLimitedNum_.push_back(row.Int("Num"));
            ownLimitedRatio_.push_back(row.Int("Rate"));
            ownLimitedStart_.push_back(DateCell(row, "Start_Date"));
            ownLimitedEnd_.push_back(DateCell(row, "End_Date"));
        }
    } catch (const CSV_Reader::TableError& e) {
        // Half-filled lists would pass for short tables; leave none.
        ClearTables();
        engine::Log::Error("world map tables not loaded: {}", e.what());
        // Passed on after logging, so the caller cannot carry on as if the tables were there.
        throw;
    }
}

void System_World::SetSceneGraphic() {
    auto* prefs = Prefs();
    // The key is tested apart from its value: no key sets 30, while a stored 0 reaches the default
    // case and leaves the rate as it was.
    if (!prefs || !prefs->HasKey("Config_Grpahic")) {
        engine::QualitySettings::targetFrameRate = 30;
        return;
    }
    switch (prefs->GetInt("Config_Grpahic", 0)) {
        case 1: engine::QualitySettings::targetFrameRate = 60; break;
        case 2:
        case 3: engine::QualitySettings::targetFrameRate = 30; break;
        default: break;
    }
}

// ---- Scene start

void System_World::Start() {
    if (instance.get() != this) return;
    // Must come before TotalLevelCalc, which may show the level-up modal that is hidden here.
    for (const auto* o : {&screen_depth1, &modal_spotFarm, &modal_spotLava, &modal_spotRecycle, &modal_spotNewHarbor,
                          &modal_spotLighthouse, &modal_spotRuin, &modal_IsleLevelUp, &FX_WindGroup, &screen_IsleLvUP})
        Show(*o, false);
    // A spot tapped before this first frame opened its modal, just hidden: its flag goes with it,
    // or the next tap would take it for an open modal and only "close" it.
    isSpotFarmActive = isSpotLavaActive = isSpotRecycleActive = isSpotNewHarborActive = isSpotLighthouseActive =
        isSpotRuinActive = false;
    if (auto* dialog = modal_CallCruise.get()) dialog->SetActive(false);
    static const char* const kTypeTerms[5] = {"UI/Type_Residence", "UI/Type_Hotel", "UI/Type_Restaurant",
                                              "UI/Type_Shopping", "UI/Type_Landmark"};
    // Slot t serves building type t + 1: t = 0 gets the residence name and "Icon_BldType_1", t = 4
    // the landmark and "Icon_BldType_5".
    for (size_t t = 0; t < 5; ++t) {
        txt_typeName[t] = Term(kTypeTerms[t]);
        icon_BldType[t] = "Icon_BldType_" + std::to_string(t + 1);
    }
    auto* gm = GameManager::instance.get();
    // Level first, then visitors, then the texts: UI_refresh only prints the totals GameManager
    // holds at that moment.
    TotalLevelCalc();
    if (gm) gm->CalcTotalVisitor();
    UI_refresh();

    auto* prefs = Prefs();
    // The flag lives on GameManager, so coming back to the map does not add the scene again. It is
    // set after a failed load too, so that load is logged once and not repeated.
    if (gm && !gm->loadMultiScene) {
        if (auto* engine = engine::Engine::Current()) {
            try {
                engine->LoadScene("Scene_Multi", engine::LoadMode::Additive);
            } catch (const std::invalid_argument& e) {
                engine::Log::Error("world map: Scene_Multi not loaded: {}", e.what());
            }
        }
        gm->loadMultiScene = true;
        if (prefs) prefs->SetInt("Shop_NewItem", 1);
        Show(alarmIcon_menuShop, true);
    }
    // Covers later starts, when the block above is skipped: the mark returns for as long as the
    // preference stays 1.
    if (prefs && prefs->GetInt("Shop_NewItem", 0) == 1) Show(alarmIcon_menuShop, true);
    if (prefs && !prefs->HasKey("NewBannerMark")) prefs->SetInt("NewBannerMark", 0);

    // Read after TotalLevelCalc, so a level gained during this start already counts. At level 20
    // both icons show; below 8 neither is touched.
    const int level = gm ? gm->totalLevel : 0;
    if (level >= 8) Show(icon_NewVille2, true);
    if (level >= 20) Show(icon_NewVille3, true);
    Camera_SceneIn();
    const int step = gm ? gm->stepTutorial : 0;
    // Steps up to 98 start the tutorial and steps from 100 the package notice further down; step
    // 99 starts neither.
    if (step <= 98) Invoke("Tutorial_Start", 1.0f);
    if (gm) {
        // A flag left set from before would block the modals: `_tempMultiSwitch` makes closers and
        // second-level openers refuse, `_depth2` does so for second-level dialogs.
        gm->_tempMultiSwitch = false;
        gm->_depth1 = gm->_depth2 = gm->_depth3 = false;
    }
    if (platform::Platform::HasCurrent()) {
        if (auto* games = platform::Platform::Current().games.get(); games && gm)
            games->SubmitScore("ID_LeaderBoard", gm->totalScore);
    }
    platform::PlayVOREL::Notification::Instance().Refresh();
    if (step >= 100) Invoke("ActivateModalNewPackage", 1.0f);
}

void System_World::UI_refresh() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    SetText(txt_totalLevel, TextComma(gm->totalLevel));
    SetText(txt_totalScore, TextComma(gm->totalScore));
    SetText(txt_totalVisitor, TextComma(gm->totalVisitor));
    SetText(txt_totalGold, TextBigComma(gm->totalGold));
    SetText(txt_totalLava, TextBigCommaLarge(gm->totalLava));
    SetText(txt_totalMati, TextBigCommaLarge(gm->totalMati));
    // The recycling facility's, the harbour's and the airport's icons follow these totals.
    for (const size_t b : {size_t{2}, size_t{3}, size_t{5}}) {
        // Either the button or its SpotButton may be missing; that spot is then passed over.
        auto* button = btn_spotUI[b].get();
        if (auto* spot = button ? button->GetComponent<SpotButton>() : nullptr) spot->IconStatus();
    }
}

void System_World::Camera_SceneIn() {
    Show(spotCamera, false);
    auto* camera = worldCamera.get();
    if (!camera) return;
    // The tween runs for two seconds and the camera may go before it ends, so the lambdas hold a
    // Ref and test it on each call: the getter then answers the end value 25 and the setter does
    // nothing.
    engine::Ref<engine::Camera> ref(camera);
    engine::TweenManager::Instance()
        .To([ref] { return ref ? ref->fieldOfView : 25.0f; },
            [ref](float v) {
                if (auto* c = ref.get()) c->fieldOfView = v;
            },
            25.0f, 2.0f)
        ->SetEase(engine::Ease::OutQuint);
}

void System_World::Tutorial_Start() {
    auto* holder = obj_TutorialManager.get();
    auto* tutorial = holder ? holder->GetComponent<Tutorial_Worldmap>() : nullptr;
    if (tutorial) tutorial->Tutorial_Step00();
}

void System_World::PPV2_DofOn() {
    Show(spotCamera, true);
    // The setting is read afresh on each call. At 3 only the spot camera switches and the
    // post-process flag keeps its value.
    if (GraphicSetting() != 3) engine::PostProcess::Current().depthOfField = true;
}

void System_World::PPV2_DofOff() {
    Show(spotCamera, false);
    if (GraphicSetting() != 3) engine::PostProcess::Current().depthOfField = false;
}

void System_World::ActivateModalNewPackage() {
    // Checked before the counter, so a notice held back by the level-up modal does not use up a
    // showing.
    if (Showing(modal_IsleLevelUp)) return;
    auto* prefs = Prefs();
    const int shown = prefs ? prefs->GetInt(kNewPackageKey, 0) : 0;
    // Stored counts 0, 1 and 2 still show and become 1, 2 and 3; the next call finds 3 and
    // returns. Without preferences nothing is counted and it shows each time.
    if (prefs && prefs->HasKey(kNewPackageKey) && shown > 2) return;
    Show(screen_newPackgeblue, true);
    Show(modal_newPackage, true);
    if (prefs) prefs->SetInt(kNewPackageKey, shown + 1);
}

void System_World::DeactiveModalNewPackage() {
    Show(screen_newPackgeblue, false);
    Show(modal_newPackage, false);
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}

// ---- Spot modals

bool System_World::ToggleSpotModal(engine::GameObject* modal, bool& isActive, int point) {
    auto* gm = GameManager::instance.get();
    // `isActive` is the spot's own flag, passed by reference, and it alone decides between opening
    // and closing.
    if (isActive) {
        PPV2_DofOff();
        if (modal) modal->SetActive(false);
        Show(screen_depth1, false);
        isActive = false;  // the first level stays taken, as the caller left it
        return false;
    }
    // OpenSecondLevel refuses until this is set, so dialogs inside the spot depend on it.
    if (gm) gm->_depth1 = true;
    if (modal) modal->SetActive(true);
    Show(screen_depth1, true);
    isActive = true;
    PPV2_DofOn();
    // A negative point, or one past the list, leaves the spot camera where it stands; the modal
    // still opens.
    if (point >= 0 && static_cast<size_t>(point) < point_spot.size()) {
        if (auto* camera = spotCamera.get()) camera->SetWorldPosition(point_spot[static_cast<size_t>(point)]);
    }
    if (gm) gm->Haptic(1);
    return true;
}

bool System_World::CloseSpotModal(engine::GameObject* modal, bool& isActive, bool holdsSecondLevel) {
    auto* gm = GameManager::instance.get();
    if (gm) {
        // Refusals come before any change to the modal, so on false the caller must leave its own
        // content alone too. Without a GameManager there is nothing to refuse and the modal
        // closes.
        if (gm->_tempMultiSwitch) return false;
        gm->SetMultiOpen();
        // Only spots with an inner dialog are held to the depth flags; the others close whatever
        // the flags say.
        if (holdsSecondLevel && (!gm->_depth1 || gm->_depth2)) return false;
        gm->_depth1 = false;
    }
    PPV2_DofOff();
    if (auto* holder = obj_FXreward.get()) {
        if (auto* pool = holder->GetComponent<engine::ObjectPool>()) {
            // Effects already gone, or not owned by this pool, are skipped; the list is emptied
            // afterwards even when there is no pool.
            for (auto& fx : container_FXreward)
                if (auto* o = fx.get(); o && pool->Owns(o)) pool->Despawn(o);
        }
    }
    container_FXreward.clear();
    if (modal) modal->SetActive(false);
    Show(screen_depth1, false);
    isActive = false;
    if (gm) gm->Haptic(1);
    return true;
}

bool System_World::OpenSecondLevel(engine::GameObject* modal) {
    auto* gm = GameManager::instance.get();
    // Unlike CloseSpotModal, this refuses without a GameManager, since the levels cannot be
    // tracked.
    if (!gm || gm->_tempMultiSwitch) return false;
    gm->SetMultiOpen();
    if (!gm->_depth1 || gm->_depth2) return false;
    gm->_depth2 = true;
    Show(screen_depth2, true);
    if (modal) modal->SetActive(true);
    return true;
}

void System_World::CloseSecondLevel(engine::GameObject* modal) {
    // Has no tap guard and cannot refuse. Until this flag is freed, a spot that holds a second
    // level cannot close.
    if (auto* gm = GameManager::instance.get()) gm->_depth2 = false;
    Show(screen_depth2, false);
    if (modal) modal->SetActive(false);
}

// ---- Numbers, gold per second, rewards

std::string System_World::TextComma(int data) { return System_VilleU1::TextComma(data); }
std::string System_World::TextNumeric(const std::string& data) { return System_VilleU1::TextNumeric(data); }
std::string System_World::TextBigComma(double data) { return System_VilleU1::TextBigComma(data); }
std::string System_World::TextBigCommaLarge(double data) { return System_VilleU1::TextBigCommaLarge(data); }
std::string System_World::TextBigCommaMini(double data) { return System_VilleU1::TextBigCommaMini(data); }
std::string System_World::TextBigCommaCut(double data) { return System_VilleU1::TextBigCommaCut(data); }
std::string System_World::TimerCalc(int time) { return System_VilleU1::TimerCalc(time); }

double System_World::GoldPerSec() {
    // The inventory may have changed in a village since the map was loaded.
    if (auto* data = DataManager::instance.get(); data && instance.get() == this)
        data->ES3_Reference_Inventory();
    return System_VilleU1::GoldPerSecOf(DATAS_Inventory, bld_Type, bld_Earn_Gold_Cooltime);
}

int System_World::CalcRewardCount(int bldIndex, int bldLv) const {
    // The negative test comes first because the cast would turn -1 into a huge index. Both lists
    // are checked since both are indexed below.
    if (bldIndex < 0 || static_cast<size_t>(bldIndex) >= bld_Type.size() ||
        static_cast<size_t>(bldIndex) >= bld_Rank.size())
        return 0;
    const auto i = static_cast<size_t>(bldIndex);
    // The map's building-info screen counts residences by its own table.
    static constexpr int kResidence[3][5] = {{3, 6, 10, 15, 21}, {6, 10, 15, 21, 28}, {9, 14, 20, 27, 35}};
    // A residence of rank 1 at level 3 reads kResidence[1][2], which is 15. A rank or level
    // outside the table, such as level 6, falls through to the village's rule instead of reading
    // past the array.
    const int rank = bld_Rank[i];
    if (bld_Type[i] == 1 && rank >= 0 && rank <= 2 && bldLv >= 1 && bldLv <= 5)
        return kResidence[rank][bldLv - 1];
    return System_VilleU1::YieldOf(bld_Type[i], bld_Rank[i], bldLv);
}

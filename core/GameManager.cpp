/*
 * Carries the one global game state from start-up to save. Start loads the rows, falls back to
 * first-play values when they count no earlier start, and saves at the end, so a successful run
 * through it leaves the rows rewritten. The fields are the shared state: the derived totals, level
 * texts and rows all read them directly, so loading or resetting has to come before anything
 * derived from them. DataManager, the preferences and the localization may each be absent, and the
 * code then skips that part or uses a fallback.
 */
#include "core/GameManager.h"

#include <array>
#include <cctype>

#include "core/DataManager.h"
#include "core/GameDataRows.h"
#include "core/GameStateFields.h"
#include "core/LoginManager.h"
#include "core/SaveNotices.h"
#include "engine/base/Log.h"
#include "engine/base/Saturating.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveLibrary.h"
#include "engine/services/Localization.h"
#include "missions/ToDoListManager.h"
#include "worldmap/FlightEntry.h"
#include "platform/Platform.h"

engine::Ref<GameManager> GameManager::instance;

namespace {

// May be null, so callers test the result before using it.
DataManager* Data() { return DataManager::instance.get(); }

// Language number 1..11 from the device's system language; anything not listed is English.
int LanguageFromSystem(std::string code) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // "fr" matches both "fr" and "fr-ca".
    auto is = [&](const char* prefix) { return code.rfind(prefix, 0) == 0; };
    // These longer prefixes must be tested before plain "zh", which would match them too. "zh-TW"
    // is lowered to "zh-tw" and gives 10, while "zh-CN" falls through to the next line and gives
    // 9.
    if (is("zh-tw") || is("zh-hant") || is("zh-hk") || is("zh-mo") || is("zh_tw")) return 10;
    if (is("zh")) return 9;
    if (is("ko")) return 2;
    if (is("es")) return 3;
    if (is("pt")) return 4;
    if (is("fr")) return 5;
    if (is("ru")) return 6;
    if (is("ja")) return 7;
    if (is("de")) return 8;
    if (is("tr")) return 11;
    return 1;
}

// Without a localization the key itself is returned, so the caller still has some text to show.
std::string Term(const std::string& term) {
    if (auto* loc = engine::Localization::Current()) return loc->Get(term);
    return term;
}

std::string CurrentLanguageCode() {
    if (auto* loc = engine::Localization::Current()) return loc->LanguageCode();
    return "en-US";
}

}  // namespace

GameManager::GameManager() {
    // Invoke finds its target by this text, so the names here must stay equal to those passed in
    // SetMultiOpen and Haptic; otherwise the guards would not be lowered again.
    RegisterInvokable("AvoidMultiOpen", [this] { AvoidMultiOpen(); });
    RegisterInvokable("AvoidMultiHaptic", [this] { AvoidMultiHaptic(); });
}

GameManager::~GameManager() = default;

void GameManager::Awake() {
    // The first object to wake becomes the instance; a later one leaves it alone, and Start then
    // returns at once for that later object.
    if (!instance) instance = this;
    // Read here because SetLangauage, called from Start, falls back on this code when no language
    // has been stored.
    if (platform::Platform::HasCurrent() && platform::Platform::Current().device)
        language = platform::Platform::Current().device->SystemLanguage();
    if (instance.get() == this) RegisterDebugFields();
}

void GameManager::OnDestroy() {
    // The flag is set only on the object that registered, so destroying a duplicate does not take
    // away the live instance's registration.
    if (registeredDebugFields_) GameStateFields::Unregister();
    registeredDebugFields_ = false;
}

void GameManager::RegisterDebugFields() {
    GameStateFields::Register(*this);
    registeredDebugFields_ = true;
}

// The start of the game state. A lost or unreadable game-data file must not wipe the game: the
// save library has already tried the backup; when no readable rows remain but other stores exist,
// this is a recovered start (first-play values, every store kept); only a start with no store at
// all is a first start.
void GameManager::Start() {
    // A second object must not load, count a start or save, since it would write its own state
    // over the instance's rows.
    if (instance.get() != this) return;
    LoadData();
    // The count stays at its initial 0 when nothing was loaded, so it becomes 1 and the first-play
    // branch runs. Rows that held 4 give 5 and skip it.
    playCount += 1;
    if (playCount < 2) {
        if (DataManager::AnyStoreExists()) {
            // Must be set before InitGameData below, which reads it to decide whether the stores
            // are kept.
            recoveredStart_ = true;
            // Rows that were read but count no earlier start are replaced by the first-play values
            // and saved over at once; the file as it was is kept beside it.
            const std::string copy = lastLoadFoundRows_ ? DataManager::CopyAside(DataManager::kGamedataFile) : "";
            engine::Log::Error(
                "game data rows are {}; other stores exist, so this is a recovered start: first-play values, "
                "no store deleted{}",
                lastLoadFoundRows_ ? "there but hold no earlier start" : "missing or unreadable",
                copy.empty() ? "" : "; the rows file is kept as " + copy);
            SaveNotices::Raise(SaveNotices::Kind::Reset);
        }
        InitGameData();
    }
    if (auto* obj = obj_LoginManager.get())
        if (auto* login = obj->GetComponent<LoginManager>()) login->SocialPlatformInit();
    SetLangauage();
    // Needs the final vipLevel, so it comes after both the load and the possible reset.
    CalcVipBuffBonus();
    // Stores the new start count. It also replaces the rows file, which is why the copies of a
    // faulty or uncounted file are taken earlier.
    SaveData();
}

// ---- Derived totals

void GameManager::CalcVipBuffBonus() {
    DerivedTotals::VipBuffs b;
    // When the level has no buffs to give, the six fields keep their earlier values instead of
    // being cleared.
    if (!DerivedTotals::BuffsForLevel(vipLevel, b)) return;
    vipBuff_reward = b.reward;
    vipBuff_build = b.build;
    vipBuff_upgrade = b.upgrade;
    vipBuff_destroy = b.destroy;
    vipBuff_explore = b.explore;
    vipBuff_repick = b.repick;
}

int GameManager::CheckVilleGroup() const { return DerivedTotals::VilleGroup(totalLevel); }

// Both visitor calculations take their inputs from here, so the current total and the next-level
// preview cannot drift apart in what they count.
DerivedTotals::VisitorInputs GameManager::VisitorInputs() const {
    DerivedTotals::VisitorInputs in;
    in.totalLevel = totalLevel;
    in.totalBed = totalBed;
    // A weighted sum in which level_Type0[7] counts double: levels 3, 2, 1 and 0, in the order
    // written, give 3 + 4 + 1 + 0 = 8.
    in.museumSum = level_Type0[2] + 2 * level_Type0[7] + level_Type2[4] + level_Type5[2];
    // The weights are 1, 5, 3, 1 and 1: levels 2, 1, 1, 4 and 0 give 2 + 5 + 3 + 4 + 0 = 14.
    in.specialSum = level_donkeyRoad_VilleU1 + 5 * level_cableCar_VilleU1 + 3 * level_mainSquare_VilleU1 +
                    level_parasol_VilleU2 + level_oldCastle_VilleU3;
    // The slots are passed on as they are, including the -1 that first play puts in slots 2 and 3.
    in.cruiseGrades = {spotLighthouse_slot1, spotLighthouse_slot2, spotLighthouse_slot3};
    in.flightVisitors = bonus_Airport_SumFlightsVisitor;
    in.harbourLevel = spotNewHarbor_level;
    return in;
}

void GameManager::CalcTotalVisitor() {
    // NextLvTotalVisitor makes the same call with 100 in place of 70. Only this method stores the
    // result and its factors; the preview leaves the state untouched.
    const auto r = DerivedTotals::TotalVisitor(VisitorInputs(), 70);
    totalVisitor = r.totalVisitor;
    _bonus_totalVisitor = r.visitorFactor;
    _bonus_totalCruise = r.cruiseFactor;
    _bonus_totalFlightsVisitor = bonus_Airport_SumFlightsVisitor;
}

int GameManager::NextLvTotalVisitor() const { return DerivedTotals::TotalVisitor(VisitorInputs(), 100).totalVisitor; }

float GameManager::SetCruiseRate(int gradeNum) const { return DerivedTotals::ExtraSlotCruiseFactor(gradeNum); }

// ---- Currencies

void GameManager::AddGold(double amount) {
    totalGold += amount;
    if (_goldEarnToDo) {
        // Holds the latest gain, not a running sum, and is set before the mission update because
        // that call carries no amount.
        _tempEarnGold = amount;
        if (auto* missions = ToDoListManager::instance.get()) missions->Update_ToDoProgress(14);
    }
}

void GameManager::AddLava(int amount) { totalLava = engine::SaturatingAdd(totalLava, amount); }
void GameManager::AddMati(int amount) { totalMati = engine::SaturatingAdd(totalMati, amount); }

// ---- Guards and haptics

void GameManager::SetMultiOpen() {
    // This only raises the flag; it does not test it. Code that wants protection from a double tap
    // has to read the flag itself before opening anything.
    _tempMultiSwitch = true;
    Invoke("AvoidMultiOpen", 0.15f);
}

void GameManager::AvoidMultiOpen() { _tempMultiSwitch = false; }

void GameManager::Haptic(int power) {
    auto* prefs = engine::Preferences::Current();
    // Calls that arrive while the guard is up are dropped, not queued.
    if (!prefs || prefs->GetInt("Config_Vibration") != 1 || _tempHapticSwitch) return;
    // Raised before the strength is looked up, so an unlisted power also holds the guard for 0.15
    // seconds although it vibrates nothing.
    _tempHapticSwitch = true;
    int ms = 0, amplitude = 0;
    switch (power) {
        case 3: ms = 500; amplitude = 128; break;
        case 2: ms = 200; amplitude = 64; break;
        case 1: ms = 60; amplitude = 32; break;
        default: break;
    }
    // ms is still 0 for an unlisted power, so the device is not called then.
    if (ms > 0 && platform::Platform::HasCurrent() && platform::Platform::Current().vibration)
        platform::Platform::Current().vibration->Vibrate(ms, amplitude);
    Invoke("AvoidMultiHaptic", 0.15f);
}

void GameManager::AvoidMultiHaptic() { _tempHapticSwitch = false; }

// ---- Language and level texts

void GameManager::SetLangauage() {
    auto* prefs = engine::Preferences::Current();
    auto* loc = engine::Localization::Current();
    if (prefs && prefs->HasKey("Config_Language")) {
        // A stored choice wins over the device language. A number outside the supported range is
        // still kept in currentLangNum, but the localization stays on the language it had.
        currentLangNum = prefs->GetInt("Config_Language");
        if (loc && currentLangNum >= 1 && currentLangNum <= engine::Localization::kLanguageCount)
            loc->SetLanguage(currentLangNum);
    } else {
        // Without a stored choice the device language decides once: "fr" gives 5, which is then
        // stored, so a later change of the device language has no effect here.
        const int number = LanguageFromSystem(language);
        if (loc) loc->SetLanguage(number);
        if (prefs) prefs->SetInt("Config_Language", number);
        currentLangNum = number;
    }
    // Must follow the language change above, because the code is read back from the localization.
    // Only a pointer is kept, so the culture object has to outlive this one.
    cultureCode = &engine::NumberCulture::ForCode(CurrentLanguageCode());
}

std::string GameManager::Text_LevelFull(int level) const {
    const std::string term = Term("UI/Level_Full");
    // Korean puts the number first: level 12 reads "12 " and then the term, where other languages
    // have the term and then " 12".
    if (CurrentLanguageCode() == "ko") return std::to_string(level) + " " + term;
    return term + " " + std::to_string(level);
}

std::string GameManager::Text_LevelShort(int level) const {
    const std::string code = CurrentLanguageCode();
    // These languages separate with a blank, the others with a dot, so level 12 ends in " 12" or
    // ".12". The codes are compared whole, not by prefix.
    const bool blank = code == "ko" || code == "ja" || code == "zh-CN" || code == "zh-TW";
    return Term("UI/Level_Short") + (blank ? " " : ".") + std::to_string(level);
}

std::string GameManager::VilleShownName(int ville) const {
    if (ville < 1 || ville > 3) return {};
    // Same order as kVilleFirstNames, since one index picks from both. Pointers avoid copying the
    // three texts.
    const NoneOrText* names[3] = {&villeName_VilleU1, &villeName_VilleU2, &villeName_VilleU3};
    const std::string held = *names[ville - 1] ? **names[ville - 1] : std::string();
    const std::string first = kVilleFirstNames[ville - 1];
    // A saved name equal to the first name counts as not renamed: "Tova" goes on to the lookup of
    // "WorldMap/Title_Tova", while any other non-empty name is shown exactly as held.
    if (!held.empty() && held != first) return held;
    if (auto* loc = engine::Localization::Current()) {
        const std::string own = loc->GetIn("WorldMap/Title_" + first, loc->Language());
        // An empty result means the current language has no spelling of its own, and the plain
        // first name is used.
        if (!own.empty()) return own;
    }
    return first;
}

// ---- Flights

void GameManager::SaveFlights() {
    if (auto* data = Data()) data->ES3_DATAS_Flights("save");
}

void GameManager::LoadFlights() {
    auto* data = Data();
    if (!data) return;
    data->ES3_DATAS_Flights("load");
    // Entries become list and array indexes: an unreadable one, a slot listed twice or one past
    // the fiftieth is dropped, and the visitors are counted again from what is left.
    std::vector<std::string> kept;
    // One mark per slot, indexed by the entry's listIndex, so this relies on Parse giving an index
    // from 0 to kSlots - 1.
    std::array<bool, FlightEntry::kSlots> used{};
    int sum = 0;
    for (const auto& text : DATAS_ListFlights) {
        auto entry = FlightEntry::Parse(text);
        // The first entry of a slot wins. With slots 4, 4 and 7 and visitors 100, 120 and 80, the
        // second is dropped and the sum is 100 + 80 = 180.
        if (!entry || used[static_cast<size_t>(entry->listIndex)] || kept.size() >= used.size()) {
            engine::Log::Error("flights: entry \"{}\" dropped at load", text);
            continue;
        }
        used[static_cast<size_t>(entry->listIndex)] = true;
        sum += entry->visitors;
        kept.push_back(text);
    }
    // Equal sizes mean nothing was dropped, so the list and the loaded visitor sum stay as they
    // are; the recount replaces the sum only after a drop.
    if (kept.size() == DATAS_ListFlights.size()) return;
    DATAS_ListFlights = std::move(kept);
    bonus_Airport_SumFlightsVisitor = sum;
}

// ---- Rows

void GameManager::SaveData() {
    // The store saves from Data_Gamemanager, so the rows must be rebuilt from the fields first;
    // otherwise the previous rows would be written again.
    GameDataRows::Build(*this, Data_Gamemanager);
    if (auto* data = Data()) data->ES3_DATAS_Gamedata("save");
}

void GameManager::LoadData() {
    // Cleared first, so that an early return below reports no rows and no faults instead of the
    // outcome of an earlier load. The state fields are untouched in that case.
    lastLoadFoundRows_ = false;
    lastLoadFaults_ = 0;
    if (!Data()) return;
    // The key test runs the save library's recovery (a damaged file is moved aside and its backup
    // put back when that one is good); rows of another kind are kept aside and the backup tried.
    auto rows = DataManager::ReadStoreValue<std::vector<std::string>>(DataManager::kGamedataKey,
                                                                      DataManager::kGamedataFile);
    if (!rows) return;
    Data_Gamemanager = std::move(*rows);
    // Set before parsing: rows with faults still count as found, and lastLoadFaults_ tells the two
    // cases apart.
    lastLoadFoundRows_ = true;
    SetLoadedData();
    if (lastLoadFaults_ > 0) {
        // What the faulty positions held would be gone with the next save: keep the file as read.
        const std::string copy = DataManager::CopyAside(DataManager::kGamedataFile);
        engine::Log::Error("game data rows read with {} fault(s){}", lastLoadFaults_,
                           copy.empty() ? "" : "; the file as read is kept as " + copy);
        SaveNotices::Raise(SaveNotices::Kind::Reset);
    }
}

// Works on whatever Data_Gamemanager holds, so rows from the save file and from the preset go
// through the same reader.
void GameManager::SetLoadedData() { lastLoadFaults_ = GameDataRows::Parse(*this, Data_Gamemanager); }

void GameManager::LoadPresetData() {
    auto rows = engine::SaveLibrary::Load<std::vector<std::string>>(
        DataManager::kGamedataKey, engine::SaveSettings::Resource("PresetDatas/data_gamedata.bytes"));
    if (!rows) {
        engine::Log::Error("preset rows PresetDatas/data_gamedata.bytes missing or unreadable");
        return;
    }
    // Reached only when the preset was readable; a failed load leaves both the rows and the state
    // as they were. Unlike LoadData, this does not touch lastLoadFoundRows_.
    Data_Gamemanager = std::move(*rows);
    SetLoadedData();
}

// ---- First play

void GameManager::InitGameData() {
    // The pick states are joined as they stand, not reset here. With their initial values of 14
    // numbers each, the result has 42.
    PickboxData = TextOrEmpty(pick_VilleU1) + "," + TextOrEmpty(pick_VilleU2) + "," + TextOrEmpty(pick_VilleU3);

    // This start is already counted, so after a save the next start loads 1, makes it 2 and passes
    // the test in Start.
    playCount = 1;
    vipLevel = 0;
    vipPoint = 0;
    watchAdCount = 0;
    stepTutorial = 1;
    purchaseDailyFreePack = 0;
    valid_UUID = "";
    valid_DeviceID = "";
    valid_SocialID = "";
    userNickname = "";
    // These tuning numbers match the member initial values in the class, so a change to one place
    // needs the same change in the other.
    var_priceGoldInt1 = 30;
    var_priceGoldFloat1 = 1.6f;
    var_priceGoldFloat2 = 1.24f;
    var_calcPriceFloat1 = 2.8f;
    var_calcPriceFloat2 = 0.035f;
    var_calcPriceFloat3 = 1.3f;
    var_buildtimeInt1 = 3083;
    var_buildtimeFloat1 = 1.18f;
    var_buildtimeFloat2 = 0.6f;
    var_buildtimeFloat3 = 0.03f;

    totalBldNum = 1;
    totalLevel = 1;
    totalScore = 0;
    totalVisitor = 100;
    totalCruiseVisitor = 0;
    totalBed = 0;
    totalGarbage = 0;
    totalStar = 0;
    totalGold = 100100100;
    totalLava = 1048576;
    totalMati = 1048576;
    totalWorker = 20;
    bonus_Airport_SumFlightsVisitor = 0;

    spotFarm_count = 5;
    spotFarm_maxCount = 5;
    spotLava_level = 1;
    spotLava_count = 5;
    spotLava_maxCount = 5;
    spotRecycle_level = 1;
    spotRecycle_count = 5;
    spotRecycle_maxCount = 5;
    spotRecycle_maxGabage = 300;
    spotNewHarbor_level = 1;
    spotLighthouse_slot1 = 0;
    spotLighthouse_slot2 = -1;
    spotLighthouse_slot3 = -1;
    spotLighthouse_time_slot1 = 0;
    spotLighthouse_time_slot2 = 0;
    spotLighthouse_time_slot3 = 0;
    spotRuin1_status = 0;
    spotRuin2_status = 0;
    spotRuin3_status = 0;
    spotRuin1_rewardType = 0;
    spotRuin2_rewardType = 0;
    spotRuin3_rewardType = 0;
    spotRuin1_rerollTime = 0;
    spotRuin2_rerollTime = 0;
    spotRuin3_rerollTime = 0;
    spotAirport_level = 1;
    spotAirport_arrivalRerollTime = 0;
    // All five values must be written out: an omitted one would become 0, not -1.
    spotAirport_arrivalSlot = {0, -1, -1, -1, -1};
    spotAirport_arrivalVisitor = {};
    spotAirport_arrivalGrade = {};
    // Sets each code to an empty text, which differs from the none it has before.
    spotAirport_arrivalFlightCode.fill(std::string());

    totalCore_Earth = 0;
    totalCore_Fire = 0;
    totalCore_Wind = 0;
    totalCore_Air = 0;
    level_Type0 = {};
    level_Type1 = {};
    level_Type2 = {};
    level_Type3 = {};
    level_Type4 = {};
    level_Type5 = {};

    struct Ville {
        // Filled by position from the three lists below, so their order must match this one. Two
        // swapped int fields would still compile and reset the wrong values.
        int &currentLevel, &reachedLevel, &totalScore, &buildingScore, &totalBuildings, &uniqueBuildings, &visitor,
            &cruiseVisitor, &totalBed, &totalFood, &garbage;
        float &ratioVisit, &ratioView, &ratioFood, &ratioClean, &refreshGarbageTime;
        NoneOrText &stampedGarbageTime, &villeName;
        float& bonusLandmark;
    };
    // The struct is passed by value, but its members are references, so the assignments reach the
    // real fields of the game state.
    auto firstPlay = [](Ville v, const char* name) {
        v.currentLevel = 1;
        v.reachedLevel = 1;
        v.totalScore = 0;
        v.buildingScore = 0;
        v.totalBuildings = 0;
        v.uniqueBuildings = 0;
        v.visitor = 0;
        v.cruiseVisitor = 0;
        v.totalBed = 0;
        v.totalFood = 0;
        v.garbage = 0;
        v.ratioVisit = 0.01f;
        v.ratioView = 1;
        v.ratioFood = 1;
        v.ratioClean = 1;
        v.refreshGarbageTime = 5;
        v.stampedGarbageTime = "";
        v.villeName = name;
        v.bonusLandmark = 0;
    };
    firstPlay({currentLevel_VilleU1, reachedLevel_VilleU1, totalScore_VilleU1, buildingScore_VilleU1,
               totalBuildings_VilleU1, uniqueBuildings_VilleU1, visitor_VilleU1, cruiseVisitor_VilleU1,
               totalBed_VilleU1, totalFood_VilleU1, garbage_VilleU1, ratioVisit_VilleU1, ratioView_VilleU1,
               ratioFood_VilleU1, ratioClean_VilleU1, refreshGarbageTime_VilleU1, stampedGarbageTime_VilleU1,
               villeName_VilleU1, bonusLandmark_VilleU1},
              kVilleFirstNames[0]);
    // Fields that differ between the villages stay outside the shared struct and are reset after
    // each call.
    level_donkeyRoad_VilleU1 = 0;
    level_cableCar_VilleU1 = 0;
    level_mainSquare_VilleU1 = 0;
    localCurrency_VilleU1 = 0;
    localCurrencyTime_VilleU1 = "";
    // Lives in the preferences, not in the rows, so it is written at once and does not wait for
    // SaveData.
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("V1_TuneCount", 15);

    firstPlay({currentLevel_VilleU2, reachedLevel_VilleU2, totalScore_VilleU2, buildingScore_VilleU2,
               totalBuildings_VilleU2, uniqueBuildings_VilleU2, visitor_VilleU2, cruiseVisitor_VilleU2,
               totalBed_VilleU2, totalFood_VilleU2, garbage_VilleU2, ratioVisit_VilleU2, ratioView_VilleU2,
               ratioFood_VilleU2, ratioClean_VilleU2, refreshGarbageTime_VilleU2, stampedGarbageTime_VilleU2,
               villeName_VilleU2, bonusLandmark_VilleU2},
              kVilleFirstNames[1]);
    level_parasol_VilleU2 = 0;
    localCurrency_VilleU2 = 0;
    localCurrencyTime_VilleU2 = "";

    firstPlay({currentLevel_VilleU3, reachedLevel_VilleU3, totalScore_VilleU3, buildingScore_VilleU3,
               totalBuildings_VilleU3, uniqueBuildings_VilleU3, visitor_VilleU3, cruiseVisitor_VilleU3,
               totalBed_VilleU3, totalFood_VilleU3, garbage_VilleU3, ratioVisit_VilleU3, ratioView_VilleU3,
               ratioFood_VilleU3, ratioClean_VilleU3, refreshGarbageTime_VilleU3, stampedGarbageTime_VilleU3,
               villeName_VilleU3, bonusLandmark_VilleU3},
              kVilleFirstNames[2]);
    level_oldCastle_VilleU3 = 0;
    localCurrency_VilleU3 = 0;
    localCurrencyTime_VilleU3 = "";

    vip_reward = {};
    friend_reward = {};
    todoAddedOrder = "";

    // In a recovered run every caller (the start count and the identity settlement alike) keeps
    // the stores; otherwise only the rows alone are ever deleted, a game beside them goes aside.
    if (recoveredStart_) {
        engine::Log::Warn("first-play values written; stores kept (recovered start)");
        // Returning here leaves the old rows file in place too, until the caller's next save
        // writes over it.
        return;
    }
    if (DataManager::AnyStoreBesideRowsExists()) {
        // A game is there: the reset keeps it aside, never deletes it.
        bool complete = true;
        // complete starts as true and is cleared when a store could not be moved; the folder is
        // used only for the log line.
        const std::string folder = DataManager::MoveToReplacedFolder({}, &complete);
        if (!complete) {
            engine::Log::Error("first-play values written; the stores could not all be kept aside, so none is deleted");
            return;
        }
        engine::Log::Warn("first-play values written; the stores they replace are kept in {}", folder);
        SaveNotices::Raise(SaveNotices::Kind::Reset);
        return;
    }
    if (auto* data = Data()) {
        // Reached only outside a recovered run and with no store beside the rows. Start saves
        // after this, so the deleted rows file is written again with the first-play values.
        data->ES3_DATAS_Gamedata("delete");
        data->ES3_DATAS_Inventory("delete");
        data->ES3_DATAS_BuildingCount("delete");
        data->ES3_DATAS_TileSave("delete");
        data->ES3_DATAS_Flights("delete");
        data->ES3_DATAS_FriendsList("delete");
        data->ES3_DATAS_ToDoList("delete");
    }
}

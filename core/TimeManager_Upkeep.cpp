// The village clock's upkeep: garbage, balloons, the mission timer, the app-focus stamp, and the
// pause and resume with the away time and the comeback gifts.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "buildings/Building_Control.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Rounding.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "missions/ToDoListManager.h"
#include "services/Firebase_Events.h"
#include "services/localPush.h"
#include "village/System_VilleU1.h"
#include "village/TileEntry.h"
#include "village_features/LocalCurrencyController.h"

namespace {

constexpr int kWorking = 3, kGarbage = 9;
constexpr const char* kFocusKey = "Stamp_AppFocus";

using Clock = engine::ClockService::Clock;

Clock::duration Seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

// The invariant stamp of now minus `seconds`.
std::string BackDated(const engine::ClockService& clock, double seconds) {
    return engine::ClockService::InvariantStamp(clock.Now() - Seconds(seconds));
}

// floor of a single-precision quotient, kept inside int (NaN reads as 0).
int FloorInside(float q) {
    if (!(q == q)) return 0;
    if (q >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (q <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(std::floor(q));
}

// p = ceiling(G / buildings x 100), single precision.
float GarbageShare(int piles, int buildings) {
    return std::ceil(static_cast<float>(piles) / static_cast<float>(buildings) * 100.0f);
}

struct VilleState {
    int* totalBuildings = nullptr;
    NoneOrText* stampedGarbageTime = nullptr;
    float* refreshGarbageTime = nullptr;
    NoneOrText* localCurrencyTime = nullptr;
};

VilleState StateOf(GameManager& gm, const std::string& code) {
    if (code == "V001")
        return {&gm.totalBuildings_VilleU1, &gm.stampedGarbageTime_VilleU1, &gm.refreshGarbageTime_VilleU1,
                &gm.localCurrencyTime_VilleU1};
    if (code == "V002")
        return {&gm.totalBuildings_VilleU2, &gm.stampedGarbageTime_VilleU2, &gm.refreshGarbageTime_VilleU2,
                &gm.localCurrencyTime_VilleU2};
    if (code == "V003")
        return {&gm.totalBuildings_VilleU3, &gm.stampedGarbageTime_VilleU3, &gm.refreshGarbageTime_VilleU3,
                &gm.localCurrencyTime_VilleU3};
    return {};
}

Building_Control* BuildingOn(const System_VilleU1& village, int tileNum) {
    if (tileNum < 1 || tileNum > static_cast<int>(village.Container_Building_VilleU1.size())) return nullptr;
    auto* holder = village.Container_Building_VilleU1[static_cast<size_t>(tileNum - 1)].get();
    return holder ? holder->GetComponent<Building_Control>() : nullptr;
}

void GarbageOn(const System_VilleU1& village, int tileNum) {
    if (auto* building = BuildingOn(village, tileNum)) building->GenerateGarbage();
    else engine::Log::Error("village clock: tile {} works without its building; no garbage put on it", tileNum);
}

Firebase_Events* Events() {
    if (auto* gm = GameManager::instance.get())
        if (auto* holder = gm->obj_FirebaseEvent.get())
            if (auto* events = holder->GetComponent<Firebase_Events>()) return events;
    return Firebase_Events::Find();
}

localPush* PushManager() {
    if (auto* push = localPush::instance.get()) return push;
    if (auto* gm = GameManager::instance.get())
        if (auto* holder = gm->obj_PushManager.get()) return holder->GetComponent<localPush>();
    return nullptr;
}

}  // namespace

// ---- Village selector

void TimeManager::loadVilleSelector() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const auto state = StateOf(*gm, VilleCode());
    if (!state.totalBuildings) return;
    _totalBuildings = *state.totalBuildings;
    _stampedGarbageTime = TextOrEmpty(*state.stampedGarbageTime);
    _refreshGarbageTime = *state.refreshGarbageTime;
}

void TimeManager::saveVilleSelector() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const auto state = StateOf(*gm, VilleCode());
    if (!state.totalBuildings) return;
    *state.totalBuildings = _totalBuildings;
    *state.stampedGarbageTime = _stampedGarbageTime;
    *state.refreshGarbageTime = _refreshGarbageTime;
}

// ---- Garbage

void TimeManager::RenewGarbageStamp() {
    auto* clock = engine::ClockService::Current();
    if (!clock) return;
    _stampedGarbageTime = clock->NowStamp();
    saveVilleSelector();
    if (auto* gm = GameManager::instance.get()) gm->SaveData();
}

void TimeManager::GarbageTimerExcute() {
    auto* village = System_VilleU1::instance.get();
    auto* clock = engine::ClockService::Current();
    if (!village || !clock) return;
    loadVilleSelector();
    if (_totalBuildings < 8 || _stampedGarbageTime.empty()) return;
    const double t = clock->SecondsSince(_stampedGarbageTime, maxWaittime);
    // A period that is no positive number can't divide: it counts as two or more periods passed,
    // and the run draws a sound one.
    const bool badPeriod = !(_refreshGarbageTime > 0) || !std::isfinite(_refreshGarbageTime);
    if (badPeriod ? !(t > 0) : !(t > static_cast<double>(_refreshGarbageTime))) return;

    std::vector<int> working;
    int piles = 0;
    std::vector<int> keys;
    for (const auto& [tile, record] : village->DATAS_TileSave) keys.push_back(tile);
    for (const int tile : keys) {
        const auto entry = TileEntry::Parse(village->DATAS_TileSave.at(tile));
        if (!entry) continue;
        if (entry->status == kWorking) working.push_back(tile);
        else if (entry->status == kGarbage) ++piles;
    }
    float p = GarbageShare(piles, _totalBuildings);

    if (working.size() < 3 || p > 5) {
        if (piles == 0) {
            village->CalcRatioClean();
            village->LevelCalculator();
        } else if (p > 5) {
            RenewGarbageStamp();
        }
        village->_boolCheckClean = true;
        return;
    }

    auto& random = engine::Random::Shared();
    const int n = static_cast<int>(working.size());
    const int k = badPeriod ? 2 : FloorInside(static_cast<float>(t) / _refreshGarbageTime);
    if (k == 1) {
        GarbageOn(*village, working[static_cast<size_t>(random.Range(0, n))]);
        _refreshGarbageTime = random.Range(minGarbageTimeRange, maxGarbageTimeRange);
        RenewGarbageStamp();
    } else if (k >= 2) {
        int passes = 0;
        int previous = -1;
        float x = _refreshGarbageTime;
        while (true) {
            int tile = working[static_cast<size_t>(random.Range(0, n))];
            while (n > 1 && tile == previous) tile = working[static_cast<size_t>(random.Range(0, n))];
            previous = tile;
            GarbageOn(*village, tile);
            ++piles;
            p = GarbageShare(piles, _totalBuildings);
            x = random.Range(minGarbageTimeRange, maxGarbageTimeRange);
            ++passes;
            // A drawn period that can't divide ends the loop as "no further period fits".
            const bool xUsable = x > 0 && std::isfinite(x);
            const int m = xUsable ? FloorInside((static_cast<float>(t) - x) / x) : 0;
            if (p > 5 || m < 1 || n < 2 || passes >= m) break;
        }
        _refreshGarbageTime = x;
        RenewGarbageStamp();
    }
    village->_boolCheckClean = true;
}

// ---- Balloons

void TimeManager::Init_LocalCurrencyTime() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const std::string code = VilleCode();
    const auto state = StateOf(*gm, code);
    if (!state.localCurrencyTime) return;
    if (!IsNoneOrEmpty(*state.localCurrencyTime)) {
        isLocalCurrencyActive = true;
        timeStamp_localCurrency = **state.localCurrencyTime;
        _rerollTimeCurrency = code == "V001" ? rerollTime_currencyU1
                              : code == "V002" ? rerollTime_currencyU2
                                               : rerollTime_currencyU3;
        return;
    }
    if (code == "V001") return;  // village 1's balloons start with its map section
    SetLocalCurrencyTimestamp();
    if (auto* controller = obj_localCurrencyController ? obj_localCurrencyController->GetComponent<LocalCurrencyController>()
                                                       : nullptr) {
        controller->_currencyCount += 1;
        controller->ActiveLocalCurrency();
    }
}

void TimeManager::SetLocalCurrencyTimestamp() {
    auto* gm = GameManager::instance.get();
    auto* clock = engine::ClockService::Current();
    if (!gm || !clock) return;
    const std::string code = VilleCode();
    const auto state = StateOf(*gm, code);
    if (!state.localCurrencyTime) return;
    auto* controller =
        obj_localCurrencyController ? obj_localCurrencyController->GetComponent<LocalCurrencyController>() : nullptr;
    if (code == "V001" && IsNoneOrEmpty(*state.localCurrencyTime) && controller) {
        controller->_currencyCount += 1;
        controller->ActiveLocalCurrency();
    }
    *state.localCurrencyTime = clock->NowStamp();
    isLocalCurrencyActive = true;
    timeStamp_localCurrency = **state.localCurrencyTime;
    _rerollTimeCurrency = code == "V001" ? rerollTime_currencyU1
                          : code == "V002" ? rerollTime_currencyU2
                                           : rerollTime_currencyU3;
    gm->SaveData();
}

void TimeManager::TimerExcute_LocalCurrency() {
    if (!isLocalCurrencyActive) return;
    auto* gm = GameManager::instance.get();
    auto* clock = engine::ClockService::Current();
    if (!gm || !clock) return;
    const double t = clock->SecondsSince(timeStamp_localCurrency, maxWaittime);
    const auto periods = WholePeriods(t, _rerollTimeCurrency);
    if (!periods) {
        LogOnce("balloons", fmt::format("balloon period {} is not a positive number of seconds; no balloons",
                                        _rerollTimeCurrency));
        return;
    }
    if (*periods < 1) return;
    const double r = std::trunc(std::fmod(t, static_cast<double>(_rerollTimeCurrency)));
    if (auto* controller = obj_localCurrencyController ? obj_localCurrencyController->GetComponent<LocalCurrencyController>()
                                                       : nullptr) {
        controller->_currencyCount = std::min(*periods, 3);
        controller->ActiveLocalCurrency();
    } else {
        LogOnce("balloon-controller", "no balloon controller in the village; the balloons of this period are lost");
    }
    timeStamp_localCurrency = BackDated(*clock, r);
    if (const auto state = StateOf(*gm, VilleCode()); state.localCurrencyTime)
        *state.localCurrencyTime = timeStamp_localCurrency;
    gm->SaveData();
}

// ---- Missions

void TimeManager::TimerExcute_ToDoList() {
    auto* todo = ToDoListManager::instance.get();
    if (!todo || todo->TickMissionTimer(maxWaittime, &TimerCalc)) return;
    LogOnce("missions", fmt::format("mission period {} is not a positive number of seconds; no new missions",
                                    todo->todo_rerollTime));
}

// ---- Focus stamp, pause and away time

void TimeManager::SetAppFocusStamp() {
    if (isPaused) return;
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (!prefs || !clock) return;
    if (!prefs->SetString(kFocusKey, clock->NowStamp())) LogOnce("focus", "the app-focus stamp can't be written");
}

void TimeManager::OnApplicationPause(bool paused) {
    auto* gm = GameManager::instance.get();
    if (gm && gm->visitMode) return;
    if (paused) {
        isPaused = true;
        if (auto* events = Events()) events->Event_Quit();
        return;
    }
    if (!isPaused) return;
    if (auto* prefs = engine::Preferences::Current()) timeLastFocus = prefs->GetString(kFocusKey);
    if (!isStart) CalcUnplayedTime();
    isPaused = false;
}

void TimeManager::CalcUnplayedTime() {
    auto* clock = engine::ClockService::Current();
    if (!clock) return;
    secUnplayed = clock->SecondsSince(timeLastFocus, maxWaittime);
    if (secUnplayed >= 4) RenewBuildingStamp();
    Invoke("SetComebackReward", 1);
}

void TimeManager::RenewBuildingStamp() {
    auto* gm = GameManager::instance.get();
    auto* data = DataManager::instance.get();
    auto* village = System_VilleU1::instance.get();
    auto* clock = engine::ClockService::Current();
    if (!gm || !data || !village || !clock) return;
    const auto now = clock->Now();
    const auto shift = Seconds(engine::RoundToEven(secUnplayed));
    for (int i = 1; i <= gm->totalVilleCount; ++i) {
        const std::string code = fmt::format("V{:03}", i);
        data->_TempDATAS_TileSave = nullptr;
        data->ES3_DATAS_TileTimeRenewLoad(code);
        const auto map = data->_TempDATAS_TileSave;
        if (!map || map->empty()) continue;
        for (auto& [tile, record] : *map) {
            auto entry = TileEntry::Parse(record);
            if (!entry || entry->status != kWorking) continue;
            const int type = entry->bldNum <= static_cast<int>(village->bld_Type.size())
                                 ? village->bld_Type[static_cast<size_t>(entry->bldNum - 1)]
                                 : 0;
            if (type < 2 || type > 4) continue;
            auto s = clock->Parse(entry->stamp) + shift;
            if (!(s < now)) s = now - std::chrono::seconds(4);
            entry->stamp = engine::ClockService::InvariantStamp(s);
            record = entry->ToRecord();
        }
        data->ES3_DATAS_TileTimeRenewSave(code);
        if (code == village->villeCode) village->DATAS_TileSave = *map;
    }
}

std::string TimeManager::ComebackGift(double seconds, bool testMode) {
    constexpr double kDay = 86400;
    const double from3 = testMode ? 120 : 3 * kDay, from7 = testMode ? 180 : 7 * kDay,
                 from15 = testMode ? 240 : 15 * kDay, from30 = testMode ? 300 : 30 * kDay;
    if (!(seconds >= from3)) return "";  // also a negative or NaN absence
    if (seconds < from7) return "3-Day";
    if (seconds < from15) return "7-Day";
    if (seconds < from30) return "15-Day";
    return "30-Day";
}

void TimeManager::SetComebackReward() {
    auto* gm = GameManager::instance.get();
    const std::string gift = ComebackGift(secUnplayed, gm && gm->testMode);
    if (gift.empty()) return;
    if (auto* push = PushManager()) push->SendGiftItem(gift);
    else engine::Log::Error("comeback gift {} not sent: no push manager", gift);
}

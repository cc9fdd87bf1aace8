// The village clock's upkeep: garbage, balloons, the mission timer, the app-focus stamp, and the
// pause and resume with the away time and the comeback gifts.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "buildings/Building_Control.h"
#include "core/AwayTime.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "missions/ToDoListManager.h"
#include "village/System_VilleU1.h"
#include "village/TileEntry.h"
#include "village_features/LocalCurrencyController.h"

namespace {

// Keeps the slower village timers going and settles the time the app spent paused. The garbage
// step copies the loaded village's values from GameManager into working fields, decides whether
// piles are due, and writes them back through RenewGarbageStamp. Balloons follow the same
// stamp-and-period scheme with their own saved stamp. On a resume, the pause handler measures the
// absence from the last focus stamp, moves the gold stamps, and schedules the comeback gift check.
constexpr int kWorking = 3, kGarbage = 9;

using Clock = engine::ClockService::Clock;

// The cast cuts whatever is finer than the clock's own unit.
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
    // The limit is 2^31 because a float can't hold INT_MAX exactly. Testing before the cast avoids
    // an undefined conversion.
    if (q >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (q <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(std::floor(q));
}

// p = ceiling(G / buildings x 100), single precision.
float GarbageShare(int piles, int buildings) {
    // Rounds up, so a share just over a whole percent counts as the next: 1 pile among 30
    // buildings is 3.33, giving 4, and 2 piles give 7. Its caller has already turned away totals
    // below 8, so the divisor isn't zero.
    return std::ceil(static_cast<float>(piles) / static_cast<float>(buildings) * 100.0f);
}

// Points straight into GameManager's fields for one village, so writing through it changes the
// game state. It is fetched afresh in each call and not kept.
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
    // An unknown village code leaves the four pointers null; callers test the one they need before
    // using it.
    return {};
}

// Tile numbers start at 1, the container at 0; null means no such tile or no building on it.
Building_Control* BuildingOn(const System_VilleU1& village, int tileNum) {
    if (tileNum < 1 || tileNum > static_cast<int>(village.Container_Building_VilleU1.size())) return nullptr;
    auto* holder = village.Container_Building_VilleU1[static_cast<size_t>(tileNum - 1)].get();
    return holder ? holder->GetComponent<Building_Control>() : nullptr;
}

void GarbageOn(const System_VilleU1& village, int tileNum) {
    if (auto* building = BuildingOn(village, tileNum)) building->GenerateGarbage();
    else engine::Log::Error("village clock: tile {} works without its building; no garbage put on it", tileNum);
}

}  // namespace

// ---- Village selector

void TimeManager::loadVilleSelector() {
    // Fills the working fields from the saved village state. With an unknown village they keep
    // their previous values.
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const auto state = StateOf(*gm, VilleCode());
    if (!state.totalBuildings) return;
    _totalBuildings = *state.totalBuildings;
    _stampedGarbageTime = TextOrEmpty(*state.stampedGarbageTime);
    _refreshGarbageTime = *state.refreshGarbageTime;
}

// Writes the three working fields back together, so whatever should be saved must be in them
// before this call.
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
    // Starts a new garbage period now. A caller that draws a new _refreshGarbageTime must do so
    // first, because the stamp and the period are saved together here.
    _stampedGarbageTime = clock->NowStamp();
    saveVilleSelector();
    if (auto* gm = GameManager::instance.get()) gm->SaveData();
}

void TimeManager::GarbageTimerExcute() {
    auto* village = System_VilleU1::instance.get();
    auto* clock = engine::ClockService::Current();
    if (!village || !clock) return;
    loadVilleSelector();
    // Garbage needs at least 8 buildings and a stamp to measure from; otherwise the step ends
    // before any division.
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
        // Tiles at work are the candidates for new garbage, while tiles already carrying it count
        // towards the share.
        if (entry->status == kWorking) working.push_back(tile);
        else if (entry->status == kGarbage) ++piles;
    }
    float p = GarbageShare(piles, _totalBuildings);

    // New garbage needs at least 3 working tiles and a share of no more than 5 percent.
    if (working.size() < 3 || p > 5) {
        // With no piles, the clean ratio and level are worked out again and the stamp stays, so
        // the check repeats on the next tick. With too many piles the period starts over, so the
        // next check waits a full period.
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
    // Whole periods passed: 700 seconds at a period of 300 give 2.33, so k = 2.
    const int k = badPeriod ? 2 : FloorInside(static_cast<float>(t) / _refreshGarbageTime);
    if (k == 1) {
        GarbageOn(*village, working[static_cast<size_t>(random.Range(0, n))]);
        // The next period is drawn before the stamp is renewed, so both reach the save.
        _refreshGarbageTime = random.Range(minGarbageTimeRange, maxGarbageTimeRange);
        RenewGarbageStamp();
    } else if (k >= 2) {
        int passes = 0;
        int previous = -1;
        // Each pass places one pile and draws a fresh period that decides whether another fits.
        // For t = 1000, a draw of 300 gives (1000 - 300) / 300 = 2.33, so m = 2 and a second pass
        // follows if the share allows. A draw of 400 then gives m = 1, and the loop ends after 2
        // passes.
        float x = _refreshGarbageTime;
        while (true) {
            int tile = working[static_cast<size_t>(random.Range(0, n))];
            while (n > 1 && tile == previous) tile = working[static_cast<size_t>(random.Range(0, n))];
            // Remembered so the next pass draws again if it hits the same tile; this bars two
            // piles in a row on one tile.
            previous = tile;
            GarbageOn(*village, tile);
            ++piles;
            // The share is taken again with the new pile included, so catching up on a long gap
            // stops as soon as it passes 5 percent.
            p = GarbageShare(piles, _totalBuildings);
            x = random.Range(minGarbageTimeRange, maxGarbageTimeRange);
            ++passes;
            // A drawn period that can't divide ends the loop as "no further period fits".
            const bool xUsable = x > 0 && std::isfinite(x);
            const int m = xUsable ? FloorInside((static_cast<float>(t) - x) / x) : 0;
            if (p > 5 || m < 1 || n < 2 || passes >= m) break;
        }
        // The last period drawn in the loop becomes the length of the next one.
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
    // A saved stamp means the balloons have already started: the period carries on from it, and
    // time passed since then is settled by TimerExcute_LocalCurrency.
    if (!IsNoneOrEmpty(*state.localCurrencyTime)) {
        isLocalCurrencyActive = true;
        timeStamp_localCurrency = **state.localCurrencyTime;
        _rerollTimeCurrency = code == "V001" ? rerollTime_currencyU1
                              : code == "V002" ? rerollTime_currencyU2
                                               : rerollTime_currencyU3;
        return;
    }
    if (code == "V001") return;  // village 1's balloons start with its map section
    // The stamp is set first, then one balloon is released at once, so a village starting its
    // balloons isn't empty for a whole period.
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
    // Must run before the stamp is written, since the empty stamp is what marks village 1's first
    // start. Villages 2 and 3 get their first balloon from Init_LocalCurrencyTime, so adding them
    // here would release two.
    if (code == "V001" && IsNoneOrEmpty(*state.localCurrencyTime) && controller) {
        controller->_currencyCount += 1;
        controller->ActiveLocalCurrency();
    }
    *state.localCurrencyTime = clock->NowStamp();
    // Until this is set, the balloon step on each tick returns at once.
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
    // The remainder carries into the new period: 1000 seconds at a period of 480 are 2 periods and
    // 40 seconds left over.
    const double r = std::trunc(std::fmod(t, static_cast<double>(_rerollTimeCurrency)));
    if (auto* controller = obj_localCurrencyController ? obj_localCurrencyController->GetComponent<LocalCurrencyController>()
                                                       : nullptr) {
        // The count is replaced, not added to, and capped at 3, so 5 missed periods release 3
        // balloons.
        controller->_currencyCount = std::min(*periods, 3);
        controller->ActiveLocalCurrency();
    } else {
        LogOnce("balloon-controller", "no balloon controller in the village; the balloons of this period are lost");
    }
    // The stamp moves on even without a controller; otherwise the same periods would be found
    // again on the next tick.
    timeStamp_localCurrency = BackDated(*clock, r);
    if (const auto state = StateOf(*gm, VilleCode()); state.localCurrencyTime)
        *state.localCurrencyTime = timeStamp_localCurrency;
    gm->SaveData();
}

// ---- Missions

void TimeManager::TimerExcute_ToDoList() {
    auto* todo = ToDoListManager::instance.get();
    // A false result is what leads to the log entry. The static TimerCalc goes along as the
    // formatter for the remaining time.
    if (!todo || todo->TickMissionTimer(maxWaittime, &TimerCalc)) return;
    LogOnce("missions", fmt::format("mission period {} is not a positive number of seconds; no new missions",
                                    todo->todo_rerollTime));
}

// ---- Focus stamp, pause and away time (the rules the world clock shares, in AwayTime)

void TimeManager::SetAppFocusStamp() {
    // A stamp written during a pause would replace the moment the absence is measured from.
    if (isPaused) return;
    if (!AwayTime::WriteFocusStamp()) LogOnce("focus", "the app-focus stamp can't be written");
}

void TimeManager::OnApplicationPause(bool paused) {
    auto* gm = GameManager::instance.get();
    if (gm && gm->visitMode) return;
    if (!AwayTime::ResumeAfterPause(paused, isPaused, timeLastFocus)) return;
    // Before the timers have started no absence is measured. isPaused is cleared last, so the
    // focus stamp stays untouched until the measurement is done.
    if (!isStart) CalcUnplayedTime();
    isPaused = false;
}

void TimeManager::CalcUnplayedTime() {
    if (!engine::ClockService::Current()) return;
    secUnplayed = AwayTime::SecondsSince(timeLastFocus, maxWaittime);
    // Absences under 4 seconds leave the gold stamps alone, so the buildings earn through such a
    // short break.
    if (secUnplayed >= 4) RenewBuildingStamp();
    // One gift a return: a second measurement within the second replaces the pending check, which
    // reads the absence when it runs (two checks would both read the later, longer one).
    CancelInvoke("SetComebackReward");
    Invoke("SetComebackReward", 1);
}

void TimeManager::RenewBuildingStamp() {
    auto* gm = GameManager::instance.get();
    auto* village = System_VilleU1::instance.get();
    if (!gm || !village) return;
    // The callback tests this Ref before touching the village. It takes over the shifted tiles
    // only if they carry the loaded village's code; otherwise the map in memory would be
    // overwritten with another village's tiles.
    engine::Ref<System_VilleU1> ref(village);
    AwayTime::ShiftGoldStamps(secUnplayed, village->bld_Type, gm->totalVilleCount,
                              [ref](const std::string& code, const TileSaveMap& tiles) {
                                  if (auto* v = ref.get(); v && code == v->villeCode) v->DATAS_TileSave = tiles;
                              });
}

std::string TimeManager::ComebackGift(double seconds, bool testMode) { return AwayTime::ComebackGift(seconds, testMode); }

void TimeManager::SetComebackReward() {
    auto* gm = GameManager::instance.get();
    // Uses the absence as it stands when the delayed call runs. Without a game manager, test mode
    // counts as off.
    AwayTime::SendComebackGift(secUnplayed, gm && gm->testMode);
}

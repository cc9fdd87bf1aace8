// The village clock's start-up, tick, pick-box period and tile timers. Garbage, balloons, the
// mission timer, the focus stamp and the away time are in TimeManager_Upkeep.cpp.
#include "core/TimeManager.h"

#include <fmt/format.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <vector>

#include "buildings/Building_Control.h"
#include "buildings/UI_OverDestroy.h"
#include "buildings/UI_OverInfo.h"
#include "buildings/UI_OverLevelUp.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/core/Time.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "shop/Button_PickboxRefreshViaAd.h"
#include "village/System_VilleU1.h"
#include "village/TileEntry.h"
#include "village_features/VisitorManager.h"

// Starts the village clock once the clock service gives notice, then runs a step about once a
// second that measures elapsed time from saved stamps rather than by counting ticks. Awake
// subscribes, OnClockReady runs the first pass and clears isStart, and Update then drives Tick.
// The pick box keeps its stamp in a preference. Tile timers compute from the stamp in the tile's
// record and hand finished work to the overlay or building on that tile. Because progress comes
// from stamps, a pass after a long gap catches up in one go.
engine::Ref<TimeManager> TimeManager::instance;

namespace {

constexpr const char* kSingleFont = "System/SingleFont";
constexpr const char* kGlobalFont = "System/GlobalFont";
constexpr const char* kFreeTerm = "UI/Title_Free";

// Status numbers of a tile record that the tile pass acts on. They are stored in the save, so a
// change here would misread existing records.
constexpr int kConstructing = 1, kWorking = 3, kLevellingUp = 4, kDemolishing = 6;

// With no game manager the village counts as the player's own.
bool VisitMode() {
    auto* gm = GameManager::instance.get();
    return gm && gm->visitMode;
}

// With no game manager the tutorial counts as finished: 100 passes the checks below that ask for
// step 98, 99 or 100.
int TutorialStep() {
    auto* gm = GameManager::instance.get();
    return gm ? gm->stepTutorial : 100;
}

// A float of seconds as an int, kept inside int's range (NaN reads as 0).
int ClampToInt(double v) {
    // NaN is the one value that differs from itself, and it would slip through both range checks
    // below.
    if (!(v == v)) return 0;
    // Casting a double outside int's range is undefined, so the limits are tested before the cast:
    // 3e9 becomes INT_MAX.
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Whole seconds left as the overlays take them: floor(d) - floor(elapsed), each as a float first.
std::string SecondsLeftText(float d, double elapsed) {
    // Flooring both sides makes the text drop by whole seconds: d = 90.5 and elapsed = 30.7 give
    // 90 - 30 = 60, although 59.8 seconds are really left.
    const float left = std::floor(d) - static_cast<float>(std::floor(elapsed));
    return std::to_string(ClampToInt(static_cast<double>(left)));
}

// Tile numbers start at 1 and the container at 0, so tile 1 is index 0. A number out of range, an
// empty holder or a holder without this kind of overlay gives null, which callers must test.
template <class Overlay>
Overlay* OverlayAt(const System_VilleU1& village, int tileNum) {
    if (tileNum < 1 || tileNum > static_cast<int>(village.Container_Timer_VilleU1.size())) return nullptr;
    auto* holder = village.Container_Timer_VilleU1[static_cast<size_t>(tileNum - 1)].get();
    return holder ? holder->GetComponent<Overlay>() : nullptr;
}

// Follows the same numbering and null rules as OverlayAt, but looks in the building container.
Building_Control* BuildingAt(const System_VilleU1& village, int tileNum) {
    if (tileNum < 1 || tileNum > static_cast<int>(village.Container_Building_VilleU1.size())) return nullptr;
    auto* holder = village.Container_Building_VilleU1[static_cast<size_t>(tileNum - 1)].get();
    return holder ? holder->GetComponent<Building_Control>() : nullptr;
}

// An unknown building number gives type 0, which lies outside the gold-earning range 2 to 4, so
// such a tile is passed over.
int TypeOf(const System_VilleU1& village, int bldNum) {
    if (bldNum < 1 || bldNum > static_cast<int>(village.bld_Type.size())) return 0;
    return village.bld_Type[static_cast<size_t>(bldNum - 1)];
}

// The price label of a construction or level-up overlay for r seconds left.
template <class Overlay>
void SetPriceLabel(Overlay& overlay, float r, double freeSec) {
    auto* label = overlay.txt_priceMati.get();
    if (TutorialStep() <= 98) {
        // Every finish is free during the tutorial; the stored price stays as it is.
        if (label) label->SetTerm(kFreeTerm, kGlobalFont);
        return;
    }
    // The price is stored on the overlay as well as shown, and is worked out again on each tick as
    // r shrinks.
    overlay.finishCostMati = TimeManager::FinishPrice(r, freeSec);
    if (label) {
        label->SetFontTerm(kSingleFont);
        label->SetText(System_VilleU1::TextBigCommaMini(overlay.finishCostMati));
    }
}

// The countdown of a construction or level-up overlay.
template <class Overlay>
void Countdown(Overlay& overlay, float d, double elapsed, double freeSec) {
    overlay.CalculateTimer(SecondsLeftText(d, elapsed));
    // The price and the free limit use the unrounded remainder, not the floored text: with a limit
    // of 120, r = 119.8 is free while exactly 120 is not.
    const float r = d - static_cast<float>(elapsed);
    SetPriceLabel(overlay, r, freeSec);
    if (r < freeSec) overlay.TimerFreeFinish();
}

}  // namespace

TimeManager::TimeManager() {
    // The resume code schedules and cancels this call by name, so the string must match the one
    // given to Invoke and CancelInvoke.
    RegisterInvokable("SetComebackReward", [this] { SetComebackReward(); });
}

// ---- Start-up

void TimeManager::Awake() {
    if (!instance) instance = this;
    // isStart keeps its initial true here, which also holds back Update and the away-time
    // measurement.
    if (VisitMode()) return;  // never starts in another player's village
    // Has to be read before the first pass, whose last step writes a new focus stamp over it.
    if (auto* prefs = engine::Preferences::Current()) timeLastFocus = prefs->GetString("Stamp_AppFocus");
    isStart = true;
    InitTimeStampLogic();
    secTicker = 1;
}

void TimeManager::OnDestroy() {
    // The subscription is keyed by this object, so it is removed before the object goes. The
    // instance is cleared only when it is this one, leaving another clock's entry alone.
    if (auto* clock = engine::ClockService::Current()) clock->Unsubscribe(this);
    if (instance.get() == this) instance = nullptr;
}

void TimeManager::InitTimeStampLogic() {
    auto* clock = engine::ClockService::Current();
    if (!clock) {
        engine::Log::Error("village clock: no clock service; the timers stay idle");
        return;
    }
    // The callback holds a Ref and tests it when the notice arrives, instead of relying on a raw
    // pointer.
    engine::Ref<TimeManager> self(this);
    clock->Subscribe(this, [self] {
        if (auto* timer = self.get()) timer->OnClockReady();
    });
}

void TimeManager::OnClockReady() {
    // One notice is enough for each subscription. Regaining focus subscribes again, and once
    // isStart is false that later notice ends here without starting the timers twice.
    if (auto* clock = engine::ClockService::Current()) clock->Unsubscribe(this);
    if (!isStart) return;
    InitSceneTimers();
    isStart = false;
}

// The order matters: PickTimerInit loads the stamp that TimerExcute measures from, and
// Init_LocalCurrencyTime sets the active flag without which the balloon step returns at once. The
// mission step is left to the first regular tick.
void TimeManager::InitSceneTimers() {
    PickTimerInit();
    BuildingTimerExcute();
    GarbageTimerExcute();
    Init_LocalCurrencyTime();
    TimerExcute();
    BuildingTimerExcute();
    GarbageTimerExcute();
    TimerExcute_LocalCurrency();
    SetAppFocusStamp();
}

// Focus alone measures no time away; that belongs to OnApplicationPause.
void TimeManager::OnApplicationFocus(bool focused) {
    if (focused && !VisitMode()) InitTimeStampLogic();
}

void TimeManager::Update() {
    if (VisitMode() || isStart) return;
    secTicker -= engine::Time::deltaTime();
    if (secTicker > 0) return;
    secTicker = 1;  // the overshoot is dropped: ticks come at least a second apart
    Tick();
}

void TimeManager::Tick() {
    TimerExcute();
    BuildingTimerExcute();
    GarbageTimerExcute();
    TimerExcute_LocalCurrency();
    TimerExcute_ToDoList();
    SetAppFocusStamp();
}

void TimeManager::LogOnce(const std::string& key, const std::string& message) {
    // insert reports true just for a new key, so a repeated key is silent for the life of this
    // component, even if its message has changed.
    if (logged_.insert(key).second) engine::Log::Error("village clock: {}", message);
}

// ---- Helpers

std::optional<int> TimeManager::WholePeriods(double elapsed, double period) {
    // Written as !(period > 0) so that NaN is refused together with zero and negative periods.
    if (!(period > 0) || !std::isfinite(period) || !std::isfinite(elapsed)) return std::nullopt;
    // 400 seconds over a period of 180 give 2. A negative elapsed time gives zero or less, which
    // callers asking for at least one period ignore.
    return ClampToInt(std::trunc(elapsed / period));
}

int TimeManager::FinishPrice(float r, double freeSec) {
    // The overlays' own rule for a construction or level-up past the tutorial.
    return UI_OverTimer::FinishPrice(r, freeSec, UI_OverTimer::kTutorialPaid, false);
}

std::string TimeManager::TimerCalc(float time) {
    // The fraction is cut, not rounded: 59.9 reads as 59 seconds.
    const int seconds = std::isfinite(time) && time > 0 ? ClampToInt(static_cast<double>(time)) : 0;
    return System_VilleU1::TimerCalc(seconds);
}

// The empty result is the signal for GetStampTime and SetStampTime to leave the preferences alone.
std::string TimeManager::PickTimerKey(const std::string& villeCode) {
    if (villeCode == "V001") return "TimerCheck_V1";
    if (villeCode == "V002") return "TimerCheck_V2";
    if (villeCode == "V003") return "TimerCheck_V3";
    return "";
}

std::string TimeManager::VilleCode() const {
    auto* village = System_VilleU1::instance.get();
    return village ? village->villeCode : std::string();
}

// ---- Pick box

void TimeManager::SyncRerollTime() {
    // A village period of zero or less counts as unset, and the present rerollTime stays.
    if (auto* village = System_VilleU1::instance.get(); village && village->pickRerollTime > 0)
        rerollTime = village->pickRerollTime;
}

// Leaves timeStamp as it was when the village has no key or there are no preferences.
void TimeManager::GetStampTime() {
    const std::string key = PickTimerKey(VilleCode());
    auto* prefs = engine::Preferences::Current();
    if (key.empty() || !prefs) return;
    timeStamp = prefs->GetString(key);
}

// Writes the preference but not timeStamp, so callers follow it with GetStampTime to bring the two
// into step.
void TimeManager::SetStampTime(const std::string& stamp) {
    const std::string key = PickTimerKey(VilleCode());
    auto* prefs = engine::Preferences::Current();
    if (key.empty() || !prefs) return;
    if (!prefs->SetString(key, stamp)) engine::Log::Error("pick timer stamp {} not written", key);
}

void TimeManager::TimeCalc() {
    // Splits the remainder into clock parts: 3725 seconds become 1 hour, 2 minutes and 5 seconds.
    // A negative or non-finite remainder counts as 0, and days wrap at 365.
    const double t = std::isfinite(remainTime) && remainTime > 0 ? static_cast<double>(remainTime) : 0.0;
    day = static_cast<int>(static_cast<long long>(t / 86400.0) % 365);
    hour = static_cast<int>(static_cast<long long>(t / 3600.0) % 24);
    min = static_cast<int>(static_cast<long long>(t / 60.0) % 60);
    sec = static_cast<int>(static_cast<long long>(t) % 60);
}

void TimeManager::ShowPickCountdown() {
    // Just minutes and seconds are shown, so 3725 seconds read "02:05".
    const std::string text = fmt::format("{:02}:{:02}", min, sec);
    for (auto* label : {timerText1.get(), timerText2.get()})
        if (label) label->SetText(text);
}

void TimeManager::ResetPickTimer() {
    SyncRerollTime();
    if (auto* clock = engine::ClockService::Current()) SetStampTime(clock->NowStamp());
    else engine::Log::Error("pick timer reset with no clock service; the old stamp stays");
    GetStampTime();
    remainTime = rerollTime;
    TimeCalc();
    ShowPickCountdown();
}

void TimeManager::PickTimerInit() {
    SyncRerollTime();
    const std::string key = PickTimerKey(VilleCode());
    auto* prefs = engine::Preferences::Current();
    // With a saved stamp the normal step handles the time since then, including a redraw if a
    // period ran out. Without one, this is a first start: a whole period is shown and the stamp is
    // set to now.
    if (!key.empty() && prefs && prefs->HasKey(key)) {
        GetStampTime();
        TimerExcute();
        return;
    }
    remainTime = rerollTime;
    TimeCalc();
    ShowPickCountdown();
    if (auto* clock = engine::ClockService::Current()) SetStampTime(clock->NowStamp());
    GetStampTime();
    // Village 1's first offer comes from its saved pick state.
    if (auto* village = System_VilleU1::instance.get(); village && village->villeCode != "V001")
        village->RefreshPickbox();
}

void TimeManager::TimerExcute() {
    auto* clock = engine::ClockService::Current();
    if (!clock) return;
    SyncRerollTime();
    secPassed = clock->SecondsSince(timeStamp, maxWaittime);
    const auto periods = WholePeriods(secPassed, rerollTime);
    if (!periods) {
        LogOnce("reroll", fmt::format("pick box reroll period {} is not a positive number of seconds; no timed "
                                      "redraw", rerollTime));
        return;
    }
    // The part of the current period already run, in whole seconds. With a period of 180, 400.6
    // seconds passed give r = 40 and remainTime = 140, shown as "02:20".
    const float r = static_cast<float>(std::trunc(std::fmod(secPassed, static_cast<double>(rerollTime))));
    remainTime = rerollTime - r;
    TimeCalc();
    ShowPickCountdown();

    const auto at = engine::ClockService::Split(clock->Now());
    const std::string now = fmt::format("{:02}:{:02}:{:02}", at.hour, at.minute, at.second);
    if (auto* t = timeDevice.get()) t->SetText(now);
    if (auto* t = timePrevent.get()) t->SetText(now);
    if (auto* t = passedTime.get()) t->SetText(engine::NumberText::Format(secPassed, "N0") + " seconds have passed");

    // Within a period the labels are all that changes; the stamp is rewritten only once a period
    // is complete.
    if (*periods < 1) return;
    auto* village = System_VilleU1::instance.get();
    // Before tutorial step 100 the offer is not redrawn, yet the stamp below still moves on, so no
    // redraws pile up for later.
    if (village && TutorialStep() >= 100) {
        // Closed through its handler only when it shows: the handler also sets the tap guard and
        // vibrates, which a redraw with no card open must not do.
        if (village->isPickInfoActive) village->DeactivePickInfoModal();
        if (auto* holder = engine::GameObject::Find("obj_modalPickRefreshViaAd"))
            if (auto* offer = holder->GetComponent<Button_PickboxRefreshViaAd>();
                offer && offer->modal_refreshAds && offer->modal_refreshAds->activeSelf())
                offer->CloseRefreshViaAdModal();
        village->RefreshPickbox();
    }
    // However many periods passed, one redraw; the part-period already run is kept.
    const auto back = std::chrono::duration_cast<engine::ClockService::Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(r)));
    // Back-dating keeps the rhythm: for 400 seconds passed the stamp becomes now minus 40, so the
    // next redraw is due in 140 seconds, not 180.
    SetStampTime(engine::ClockService::InvariantStamp(clock->Now() - back));
    GetStampTime();
}

// ---- Tile timers

void TimeManager::BuildingTimerExcute() {
    auto* village = System_VilleU1::instance.get();
    auto* clock = engine::ClockService::Current();
    auto* gm = GameManager::instance.get();
    if (!village || !clock || !gm || village->DATAS_TileSave.empty()) return;
    // The tile numbers are copied first because finishing a timer can change DATAS_TileSave, which
    // would upset a direct walk over it. Each record is looked up again for the same reason.
    std::vector<int> keys;
    keys.reserve(village->DATAS_TileSave.size());
    for (const auto& [tile, record] : village->DATAS_TileSave) keys.push_back(tile);

    const bool festival = VisitorManager::instance && VisitorManager::instance->statusFestival;
    bool goldConfirmed = false;
    for (const int t : keys) {
        const auto it = village->DATAS_TileSave.find(t);
        if (it == village->DATAS_TileSave.end()) continue;  // taken away by an earlier tile's step
        std::string why;
        const auto entry = TileEntry::Parse(it->second, &why);
        // A record that doesn't parse is skipped and logged once for its tile, so the remaining
        // tiles still run.
        if (!entry) {
            LogOnce(fmt::format("record:{}", t), fmt::format("tile {} record skipped: {}", t, why));
            continue;
        }
        const double elapsed = clock->SecondsSince(entry->stamp, maxWaittime);

        switch (entry->status) {
            case kConstructing: {
                // The buff is a fraction taken off the duration: 600 seconds with a buff of 0.2
                // finish after 480.
                const float d = entry->seconds * (1.0f - gm->vipBuff_build);
                auto* overlay = OverlayAt<UI_OverInfo>(*village, t);
                if (elapsed < d) {
                    if (overlay) Countdown(*overlay, d, elapsed, timerFreeSec);
                    else LogOnce(fmt::format("overlay:{}", t), fmt::format("tile {} builds without its overlay", t));
                } else if (elapsed > d) {
                    // An elapsed time exactly equal to d matches neither branch, and a later tick
                    // completes the tile.
                    if (overlay) {
                        overlay->TimerCompleted();  // tile and copy to status 2, both stores saved
                    } else {
                        // Construction can finish without its overlay: a copy of the entry with
                        // status 2 goes straight to the village.
                        TileEntry done = *entry;
                        done.status = 2;
                        village->SetTilePhase(t, done, false);
                    }
                }
                break;
            }
            case kWorking: {
                const int type = TypeOf(*village, entry->bldNum);
                // Gold comes from types 2 to 4 and pauses during a festival. The stamp isn't
                // touched here.
                if (type < 2 || type > 4 || festival) break;
                const float g = entry->seconds;
                const auto periods = WholePeriods(elapsed, g);
                if (!periods) {
                    LogOnce(fmt::format("interval:{}", t),
                            fmt::format("tile {} has gold interval {}; it earns nothing until it is mended", t, g));
                    break;
                }
                // Having passed this check, periods is at least 1: 130 seconds at an interval of
                // 60 give 2.
                if (!(elapsed > g)) break;
                auto* building = BuildingAt(*village, t);
                if (!building) {
                    LogOnce(fmt::format("building:{}", t), fmt::format("tile {} works without its building", t));
                    break;
                }
                if (building->switchReward) break;  // the intervals keep counting against the same stamp
                // Hands over the whole count of finished intervals in one call, so a long gap
                // needs no loop.
                building->ConfirmTimer(*periods);
                goldConfirmed = true;
                break;
            }
            case kLevellingUp: {
                const float d = entry->seconds * (1.0f - gm->vipBuff_upgrade);
                auto* overlay = OverlayAt<UI_OverLevelUp>(*village, t);
                // Unlike construction, a level-up has no fallback: without its overlay the tile
                // stays in this status and is tried again on the next tick.
                if (!overlay) {
                    LogOnce(fmt::format("overlay:{}", t), fmt::format("tile {} levels up without its overlay", t));
                    break;
                }
                if (elapsed < d) Countdown(*overlay, d, elapsed, timerFreeSec);
                else if (elapsed > d) overlay->TimerCompleted();
                break;
            }
            case kDemolishing: {
                const float d = entry->seconds * (1.0f - gm->vipBuff_destroy);
                auto* overlay = OverlayAt<UI_OverDestroy>(*village, t);
                if (!overlay) {
                    LogOnce(fmt::format("overlay:{}", t), fmt::format("tile {} is demolished without its overlay", t));
                    break;
                }
                if (elapsed < d) {
                    // The countdown runs during the tutorial as well; only the price label differs.
                    overlay->CalculateTimer(SecondsLeftText(d, elapsed));
                    // No price is worked out here; this step just picks the font or the free term.
                    if (auto* label = overlay->txt_priceMati.get()) {
                        if (TutorialStep() >= 99) label->SetFontTerm(kSingleFont);
                        else label->SetTerm(kFreeTerm, kGlobalFont);
                    }
                    if (static_cast<double>(d) - elapsed < timerFreeSec) overlay->TimerFreeFinish();
                } else if (elapsed > d) {
                    overlay->TimerCompleted();
                }
                break;
            }
            default: break;  // 2, 5, 7 wait for the player; 9 carries garbage
        }
    }
    // One inventory save covers however many buildings confirmed gold in this pass.
    if (goldConfirmed)
        if (auto* data = DataManager::instance.get()) data->ES3_DATAS_Inventory("save");
}

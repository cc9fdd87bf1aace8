// The world clock's steps of the lighthouse's cruises, the free invitation and the ruins.
#include <string>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "worldmap/ChargeTimer.h"
#include "worldmap/SpotButton.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

namespace {

// Positions in System_World's btn_spotUI: the lighthouse is at 4 and the ruins follow one another
// at 6, 7 and 8.
constexpr size_t kLighthouseButton = 4, kFirstRuinButton = 6;
// Seconds left at which the ruin text changes font and size, the same hour at which TimerCalc goes
// from "mm:ss" to hours and minutes.
constexpr float kRuinFontSwitch = 3600;

// Pointers into the GameManager, so writing through them changes the saved game state itself, not
// a copy.
struct SlotFields {
    int* state;
    float* duration;
};

// Anything but 1 or 2 lands on slot 3, so the slot number must be checked first, as the three
// lighthouse methods do.
SlotFields Slot(GameManager& gm, int k) {
    switch (k) {
        case 1: return {&gm.spotLighthouse_slot1, &gm.spotLighthouse_time_slot1};
        case 2: return {&gm.spotLighthouse_slot2, &gm.spotLighthouse_time_slot2};
        default: return {&gm.spotLighthouse_slot3, &gm.spotLighthouse_time_slot3};
    }
}

struct RuinFields {
    int* status;
    float* base;
};

// The default case is ruin 3 here too; both callers loop from 1 to 3 only.
RuinFields Ruin(GameManager& gm, int k) {
    switch (k) {
        case 1: return {&gm.spotRuin1_status, &gm.spotRuin1_rerollTime};
        case 2: return {&gm.spotRuin2_status, &gm.spotRuin2_rerollTime};
        default: return {&gm.spotRuin3_status, &gm.spotRuin3_rerollTime};
    }
}

void Icon(size_t button) {
    auto* world = System_World::instance.get();
    auto* obj = world ? world->btn_spotUI[button].get() : nullptr;
    if (auto* spot = obj ? obj->GetComponent<SpotButton>() : nullptr) spot->IconStatus();
}

void Paint(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

// The number is appended to the base, so slot 2's key ends in "2".
std::string Key(const char* base, int k) { return base + std::to_string(k); }

// A running timer's stamp that is missing or can't be read: started again from now, logged.
// As it stood such a timer read "now" at every tick and never ended.
void RestartStuck(const std::string& key, const char* what) {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (!prefs || !clock) return;
    if (prefs->HasKey(key)) {
        MapTimers::RestartUnreadable(key, what);
        return;
    }
    prefs->SetString(key, clock->NowStamp());
    engine::Log::Warn("world clock: the {} stamp {} was missing; the timer starts again from now", what, key);
}

}  // namespace

// ---- Lighthouse

void TimeManager_World::TimeLoad_LightHouse(int slotNum) {
    // Copies the slot's duration and stamp into the clock's arrays. The tick works from these
    // copies and not from the preferences, so a new stamp or duration takes effect only after this
    // has run.
    auto* gm = GameManager::instance.get();
    if (!gm || slotNum < 1 || slotNum > 3) return;
    const auto slot = Slot(*gm, slotNum);
    if (*slot.state <= 0) return;
    const std::string key = Key(System_World::kLighthouseStampKey, slotNum);
    // Has to come before the stamp is read below, so that a restarted stamp is the one copied.
    if (*slot.duration > 0) RestartStuck(key, "cruise");
    const auto i = static_cast<size_t>(slotNum - 1);
    rerollTime_Lighthouse[i] = *slot.duration;
    auto* prefs = engine::Preferences::Current();
    timeStamp_Lighthouse[i] = prefs ? prefs->GetString(key, "") : "";
}

void TimeManager_World::StampTime_LightHouse(int slotNum) {
    auto* gm = GameManager::instance.get();
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (!gm || slotNum < 1 || slotNum > 3) return;
    if (prefs && clock) prefs->SetString(Key(System_World::kLighthouseStampKey, slotNum), clock->NowStamp());
    // The slot's duration must already be set, as it is painted here and then loaded. One second
    // is taken off, so a 600 s cruise first shows "09:59".
    Paint(timer_Lighthouse[static_cast<size_t>(slotNum - 1)], TimerCalc(*Slot(*gm, slotNum).duration - 1));
    TimeLoad_LightHouse(slotNum);
}

void TimeManager_World::TimerExcute_LightHouse(int slotNum) {
    auto* gm = GameManager::instance.get();
    auto* clock = engine::ClockService::Current();
    if (!gm || !clock || slotNum < 1 || slotNum > 3) return;
    const auto slot = Slot(*gm, slotNum);
    if (*slot.state <= 0) return;
    const auto i = static_cast<size_t>(slotNum - 1);
    secPassed_Lighthouse[i] = clock->SecondsSince(timeStamp_Lighthouse[i]);
    remainTime_Lighthouse[i] = rerollTime_Lighthouse[i] - static_cast<float>(secPassed_Lighthouse[i]);
    Paint(timer_Lighthouse[i], TimerCalc(remainTime_Lighthouse[i]));
    // A cruise with exactly 0 s left stays docked; with 600 s set and 601 passed, the remainder is
    // -1 and it leaves. Zeroing the state below makes later ticks skip the slot, so the departure
    // runs once.
    if (remainTime_Lighthouse[i] >= 0) return;
    *slot.state = 0;
    *slot.duration = 0;
    auto* world = System_World::instance.get();
    if (world) world->ResetSlot(slotNum);
    Icon(kLighthouseButton);
    // The cruise's visitors leave with it, as in a village.
    gm->CalcTotalVisitor();
    // Follows the recomputed total, so the top bar and the save both get the state after the
    // cruise has gone.
    if (world) world->UI_refresh();
    gm->SaveData();
}

void TimeManager_World::TimeLoad_FreeInviteCruiseCheck() {
    auto* prefs = engine::Preferences::Current();
    if (prefs && prefs->HasKey(System_World::kFreeCruiseKey)) {
        TimerExcute_FreeInviteCruiseCheck();
        return;
    }
    // No stamp means that no free invitation has been used up, so it is available at once.
    if (auto* world = System_World::instance.get()) world->isfreeCruiseActive = true;
}

void TimeManager_World::TimerExcute_FreeInviteCruiseCheck() {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    auto* world = System_World::instance.get();
    if (!prefs || !clock || !world || !prefs->HasKey(System_World::kFreeCruiseKey)) return;
    secPassed_freeInviteCruise = clock->SecondsSince(prefs->GetString(System_World::kFreeCruiseKey));
    // The cooldown must be exceeded, not just reached. The two objects below are set to opposite
    // states, so one replaces the other.
    world->isfreeCruiseActive = secPassed_freeInviteCruise > static_cast<double>(world->cooltime_freeCruise);
    if (auto* o = world->type_AdsArrival.get()) o->SetActive(!world->isfreeCruiseActive);
    if (auto* o = world->type_FreeArrival.get()) o->SetActive(world->isfreeCruiseActive);
}

// Only writes the stamp. The active flag and the two objects change when
// TimerExcute_FreeInviteCruiseCheck next runs.
void TimeManager_World::LightHouse_FreeInviteCheck() {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (prefs && clock) prefs->SetString(System_World::kFreeCruiseKey, clock->NowStamp());
}

// ---- Ruins

void TimeManager_World::StampTime_Ruin(int ruinIndex) {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (!prefs || !clock || ruinIndex < 1 || ruinIndex > 3) return;
    prefs->SetString(Key(System_World::kRuinStampKey, ruinIndex), clock->NowStamp());
}

void TimeManager_World::TimerExcute_Ruin(int /*ruinIndex*/) {
    auto* gm = GameManager::instance.get();
    auto* clock = engine::ClockService::Current();
    auto* prefs = engine::Preferences::Current();
    if (!gm || !clock) return;
    auto* world = System_World::instance.get();
    for (int k = 1; k <= 3; ++k) {
        const auto ruin = Ruin(*gm, k);
        // Zero or less is a ruin with nothing running, and 9 is one whose reward is already
        // waiting.
        if (*ruin.status <= 0 || *ruin.status == 9) continue;
        const auto i = static_cast<size_t>(k - 1);
        timeStamp_Ruin[i] = prefs ? prefs->GetString(Key(System_World::kRuinStampKey, k), "") : "";
        secPassed_Ruin[i] = clock->SecondsSince(timeStamp_Ruin[i]);
        // Worked out again at each step, so a change of the explore buff also alters an
        // exploration already under way.
        rerollTime_Ruin[i] = static_cast<float>(System_World::RuinDuration(*ruin.base, gm->vipBuff_explore));
        remainTime_Ruin[i] = rerollTime_Ruin[i] - static_cast<float>(secPassed_Ruin[i]);
        if (auto* t = txt_timer_Ruin[i].get()) {
            t->SetText(TimerCalc(remainTime_Ruin[i]));
            const bool hours = remainTime_Ruin[i] >= kRuinFontSwitch;
            t->SetFontTerm(hours ? "System/GlobalFont" : "System/SingleFont");
            t->fontSize = hours ? 38 : 40;
        }
        // Reaching the duration exactly is enough to finish, unlike a cruise. Status 9 then makes
        // later steps skip this ruin.
        if (secPassed_Ruin[i] < static_cast<double>(rerollTime_Ruin[i])) continue;
        *ruin.status = 9;
        if (!world || world->indexRuin != k) continue;
        world->ruinStatus = 9;
        if (auto* o = world->obj_ruinExploreTimer.get()) o->SetActive(false);
        if (auto* o = world->obj_ruinExploreReward.get()) o->SetActive(true);
        if (auto* img = world->btnImg_ruinExplore.get()) img->sprite = "atlas_global/Frame_Button(Green)_l";
        gm->SaveData();
        Icon(kFirstRuinButton + i);
    }
}

void TimeManager_World::TimeLoad_Ruin() {
    auto* gm = GameManager::instance.get();
    auto* prefs = engine::Preferences::Current();
    if (!gm || !prefs) return;
    for (int k = 1; k <= 3; ++k) {
        // Only statuses 1 to 3 get a new stamp. This loop runs before the next one, so a stamp
        // restarted here is found by its HasKey test.
        const int status = *Ruin(*gm, k).status;
        if (status >= 1 && status <= 3) RestartStuck(Key(System_World::kRuinStampKey, k), "ruin");
    }
    // One step serves all three ruins; run it once for each ruin that has a stamp.
    for (int k = 1; k <= 3; ++k)
        if (prefs->HasKey(Key(System_World::kRuinStampKey, k))) TimerExcute_Ruin(k);
    // Comes last so that the icons reflect any ruin the steps above have just set to 9.
    for (size_t b = 0; b < 3; ++b) Icon(kFirstRuinButton + b);
}

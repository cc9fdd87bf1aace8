/*
 * Drives three kinds of gauge: the tune bar, the festival countdown and up to three cruise
 * countdowns. CheckCruiseStatus works out each slot's remaining time from its saved time stamp,
 * lists the running slots in shown_ and lays them out; GaugeFill_Cruise then starts the bars and a
 * once-a-second counter. The counter removes slots from shown_ as they end and stops itself when
 * the list is empty. Fill tweens only move the bars, while the integer counters decide when
 * something is over.
 */
#include "village_features/VisitorGauges.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "missions/ToDoListManager.h"
#include "village/System_VilleU1.h"
#include "village_features/VisitorManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->SetActive(shown);
}

// Stops a running fill first, as its next step would overwrite the value set here.
void SetFill(const engine::Ref<engine::Image>& image, double fill) {
    if (auto* i = image.get()) {
        engine::TweenManager::Instance().KillTarget(i);
        i->SetFillAmount(static_cast<float>(fill));
    }
}

// Does not stop an earlier fill on the same image, so callers do that first through SetFill or
// KillTarget.
void FillTo(const engine::Ref<engine::Image>& image, float end, float seconds) {
    if (auto* i = image.get())
        if (auto t = engine::DOFillAmount(i, end, seconds)) t->SetEase(engine::Ease::Linear);
}

// Returns a reference, so the counter can clear the slot in the game state through it. Slots count
// from 0, and anything other than 0 or 1 means the third.
float& Duration(GameManager& gm, int slot) {
    return slot == 0 ? gm.spotLighthouse_time_slot1 : slot == 1 ? gm.spotLighthouse_time_slot2 : gm.spotLighthouse_time_slot3;
}

int& Grade(GameManager& gm, int slot) {
    return slot == 0 ? gm.spotLighthouse_slot1 : slot == 1 ? gm.spotLighthouse_slot2 : gm.spotLighthouse_slot3;
}

}  // namespace

// InvokeRepeating and CancelInvoke find the counters by these names, so the strings must match at
// every use.
VisitorGauges::VisitorGauges() {
    RegisterInvokable("Counter_Cruise", [this] { Counter_Cruise(); });
    RegisterInvokable("Counter_Festival", [this] { Counter_Festival(); });
}

void VisitorGauges::Start() {
    Init_Gauges();
    HideCruiseGauges();
    CheckCruiseStatus();
}

// On return the cruises are worked out afresh from the clock. The old counter is cancelled first,
// or two would run and each second would be taken off twice. A resume with no recorded pause does
// nothing.
void VisitorGauges::OnApplicationPause(bool paused) {
    if (paused) {
        isPaused = true;
        return;
    }
    if (!isPaused) return;
    HideCruiseGauges();
    CancelInvoke("Counter_Cruise");
    CheckCruiseStatus();
    isPaused = false;
}

void VisitorGauges::HideCruiseGauges() {
    for (auto& gauge : obj_CruiseGauge) Show(gauge, false);
    shown_.clear();
}

// A short hop of 0.2 seconds in all: up by 20, swell to 1.2, straight back to the starting point,
// then down to normal size.
void VisitorGauges::Bump(engine::GameObject* icon) {
    if (!icon) return;
    auto& tweens = engine::TweenManager::Instance();
    tweens.KillTarget(icon);
    const engine::Vec2 at = icon->transform.anchoredPosition;
    auto seq = tweens.NewSequence();
    seq->Append(engine::DOAnchorPos(icon, {at.x, at.y + 20}, 0.1f)->shared_from_this());
    seq->Append(engine::DOScale(icon, 1.2f, 0.05f)->shared_from_this());
    seq->Append(engine::DOAnchorPos(icon, at, 0)->shared_from_this());
    seq->Append(engine::DOScale(icon, 1.0f, 0.05f)->shared_from_this());
    seq->SetEase(engine::Ease::OutQuad);
}

void VisitorGauges::Init_Gauges() {
    auto* visitors = VisitorManager::instance.get();
    // A missing manager or a zero maximum gives an empty bar instead of a division by zero. The
    // casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
    ratioTune = visitors && visitors->maxTune > 0
                    ? static_cast<double>(visitors->totalTune) / static_cast<double>(visitors->maxTune)
                    : 0;
    SetFill(gauge_Tune, ratioTune);
}

// Unlike Init_Gauges, this lets the bar run from its present fill to the new ratio over one
// second.
void VisitorGauges::GaugeFill_Tune() {
    auto* visitors = VisitorManager::instance.get();
    ratioTune = visitors && visitors->maxTune > 0
                    ? static_cast<double>(visitors->totalTune) / static_cast<double>(visitors->maxTune)
                    : 0;
    if (auto* i = gauge_Tune.get()) engine::TweenManager::Instance().KillTarget(i);
    FillTo(gauge_Tune, static_cast<float>(ratioTune), 1);
    Bump(icon_Tune.get());
}

std::string VisitorGauges::FestivalText(int seconds) {
    return (seconds > 9 ? "00:" : "00:0") + std::to_string(seconds);
}

void VisitorGauges::GaugeFill_Festival() {
    Bump(icon_Festival.get());
    auto* gm = GameManager::instance.get();
    // Each level of entry 5 adds one second to the base time.
    time_Festival = cooltime_Festival + (gm ? gm->level_Type0[5] : 0);
    if (auto* t = timer_Festival.get()) t->SetText("00:" + std::to_string(time_Festival));
    SetFill(gauge_Festival, 1);
    // The two extra seconds keep the bar from emptying before the count ends. From 30 the first
    // count comes at once and the last about 29 seconds later, while the bar would need 32.
    FillTo(gauge_Festival, 0, static_cast<float>(time_Festival + 2));
    // The first count comes with the next frame, so the full time shows only for a moment.
    InvokeRepeating("Counter_Festival", 0, 1);
    if (auto* sound = SoundManager::instance.get()) sound->PlayFestivalSound(static_cast<float>(time_Festival));
}

// Takes off one second per call. At zero it stops itself, ends the festival in the visitor manager
// and swaps the festival gauge for an empty tune gauge.
void VisitorGauges::Counter_Festival() {
    --time_Festival;
    if (auto* t = timer_Festival.get()) t->SetText(FestivalText(std::max(time_Festival, 0)));
    if (time_Festival > 0) return;
    CancelInvoke("Counter_Festival");
    if (auto* visitors = VisitorManager::instance.get()) {
        visitors->statusFestival = false;
        visitors->InitVisitorManager();
        visitors->HideFestivalEffect();
    }
    Show(gaugeObj_Festival, false);
    Show(gaugeObj_Tune, true);
    SetFill(gauge_Tune, 0);
    if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(13);
}

void VisitorGauges::CheckCruiseStatus() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    shown_.clear();
    bool anyDuration = false;
    for (int k = 0; k < kSlots; ++k) {
        const auto at = static_cast<size_t>(k);
        const float duration = Duration(*gm, k);
        // A duration of 0 marks a free slot; Counter_Cruise writes that value when a cruise ends.
        if (!(duration > 0)) continue;
        anyDuration = true;
        rerollTime_Cruise[at] = duration;
        timeStamp_Cruise[at] = prefs ? prefs->GetString("TimerCheck_LH_Slot" + std::to_string(k + 1), "") : "";
        // Without a clock no time counts as passed, and the full duration remains. With one, a
        // duration of 600 and 150 seconds passed leave 450.
        secPassed_Cruise[at] = clock ? clock->SecondsSince(timeStamp_Cruise[at]) : 0;
        remainTime_Cruise[at] = duration - static_cast<float>(secPassed_Cruise[at]);
        if (!(remainTime_Cruise[at] > 0)) continue;
        Show(obj_CruiseGauge[at], true);
        shown_.push_back(k);
        // A grade outside 1..5 has no icon of its own: the gauge shows without one.
        const int grade = Grade(*gm, k);
        if (auto* icon = icon_Cruise[at].get()) {
            const bool known = grade >= 1 && grade <= static_cast<int>(Img_Cruises.size());
            icon->sprite = known ? Img_Cruises[static_cast<size_t>(grade - 1)] : "";
            icon->SetEnabled(known);
        }
    }
    // Longest remaining time first, with equal times kept in slot order. If slots 0, 1 and 2 have
    // 100, 300 and 200 left, shown_ becomes 1, 2, 0.
    std::stable_sort(shown_.begin(), shown_.end(), [this](int a, int b) {
        return remainTime_Cruise[static_cast<size_t>(a)] > remainTime_Cruise[static_cast<size_t>(b)];
    });
    // Here i is the place in the sorted list and shown_[i] the slot, so the gauges sit without
    // gaps whichever slots are in use.
    for (size_t i = 0; i < shown_.size(); ++i)
        if (auto* gauge = obj_CruiseGauge[static_cast<size_t>(shown_[i])].get())
            gauge->transform.anchoredPosition = {kCruiseX, kCruiseTop + kCruiseStep * static_cast<float>(i)};
    if (auto* holder = obj_popupManager.get())
        if (auto* popups = holder->GetComponent<PopupManager>()) popups->SetRecObjects();
    if (anyDuration) GaugeFill_Cruise();
}

void VisitorGauges::GaugeFill_Cruise() {
    for (int k : shown_) {
        const auto at = static_cast<size_t>(k);
        // Rounds to whole seconds for the counter, while the bar keeps the exact time: 450 left of
        // 600 starts it at 0.75. A remainder of 0.3 becomes 0 and ends at the first count.
        time_Cruise[at] = static_cast<int>(std::nearbyint(remainTime_Cruise[at]));
        if (auto* t = timer_Cruise[at].get()) t->SetText(System_VilleU1::TimerCalc(time_Cruise[at]));
        SetFill(gauge_Cruise[at], rerollTime_Cruise[at] > 0 ? remainTime_Cruise[at] / rerollTime_Cruise[at] : 0);
        FillTo(gauge_Cruise[at], 0, remainTime_Cruise[at] + 2);
    }
    if (!shown_.empty()) InvokeRepeating("Counter_Cruise", 0, 1);
}

void VisitorGauges::Counter_Cruise() {
    auto* gm = GameManager::instance.get();
    // The iterator moves on only for slots that go on running; erase already returns the next one,
    // so a second step would skip a slot.
    for (auto it = shown_.begin(); it != shown_.end();) {
        const int k = *it;
        const auto at = static_cast<size_t>(k);
        --time_Cruise[at];
        // The shown time is held at 0, since a count that began at 0 has just gone to -1.
        if (auto* t = timer_Cruise[at].get()) t->SetText(System_VilleU1::TimerCalc(std::max(time_Cruise[at], 0)));
        if (time_Cruise[at] > 0) {
            ++it;
            continue;
        }
        // The cruise ran out here: the slot is free again and the visitors it brought leave.
        Show(obj_CruiseGauge[at], false);
        SetFill(gauge_Cruise[at], 0);
        it = shown_.erase(it);
        if (!gm) continue;
        // Both fields are cleared through the references before the visitor totals are worked out
        // again and the game is saved. The duration of 0 also keeps CheckCruiseStatus from listing
        // this slot again.
        Grade(*gm, k) = 0;
        Duration(*gm, k) = 0;
        gm->CalcTotalVisitor();
        if (auto* village = System_VilleU1::instance.get()) {
            village->CalcVilleVisitor();
            village->UI_refresh();
        }
        gm->SaveData();
    }
    // Checked after the loop, as several cruises can run out in the same count.
    if (shown_.empty()) CancelInvoke("Counter_Cruise");
}

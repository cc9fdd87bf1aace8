/*
 * Counts down the shop's timed offers about once a second and puts their state back when the time
 * is up. Elapsed time comes from stamps kept in the preferences, not from counting ticks, so a
 * cool-down also runs on while this component doesn't exist. Each check compares a stamp or end
 * time with the clock, then either refreshes the countdown or ends the wait by updating the cover,
 * flag and saved data.
 */
#include "shop/TimeManager_Shop.h"

#include <chrono>
#include <cmath>

#include "core/GameManager.h"
#include "engine/base/Rounding.h"
#include "engine/core/Engine.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "engine/ui/Text.h"
#include "shop/ShopManager.h"
#include "village/System_VilleU1.h"
#include "core/ScriptLocalization.h"

engine::Ref<TimeManager_Shop> TimeManager_Shop::instance;

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

// Drops the sign and pads with zeros on the left without ever cutting digits: 5 with two digits
// gives "05", 123 stays "123".
std::string Digits(long long value, int minDigits) {
    std::string s = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<size_t>(minDigits) - s.size(), '0');
    return s;
}

}  // namespace

void TimeManager_Shop::Awake() {
    // The first component to wake keeps the slot; a later one leaves it alone, and OnDestroy
    // clears it only for its holder.
    if (!instance) instance = this;
}

void TimeManager_Shop::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void TimeManager_Shop::Start() {
    secTicker = 1;
    DailyFreePack_SaleCheck();
    FreeGoldPack_TimeCheck();
    FreeLavaPack_TimeCheck();
}

void TimeManager_Shop::Update() {
    auto* engine = engine::Engine::Current();
    // Without an engine no time passes, so no tick comes.
    secTicker -= engine ? engine->deltaTime() : 0.0f;
    if (secTicker > 0) return;
    // The overshoot is dropped: ticks come at least a second apart.
    secTicker = 1;
    Tick();
}

void TimeManager_Shop::Tick() {
    VelmorinePack_RefreshTimer();
    DailyFreePack_SaleCheck();
    FreeGoldPack_TimeCheck();
    FreeLavaPack_TimeCheck();
}

void TimeManager_Shop::DailyFreePack_SaleCheck() {
    auto* gm = GameManager::instance.get();
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    // A value of 1 marks the pack as taken; with any other there is no cool-down to run.
    if (!gm || !prefs || !clock || gm->purchaseDailyFreePack != 1) return;
    // A taken pack whose stamp is missing or unreadable counts from this check on; written, so
    // the pack comes back 8 hours later instead of counting anew at every check.
    const std::string stamp = prefs->GetString(ShopManager::kDailyKey, "");
    if (!engine::ClockService::TryParse(stamp)) {
        prefs->SetString(ShopManager::kDailyKey, clock->NowStamp());
        gm->SaveData();
    }
    const double e = clock->SecondsSince(prefs->GetString(ShopManager::kDailyKey, ""), maxWaittime);
    if (e < kDailyPackSeconds) {
        // With 1000.4 seconds gone, 27799.6 are left and 27800 is shown. In the last half second
        // the text can read zero while the pack is still closed, since the test above uses the
        // unrounded time.
        const double r = engine::RoundToEven(kDailyPackSeconds - e);
        if (auto* t = txt_DailyFreePackTimer.get()) {
            t->SetText(TimerCalc(static_cast<int>(r)));
            FontSwitch(*t, r);
        }
        return;
    }
    if (auto* shop = ShopManager::instance.get())
        if (auto* cover = shop->screen_dailyFreePack.get()) cover->SetActive(false);
    // Clearing the flag makes later checks return at once, so the save happens once per cool-down
    // and the old stamp can stay.
    gm->purchaseDailyFreePack = 0;
    gm->SaveData();
}

void TimeManager_Shop::FreeGoldPack_TimeCheck() { FreePackCheck(true); }
void TimeManager_Shop::FreeLavaPack_TimeCheck() { FreePackCheck(false); }

void TimeManager_Shop::FreePackCheck(bool gold) {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    const char* key = gold ? ShopManager::kFreeGoldKey : ShopManager::kFreeLavaKey;
    // The key's presence is what marks a running cool-down; once it is deleted below, later ticks
    // stop here.
    if (!prefs || !clock || !prefs->HasKey(key)) return;
    auto* shop = ShopManager::instance.get();
    const double e = clock->SecondsSince(prefs->GetString(key, ""), maxWaittime);
    engine::GameObject* cover = shop ? (gold ? shop->screen_freeGoldPack : shop->screen_freeLavaPack).get() : nullptr;
    if (e < kFreePackSeconds) {
        SetText(gold ? txt_FreeGoldTimer : txt_FreeLavaTimer,
                TimerCalc(static_cast<int>(engine::RoundToEven(kFreePackSeconds - e))));
        // Set again at each tick, so a shop that appears in the middle of a cool-down gets the
        // right cover and flag within about a second.
        if (cover) cover->SetActive(true);
        if (shop) (gold ? shop->freeGoldPackSale : shop->freeLavaPackSale) = true;
        return;
    }
    if (cover) cover->SetActive(false);
    if (shop) (gold ? shop->freeGoldPackSale : shop->freeLavaPackSale) = false;
    prefs->DeleteKey(key);
}

void TimeManager_Shop::VelmorinePack_RefreshTimer() {
    auto* shop = ShopManager::instance.get();
    auto* clock = engine::ClockService::Current();
    if (!shop || !clock) return;
    const double left =
        std::chrono::duration<double>(shop->vPack_endTime - clock->Now()).count();
    // Cut toward zero: below 0 whole days once the end lies a full day in the past.
    if (std::trunc(left / 86400.0) < 0) {
        // The expired choice goes first, so an exhausted schedule starts the default anew.
        shop->vPack_saleIndex = 0;
        shop->PickVelmorinPackBld();
        if (auto* prefs = engine::Preferences::Current()) prefs->SetInt(ShopManager::kNewItemKey, 1);
        // The texts still show the old span here; the next tick writes the new one.
        return;
    }
    for (auto* text : {txt_vPackTimer.get(), txt_vPackTimer_inModal.get()}) {
        if (!text) continue;
        text->SetText(TimerCalc_Full(left));
        FontSwitch(*text, left);
    }
}

// These three write just the full starting time, without waiting for a tick. The literals equal
// kDailyPackSeconds and kFreePackSeconds and must change with them.
void TimeManager_Shop::InitTime_DailyFreePack() { SetText(txt_DailyFreePackTimer, TimerCalc(28800)); }
void TimeManager_Shop::InitTime_FreeGoldPack() { SetText(txt_FreeGoldTimer, TimerCalc(420)); }
void TimeManager_Shop::InitTime_FreeLavaPack() { SetText(txt_FreeLavaTimer, TimerCalc(420)); }

std::string TimeManager_Shop::TimerCalc(int seconds) { return System_VilleU1::TimerCalc(seconds); }

std::string TimeManager_Shop::TimerCalc_Full(double seconds) {
    // The day between an end and the new choice has a negative span: shown as nothing left.
    const double t = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    const auto d = static_cast<long long>(std::fmod(t / 86400.0, 365.0));
    const auto h = static_cast<long long>(std::fmod(t / 3600.0, 24.0));
    const auto m = static_cast<long long>(t / 60.0) % 60;
    const auto s = static_cast<long long>(std::fmod(t, 60.0));
    using UI = ScriptLocalization::UI;
    // Two largest units are shown, the rest is cut: 90000 seconds give 1 day and 01 hour, 3700
    // give 1 hour and 01 minute, 3599.9 give "59:59".
    if (t >= 86400) return Digits(d, t >= 864000 ? 2 : 1) + UI::Day_Short() + " " + Digits(h, 2) + UI::Hour_Short();
    if (t >= 3600) return Digits(h, t >= 36000 ? 2 : 1) + UI::Hour_Short() + " " + Digits(m, 2) + UI::Minute_Short();
    return Digits(m, 2) + ":" + Digits(s, 2);
}

void TimeManager_Shop::FontSwitch(engine::Text& text, double remaining) {
    // The limit is where TimerCalc_Full changes form: from 3600 the text holds localized unit
    // names, below it just digits and a colon.
    if (remaining >= kFontSwitchSeconds) {
        text.SetFontTerm("System/GlobalFont");
        text.fontSize = 30;
    } else {
        text.SetFontTerm("System/SingleFont");
        text.fontSize = 32;
    }
}

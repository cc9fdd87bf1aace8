/*
 * Works out how long the player was away and applies the result. SecondsSince measures the absence
 * from a focus stamp, ShiftGoldStamps moves building stamps forward by it, and SendComebackGift
 * turns it into a gift. WriteFocusStamp stores the stamp under the same key that ResumeAfterPause
 * reads back. The functions keep no state of their own; they work through the current preferences,
 * clock and managers, and check for a missing one.
 */
#include "core/AwayTime.h"

#include <fmt/format.h>

#include <chrono>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "services/Firebase_Events.h"
#include "services/localPush.h"
#include "village/TileEntry.h"

namespace AwayTime {

namespace {

constexpr int kWorking = 3;
using Clock = engine::ClockService::Clock;

Clock::duration Seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

// Falls back on the component held by the GameManager's object when localPush::instance is empty;
// null when neither exists.
localPush* PushManager() {
    if (auto* push = localPush::instance.get()) return push;
    if (auto* gm = GameManager::instance.get())
        if (auto* holder = gm->obj_PushManager.get()) return holder->GetComponent<localPush>();
    return nullptr;
}

Firebase_Events* Events() {
    if (auto* gm = GameManager::instance.get())
        if (auto* holder = gm->obj_FirebaseEvent.get())
            if (auto* events = holder->GetComponent<Firebase_Events>()) return events;
    return Firebase_Events::Find();
}

}  // namespace

double SecondsSince(const std::string& lastFocus, double cap) {
    auto* clock = engine::ClockService::Current();
    return clock ? clock->SecondsSince(lastFocus, cap) : 0;
}

void ShiftGoldStamps(double secondsAway, const std::vector<int>& types, int villeCount,
                     const std::function<void(const std::string&, const TileSaveMap&)>& saved) {
    auto* data = DataManager::instance.get();
    auto* clock = engine::ClockService::Current();
    if (!data || !clock) return;
    const auto now = clock->Now();
    // Whole seconds, half to even: 2.5 becomes 2 and 3.5 becomes 4.
    const auto shift = Seconds(engine::RoundToEven(secondsAway));
    for (int i = 1; i <= villeCount; ++i) {
        const std::string code = fmt::format("V{:03}", i);
        // Cleared first, so a load that brings nothing can't pass off the previous village's tiles
        // as this one's.
        data->_TempDATAS_TileSave = nullptr;
        data->ES3_DATAS_TileTimeRenewLoad(code);
        // Shares the map with _TempDATAS_TileSave, so the records edited below are already in
        // place when the village is saved.
        const auto map = data->_TempDATAS_TileSave;
        if (!map || map->empty()) continue;
        for (auto& [tile, record] : *map) {
            std::string why;
            auto entry = TileEntry::Parse(record, &why);
            if (!entry) {
                engine::Log::Error("away time: {} tile {} kept as it is: {}", code, tile, why);
                continue;
            }
            if (entry->status != kWorking) continue;
            const auto index = static_cast<size_t>(entry->bldNum - 1);  // Parse keeps it in 1..281
            // A building number beyond the catalogue gets type 0, which the range check below
            // skips.
            const int type = index < types.size() ? types[index] : 0;
            if (type < 2 || type > 4) continue;
            auto s = clock->Parse(entry->stamp) + shift;
            // A stamp that would reach or pass now is set 4 s back: one 10 s old, shifted by 60 s,
            // would otherwise lie 50 s ahead.
            if (!(s < now)) s = now - std::chrono::seconds(4);
            entry->stamp = engine::ClockService::InvariantStamp(s);
            record = entry->ToRecord();
        }
        data->ES3_DATAS_TileTimeRenewSave(code);
        if (saved) saved(code, *map);
    }
    // Leaves an empty map in the scratch field, neither null nor the last village's tiles.
    data->_TempDATAS_TileSave = std::make_shared<TileSaveMap>();
}

std::string ComebackGift(double seconds, bool testMode) {
    constexpr double kDay = 86400;
    // Each limit belongs to the longer absence: exactly 604800 s gives "7-Day", one second less
    // "3-Day". In test mode 200 s lies between 180 and 240 and gives "7-Day".
    const double from3 = testMode ? 120 : 3 * kDay, from7 = testMode ? 180 : 7 * kDay,
                 from15 = testMode ? 240 : 15 * kDay, from30 = testMode ? 300 : 30 * kDay;
    if (!(seconds >= from3)) return "";  // also a negative or NaN absence
    if (seconds < from7) return "3-Day";
    if (seconds < from15) return "7-Day";
    if (seconds < from30) return "15-Day";
    return "30-Day";
}

void SendComebackGift(double seconds, bool testMode) {
    const std::string gift = ComebackGift(seconds, testMode);
    if (gift.empty()) return;
    if (auto* push = PushManager()) push->SendGiftItem(gift);
    else engine::Log::Error("comeback gift {} not sent: no push manager", gift);
}

bool WriteFocusStamp() {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    return prefs && clock && prefs->SetString(kFocusKey, clock->NowStamp());
}

void ReportQuit() {
    if (auto* events = Events()) events->Event_Quit();
}

bool ResumeAfterPause(bool paused, bool& isPaused, std::string& timeLastFocus) {
    if (paused) {
        isPaused = true;
        ReportQuit();
        return false;
    }
    // A resume with no pause before it counts nothing. After a pause the flag stays set until the
    // caller clears it, and timeLastFocus keeps its old value when there are no preferences.
    if (!isPaused) return false;
    if (auto* prefs = engine::Preferences::Current()) timeLastFocus = prefs->GetString(kFocusKey);
    return true;
}

}  // namespace AwayTime

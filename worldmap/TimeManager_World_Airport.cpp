// The airport's timers on the world clock: one shared arrival interval that frees accepted slots,
// and one 24-hour stamp per departure slot after which the oldest listed flight leaves.
#include <cmath>

#include "core/GameManager.h"
#include "core/JsonGameData.h"
#include "engine/base/Log.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "engine/ui/Text.h"
#include "worldmap/ChargeTimer.h"
#include "worldmap/FlightEntry.h"
#include "worldmap/System_Airport.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

namespace {

// A missing store and a refused write end in the same log line, and nothing is returned, so
// callers carry on as if the stamp had been stored.
void Write(const std::string& key, const std::string& value) {
    auto* prefs = engine::Preferences::Current();
    if (!prefs || !prefs->SetString(key, value)) engine::Log::Error("airport: the stamp {} can't be written", key);
}

void ShowOn(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

// State 2 is the one that counts as waiting for the arrival interval; a single such slot is enough
// to keep the timer alive in TimeLoad_AirportArrival.
bool AnyAccepted(const GameManager& gm) {
    for (int state : gm.spotAirport_arrivalSlot)
        if (state == 2) return true;
    return false;
}

// Entries that don't parse are skipped, so an index held only by an unreadable entry counts as not
// listed.
bool Listed(const GameManager& gm, int listIndex) {
    for (const auto& text : gm.DATAS_ListFlights)
        if (auto entry = FlightEntry::Parse(text); entry && entry->listIndex == listIndex) return true;
    return false;
}

// Falls back to the component on System_World's own object when obj_Airport is unset or carries
// none. The result can still be null, so callers test it.
System_Airport* AirportOf(const TimeManager_World& clock) {
    if (auto* holder = clock.obj_Airport.get())
        if (auto* airport = holder->GetComponent<System_Airport>()) return airport;
    auto* world = System_World::instance.get();
    return world ? world->GetComponent<System_Airport>() : nullptr;
}

}  // namespace

// Fills the cached preference keys. An empty first key is the sign that this hasn't run yet, which
// the departure methods test before they index the array.
void TimeManager_World::generateDeparturePrefSlot() {
    for (int i = 0; i < FlightEntry::kSlots; ++i) _timeDeparture[static_cast<size_t>(i)] = JsonGameData::DepartureKey(i);
}

// Running the tick straight after the write brings the remaining time and its text up to date
// without waiting for the next second.
void TimeManager_World::StampTime_AirportArrival() {
    if (auto* clock = engine::ClockService::Current()) Write(kArrivalKey, clock->NowStamp());
    TimerExcute_AirportArrival();
}

void TimeManager_World::StampTime_AirportDeparture(int listNum) {
    if (listNum < 0 || listNum >= FlightEntry::kSlots) return;
    if (_timeDeparture[0].empty()) generateDeparturePrefSlot();
    if (auto* clock = engine::ClockService::Current())
        Write(_timeDeparture[static_cast<size_t>(listNum)], clock->NowStamp());
    TimerExcute_AirportDeparture();
}

void TimeManager_World::TimeLoad_AirportArrival() {
    auto* prefs = engine::Preferences::Current();
    auto* gm = GameManager::instance.get();
    // No key means that no arrival interval is running, so there is nothing to restore.
    if (!prefs || !gm || !prefs->HasKey(kArrivalKey)) return;
    // A stamp without an interval (preferences and saves restored apart): restarted while a slot
    // waits for it, else dropped, so the tick never divides by zero.
    if (gm->spotAirport_arrivalRerollTime <= 0) {
        if (!AnyAccepted(*gm)) {
            prefs->DeleteKey(kArrivalKey);
            return;
        }
        auto* airport = AirportOf(*this);
        // The interval has to be set before StampTime_AirportArrival, whose tick returns early on
        // a zero one. Without an airport the fallback is 601 minus the level, so level 1 gives 600
        // s.
        gm->spotAirport_arrivalRerollTime =
            static_cast<float>(airport ? airport->ArrivalInterval(gm->spotAirport_level) : 601 - gm->spotAirport_level);
        engine::Log::Error("airport: arrival stamp without an interval; restarted at {} s",
                           gm->spotAirport_arrivalRerollTime);
        StampTime_AirportArrival();
        return;
    }
    MapTimers::RestartUnreadable(kArrivalKey, "arrival");
    TimerExcute_AirportArrival();
}

void TimeManager_World::TimeLoad_AirportDeparture() {
    auto* prefs = engine::Preferences::Current();
    auto* gm = GameManager::instance.get();
    auto* clock = engine::ClockService::Current();
    if (!prefs || !gm || !clock || gm->DATAS_ListFlights.empty()) return;
    if (_timeDeparture[0].empty()) generateDeparturePrefSlot();
    // A listed flight without a readable stamp would never leave: it leaves a day from now.
    for (const auto& text : gm->DATAS_ListFlights) {
        auto entry = FlightEntry::Parse(text);
        if (!entry) continue;
        const auto& key = _timeDeparture[static_cast<size_t>(entry->listIndex)];
        // The key alone proves nothing: the tick clears a finished slot by writing an empty stamp
        // and leaves the key in place.
        if (prefs->HasKey(key) && engine::ClockService::TryParse(prefs->GetString(key))) continue;
        engine::Log::Error("airport: flight {} had no readable departure stamp; it leaves a day from now", text);
        Write(key, clock->NowStamp());
    }
    TimerExcute_AirportDeparture();
}

void TimeManager_World::TimerExcute_AirportArrival() {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    auto* gm = GameManager::instance.get();
    if (!prefs || !clock || !gm || !prefs->HasKey(kArrivalKey)) return;
    timeStamp_airportArrival = prefs->GetString(kArrivalKey);
    const float interval = gm->spotAirport_arrivalRerollTime;
    rerollTime_airportArrival = interval;
    // Written as a negated comparison so that a NaN interval is turned away along with zero and
    // negative ones, before the division.
    if (!(interval > 0)) return;  // settled at the clock's start
    secPassed_airportArrival = clock->SecondsSince(timeStamp_airportArrival, maxWaittime);
    const double t = secPassed_airportArrival;
    // With 1500 s passed and an interval of 600 s, whole is 2, r is 300 and the remaining time is
    // 300 s.
    const double whole = std::floor(t / interval);
    // The cap comes before the cast because converting a double beyond int's range is undefined.
    const int k = whole > 1e6 ? 1000000 : static_cast<int>(whole);
    const auto r = static_cast<float>(std::trunc(std::fmod(t, static_cast<double>(interval))));
    airportArrival_shareCount = k;
    auto* airport = AirportOf(*this);
    if (k <= 0) {
        remainTime_airportArrival = interval - r;
        if (airport) ShowOn(airport->txt_arriavalTimer, TimerCalc(remainTime_airportArrival));
        return;
    }
    if (k > 1) arrivalCycleN = true;
    // The stamp moves to now before the airport is called, so the next tick doesn't count the same
    // intervals again. The share count and the flag are also set by then.
    Write(kArrivalKey, clock->NowStamp());
    remainTime_airportArrival = interval - r;
    if (airport) {
        ShowOn(airport->txt_arriavalTimer, TimerCalc(remainTime_airportArrival));
        airport->Check_NewArrival();
    } else {
        airportArrival_shareCount = 0;  // nothing to settle them; the slots wait for the airport
    }
}

void TimeManager_World::TimerExcute_AirportDeparture() {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    auto* gm = GameManager::instance.get();
    // With no flights listed, no departure stamp is read or cleared.
    if (!prefs || !clock || !gm || gm->DATAS_ListFlights.empty()) return;
    if (_timeDeparture[0].empty()) generateDeparturePrefSlot();
    auto* airport = AirportOf(*this);
    for (size_t i = 0; i < _timeDeparture.size(); ++i) {
        const std::string& key = _timeDeparture[i];
        if (!prefs->HasKey(key)) continue;
        timeStamp_airportDeparture[i] = prefs->GetString(key);
        if (timeStamp_airportDeparture[i].empty()) continue;
        secPassed_airportDeparture[i] = clock->SecondsSince(timeStamp_airportDeparture[i], maxWaittime);
        remainTime_airportDeparture[i] = timeLimitDeparture - static_cast<float>(secPassed_airportDeparture[i]);
        ShowOn(txt_departureTime[i], TimerCalc(remainTime_airportDeparture[i]));
        // Strictly greater: at exactly 86400 s the text reads "00:00" and the flight stays; it
        // leaves once more than that has passed.
        if (!(secPassed_airportDeparture[i] > timeLimitDeparture)) continue;
        // The row's text is let go at expiry, so a later flight in this slot shows its countdown
        // only after a row registers a text again.
        txt_departureTime[i] = nullptr;
        // An expired stamp of no listed flight (stores restored apart) is only cleared: it must not
        // take a newer flight away.
        if (Listed(*gm, static_cast<int>(i))) {
            // Listed returning true also proves that the list isn't empty, which front() needs.
            // The front entry leaves whichever slot's stamp ran out.
            const auto leaving = FlightEntry::Parse(gm->DATAS_ListFlights.front());
            if (leaving) {
                gm->bonus_Airport_SumFlightsVisitor -= leaving->visitors;
            } else {
                engine::Log::Error("airport: departing entry \"{}\" unreadable; its visitors stay counted",
                                   gm->DATAS_ListFlights.front());
            }
            // The flight's visitors come off the sum first, then the total is recomputed, and only
            // then is the top bar redrawn.
            gm->CalcTotalVisitor();
            if (auto* world = System_World::instance.get()) world->UI_refresh();
            gm->DATAS_ListFlights.erase(gm->DATAS_ListFlights.begin());
            gm->SaveFlights();
        }
        Write(key, "");
        timeStamp_airportDeparture[i].clear();
        if (airport) {
            // Runs after the entry is erased, so the rows are rebuilt from the shortened list.
            // RefreshDepartures is told whether the departures group is visible at the moment.
            airport->DoRefreshDataSource();
            auto* group = airport->group_departures.get();
            airport->RefreshDepartures(group && group->activeInHierarchy());
        }
        gm->SaveData();
    }
}

/*
 * Runs the airport on state kept in GameManager: the arrival slots, their shared timer, the
 * accepted flights and the level. Check_NewArrival is the central step, run when the modal opens
 * and after an upgrade: it unlocks slots, frees accepted ones whose interval has ended, draws new
 * flights and saves. Set_ArrivalFlight moves a waiting flight into the departures list, which
 * DoRefreshDataSource parses into rows before the list view is repainted. The clock,
 * TimeManager_World, shares its arrival counters with this code and stamps the start times.
 */
#include "worldmap/System_Airport.h"

#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Rounding.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/save/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "worldmap/FlightEntry.h"
#include "worldmap/FlightsList.h"
#include "worldmap/SpotModalParts.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

using namespace spot_parts;

namespace {

constexpr const char* kTabOn = "atlas_global/Frame_Button(Green)_s";
constexpr const char* kTabOff = "atlas_global/Frame_Button(Gray)_s";
const engine::Color kDim(1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 1);

// The clock's arrival counters; spares when the map has no clock.
struct Counters {
    int* shareCount;
    bool* cycleN;
};

// Hands out pointers, so that what Check_NewArrival writes lands in the clock itself. The spares
// are reset at each call without a clock; otherwise values written by an earlier call would carry
// over.
Counters ArrivalCounters() {
    static int spareCount = 0;
    static bool spareCycle = false;
    if (auto* clock = TimeManager_World::instance.get()) return {&clock->airportArrival_shareCount, &clock->arrivalCycleN};
    spareCount = 0;
    spareCycle = false;
    return {&spareCount, &spareCycle};
}

void PlayEffect(const engine::Ref<engine::GameObject>& fx, bool play) {
    auto* holder = fx.get();
    auto* effect = holder ? holder->GetComponent<engine::ParticleEffect>() : nullptr;
    if (!effect) return;
    if (play) effect->Play();
    else effect->Stop();
}

// Must follow SetText, since the size is taken from the text as it stands.
void Resize(const engine::Ref<engine::Text>& text) {
    if (auto* t = text.get()) t->gameObject().transform.sizeDelta = {t->PreferredWidth(), t->PreferredHeight()};
}

// Level 1 reads row 0, and lower levels read it too. A level past the table's end yields 0, which
// as a grade chance means the grade is not drawn.
int Row(const std::vector<int>& column, int level) {
    const auto row = static_cast<size_t>(std::max(level, 1) - 1);
    return row < column.size() ? column[row] : 0;
}

}  // namespace

// Loads the saved flights here because Start builds its rows from them.
void System_Airport::Awake() {
    if (auto* gm = GameManager::instance.get()) gm->LoadFlights();
}

void System_Airport::Start() {
    mItemDataList.clear();
    DoRefreshDataSource();
    // A tap before this first frame opened the modal, now hidden: its flag goes with it, or the
    // next tap would only "close" it and leave the first level held with nothing shown.
    Show(modal_spotAirport, false);
    isSpotAirportActive = false;
}

// Row level - 1 holds the price of leaving that level. Infinity for a missing row makes every
// "gold >= price" test fail for finite gold, so callers refuse the upgrade without a separate
// error path.
double System_Airport::UpgradePrice(int level) const {
    auto* world = System_World::instance.get();
    if (!world || level < 1 || static_cast<size_t>(level - 1) >= world->world_Airport_upgradeCost.size())
        return std::numeric_limits<double>::infinity();
    return world->world_Airport_upgradeCost[static_cast<size_t>(level - 1)];
}

// Slot 0 owns two objects and the later slots three each, so slot s starts at 3s - 1: slot 1 at 2,
// slot 4 at 11. The lock, at 3s + 1, is left to Check_NewArrival.
void System_Airport::ShowSlots(int slot, bool flight, bool accepted) {
    const size_t first = slot == 0 ? 0 : static_cast<size_t>(3 * slot - 1);
    Show(arrival_slot[first], flight);
    Show(arrival_slot[first + 1], accepted);
}

void System_Airport::Check_NewArrival() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    // A slot is -1 while locked, 0 when empty, 1 with a flight waiting and 2 once accepted. The
    // reference writes into GameManager's own state, which SaveData at the end stores.
    auto& slots = gm->spotAirport_arrivalSlot;
    const int level = gm->spotAirport_level;
    // Everything is hidden and slots 2 to 5 get their locks back first; the loops below then
    // reveal what the level and the slot states call for.
    for (auto& object : arrival_slot) Show(object, false);
    for (int s = 1; s < kSlots; ++s) Show(arrival_slot[static_cast<size_t>(3 * s + 1)], true);
    for (int s = 1; s < kSlots; ++s) {
        if (level < kSlotOpens[static_cast<size_t>(s)]) continue;
        Show(arrival_slot[static_cast<size_t>(3 * s + 1)], false);
        // Just a locked slot turns empty here. One already holding a flight keeps it, so running
        // this method again does not redraw waiting flights.
        if (slots[static_cast<size_t>(s)] == -1) slots[static_cast<size_t>(s)] = 0;
    }
    // Slot 1 is never locked.
    if (slots[0] == -1) slots[0] = 0;

    Counters counters = ArrivalCounters();
    // Entered when the timer has run out or the clock has counted at least one finished interval;
    // a timer still running with nothing counted is left alone.
    if (gm->spotAirport_arrivalRerollTime <= 0 || *counters.shareCount >= 1) {
        int accepted = 0;
        for (int state : slots) accepted += state == 2 ? 1 : 0;
        const int frees = std::min(*counters.shareCount, kSlots);
        // Each counted interval frees one accepted slot, the lowest first. States 2, 1, 2 with a
        // count of 1 become 0, 1, 2, leaving one accepted slot; the fill loop below then puts a
        // new flight in the first.
        for (int k = 0; k < frees; ++k) {
            for (auto& state : slots) {
                if (state != 2) continue;
                state = 0;
                --*counters.shareCount;
                --accepted;
                break;
            }
        }
        auto* clock = TimeManager_World::instance.get();
        // With no accepted slot left there is nothing to wait for, so the timer stops and its
        // stored start is removed. Otherwise a new interval starts and is stamped, unless cycleN
        // is set: then the remaining time is kept and the flag is used up.
        if (accepted <= 0) {
            *counters.shareCount = 0;
            gm->spotAirport_arrivalRerollTime = 0;
            if (auto* prefs = engine::Preferences::Current(); prefs && prefs->HasKey(TimeManager_World::kArrivalKey))
                prefs->DeleteKey(TimeManager_World::kArrivalKey);
            SetText(txt_arriavalTimer, "--:--");
        } else if (!*counters.cycleN) {
            gm->spotAirport_arrivalRerollTime = static_cast<float>(ArrivalInterval(level));
            SetText(txt_arriavalTimer, TimeManager_World::TimerCalc(gm->spotAirport_arrivalRerollTime));
            if (clock) clock->StampTime_AirportArrival();
        } else {
            *counters.cycleN = false;
            *counters.shareCount = 0;
        }
    }

    // Runs after the freeing above, so a slot emptied in this call is refilled in the same call.
    // Slots above the level are skipped and keep their lock.
    for (int s = 0; s < kSlots; ++s) {
        const auto i = static_cast<size_t>(s);
        if (s > 0 && level < kSlotOpens[i]) continue;
        if (slots[i] == 0) {
            ShowSlots(s, true, false);
            slots[i] = 1;
            const int grade = SetArrivalFlightGrade();
            // The draw returns grades 1 to 5 but the stored value is a picture index, 0 to 4. A
            // draw of 0, meaning no grade, is stored as -1; the picture is then left as it was and
            // the visitor count is 0.
            gm->spotAirport_arrivalGrade[i] = grade - 1;
            if (grade >= 1) SetSprite(icon_arriavalFlight[i], icon_flightImage[static_cast<size_t>(grade - 1)].c_str());
            gm->spotAirport_arrivalFlightCode[i] = SetFlightData();
            gm->spotAirport_arrivalVisitor[i] = SetArrivalVisitor(grade);
        } else if (slots[i] == 1) {
            ShowSlots(s, true, false);
            const int g = gm->spotAirport_arrivalGrade[i];
            if (g >= 0 && g < 5) SetSprite(icon_arriavalFlight[i], icon_flightImage[static_cast<size_t>(g)].c_str());
        } else if (slots[i] == 2) {
            ShowSlots(s, false, true);
            continue;
        } else {
            continue;
        }
        const auto& code = gm->spotAirport_arrivalFlightCode[i];
        SetText(txt_arriavalFlightCode[i], code ? *code : std::string());
        SetText(txt_arriavalVisitorCount[i], "+" + System_World::TextComma(gm->spotAirport_arrivalVisitor[i]));
    }
    // Clamped before SaveData, so a level above 300 is not written back.
    if (gm->spotAirport_level > kMaxLevel) gm->spotAirport_level = kMaxLevel;
    gm->SaveData();
    IconStatus();
}

int System_Airport::SetArrivalFlightGrade() {
    auto* gm = GameManager::instance.get();
    auto* world = System_World::instance.get();
    const int level = gm ? gm->spotAirport_level : 1;
    // A number from 0 to 999 is drawn before the map is checked, so the shared random sequence
    // advances either way.
    const int x = engine::Random::Shared().Range(0, 1000);
    if (!world) return 0;
    const std::vector<int>* columns[5] = {&world->table_grade1, &world->table_grade2, &world->table_grade3,
                                          &world->table_grade4, &world->table_grade5};
    int sum = 0;
    // The per-mille chances are added up until the sum passes the draw. With chances of 600 and
    // 300 for the first two grades, a draw of 650 is not below 600 but is below 900, giving grade
    // 2. If a row adds up to less than 1000, a draw beyond its sum gives 0.
    for (int g = 0; g < 5; ++g) {
        sum += Row(*columns[g], level);
        if (x < sum) return g + 1;
    }
    return 0;
}

// Two letters and a number from 100 to 999, such as "KQ407". Codes are not compared with those in
// use, so two flights may share one; nothing here may treat the code as a key.
std::string System_Airport::SetFlightData() {
    static constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    auto& random = engine::Random::Shared();
    std::string code;
    code += kLetters[random.Range(0, 26)];
    code += kLetters[random.Range(0, 26)];
    code += std::to_string(random.RangeInclusive(100, 999));
    return code;
}

float System_Airport::CalcBonusVisitor() const {
    auto* gm = GameManager::instance.get();
    if (!gm) return 1;
    float a = 1.0f + static_cast<float>(gm->totalLevel - 1) * 0.1f;
    a = a + static_cast<float>(gm->totalBed) * 0.01f;
    const float m = static_cast<float>(gm->level_Type0[2] + 2 * gm->level_Type0[7] + gm->level_Type2[4] +
                                       gm->level_Type5[2]) *
                    0.01f;
    const float s = static_cast<float>(gm->level_donkeyRoad_VilleU1 + 30 * gm->level_cableCar_VilleU1 +
                                       gm->level_mainSquare_VilleU1 + gm->level_parasol_VilleU2 +
                                       gm->level_oldCastle_VilleU3) *
                    0.01f;
    // The grouping fixes the order of the float additions; another order can change the last bits
    // and so a rounded visitor count.
    return s + (m + a);
}

// Base times a random 0.9 to 1.1 times the bonus factor: grade 3 with a draw of 1.05 and a factor
// of 2.5 gives 120 * 1.05 * 2.5 = 315. Grades outside 1 to 5 bring no visitors.
int System_Airport::SetArrivalVisitor(int grade) {
    const float r = engine::Random::Shared().Range(0.9f, 1.1f);
    const float factor = CalcBonusVisitor();
    if (grade < 1 || grade > 5) return 0;
    const float base = static_cast<float>(kGradeBase[static_cast<size_t>(grade - 1)]);
    return engine::RoundToInt((r * base) * factor);
}

// slotNum counts from 1, unlike the slot indexes elsewhere in this class. Every refusal returns
// before any state changes.
void System_Airport::Set_ArrivalFlight(int slotNum) {
    auto* gm = GameManager::instance.get();
    auto* world = System_World::instance.get();
    if (!gm || slotNum < 1 || slotNum > kSlots) return;
    const auto i = static_cast<size_t>(slotNum - 1);
    // Only a waiting flight is accepted: an empty, locked or accepted slot has nothing to list.
    if (gm->spotAirport_arrivalSlot[i] != 1) return;
    if (gm->DATAS_ListFlights.size() >= static_cast<size_t>(FlightEntry::kSlots)) {
        if (world) Alert(*world, 29);
        Sound(14);
        Haptic();
        return;
    }
    gm->spotAirport_arrivalSlot[i] = 2;
    ShowSlots(slotNum - 1, false, true);
    auto* clock = TimeManager_World::instance.get();
    // The timer is shared, so it starts only when none is running; a second flight accepted
    // meanwhile joins the current interval. At level 10 it starts at 600 - 10 + 1 = 591.
    if (gm->spotAirport_arrivalRerollTime <= 0) {
        gm->spotAirport_arrivalRerollTime = static_cast<float>(ArrivalInterval(gm->spotAirport_level));
        SetText(txt_arriavalTimer, TimeManager_World::TimerCalc(gm->spotAirport_arrivalRerollTime));
        if (clock) clock->StampTime_AirportArrival();
    }
    // The index follows that of the last listed flight and wraps to 0 after FlightEntry::kSlots -
    // 1. An empty list, or a last entry that can't be parsed, starts at 0. The departure stamp
    // below is filed under this index, not under the position in the list.
    int listIndex = 0;
    if (!gm->DATAS_ListFlights.empty()) {
        auto last = FlightEntry::Parse(gm->DATAS_ListFlights.back());
        listIndex = last ? (last->listIndex + 1) % FlightEntry::kSlots : 0;
    }
    FlightEntry entry;
    entry.listIndex = listIndex;
    // A stored grade of -1 becomes 0 here, so the saved entry holds a valid picture index.
    entry.grade = std::clamp(gm->spotAirport_arrivalGrade[i], 0, 4);
    const auto& code = gm->spotAirport_arrivalFlightCode[i];
    entry.code = code ? *code : std::string();
    entry.visitors = std::max(gm->spotAirport_arrivalVisitor[i], 0);
    // Raised before CalcTotalVisitor and UI_refresh, so both run with the new flight already
    // counted.
    gm->bonus_Airport_SumFlightsVisitor += entry.visitors;
    gm->CalcTotalVisitor();
    if (world) world->UI_refresh();
    gm->DATAS_ListFlights.push_back(entry.ToText());
    gm->SaveFlights();
    if (clock) clock->StampTime_AirportDeparture(listIndex);
    // The rows are rebuilt before the repaint, since the list text just added is not yet among
    // them.
    DoRefreshDataSource();
    RefreshDepartures(true);
    if (clock) clock->TimerExcute_AirportDeparture();
    Sound(14);
    IconStatus();
    gm->SaveData();
    Sound(28);
    Mission(kMissionAccept);
    Haptic();
}

// The count is updated on every call; with repaintList false the list view itself is left alone.
void System_Airport::RefreshDepartures(bool repaintList) {
    auto* gm = GameManager::instance.get();
    if (repaintList) {
        auto* holder = obj_scrollView.get();
        if (auto* list = holder ? holder->GetComponent<FlightsList>() : nullptr) list->SetNewList();
    }
    SetText(txt_departureCount, std::to_string(gm ? gm->DATAS_ListFlights.size() : 0) + " / 50");
}

void System_Airport::FillUpgradeTexts(int level) {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    SetText(txt_airportLevel, gm->Text_LevelFull(level));
    SetText(txt_airportBefore, System_World::TimerCalc(ArrivalInterval(level)));
    // One level shortens the interval by 1: level 10 shows 591 before and 590 after.
    SetText(txt_airportAfter, System_World::TimerCalc(ArrivalInterval(level) - 1));
    const double price = UpgradePrice(level);
    // An infinite price, from a missing table row, is shown as "-".
    SetText(txt_airportUpgradeCost, std::isfinite(price) ? System_World::TextBigComma(price) : "-");
    Resize(txt_airportUpgradeCost);
}

void System_Airport::UpgradeAirport() {
    auto* gm = GameManager::instance.get();
    auto* world = System_World::instance.get();
    if (!gm) return;
    const int level = gm->spotAirport_level;
    if (level >= kMaxLevel) {
        Show(obj_airportUpgradeCost, false);
        Show(obj_airportUpgradeCostMax, true);
        if (world) Alert(*world, 23);
        Sound(14);
        Haptic();
        return;
    }
    const double price = UpgradePrice(level);
    // Written as a negated >= so that a comparison with NaN is refused as well.
    if (!(gm->totalGold >= price)) {
        if (world) Alert(*world, 1);
        Sound(14);
        Haptic();
        return;
    }
    gm->totalGold -= price;
    gm->spotAirport_level = level + 1;
    const int now = gm->spotAirport_level;
    FillUpgradeTexts(now);
    PlayEffect(FX_airportUpgrade, true);
    if (world) world->UI_refresh();
    gm->SaveData();
    Sound(16);
    // Runs with the new level already stored: reaching level 10 opens slot 2 and fills it at once.
    // An arrival timer still running keeps the interval it started with.
    Check_NewArrival();
    SetFlightInfo();
    if (now < kMaxLevel) {
        if (!(gm->totalGold >= UpgradePrice(now))) SetSprite(btnImg_airportUpgrade, kGray);
    } else {
        SetSprite(btnImg_airportUpgrade, kGray);
        Show(obj_airportUpgradeCost, false);
        Show(obj_airportUpgradeCostMax, true);
    }
    IconStatus();
    Mission(kMissionUpgrade);
    Haptic();
}

// A toggle: called while the modal is open, it hides it and returns before any of the opening
// steps.
void System_Airport::ActiveModalAirport() {
    auto* gm = GameManager::instance.get();
    auto* world = System_World::instance.get();
    if (isSpotAirportActive) {
        if (world) world->PPV2_DofOff();
        Show(modal_spotAirport, false);
        Show(screen_depth1, false);
        isSpotAirportActive = false;
        Haptic();
        return;
    }
    if (gm) gm->_depth1 = true;
    Show(modal_spotAirport, true);
    Show(screen_depth1, true);
    isSpotAirportActive = true;
    if (world) {
        world->PPV2_DofOn();
        // Spot 5 is the airport, the same index IconStatus uses; the size test guards that access.
        if (auto* camera = world->spotCamera.get(); camera && world->point_spot.size() > 5)
            camera->SetWorldPosition(world->point_spot[5]);
    }
    PlayEffect(FX_airportUpgrade, false);
    if (gm) {
        // Capped in a local copy because the stored level is clamped only later, in
        // Check_NewArrival.
        const int level = std::min(gm->spotAirport_level, kMaxLevel);
        FillUpgradeTexts(level);
        if (level < kMaxLevel) {
            SetSprite(btnImg_airportUpgrade, gm->totalGold >= UpgradePrice(level) ? kBlue : kGray);
            Show(obj_airportUpgradeCost, true);
            Show(obj_airportUpgradeCostMax, false);
        } else {
            SetSprite(btnImg_airportUpgrade, kGray);
            Show(obj_airportUpgradeCost, false);
            Show(obj_airportUpgradeCostMax, true);
        }
    }
    Check_NewArrival();
    SetFlightInfo();
    // Reopens the tab used last. The haptic for opening comes from this call.
    Menu_Airport(lastMenu);
}

// Does nothing while _tempMultiSwitch is set. Otherwise it gives up _depth1, which opening took,
// and closes the airport info bubble if that is showing, so the bubble does not outlive the modal.
void System_Airport::DeactiveModalAirport() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    gm->_depth1 = false;
    if (auto* world = System_World::instance.get()) {
        world->PPV2_DofOff();
        auto* holder = world->obj_popupManager.get();
        if (auto* popups = holder ? holder->GetComponent<PopupManager>() : nullptr) {
            if (auto* bubble = popups->modal_airportInfo.get(); bubble && bubble->activeSelf())
                popups->DeactiveModalAirportInfo();
        }
    }
    Show(modal_spotAirport, false);
    Show(screen_depth1, false);
    isSpotAirportActive = false;
    Haptic();
}

void System_Airport::Menu_Airport(int index) {
    // An index outside 1 to 3 falls back to the arrivals tab, so lastMenu stays valid for the next
    // opening.
    if (index < 1 || index > 3) index = 1;
    lastMenu = index;
    for (size_t k = 0; k < 3; ++k) {
        const bool on = static_cast<int>(k) + 1 == index;
        SetSprite(btnImg_menu[k], on ? kTabOn : kTabOff);
        if (auto* label = txt_menu[k].get()) label->color = on ? engine::Color(1, 1, 1, 1) : kDim;
    }
    Show(group_arrivals, index == 1);
    Show(group_departures, index == 2);
    Show(group_flight, index == 3);
    if (index == 2) {
        DoRefreshDataSource();
        RefreshDepartures(true);
    } else if (index == 3) {
        SetFlightInfo();
    }
    Haptic();
}

// 125 per mille is 12.5 percent and shows as "12%", the half going to the even number. Each grade
// is rounded alone, so the five texts need not add up to 100.
std::string System_Airport::RatioText(int perMille) {
    const double percent = static_cast<double>(perMille) * 0.001 * 100;
    return std::to_string(engine::RoundToInt(percent)) + "%";
}

// Uses the same 0.9 to 1.1 spread as SetArrivalVisitor, and the two must change together. Factor
// 2.5 with base 40 gives "90 ~ 110".
std::string System_Airport::VisitorRangeText(float factor, int base) {
    const float lo = factor * 0.9f, hi = factor * 1.1f;
    const auto b = static_cast<float>(base);
    return System_World::TextComma(engine::RoundToInt(lo * b)) + " ~ " +
           System_World::TextComma(engine::RoundToInt(hi * b));
}

void System_Airport::SetFlightInfo() {
    auto* gm = GameManager::instance.get();
    auto* world = System_World::instance.get();
    const int level = gm ? gm->spotAirport_level : 1;
    const float factor = CalcBonusVisitor();
    for (size_t k = 0; k < 5; ++k) {
        SetText(txt_flightInfoVisitor[k], VisitorRangeText(factor, kGradeBase[k]));
        if (world) {
            const std::vector<int>* columns[5] = {&world->table_grade1, &world->table_grade2, &world->table_grade3,
                                                  &world->table_grade4, &world->table_grade5};
            SetText(txt_flightInfoRatio[k], RatioText(Row(*columns[k], level)));
        }
    }
    // Covers the three grades that start hidden: h = 0 is picture index 2, grade 3. Each has a
    // pair of objects, the even one for revealed and the odd one for hidden. Level 80 passes 30
    // and 75 but not 150, so grades 3 and 4 show and grade 5 stays hidden.
    for (size_t h = 0; h < 3; ++h) {
        const bool shown = level >= kGradeReveal[h];
        const size_t grade = h + 2;
        Show(obj_unlockLevelText[2 * h], shown);
        Show(obj_unlockLevelText[2 * h + 1], !shown);
        if (!shown) continue;
        SetSprite(icon_flightInfoHidden[h], icon_flightImage[grade].c_str());
        if (auto* t = txt_flightInfoVisitor[grade].get()) t->color = kDim;
        if (auto* f = frame_flightInfoSlot[grade].get()) f->color = engine::Color(1, 1, 1, 1);
    }
}

void System_Airport::DoRefreshDataSource() {
    auto* gm = GameManager::instance.get();
    mItemDataList.clear();
    if (!gm) {
        mTotalDataCount = 0;
        return;
    }
    for (const auto& text : gm->DATAS_ListFlights) {
        auto entry = FlightEntry::Parse(text);
        if (!entry) continue;  // the loaders keep unreadable entries out; none reaches a row
        FlightData row;
        // mId is the row's position and is renumbered at each rebuild, while _listIndex comes from
        // the saved entry and stays with the flight.
        row.mId = static_cast<int>(mItemDataList.size());
        row._listIndex = entry->listIndex;
        row._flightGrade = entry->grade;
        row._flightCode = entry->code;
        row._flightVisitor = entry->visitors;
        mItemDataList.push_back(std::move(row));
    }
    mTotalDataCount = static_cast<int>(mItemDataList.size());
}

// The pointer goes into mItemDataList and is valid only until the next DoRefreshDataSource, which
// clears that vector. An index out of range gives null.
const FlightData* System_Airport::GetItemDataByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(mItemDataList.size())) return nullptr;
    return &mItemDataList[static_cast<size_t>(index)];
}

void System_Airport::IconStatus() {
    if (auto* world = System_World::instance.get()) RefreshIcon(*world, 5);
}

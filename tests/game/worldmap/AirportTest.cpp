// The airport: the arrival timeline on the world clock, the upgrade's boundaries, the departures
// list and its view, the rolls, the texts of the flight-info tab and the departure entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpotsFixture.h"
#include "engine/base/Random.h"
#include "engine/base/Rounding.h"
#include "engine/ui/RecyclingList.h"
#include "scenes/WorldAirport.h"
#include "worldmap/FlightEntry.h"
#include "worldmap/FlightsList.h"
#include "worldmap/SpotButton.h"
#include "worldmap/System_Airport.h"

namespace {

using Slots = std::array<int, 5>;

// An entry is four fields joined by commas: the list slot, a small number, the flight code and the
// visitors. The text is what the saved list holds, so reading it back has to give the same text
// again.
TEST(FlightEntryTest, WritesAndReadsBackAndRefusesAnythingElse) {
    const FlightEntry entry{7, 2, "QX512", 131};
    EXPECT_EQ(entry.ToText(), "7,2,QX512,131");
    auto back = FlightEntry::Parse(entry.ToText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToText(), "7,2,QX512,131");
    // Each text breaks one rule: exactly four fields, a slot from 0 to 49, a second field below 5,
    // a code of two capitals and a number from 100 to 999, and visitors not below zero. Spaces,
    // exponents and letters in a number are refused too.
    for (const char* bad : {"", "7,2,QX512", "7,2,QX512,131,1", "50,2,QX512,131", "-1,2,QX512,131", "7,5,QX512,131",
                            "7,2,qx512,131", "7,2,QX099,131", "7,2,QX1000,131", "7,2,QX512,-3", "7, 2,QX512,131",
                            "7,2,QX512,1e3", "a,2,QX512,131"})
        EXPECT_FALSE(FlightEntry::Parse(bad)) << bad;
}

TEST(AirportTextTest, OddsAreWholePercentHalfToEven) {
    // The input is per mille, so 125 is 12.5 and goes down to the even 12, while 375 is 37.5 and
    // goes up to 38. In the same way 5 gives 0 and 15 gives 2.
    const std::pair<int, const char*> cases[] = {{125, "12%"}, {375, "38%"}, {0, "0%"}, {1000, "100%"}, {5, "0%"},
                                                 {15, "2%"}};
    for (auto [perMille, text] : cases) EXPECT_EQ(System_Airport::RatioText(perMille), text) << perMille;
}

// Adds the airport to the fixture's map and gives short access to its state. A slot holds -1 while
// locked, 0 when open but empty, 1 with a flight waiting and 2 once that flight is accepted; the
// tests compare all five at once.
class AirportTest : public SpotsFixture {
protected:
    // The assertion ends only this helper, not the calling test, so a missing airport is reported
    // here before the test goes on to use the pointer.
    void OpenAirport() {
        OpenMap();
        airport = world->GetComponent<System_Airport>();
        ASSERT_TRUE(airport);
    }
    void OpenMap() {
        SpotsFixture::OpenMap();
        // The airport is built only when the map came without one, so a map that already has it
        // does not get a second component. The zero-length step runs a frame without adding game
        // time.
        if (!world->GetComponent<System_Airport>()) {
            auto* canvas = engine::GameObject::Find("Canvas");
            auto* modals = engine::GameObject::Find("Canvas_WorldModals");
            scenes::BuildWorldAirport(canvas, modals, *world, timer, unlockInfo);
            engine_->Step(0.0f);
        }
        airport = world->GetComponent<System_Airport>();
    }
    Slots State() const { return gm_->spotAirport_arrivalSlot; }
    // The stamp exists only while the arrival timer runs, so its presence tells whether the timer
    // was started or stopped.
    bool HasArrivalStamp() const { return prefs_->HasKey(TimeManager_World::kArrivalKey); }
    System_Airport* airport = nullptr;
};

TEST_F(AirportTest, FirstPlayFillsOnlySlotOneAndShowsNoTimer) {
    OpenAirport();
    EXPECT_EQ(State(), (Slots{0, -1, -1, -1, -1}));
    airport->Check_NewArrival();
    EXPECT_EQ(State(), (Slots{1, -1, -1, -1, -1}));
    // The timer counts towards refilling accepted slots. A waiting flight needs none, so the text
    // stays blank and no stamp is written.
    EXPECT_EQ(TextOf(airport->txt_arriavalTimer), "--:--");
    EXPECT_FALSE(HasArrivalStamp());
    EXPECT_TRUE(FlightEntry::ValidCode(*gm_->spotAirport_arrivalFlightCode[0]));
    EXPECT_TRUE(airport->arrival_slot[0]->activeSelf());
    EXPECT_TRUE(airport->arrival_slot[4]->activeSelf());  // slot 2 locked
}

TEST_F(AirportTest, UpgradesOpenTheirSlotsAtOnceAndStopAtThreeHundred) {
    struct Case {
        int from;
        Slots after;
    };
    // Levels 10, 50, 100 and 200 open slots 2 to 5, and each start is one level below. The slots
    // are not reset between cases, so each row also holds the flights from the rows before.
    const Case cases[] = {{9, {1, 1, -1, -1, -1}}, {49, {1, 1, 1, -1, -1}}, {99, {1, 1, 1, 1, -1}},
                          {199, {1, 1, 1, 1, 1}}};
    OpenAirport();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        gm_->spotAirport_level = c.from;
        // Far more gold than the upgrade costs, so only the level decides the outcome.
        gm_->totalGold = 1e30;
        airport->Check_NewArrival();
        airport->UpgradeAirport();
        EXPECT_EQ(gm_->spotAirport_level, c.from + 1);
        EXPECT_EQ(State(), c.after);
    }
    gm_->spotAirport_level = 299;
    airport->UpgradeAirport();
    EXPECT_EQ(gm_->spotAirport_level, 300);
    EXPECT_TRUE(airport->obj_airportUpgradeCostMax->activeSelf());
    EXPECT_FALSE(airport->obj_airportUpgradeCost->activeSelf());
    // Reads off any earlier alert, so the next one checked comes from the refused upgrade.
    Alert();
    const double gold = gm_->totalGold;
    airport->UpgradeAirport();
    EXPECT_EQ(Alert(), "Alert/MaxLeveUpgradeLimit");
    EXPECT_EQ(gm_->spotAirport_level, 300);
    EXPECT_EQ(gm_->totalGold, gold);
    // Short of gold: alert 1 and nothing else.
    gm_->spotAirport_level = 5;
    // One gold below the price is the closest refusal; neither the level nor a slot may change on
    // it.
    gm_->totalGold = airport->UpgradePrice(5) - 1;
    airport->UpgradeAirport();
    EXPECT_EQ(Alert(), "Alert/OutOfGold");
    EXPECT_EQ(gm_->spotAirport_level, 5);
    // A stored level above the top is lowered.
    gm_->spotAirport_level = 340;
    airport->Check_NewArrival();
    EXPECT_EQ(gm_->spotAirport_level, 300);
}

TEST_F(AirportTest, TheArrivalTimerStartsOnceAndFreesTheLowestAcceptedSlots) {
    OpenAirport();
    // Puts the airport back to one open, empty slot with no timer, then lets Check_NewArrival open
    // and fill what the level allows. Interval and stamp are cleared together, because one without
    // the other is a state the clock would settle by itself.
    auto fresh = [&](int level) {
        gm_->spotAirport_level = level;
        gm_->spotAirport_arrivalSlot = {0, -1, -1, -1, -1};
        gm_->spotAirport_arrivalRerollTime = 0;
        prefs_->DeleteKey(TimeManager_World::kArrivalKey);
        airport->Check_NewArrival();
    };
    // The interval is 601 s minus the level: 600 at level 1, 301 at 300, and 541 at the level 60
    // used below.
    const std::pair<int, float> starts[] = {{1, 600}, {300, 301}};
    for (auto [level, interval] : starts) {
        SCOPED_TRACE(level);
        fresh(level);
        airport->Set_ArrivalFlight(1);
        EXPECT_EQ(gm_->spotAirport_arrivalRerollTime, interval);
        EXPECT_TRUE(HasArrivalStamp());
    }
    // Three slots accepted at level 60; 2.5 intervals later the two lowest come back.
    fresh(60);
    airport->Set_ArrivalFlight(1);
    const std::string stamp = prefs_->GetString(TimeManager_World::kArrivalKey);
    // Time has to pass before the next acceptances, or a restarted timer would write the same
    // stamp and go unnoticed.
    Play(5);
    airport->Set_ArrivalFlight(2);
    airport->Set_ArrivalFlight(3);
    EXPECT_EQ(prefs_->GetString(TimeManager_World::kArrivalKey), stamp);  // not restarted
    EXPECT_EQ(State(), (Slots{2, 2, 2, -1, -1}));
    const float interval = gm_->spotAirport_arrivalRerollTime;
    EXPECT_EQ(interval, 541);
    // Moves the clock without running frames, as if the game had been away. With the 5 s before
    // and the 1.5 s after, 1354 s have passed since the stamp, which is two whole intervals of 541
    // s and a part of a third.
    fake_.AdvanceSeconds(2.5 * interval - 5);
    Play(1.5);
    EXPECT_EQ(State(), (Slots{1, 1, 2, -1, -1}));
    // Slot 3 is still accepted, so the timer goes on with the interval it already had.
    EXPECT_EQ(gm_->spotAirport_arrivalRerollTime, interval);
    EXPECT_TRUE(HasArrivalStamp());
    // One more interval frees the third and the timer stops.
    Play(interval + 1);
    // With no accepted slot left there is nothing to refill, so interval, stamp and text are all
    // cleared together.
    EXPECT_EQ(State(), (Slots{1, 1, 1, -1, -1}));
    EXPECT_EQ(gm_->spotAirport_arrivalRerollTime, 0);
    EXPECT_FALSE(HasArrivalStamp());
    EXPECT_EQ(TextOf(airport->txt_arriavalTimer), "--:--");
}

TEST_F(AirportTest, TheListRefusesTheFiftyFirstWrapsItsIndexAndFlightsLeaveAfterADay) {
    OpenAirport();
    // 49 listed, the last in slot 49: the next takes slot 0, then the list is full.
    for (int k = 0; k < 49; ++k) gm_->DATAS_ListFlights.push_back(FlightEntry{k + 1, 0, "AB100", 0}.ToText());
    airport->Check_NewArrival();
    airport->Set_ArrivalFlight(1);
    ASSERT_EQ(gm_->DATAS_ListFlights.size(), 50u);
    // The new slot is the last entry's plus one, wrapped at 50: 49 leads to 0, which is free
    // because the prepared entries use 1 to 49.
    EXPECT_EQ(FlightEntry::Parse(gm_->DATAS_ListFlights.back())->listIndex, 0);
    // Sets the slot back to waiting by hand, so that only the full list can refuse the flight. The
    // refusal has to leave it waiting, or the flight would be lost without being listed.
    gm_->spotAirport_arrivalSlot[0] = 1;
    airport->Set_ArrivalFlight(1);
    EXPECT_EQ(Alert(), "Alert/FullOfAirplanes");
    EXPECT_EQ(State()[0], 1);
    EXPECT_EQ(gm_->DATAS_ListFlights.size(), 50u);
}

TEST_F(AirportTest, AFlightLeavesAtTheFirstTickAfterADayWithItsVisitors) {
    OpenAirport();
    airport->Check_NewArrival();
    const int visitors = gm_->spotAirport_arrivalVisitor[0];
    ASSERT_GT(visitors, 0);
    // Taken before acceptance, so the end of the test can show that the departure takes back
    // exactly what the flight had added.
    const int before = gm_->totalVisitor;
    airport->Set_ArrivalFlight(1);
    EXPECT_EQ(gm_->bonus_Airport_SumFlightsVisitor, visitors);
    EXPECT_GT(gm_->totalVisitor, before);
    airport->Menu_Airport(2);
    EXPECT_EQ(TextOf(airport->txt_departureCount), "1 / 50");
    // Stops half a second short of a day. The tick is called directly, so the moment of each check
    // is exact and does not depend on frames.
    fake_.AdvanceSeconds(86400 - 0.5);
    timer->TimerExcute_AirportDeparture();
    ASSERT_EQ(gm_->DATAS_ListFlights.size(), 1u);
    fake_.AdvanceSeconds(0.5);
    timer->TimerExcute_AirportDeparture();
    EXPECT_EQ(gm_->DATAS_ListFlights.size(), 1u) << "at exactly a day it stays";
    fake_.AdvanceSeconds(1);
    timer->TimerExcute_AirportDeparture();
    EXPECT_TRUE(gm_->DATAS_ListFlights.empty());
    EXPECT_EQ(gm_->bonus_Airport_SumFlightsVisitor, 0);
    EXPECT_EQ(gm_->totalVisitor, before);
    // The stamp's key ends in the flight's list slot, here 0. It has to be emptied, since a later
    // flight can be given the same slot.
    EXPECT_EQ(prefs_->GetString("TimerCheck_AirportDeparture0"), "");
    EXPECT_EQ(TextOf(airport->txt_departureCount), "0 / 50");
}

TEST_F(AirportTest, TheListViewShowsTheFlightsAndAReusedRowOnlyItsOwnCountdown) {
    OpenAirport();
    airport->Menu_Airport(2);
    auto* list = airport->obj_scrollView->GetComponent<engine::RecyclingList>();
    auto* flights = airport->obj_scrollView->GetComponent<FlightsList>();
    engine_->Step(0.0f);
    EXPECT_TRUE(list->ShownIndices().empty());
    EXPECT_EQ(TextOf(airport->txt_departureCount), "0 / 50");
    // A null row tells the list that there is nothing to show at that index; the same holds below
    // for the index after the last flight and for a negative one.
    EXPECT_EQ(flights->OnGetItemByIndex(*list, 0), nullptr);
    airport->Check_NewArrival();
    airport->Set_ArrivalFlight(1);
    engine_->Step(0.0f);
    auto* row = list->ShownRow(0);
    ASSERT_TRUE(row);
    auto* item = row->GetComponent<Item_Flight>();
    EXPECT_EQ(item->txt_flightCode->text(), *gm_->spotAirport_arrivalFlightCode[0]);
    EXPECT_EQ(item->txt_visitorCount->text(), "+" + std::to_string(gm_->spotAirport_arrivalVisitor[0]));
    EXPECT_EQ(item->txt_departureTime->text(), "1d 00h");
    EXPECT_EQ(flights->OnGetItemByIndex(*list, 1), nullptr);
    EXPECT_EQ(flights->OnGetItemByIndex(*list, -1), nullptr);
    // The same row bound to a flight of another slot gives up slot 0.
    FlightData other;
    // Rows are reused, and the timer keeps one text for each list slot. If slot 0 still pointed to
    // this row after it was bound to slot 7, two countdowns would write into the same text.
    other._listIndex = 7;
    other._flightCode = "ZZ999";
    item->SetItemData(other, 0);
    EXPECT_EQ(timer->txt_departureTime[0].get(), nullptr);
    EXPECT_EQ(timer->txt_departureTime[7].get(), item->txt_departureTime.get());
}

TEST_F(AirportTest, VisitorsLieInTheRangeTheInfoTabShowsWithTheCableCarThirtyTimes) {
    struct Case {
        int totalLevel, bed, cableCar, mainSquare;
        float factor;
    };
    // Starting from 1.0, each total level above the first adds 0.1, each bed 0.01, the main square
    // 0.01 a level and the cable car 0.3, thirty times as much. Level 11 therefore gives 2.0, as
    // do 100 beds.
    const Case cases[] = {{1, 0, 0, 0, 1.0f}, {11, 0, 0, 0, 2.0f}, {1, 100, 0, 0, 2.0f}, {1, 0, 1, 0, 1.3f},
                          {1, 0, 0, 1, 1.01f}};
    OpenAirport();
    for (const Case& c : cases) {
        gm_->totalLevel = c.totalLevel;
        gm_->totalBed = c.bed;
        gm_->level_cableCar_VilleU1 = c.cableCar;
        gm_->level_mainSquare_VilleU1 = c.mainSquare;
        EXPECT_FLOAT_EQ(airport->CalcBonusVisitor(), c.factor) << c.totalLevel << " " << c.cableCar;
    }
    gm_->totalLevel = 12;
    const float f = airport->CalcBonusVisitor();
    for (int grade = 1; grade <= 5; ++grade) {
        const int base = System_Airport::kGradeBase[static_cast<size_t>(grade - 1)];
        // The roll may lie 10 percent to either side of the grade's base times the bonus. The
        // bounds are rounded by the engine's own function, so that both ends still count as
        // inside.
        const int lo = engine::RoundToInt(f * 0.9f * static_cast<float>(base));
        const int hi = engine::RoundToInt(f * 1.1f * static_cast<float>(base));
        for (int k = 0; k < 200; ++k) {
            const int v = airport->SetArrivalVisitor(grade);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    // Grade 0 is the result of a roll that hit no grade, and it brings no visitors.
    EXPECT_EQ(airport->SetArrivalVisitor(0), 0);
}

TEST_F(AirportTest, TheGradeRollFollowsTheRowsBoundaries) {
    OpenAirport();
    // One-row tables replace the real ones, and level 1 reads row 0. Added up, the grades end at
    // 100, 300, 600, 850 and 950, so 299 is still grade 2 and 300 is already grade 3.
    world->table_grade1 = {100};
    world->table_grade2 = {200};
    world->table_grade3 = {300};
    world->table_grade4 = {250};
    world->table_grade5 = {100};  // adds up to 950: the last 50 give no grade
    gm_->spotAirport_level = 1;
    // Find seeds whose first draw of 0..999 lands on each boundary's side.
    const std::pair<int, int> want[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {599, 3}, {600, 4},
                                        {849, 4}, {850, 5}, {949, 5}, {950, 0}, {999, 0}};
    for (auto [x, grade] : want) {
        // The roll takes one Range(0, 1000): replay a seed that gives x.
        uint64_t seed = 0;
        // Tries seeds in turn until the first draw is x. The probe must ask for the same range as
        // the roll, because another range could turn the same seed into another number.
        for (;; ++seed) {
            engine::Random probe(seed);
            if (probe.Range(0, 1000) == x) break;
        }
        // Seeding comes directly before the roll; a draw in between would use up the number that
        // was searched for.
        engine::Random::Shared().Seed(seed);
        EXPECT_EQ(airport->SetArrivalFlightGrade(), grade) << x;
    }
}

TEST_F(AirportTest, TheFlightTabRevealsTheTopGradesAtTheirLevels) {
    struct Case {
        int level;
        bool g3, g4, g5;
    };
    // Grade 3 is revealed at level 30, which the pair 29 and 30 brackets. Grade 4 is shown at 75
    // and grade 5 at 150.
    const Case cases[] = {{29, false, false, false}, {30, true, false, false}, {75, true, true, false},
                          {150, true, true, true}};
    OpenAirport();
    for (const Case& c : cases) {
        gm_->spotAirport_level = c.level;
        airport->SetFlightInfo();
        // Text 0 is shown once grade 3 is revealed and text 1 in its place until then, so exactly
        // one of them is active. Texts 2 and 4 are the revealed ones of grades 4 and 5.
        EXPECT_EQ(airport->obj_unlockLevelText[0]->activeSelf(), c.g3) << c.level;
        EXPECT_EQ(airport->obj_unlockLevelText[1]->activeSelf(), !c.g3) << c.level;
        EXPECT_EQ(airport->obj_unlockLevelText[2]->activeSelf(), c.g4) << c.level;
        EXPECT_EQ(airport->obj_unlockLevelText[4]->activeSelf(), c.g5) << c.level;
        // A hidden grade never arrives.
        EXPECT_EQ(world->table_grade3[static_cast<size_t>(c.level - 1)] > 0, c.g3);
        EXPECT_EQ(world->table_grade5[static_cast<size_t>(c.level - 1)] > 0, c.g5);
    }
}

TEST_F(AirportTest, StateOutOfStepIsSettledAtTheClocksStart) {
    // A stamp without an interval: dropped with no accepted slot, restarted with one.
    prefs_->SetString(TimeManager_World::kArrivalKey, engine::ClockService::Stamp(kClockStart));
    OpenAirport();
    // The settling is done as the world clock runs, so a second has to be played before the state
    // is read.
    Play(1);
    EXPECT_FALSE(HasArrivalStamp());
    RestartGame();
    // An accepted slot with no interval would wait for a refill that has no end. The state is
    // saved before the map opens, and the clock then gives it the level 1 interval of 600 s.
    gm_->spotAirport_arrivalSlot = {2, -1, -1, -1, -1};
    gm_->spotAirport_arrivalRerollTime = 0;
    gm_->SaveData();
    prefs_->SetString(TimeManager_World::kArrivalKey, engine::ClockService::Stamp(kClockStart));
    OpenAirport();
    Play(1);
    EXPECT_EQ(gm_->spotAirport_arrivalRerollTime, 600);
    EXPECT_TRUE(HasArrivalStamp());
    // A listed flight without a stamp gets one now; an expired stamp of no listed flight only
    // clears.
    RestartGame();
    gm_->DATAS_ListFlights = {FlightEntry{3, 0, "AB123", 40}.ToText()};
    gm_->bonus_Airport_SumFlightsVisitor = 40;
    gm_->SaveFlights();
    // Thirty hours is past the one-day stay, but no listed flight uses slot 9. The flight in slot
    // 3 and its visitors must not be touched by this expiry.
    prefs_->SetString("TimerCheck_AirportDeparture9", engine::ClockService::Stamp(kClockStart - std::chrono::hours(30)));
    OpenAirport();
    Play(1);
    EXPECT_EQ(gm_->DATAS_ListFlights.size(), 1u);
    EXPECT_EQ(prefs_->GetString("TimerCheck_AirportDeparture9"), "");
    EXPECT_FALSE(prefs_->GetString("TimerCheck_AirportDeparture3").empty());
}

}  // namespace

namespace {

TEST_F(AirportTest, AFlightsFileWithBadEntriesKeepsTheSoundOnesAndCountsTheirVisitors) {
    // The second entry has a 9 where at most 4 is allowed, the third is no entry at all, and the
    // last repeats list slot 2, where the first one read is kept. The sum is then 30 + 20 = 50
    // instead of the stored 170.
    gm_->DATAS_ListFlights = {"0,0,AB100,30", "1,9,AB101,50", "broken", "2,1,CD200,20", "2,1,CD201,70"};
    gm_->bonus_Airport_SumFlightsVisitor = 170;
    gm_->SaveFlights();
    // Emptied so that what is compared below can only have come from the file.
    gm_->DATAS_ListFlights.clear();
    gm_->LoadFlights();
    EXPECT_EQ(gm_->DATAS_ListFlights, (std::vector<std::string>{"0,0,AB100,30", "2,1,CD200,20"}));
    EXPECT_EQ(gm_->bonus_Airport_SumFlightsVisitor, 50);
    // A sound file leaves the stored sum alone.
    gm_->bonus_Airport_SumFlightsVisitor = 50;
    gm_->SaveFlights();
    gm_->LoadFlights();
    EXPECT_EQ(gm_->DATAS_ListFlights.size(), 2u);
    EXPECT_EQ(gm_->bonus_Airport_SumFlightsVisitor, 50);
}

}  // namespace

namespace {

TEST_F(AirportTest, OnlyAWaitingFlightIsAccepted) {
    OpenAirport();
    airport->Check_NewArrival();
    airport->Set_ArrivalFlight(1);
    const int sum = gm_->bonus_Airport_SumFlightsVisitor;
    // Again on the accepted slot, on a locked one and outside 1..5: nothing is listed twice.
    for (int slot : {1, 2, 0, 6}) airport->Set_ArrivalFlight(slot);
    EXPECT_EQ(gm_->DATAS_ListFlights.size(), 1u);
    EXPECT_EQ(gm_->bonus_Airport_SumFlightsVisitor, sum);
    // The accepted slot stays accepted and the locked ones stay locked. The numbers 0 and 6 have
    // to be refused before they are used as an index into the five slots.
    EXPECT_EQ(State(), (Slots{2, -1, -1, -1, -1}));
}

}  // namespace

namespace {

// Walks the object and its children depth first and keeps the texts that have a translation term.
// Active state is not asked, so captions in closed tabs are measured too; texts without a term,
// such as plain numbers, are left out.
void Captions(engine::GameObject& obj, std::vector<engine::Text*>& out) {
    if (auto* t = obj.GetComponent<engine::Text>(); t && t->HasTerm()) out.push_back(t);
    for (int i = 0; i < obj.ChildCount(); ++i) Captions(*obj.GetChild(i), out);
}

TEST_F(AirportTest, EveryCaptionOfTheAirportFitsItsBoxInEveryLanguage) {
    gm_->totalLevel = 10;
    OpenAirport();
    for (const char* canvas : {"Canvas", "Canvas_WorldModals"})
        scenes::FitButtonAndTitleLabels(*engine::GameObject::Find(canvas));
    std::vector<engine::Text*> captions;
    Captions(*airport->modal_spotAirport, captions);
    Captions(*world->btn_spotUI[5], captions);
    // Guards against a walk that finds next to nothing, with which the loops below would pass
    // without checking anything.
    ASSERT_GT(captions.size(), 15u);
    for (int language = 1; language <= engine::Localization::kLanguageCount; ++language) {
        ASSERT_TRUE(localization_.SetLanguage(language));
        for (auto* t : captions) {
            const std::string& name = t->gameObject().name();
            // A text equal to its own term means that the language has no entry for it.
            EXPECT_NE(t->text(), t->term()) << name << " " << language;
            const auto box = t->gameObject().transform.sizeDelta;
            // A wrapping text may be wider than its box when laid out on one line, so its width
            // limit is lifted and only the height has to hold.
            EXPECT_LE(t->PreferredWidth(), box.x + (t->wrap ? 1e6f : 0)) << name << " " << language << " " << t->text();
            EXPECT_LE(t->PreferredHeight(), box.y) << name << " " << language << " " << t->text();
        }
    }
}

}  // namespace

namespace {

TEST_F(AirportTest, MissionsOpenTheAirportAndAcceptanceAndUpgradeAdvanceThem) {
    gm_->totalLevel = 10;
    OpenAirport();
    for (int kind : {27, 31}) {
        todo->ShortCut(kind);
        EXPECT_TRUE(airport->isSpotAirportActive) << kind;
        // Opening may leave the tap guard armed, so it is lowered before the close. The close has
        // to release _depth1 too, or the map would still count a panel as open.
        gm_->_tempMultiSwitch = false;
        airport->DeactiveModalAirport();
        EXPECT_FALSE(airport->isSpotAirportActive) << kind;
        EXPECT_FALSE(gm_->_depth1) << kind;
    }
    todo->pickNumIndex = 27;
    // The last number is the progress: accepting one flight has to turn "0,5,0" into "0,5,1" and
    // leave the other two as they are.
    todo->todo_dataString = "0,5,0";
    todo->Add_ToDoList();
    ASSERT_TRUE(todo->dickList_ToDoData.contains(27));
    airport->Set_ArrivalFlight(1);
    EXPECT_EQ(todo->dickList_ToDoData.at(27), "0,5,1");
}

TEST_F(AirportTest, TheButtonIsAbleWhileAFlightWaitsOrTheGoldCoversTheLevel) {
    struct Case {
        Slots slots;
        double gold;
        bool able;
    };
    gm_->totalLevel = 10;
    OpenAirport();
    const double price = airport->UpgradePrice(1);
    // One waiting flight in any slot is enough without gold. With none waiting the upgrade price
    // decides, and the exact price is enough while one gold less is not. An open but empty slot
    // does not count as waiting.
    const Case cases[] = {{{1, -1, -1, -1, -1}, 0, true},         {{2, 1, -1, -1, -1}, 0, true},
                          {{2, -1, -1, -1, -1}, price - 1, false}, {{2, -1, -1, -1, -1}, price, true},
                          {{0, -1, -1, -1, -1}, 0, false}};
    auto* button = world->btn_spotUI[5]->GetComponent<SpotButton>();
    for (const Case& c : cases) {
        gm_->spotAirport_arrivalSlot = c.slots;
        gm_->totalGold = c.gold;
        button->IconStatus();
        EXPECT_EQ(button->icon_spotStatusAble->activeSelf(), c.able) << c.gold;
        EXPECT_EQ(button->icon_spotStatus->activeSelf(), !c.able) << c.gold;
    }
    // Locked below island level 10.
    gm_->totalLevel = 9;
    button->SpotStatusCheck();
    EXPECT_TRUE(button->icon_spotLocker->activeSelf());
}

}  // namespace

namespace {

// The airport opened before the map's first frame is hidden by its start, and its flag goes with
// it: the next tap opens the modal instead of "closing" the hidden one and leaving the first level
// held with nothing shown (found by the monkey).
TEST_F(AirportTest, TheStartHidesAnEarlyModalAndForgetsItWasOpen) {
    OpenAirport();
    gm_->totalLevel = 10;
    airport->ActiveModalAirport();
    ASSERT_TRUE(airport->isSpotAirportActive);
    // Called by hand to get the order in which the modal is opened first and the start runs
    // afterwards.
    airport->Start();
    EXPECT_FALSE(airport->isSpotAirportActive);
    EXPECT_FALSE(airport->modal_spotAirport->activeSelf());
    // The early opening had raised this flag, and a tap is not taken while another panel holds it.
    // It is lowered so that the next call is judged by the airport's own flag alone.
    gm_->_depth1 = false;
    airport->ActiveModalAirport();
    EXPECT_TRUE(airport->modal_spotAirport->activeSelf());
    EXPECT_TRUE(gm_->_depth1);
}

}  // namespace

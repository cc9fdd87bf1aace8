/*
 * Runs the analytics calls of Firebase_Events against a recording backend and compares each
 * recorded event with its expected name and ordered parameters. The values travel one way: a
 * fixture writes them into the GameManager or a village, an Event_ method reads them, and the
 * recorder keeps the result in analytics_->events. The first fixture needs just a started game.
 * The second adds a village, a stored inventory and a fixed clock, because the quit and purchase
 * events also report income, collected buildings and the date. Both install the recorder in
 * platform_ before any event is logged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "../RecordingAnalytics.h"
#include "../core/GameFixture.h"
#include "services/Firebase_Events.h"

namespace {

// The raw pointers are observers: platform_ owns the recorder, and the GameManager's object owns
// the events component. Nothing here deletes them.
class Firebase_EventsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto analytics = std::make_unique<RecordingAnalytics>();
        // The address has to be taken before the move, since the local unique_ptr is null
        // afterwards.
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        gm_ = StartGame();
        events_ = gm_->gameObject().AddComponent<Firebase_Events>();
        // The test expects Firebase_Events::Find() to return the component on this very object, so
        // the link is made right after the component is added.
        gm_->obj_FirebaseEvent = &gm_->gameObject();
    }
    RecordingAnalytics* analytics_ = nullptr;
    GameManager* gm_ = nullptr;
    Firebase_Events* events_ = nullptr;
};

// Three calls are made first and checked together afterwards, so this also shows that events are
// kept in call order.
TEST_F(Firebase_EventsTest, FoundThroughTheGameStateAndLoggedWithTheirParameters) {
    ASSERT_EQ(events_, Firebase_Events::Find());
    // The three values differ, so a parameter filled from the wrong field gives a wrong number: 9
    // for the island, 4 for the second village, 3 for the play count.
    gm_->totalLevel = 9;
    gm_->reachedLevel_VilleU2 = 4;
    gm_->playCount = 3;
    events_->Event_TutorialStart();
    events_->Event_VilleLevelUp("V002");
    events_->Event_VilleLevelUp("V009");  // no such village: its level reads 0
    using Param = platform::Analytics::Param;
    // An assertion rather than an expectation: the lines below index entries 0 to 2 and must not
    // run on a shorter list.
    ASSERT_EQ(analytics_->events.size(), 3u);
    EXPECT_EQ(analytics_->events[0].first, platform::Analytics::kEventTutorialBegin);
    // The expected value is spelled as int64_t because a parameter carries a type as well as a
    // number.
    EXPECT_EQ(analytics_->events[0].second, (std::vector<Param>{{"tutorial_tryPlay", int64_t{3}}}));
    EXPECT_EQ(analytics_->events[1],
              std::make_pair(std::string("Village_Levelup"),
                             std::vector<Param>{{"Velmorine_Lv", int64_t{9}}, {"Village_id", std::string("V002")},
                                                {"Village_Lv", int64_t{4}}}));
    // Only the last parameter is compared, which is where the village level stands. For "V009" it
    // must still be present, with the value 0.
    EXPECT_EQ(analytics_->events[2].second.back(), (Param{"Village_Lv", int64_t{0}}));
}

}  // namespace

// ---- Every event with its name and its ordered, typed parameters.

#include <cmath>
#include <functional>

#include "../village/VillageFixture.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "village/CopyRecord.h"
#include "worldmap/System_World.h"

namespace {

using Param = platform::Analytics::Param;
using Params = std::vector<Param>;

// Fixture for the full event table. It fills the GameManager with known numbers, and the expected
// parameters in the test repeat them as literals, so changing a value here means changing it there
// too.
class EventTableTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        auto analytics = std::make_unique<RecordingAnalytics>();
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        // This is 1798275600 seconds after the Unix epoch, or 2026-12-26 09:00:00 UTC, the instant
        // the quit cases expect as "2026-12-26T09:00:00Z".
        fake_.Set(std::chrono::system_clock::time_point{std::chrono::seconds(1798275600)});
        clock_ = std::make_unique<engine::ClockService>(fake_.Source(), &engine_->dispatcher());
        engine::ClockService::SetCurrent(clock_.get());
        engine_->Step(0.02f);
        events_ = gm_->gameObject().AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = &gm_->gameObject();
        auto& g = *gm_;
        g.totalLevel = 9, g.playCount = 3, g.totalGold = 1234.5, g.totalMati = 77, g.totalLava = 150;
        // The village visitors add up to the total, 30 + 20 + 10 = 60, yet each of the four is
        // reported as its own parameter.
        g.totalWorker = 21, g.totalVisitor = 60, g.visitor_VilleU1 = 30, g.visitor_VilleU2 = 20;
        g.visitor_VilleU3 = 10, g.reachedLevel_VilleU1 = 4, g.reachedLevel_VilleU2 = 6, g.reachedLevel_VilleU3 = 2;
        g.spotNewHarbor_level = 2, g.spotRecycle_level = 3, g.spotRecycle_maxGabage = 500, g.totalGarbage = 120;
        // The total of 15 deliberately differs from the sum of the villages, 5 + 4 + 3 = 12. The
        // quit event reports both, so mixing up the two sources would show.
        g.totalBldNum = 15, g.totalBuildings_VilleU1 = 5, g.totalBuildings_VilleU2 = 4, g.totalBuildings_VilleU3 = 3;
        g.stepTutorial = 100, g.level_cableCar_VilleU1 = 5;
    }
    void TearDown() override {
        // The current clock is a raw pointer to clock_, which dies with the fixture after
        // TearDown. Clearing it first means the base teardown no longer sees this clock.
        engine::ClockService::SetCurrent(nullptr);
        VillageFixture::TearDown();
    }
    // These three builders fix the value type of an expected parameter: integer, double or text. D
    // matters for whole numbers such as 10, which must be expected as a double. T makes a
    // std::string so that the text is stored, not a character pointer.
    static Param I(const char* name, int64_t v) { return {name, v}; }
    static Param D(const char* name, double v) { return {name, v}; }
    static Param T(const char* name, const char* v) { return {name, std::string(v)}; }

    RecordingAnalytics* analytics_ = nullptr;
    Firebase_Events* events_ = nullptr;
    // Declared before clock_, which is built from its source. Members are destroyed in reverse
    // order, so the clock goes first and never outlives the source.
    engine::FakeClockSource fake_;
    std::unique_ptr<engine::ClockService> clock_;
};

// Table test over the events. The setup builds two different inventories, one saved in the store
// and one held by the village, so that the two quit cases at the end can tell which was read.
TEST_F(EventTableTest, EveryOperationLogsItsNameAndParametersInOrder) {
    const std::string value = platform::Analytics::kParamValue;
    auto V = [&](int64_t v) { return Param{value, v}; };
    const Param lv = I("Velmorine_Lv", 9);
    // A working hotel copy in the store (what the map reads) and, in the village's own inventory
    // only, a second copy of it and a residence.
    auto* village = MakeVillage("V002");
    // Finds the first type 2 building of the catalogue. The search relies on the catalogue holding
    // one.
    size_t hotel = 0;
    while (village->bld_Type[hotel] != 2) ++hotel;
    // A copy's gold is earned per interval, so a gold value of interval * 7 stands for 7 gold per
    // second whatever the catalogue's interval is.
    const double interval = village->bld_Earn_Gold_Cooltime[hotel];
    auto copy = [&](int bldNum, int serial, int status, double gold) {
        CopyRecord c;
        c.bldNum = bldNum, c.serial = serial, c.globalSerial = serial, c.status = status, c.earnGold = gold;
        return c.ToText();
    };
    // Building numbers start at 1 and catalogue indices at 0, so index 0 is building 1.
    const int hotelNum = static_cast<int>(hotel) + 1;
    village->DATAS_Inventory[hotelNum] = {copy(hotelNum, 1, 3, interval * 7)};
    // The save must come between the two inventory edits. At this point the store holds one hotel
    // copy worth 7 gold per second; the additions below stay in the village alone.
    data_->ES3_DATAS_Inventory("save");
    // The second hotel copy adds 3 per second, so the village's own rate is 7 + 3 = 10. Its status
    // is 4 instead of 3, and the expected 10 shows that it counts as earning too.
    village->DATAS_Inventory[hotelNum].push_back(copy(hotelNum, 2, 4, interval * 3));
    // Picks number 1 or 2, whichever is not the hotel, so the hotel's list is not overwritten. It
    // earns nothing but raises the collected count to 2; the hotel's two copies count once.
    village->DATAS_Inventory[hotelNum == 1 ? 2 : 1] = {copy(hotelNum == 1 ? 2 : 1, 1, 0, 0)};
    // Read from the catalogue instead of written as literals, so a change of the building data
    // does not break the expectations.
    const int64_t grade0 = village->bld_Rank[0], type0 = village->bld_Type[0];
    const int64_t group0 = village->bld_VilleGroup[0], unlock0 = village->bld_Unlock_Lv[0];
    // The events are called with index 0 but must report building number 1.
    const Params building0{I("Bldg_num", 1), I("Bldg_grade", grade0), I("Bldg_type", type0)};
    // The first list is taken by value and extended, so shared lists such as v2 and building0 stay
    // unchanged between cases.
    auto concat = [](Params a, const Params& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The level 6 is reachedLevel_VilleU2, the level that belongs to "V002".
    const Params v2{lv, T("Village_id", "V002"), I("Village_Lv", 6)};
    const Params recycling{lv, I("totalVisitor", 60), I("Village001_Visitor", 30), I("Village002_Visitor", 20),
                           I("Village003_Visitor", 10), I("Recycling_Lv", 3), I("maxGarbage", 500),
                           I("totalGarbage", 120)};
    // Expected quit parameters in full. Only the gold rate and the number of collected buildings
    // depend on where the game is left, so they are the only arguments.
    auto quit = [&](double goldPerSec, int64_t collected) {
        return Params{I("PlayCount", 3), lv, D("totalGold", 1234.5), I("totalMati", 77), I("totalLava", 150),
                      I("totalWorker", 21), I("totalVisitor", 60), I("Village001_Lv", 4), I("Village002_Lv", 6),
                      I("Village003_Lv", 2), I("Village001_Visitor", 30), I("Village002_Visitor", 20),
                      I("Village003_Visitor", 10), I("Newport_Lv", 2), I("Recycling_Lv", 3), I("maxGarbage", 500),
                      I("totalGarbage", 120), D("GoldPerSec", goldPerSec), I("total_BldgCount", 15),
                      I("total_CollectedBldg", collected), I("total_BuildedBldgCount", 12),
                      T("quitDate", "2026-12-26T09:00:00Z")};
    };
    engine::GameObject* world = nullptr;
    // The call is stored as a function so that the loop can empty the recorder just before running
    // it. The description only labels a failure.
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string name;
        Params params;
    };
    Firebase_Events& e = *events_;
    // The order matters at the end: the last case creates a world map and nothing removes it, so a
    // case placed after it would run with the map present.
    const std::vector<Case> cases{
        {"tutorial start", [&] { e.Event_TutorialStart(); }, platform::Analytics::kEventTutorialBegin,
         {I("tutorial_tryPlay", 3)}},
        {"tutorial step", [&] { e.Event_TutorialTrackingStep(); }, "tutorial_step", {I("tutorial_stepNumber", 100)}},
        {"tutorial complete", [&] { e.Event_TutorialComplete(); }, platform::Analytics::kEventTutorialComplete, {}},
        {"tutorial skip", [&] { e.Event_TutorialSkip(); }, "tutorial_skip", {}},
        {"tutorial level 2", [&] { e.Event_Tutorial_Level2Reached(); }, "tutorial_Tova_Lv2", {}},
        {"tutorial demolition", [&] { e.Event_Tutorial_BldgDemolish(); }, "tutorial_demolBldg", {}},
        {"tutorial upgrade", [&] { e.Event_Tutorial_BldgUpgrade(); }, "tutorial_upgradeBldg", {}},
        {"buy with gold", [&] { e.Event_BuyBldgByGold("V002", 250.5, 0); }, "buyBldg",
         concat(concat(v2, {D("costGold", 250.5), D("GoldPerSec", 10)}), building0)},
        {"construction", [&] { e.Event_BldgConstruct("V002", 0); }, "consBldg", concat(v2, building0)},
        {"upgrade", [&] { e.Event_BldgUpgrade("V002", 0, 3); }, "upgradeBldg",
         concat(concat(v2, building0), {I("Bldg_Lv", 3)})},
        {"demolition", [&] { e.Event_BldgDemolish("V002", 0, 18); }, "demolBldg",
         concat(concat(v2, building0), {I("totalLava", 150), I("totalWorker", 18)})},
        {"another code", [&] { e.Event_VilleLevelUp("V007"); }, "Village_Levelup",
         {lv, T("Village_id", "V007"), I("Village_Lv", 0)}},
        {"village level-up", [&] { e.Event_VilleLevelUp("V002"); }, "Village_Levelup", v2},
        {"back to the map", [&] { e.Event_ExitToWorldMap("V002"); }, "moveMap", concat(v2, {I("totalLava", 150)})},
        {"lava quarry", [&] { e.Event_VisitPyrokanos(); }, "visitPyrokanos", {lv, I("totalLava", 150)}},
        {"recycling visit", [&] { e.Event_VisitRecycleFacility(); }, "visitRecycling", recycling},
        {"recycling full", [&] { e.Event_MaxRecycleCapacity(); }, "alert_maxGarbage", recycling},
        {"harbour", [&] { e.Event_UpgradeNewHarbor(); }, "upgradeNewPort", {lv}},
        {"island level", [&] { e.Event_TotalLevelUp(); }, "Velmorine_Levelup",
         {lv, I("Village001_Lv", 4), I("Village002_Lv", 6), I("Village003_Lv", 2)}},
        {"workers", [&] { e.Event_WorkerIncreased(3); }, "getWorker", {lv, I("get_type", 3)}},
        {"no Mati", [&] { e.Event_LackOfMati(); }, "alert_noMati", {lv}},
        {"no lava", [&] { e.Event_LackOfLava(); }, "alert_noLava", {lv}},
        {"no workers", [&] { e.Event_LackOfWorker(); }, "alert_noWorker", {lv}},
        {"Mati from ads", [&] { e.Event_AddMatiAds(5); }, "Mati_get_Ads", {V(5), lv}},
        {"free Mati", [&] { e.Event_AddMatiFree(30); }, "Mati_get_Free", {V(30), lv}},
        {"finish a timer", [&] { e.Event_UseMatiTimeSave(4); }, "Mati_use_consTime", {V(4), lv}},
        {"finish a demolition", [&] { e.Event_UseMatiTimeSaveDemolish(2); }, "Mati_use_demolTime", {V(2), lv}},
        {"Mati reroll", [&] { e.Event_UseMatiPickRefresh(6); }, "Mati_use_pickRefresh", {V(6), lv}},
        // Charged 3 x the level before the upgrade (4), not 3 x the new level (5).
        {"cathedral", [&] { e.Event_UseMatiUpgradeCathedral(12); }, "Mati_use_specialCathedral", {V(12), lv}},
        {"cable car", [&] { e.Event_UseMatiUpgradeCableCar(12); }, "Mati_use_specialCable", {V(12), lv}},
        {"Mati slot", [&] { e.Event_UseMatiBuyBldg(40, 0); }, "Mati_use_buyBldg",
         concat(concat({V(40), lv}, building0), {I("Bldg_Village", group0), I("Bldg_unlockLv", unlock0)})},
        {"rare box", [&] { e.Event_UseMatiRareBox(30); }, "Mati_use_rareBox",
         {V(30), lv, I("totalLava", 150), I("totalWorker", 21)}},
        {"holy box", [&] { e.Event_UseMatiHolyBox(300); }, "Mati_use_holyBox",
         {V(300), lv, I("totalLava", 150), I("totalWorker", 21)}},
        {"pack 1", [&] { e.Event_UseMatiBuildingPack1(); }, "Mati_use_BuildingPack1", {lv}},
        {"pack 2", [&] { e.Event_UseMatiBuildingPack2(); }, "Mati_use_BuildingPack2", {lv}},
        {"pack 3", [&] { e.Event_UseMatiBuildingPack3(); }, "Mati_use_BuildingPack3", {lv}},
        {"pack 4", [&] { e.Event_UseMatiBuildingPack4(); }, "Mati_use_BuildingPack4", {lv}},
        {"pack 5", [&] { e.Event_UseMatiBuildingPack5(); }, "Mati_use_BuildingPack5", {lv}},
        {"pack 6", [&] { e.Event_UseMatiBuildingPack6(); }, "Mati_use_BuildingPack6", {lv}},
        {"gold pack A", [&] { e.Event_UseMatiGoldpackA(90); }, "Mati_use_GoldpackA", {V(90), lv}},
        {"gold pack B", [&] { e.Event_UseMatiGoldpackB(900); }, "Mati_use_GoldpackB", {V(900), lv}},
        {"lava pack A", [&] { e.Event_UseMatiLavapackA(30); }, "Mati_use_LavapackA", {V(30), lv}},
        {"lava pack B", [&] { e.Event_UseMatiLavapackB(150); }, "Mati_use_LavapackB", {V(150), lv}},
        {"recycle all", [&] { e.Event_UseMatiRecyleAll(8); }, "Mati_use_allRecycle", {V(8), lv}},
        {"ad call", [&] { e.Event_AdsCall(); }, "Ads_Call", {lv}},
        {"ad impression", [&] { e.Event_AdsImpression(); }, platform::Analytics::kEventAdImpression, {lv}},
        {"visitor gold", [&] { e.Event_AdsVisitorGiftGold(); }, "Ads_giftGold_comp", {lv}},
        {"visitor lava", [&] { e.Event_AdsVisitorGiftLava(); }, "Ads_giftLava_comp", {lv}},
        {"visitor Mati", [&] { e.Event_AdsVisitorGiftMati(); }, "Ads_giftMati_comp", {lv}},
        {"visitor building", [&] { e.Event_AdsVisitorGiftBldg(); }, "Ads_giftBldg_comp", {lv}},
        {"free gold", [&] { e.Event_AdsShopFreeGold(); }, "Ads_freeGold_comp", {lv}},
        {"free lava", [&] { e.Event_AdsShopFreeLava(); }, "Ads_freeLava_comp", {lv}},
        {"pick refresh", [&] { e.Event_AdsPickRefresh(); }, "Ads_pickRefresh_comp", {lv}},
        {"cruise", [&] { e.Event_AdsInviteCruise(); }, "Ads_inviteCruies_comp", {lv}},
        {"mission ad", [&] { e.Event_AdsAddTodo(); }, "Ads_addTodo_comp", {lv}},
        {"friends", [&] { e.Event_FriendCount(7); }, "numFriend", {V(7), lv}},
        {"invite", [&] { e.Event_FriendInvite(); }, "inviteFriend", {lv}},
        {"gift", [&] { e.Event_FriendGift(); }, "giftFriend", {lv}},
        {"tracking", [&] { e.Event_AllowATT(3); }, "Allow_ATT", {I("Status_ATT", 3)}},
        {"push", [&] { e.Event_AllowPush(2); }, "Allow_Push", {I("Status_AllowPush", 2)}},
        {"featured list", [&] { e.Event_ViewTodayVilleList(); }, "View_TodayVilleList", {lv, I("Village001_Lv", 4)}},
        {"featured like", [&] { e.Event_LikeTodayVille(); }, "Like_TodayVille", {lv, I("Village001_Lv", 4)}},
        {"quit in a village: its gold and inventory", [&] { e.Event_Quit(); }, "quitGame", quit(10, 2)},
        {"quit on the map: the map's, read again from the store",
         [&] {
             // With a System_World present the same event must give 7 gold per second and 1
             // collected building, the figures saved earlier, although the village with 10 and 2
             // still exists.
             world = engine::GameObject::Create("System_World");
             world->AddComponent<System_World>();
             e.Event_Quit();
         },
         "quitGame", quit(7, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the recorder would still hold the previous case's event and the count below
        // would be wrong.
        analytics_->events.clear();
        c.call();
        // Exactly one event per call: a method that logs nothing or logs twice fails here. The
        // assertion also ends the whole test, so later cases are not tried.
        ASSERT_EQ(analytics_->events.size(), 1u);
        EXPECT_EQ(analytics_->events[0].first, c.name);
        EXPECT_EQ(analytics_->events[0].second, c.params);
    }
    EXPECT_EQ(Firebase_Events::GetVilleLevel("V001"), 4);
    EXPECT_EQ(Firebase_Events::GetVilleLevel("V003"), 2);
    // Codes are matched with their case: "v001" is not "V001" and reads 0, like an unknown
    // village.
    EXPECT_EQ(Firebase_Events::GetVilleLevel("v001"), 0);
}

}  // namespace

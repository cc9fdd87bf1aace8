/*
 * Sends the game's analytics events, built at the moment of the call from live GameManager totals,
 * the loaded village or world map, and the caller's arguments. Nothing is kept between calls, so a
 * caller must change the totals first if the event is to carry the new values. Without an
 * analytics service an event is silently dropped. Events that need only the island or village
 * level go out with 0 when GameManager is absent, while those reading further totals are mostly
 * dropped. Small helpers send the recurring parameter sets; the other events write out their own
 * lists.
 */
#include "services/Firebase_Events.h"

#include <cstdint>

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "platform/Platform.h"

namespace {

// The service is looked up for each event instead of being kept, and HasCurrent is asked before
// Current is touched. The pointer stays owned by the platform; null tells the caller to send
// nothing.
platform::Analytics* Analytics() {
    if (!platform::Platform::HasCurrent()) return nullptr;
    return platform::Platform::Current().analytics.get();
}

// Falls back to 0 without a GameManager, so a Velmorine_Lv of 0 in the records can also mean that
// the manager was absent.
int64_t IslandLevel() {
    auto* gm = GameManager::instance.get();
    return gm ? gm->totalLevel : 0;
}

}  // namespace

// Reaches the component through the object GameManager refers to. The result is null when the
// manager, that object or the component on it is missing, so callers must check it before use.
Firebase_Events* Firebase_Events::Find() {
    auto* gm = GameManager::instance.get();
    if (!gm) return nullptr;
    auto* obj = gm->obj_FirebaseEvent.get();
    return obj ? obj->GetComponent<Firebase_Events>() : nullptr;
}

// Needs GameManager for the play count, so unlike the events sent through LogIslandLevel this one
// is dropped without it.
void Firebase_Events::Event_TutorialStart() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (!analytics || !gm) return;
    analytics->LogEvent(platform::Analytics::kEventTutorialBegin,
                        {{"tutorial_tryPlay", static_cast<int64_t>(gm->playCount)}});
}

// Shared sender for events whose only parameter is the island level. The event name is passed
// through unchanged, so it is the string under which the event is recorded; changing it at a call
// starts a separate event.
void Firebase_Events::LogIslandLevel(const char* event) {
    if (auto* analytics = Analytics()) analytics->LogEvent(event, {{"Velmorine_Lv", IslandLevel()}});
}

void Firebase_Events::Event_LackOfLava() { LogIslandLevel("alert_noLava"); }
void Firebase_Events::Event_LackOfMati() { LogIslandLevel("alert_noMati"); }
void Firebase_Events::Event_LackOfWorker() { LogIslandLevel("alert_noWorker"); }

// Maps a village code to the level reached there, by exact match. An unknown code and a missing
// GameManager both give 0, which a caller can't tell from a village still at level 0. A further
// village needs its own line here, or its events report level 0.
int Firebase_Events::GetVilleLevel(const std::string& villeCode) {
    auto* gm = GameManager::instance.get();
    if (!gm) return 0;
    if (villeCode == "V001") return gm->reachedLevel_VilleU1;
    if (villeCode == "V002") return gm->reachedLevel_VilleU2;
    if (villeCode == "V003") return gm->reachedLevel_VilleU3;
    return 0;
}

// The level is read from GameManager during the call, not passed in. The caller must therefore
// raise reachedLevel first: going from 4 to 5, a call made too early would report 4.
void Firebase_Events::Event_VilleLevelUp(const std::string& villeCode) {
    auto* analytics = Analytics();
    if (!analytics) return;
    analytics->LogEvent("Village_Levelup", {{"Velmorine_Lv", IslandLevel()},
                                            {"Village_id", villeCode},
                                            {"Village_Lv", static_cast<int64_t>(GetVilleLevel(villeCode))}});
}

// ---- Pick box events

#include <vector>

#include "village/System_VilleU1.h"

namespace {

// Widens the level to the 64-bit integer used for whole numbers in the parameter lists.
int64_t PickVilleLevel(const std::string& villeCode) { return Firebase_Events::GetVilleLevel(villeCode); }

// A catalogue column of the loaded village at `index`, 0 outside it (or with no village).
int64_t PickCatalogue(const std::vector<int> System_VilleU1::*column, int index) {
    // The member pointer chooses which list of the village is read, so one range check serves
    // every column. With three entries, index 2 gives the last one, while 3 and -1 give 0.
    auto* village = System_VilleU1::instance.get();
    if (!village || index < 0) return 0;
    const auto& list = village->*column;
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

}  // namespace

// The grade and type come from the catalogue of the village that is loaded, whatever code is
// passed, whereas Village_Lv follows the code. Without a loaded village the income, grade and type
// are sent as 0 and the event still goes out.
void Firebase_Events::Event_BuyBldgByGold(const std::string& _villeCode, double _costGold, int _bldgIndex) {
    auto* analytics = Analytics();
    if (!analytics) return;
    auto* village = System_VilleU1::instance.get();
    const double goldPerSec = village ? village->GoldPerSec() : 0;
    // Bldg_num counts from 1 while the catalogue is read with the index from 0: index 0 is sent as
    // building 1 with the grade of entry 0. The cast comes before the addition, so the sum is made
    // in 64 bits and can't overflow an int.
    analytics->LogEvent("buyBldg", {{"Velmorine_Lv", IslandLevel()},
                                    {"Village_id", _villeCode},
                                    {"Village_Lv", PickVilleLevel(_villeCode)},
                                    {"costGold", _costGold},
                                    {"GoldPerSec", goldPerSec},
                                    {"Bldg_num", static_cast<int64_t>(_bldgIndex) + 1},
                                    {"Bldg_grade", PickCatalogue(&System_VilleU1::bld_Rank, _bldgIndex)},
                                    {"Bldg_type", PickCatalogue(&System_VilleU1::bld_Type, _bldgIndex)}});
}

// Takes no village code; Bldg_Village is read from the building's own catalogue entry instead. The
// Mati spent goes under the analytics service's standard value parameter, not under a name of the
// game's own as costGold does for a gold purchase.
void Firebase_Events::Event_UseMatiBuyBldg(int _valueMati, int _bldgIndex) {
    auto* analytics = Analytics();
    if (!analytics) return;
    analytics->LogEvent("Mati_use_buyBldg",
                        {{platform::Analytics::kParamValue, static_cast<int64_t>(_valueMati)},
                         {"Velmorine_Lv", IslandLevel()},
                         {"Bldg_num", static_cast<int64_t>(_bldgIndex) + 1},
                         {"Bldg_grade", PickCatalogue(&System_VilleU1::bld_Rank, _bldgIndex)},
                         {"Bldg_type", PickCatalogue(&System_VilleU1::bld_Type, _bldgIndex)},
                         {"Bldg_Village", PickCatalogue(&System_VilleU1::bld_VilleGroup, _bldgIndex)},
                         {"Bldg_unlockLv", PickCatalogue(&System_VilleU1::bld_Unlock_Lv, _bldgIndex)}});
}

// Sends the same two parameters as LogValue, the Mati amount and the island level.
void Firebase_Events::Event_UseMatiPickRefresh(int _valueMati) {
    if (auto* analytics = Analytics())
        analytics->LogEvent("Mati_use_pickRefresh", {{platform::Analytics::kParamValue, static_cast<int64_t>(_valueMati)},
                                                     {"Velmorine_Lv", IslandLevel()}});
}

// Carries no reward or village data, just the island level at the time of the call.
void Firebase_Events::Event_AdsPickRefresh() { LogIslandLevel("Ads_pickRefresh_comp"); }

// ---- Demolition and garbage events

void Firebase_Events::Event_BldgDemolish(const std::string& _villeCode, int _bldgIndex, int _beforeWorker) {
    auto* analytics = Analytics();
    if (!analytics) return;
    // GameManager is optional here: without it totalLava is sent as 0 and the event still goes
    // out. The worker total is the caller's number, not the manager's current one, so the caller
    // decides which moment of the demolition it describes.
    auto* gm = GameManager::instance.get();
    analytics->LogEvent("demolBldg", {{"Velmorine_Lv", IslandLevel()},
                                      {"Village_id", _villeCode},
                                      {"Village_Lv", PickVilleLevel(_villeCode)},
                                      {"Bldg_num", static_cast<int64_t>(_bldgIndex) + 1},
                                      {"Bldg_grade", PickCatalogue(&System_VilleU1::bld_Rank, _bldgIndex)},
                                      {"Bldg_type", PickCatalogue(&System_VilleU1::bld_Type, _bldgIndex)},
                                      {"totalLava", static_cast<int64_t>(gm ? gm->totalLava : 0)},
                                      {"totalWorker", static_cast<int64_t>(_beforeWorker)}});
}

// Sends the same parameters as LogRecyclingSet, under its own event name. A parameter added to one
// of the two has to be added to the other if their records are to stay comparable.
void Firebase_Events::Event_MaxRecycleCapacity() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (!analytics || !gm) return;
    analytics->LogEvent("alert_maxGarbage", {{"Velmorine_Lv", IslandLevel()},
                                             {"totalVisitor", static_cast<int64_t>(gm->totalVisitor)},
                                             {"Village001_Visitor", static_cast<int64_t>(gm->visitor_VilleU1)},
                                             {"Village002_Visitor", static_cast<int64_t>(gm->visitor_VilleU2)},
                                             {"Village003_Visitor", static_cast<int64_t>(gm->visitor_VilleU3)},
                                             {"Recycling_Lv", static_cast<int64_t>(gm->spotRecycle_level)},
                                             {"maxGarbage", static_cast<int64_t>(gm->spotRecycle_maxGabage)},
                                             {"totalGarbage", static_cast<int64_t>(gm->totalGarbage)}});
}

// ---- Quit event

#include "engine/services/ClockService.h"
#include "worldmap/System_World.h"

// Takes a snapshot of the whole game. The totals come from GameManager, but income and inventory
// live in the scene object, so they are taken from the world map or, failing that, from the
// village. With neither loaded, both are reported as 0.
void Firebase_Events::Event_Quit() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (!analytics || !gm) return;
    double goldPerSec = 0;
    // Points at the inventory of the loaded scene without copying it, and is used only within this
    // call. Null means no scene was found and becomes a count of 0 below.
    const InventoryMap* inventory = nullptr;
    // The world map is asked first; the village is consulted only when there is no world map, so
    // the two incomes are never added together.
    if (auto* world = System_World::instance.get()) {
        goldPerSec = world->GoldPerSec();
        inventory = &world->DATAS_Inventory;
    } else if (auto* village = System_VilleU1::instance.get()) {
        goldPerSec = village->GoldPerSec();
        inventory = &village->DATAS_Inventory;
    }
    auto* clock = engine::ClockService::Current();
    // Generic because the values converted below include container sizes as well as the manager's
    // counters. totalGold and goldPerSec bypass it, so their fractions are not cut off.
    auto i64 = [](auto v) { return static_cast<int64_t>(v); };
    // The collected count is the number of inventory entries. For the built count the first
    // village's total is widened before the other two are added, so the sum is made in 64 bits.
    // Without a clock quitDate is sent as an empty string and the event is not held back.
    analytics->LogEvent("quitGame",
                        {{"PlayCount", i64(gm->playCount)},
                         {"Velmorine_Lv", i64(gm->totalLevel)},
                         {"totalGold", gm->totalGold},
                         {"totalMati", i64(gm->totalMati)},
                         {"totalLava", i64(gm->totalLava)},
                         {"totalWorker", i64(gm->totalWorker)},
                         {"totalVisitor", i64(gm->totalVisitor)},
                         {"Village001_Lv", i64(gm->reachedLevel_VilleU1)},
                         {"Village002_Lv", i64(gm->reachedLevel_VilleU2)},
                         {"Village003_Lv", i64(gm->reachedLevel_VilleU3)},
                         {"Village001_Visitor", i64(gm->visitor_VilleU1)},
                         {"Village002_Visitor", i64(gm->visitor_VilleU2)},
                         {"Village003_Visitor", i64(gm->visitor_VilleU3)},
                         {"Newport_Lv", i64(gm->spotNewHarbor_level)},
                         {"Recycling_Lv", i64(gm->spotRecycle_level)},
                         {"maxGarbage", i64(gm->spotRecycle_maxGabage)},
                         {"totalGarbage", i64(gm->totalGarbage)},
                         {"GoldPerSec", goldPerSec},
                         {"total_BldgCount", i64(gm->totalBldNum)},
                         {"total_CollectedBldg", i64(inventory ? inventory->size() : 0)},
                         {"total_BuildedBldgCount",
                          i64(gm->totalBuildings_VilleU1) + gm->totalBuildings_VilleU2 + gm->totalBuildings_VilleU3},
                         {"quitDate", clock ? clock->NowStamp() : std::string()}});
}

// ---- Construction, level-up and timer-finish events

void Firebase_Events::Event_BldgConstruct(const std::string& _villeCode, int _bldgIndex) {
    // Uses the same building fields as the purchase event without cost and income, so index 4 is
    // again sent as building 5. Grade and type are 0 when no village is loaded.
    if (auto* analytics = Analytics())
        analytics->LogEvent("consBldg", {{"Velmorine_Lv", IslandLevel()},
                                         {"Village_id", _villeCode},
                                         {"Village_Lv", PickVilleLevel(_villeCode)},
                                         {"Bldg_num", static_cast<int64_t>(_bldgIndex) + 1},
                                         {"Bldg_grade", PickCatalogue(&System_VilleU1::bld_Rank, _bldgIndex)},
                                         {"Bldg_type", PickCatalogue(&System_VilleU1::bld_Type, _bldgIndex)}});
}

// The new building level comes from the caller, since the catalogue read here is only asked for
// rank and type. Village_Lv is the village's level, not the building's.
void Firebase_Events::Event_BldgUpgrade(const std::string& _villeCode, int _bldgIndex, int bldgNewLv) {
    if (auto* analytics = Analytics())
        analytics->LogEvent("upgradeBldg", {{"Velmorine_Lv", IslandLevel()},
                                            {"Village_id", _villeCode},
                                            {"Village_Lv", PickVilleLevel(_villeCode)},
                                            {"Bldg_num", static_cast<int64_t>(_bldgIndex) + 1},
                                            {"Bldg_grade", PickCatalogue(&System_VilleU1::bld_Rank, _bldgIndex)},
                                            {"Bldg_type", PickCatalogue(&System_VilleU1::bld_Type, _bldgIndex)},
                                            {"Bldg_Lv", static_cast<int64_t>(bldgNewLv)}});
}

// The source number is sent as it came, with no range check, so its meaning is set by the callers.
// Reusing a number for another source would mix the two in the records.
void Firebase_Events::Event_WorkerIncreased(int increaseSource) {
    if (auto* analytics = Analytics())
        analytics->LogEvent("getWorker",
                            {{"Velmorine_Lv", IslandLevel()}, {"get_type", static_cast<int64_t>(increaseSource)}});
}

// Time bought off a construction and off a demolition are separate events with the same
// parameters, so a caller must pick the method that fits the running timer.
void Firebase_Events::Event_UseMatiTimeSave(int _valueMati) {
    if (auto* analytics = Analytics())
        analytics->LogEvent("Mati_use_consTime", {{platform::Analytics::kParamValue, static_cast<int64_t>(_valueMati)},
                                                  {"Velmorine_Lv", IslandLevel()}});
}

// The demolition counterpart, recorded under its own name so that the two kinds of spending can be
// told apart.
void Firebase_Events::Event_UseMatiTimeSaveDemolish(int _valueMati) {
    if (auto* analytics = Analytics())
        analytics->LogEvent("Mati_use_demolTime", {{platform::Analytics::kParamValue, static_cast<int64_t>(_valueMati)},
                                                   {"Velmorine_Lv", IslandLevel()}});
}

// ---- Tutorial, island, Mati, ad and social events

namespace {

// Takes int only, which keeps the parameter lists below short; a wider value passed here would be
// narrowed first.
int64_t I64(int v) { return static_cast<int64_t>(v); }

}  // namespace

// Shared sender for an amount together with the island level. The amount is neither checked nor
// changed, so zero or a negative number would be sent as given. A missing GameManager only turns
// the level into 0.
void Firebase_Events::LogValue(const char* event, int value) {
    if (auto* analytics = Analytics())
        analytics->LogEvent(event, {{platform::Analytics::kParamValue, I64(value)}, {"Velmorine_Lv", IslandLevel()}});
}

// Adds the lava and worker totals to what LogValue sends. Because those come straight from
// GameManager, the event is dropped without it. The totals are those at the time of the call, so
// they show the box's effects only if the caller has already applied them.
void Firebase_Events::LogBox(const char* event, int value) {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (!analytics || !gm) return;
    analytics->LogEvent(event, {{platform::Analytics::kParamValue, I64(value)},
                                {"Velmorine_Lv", IslandLevel()},
                                {"totalLava", I64(gm->totalLava)},
                                {"totalWorker", I64(gm->totalWorker)}});
}

// Sends visitors in total and per village next to the recycling level, its capacity and the
// garbage held, so that one record shows both the source of the garbage and the room left for it.
void Firebase_Events::LogRecyclingSet(const char* event) {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (!analytics || !gm) return;
    analytics->LogEvent(event, {{"Velmorine_Lv", IslandLevel()},
                                {"totalVisitor", I64(gm->totalVisitor)},
                                {"Village001_Visitor", I64(gm->visitor_VilleU1)},
                                {"Village002_Visitor", I64(gm->visitor_VilleU2)},
                                {"Village003_Visitor", I64(gm->visitor_VilleU3)},
                                {"Recycling_Lv", I64(gm->spotRecycle_level)},
                                {"maxGarbage", I64(gm->spotRecycle_maxGabage)},
                                {"totalGarbage", I64(gm->totalGarbage)}});
}

// Reports the step GameManager holds now, so it has to be called after the step has moved on;
// called before, it would record the previous step again.
void Firebase_Events::Event_TutorialTrackingStep() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (analytics && gm) analytics->LogEvent("tutorial_step", {{"tutorial_stepNumber", I64(gm->stepTutorial)}});
}

// Uses the service's predefined name for a completed tutorial, matching the predefined begin event
// in Event_TutorialStart. It needs no GameManager, as it sends no parameters.
void Firebase_Events::Event_TutorialComplete() {
    if (auto* analytics = Analytics()) analytics->LogEvent(platform::Analytics::kEventTutorialComplete);
}

// A skipped tutorial has an event of its own and does not send the completion event from here.
void Firebase_Events::Event_TutorialSkip() {
    if (auto* analytics = Analytics()) analytics->LogEvent("tutorial_skip");
}

// The three tutorial milestones from here on carry no parameters, so they depend on the analytics
// service alone.
void Firebase_Events::Event_Tutorial_Level2Reached() {
    if (auto* analytics = Analytics()) analytics->LogEvent("tutorial_Tova_Lv2");
}

void Firebase_Events::Event_Tutorial_BldgDemolish() {
    if (auto* analytics = Analytics()) analytics->LogEvent("tutorial_demolBldg");
}

void Firebase_Events::Event_Tutorial_BldgUpgrade() {
    if (auto* analytics = Analytics()) analytics->LogEvent("tutorial_upgradeBldg");
}

// Takes the code of the village being left and looks its level up; a code outside V001 to V003 is
// still sent, with level 0.
void Firebase_Events::Event_ExitToWorldMap(const std::string& _villeCode) {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (!analytics || !gm) return;
    analytics->LogEvent("moveMap", {{"Velmorine_Lv", IslandLevel()},
                                    {"Village_id", _villeCode},
                                    {"Village_Lv", I64(GetVilleLevel(_villeCode))},
                                    {"totalLava", I64(gm->totalLava)}});
}

// Lava is the manager's total at the time of the call, so any lava gained or spent during the
// visit shows only if it was booked before.
void Firebase_Events::Event_VisitPyrokanos() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (analytics && gm)
        analytics->LogEvent("visitPyrokanos", {{"Velmorine_Lv", IslandLevel()}, {"totalLava", I64(gm->totalLava)}});
}

// Shares its parameter set with LogRecyclingSet and is dropped without a GameManager.
void Firebase_Events::Event_VisitRecycleFacility() { LogRecyclingSet("visitRecycling"); }

void Firebase_Events::Event_UpgradeNewHarbor() { LogIslandLevel("upgradeNewPort"); }

// Reports the new island level only if totalLevel was raised before the call. The three village
// levels are sent with it to show how the island level is spread.
void Firebase_Events::Event_TotalLevelUp() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (!analytics || !gm) return;
    analytics->LogEvent("Velmorine_Levelup", {{"Velmorine_Lv", IslandLevel()},
                                              {"Village001_Lv", I64(gm->reachedLevel_VilleU1)},
                                              {"Village002_Lv", I64(gm->reachedLevel_VilleU2)},
                                              {"Village003_Lv", I64(gm->reachedLevel_VilleU3)}});
}

// The Mati events that follow pass on the amount given by the caller; nothing is looked up or
// computed from prices here. A caller must hand over what was really added or charged.
void Firebase_Events::Event_AddMatiAds(int _valueMati) { LogValue("Mati_get_Ads", _valueMati); }
void Firebase_Events::Event_AddMatiFree(int _valueMati) { LogValue("Mati_get_Free", _valueMati); }
// The Mati the caller charged (3 x the level before the upgrade), not 3 x the new level.
void Firebase_Events::Event_UseMatiUpgradeCathedral(int _valueMati) { LogValue("Mati_use_specialCathedral", _valueMati); }
void Firebase_Events::Event_UseMatiUpgradeCableCar(int _valueMati) { LogValue("Mati_use_specialCable", _valueMati); }
void Firebase_Events::Event_UseMatiGoldpackA(int _valueMati) { LogValue("Mati_use_GoldpackA", _valueMati); }
void Firebase_Events::Event_UseMatiGoldpackB(int _valueMati) { LogValue("Mati_use_GoldpackB", _valueMati); }
void Firebase_Events::Event_UseMatiLavapackA(int _valueMati) { LogValue("Mati_use_LavapackA", _valueMati); }
void Firebase_Events::Event_UseMatiLavapackB(int _valueMati) { LogValue("Mati_use_LavapackB", _valueMati); }
void Firebase_Events::Event_UseMatiRecyleAll(int _valueMati) { LogValue("Mati_use_allRecycle", _valueMati); }
// The two box purchases go through LogBox, so they carry lava and workers too and, unlike the
// other Mati events here, are dropped without a GameManager.
void Firebase_Events::Event_UseMatiRareBox(int _valueMati) { LogBox("Mati_use_rareBox", _valueMati); }
void Firebase_Events::Event_UseMatiHolyBox(int _valueMati) { LogBox("Mati_use_holyBox", _valueMati); }
// The building packs send no amount, so the pack can be told only from the event name; each pack
// needs its own method and string.
void Firebase_Events::Event_UseMatiBuildingPack1() { LogIslandLevel("Mati_use_BuildingPack1"); }
void Firebase_Events::Event_UseMatiBuildingPack2() { LogIslandLevel("Mati_use_BuildingPack2"); }
void Firebase_Events::Event_UseMatiBuildingPack3() { LogIslandLevel("Mati_use_BuildingPack3"); }
void Firebase_Events::Event_UseMatiBuildingPack4() { LogIslandLevel("Mati_use_BuildingPack4"); }
void Firebase_Events::Event_UseMatiBuildingPack5() { LogIslandLevel("Mati_use_BuildingPack5"); }
void Firebase_Events::Event_UseMatiBuildingPack6() { LogIslandLevel("Mati_use_BuildingPack6"); }

// The ad events carry only the island level. What was asked for, shown or rewarded is told by the
// event name, so a caller must choose the method matching the reward.
void Firebase_Events::Event_AdsCall() { LogIslandLevel("Ads_Call"); }
// Sent under the service's predefined impression name, with the island level as its only parameter
// here.
void Firebase_Events::Event_AdsImpression() { LogIslandLevel(platform::Analytics::kEventAdImpression); }
void Firebase_Events::Event_AdsVisitorGiftGold() { LogIslandLevel("Ads_giftGold_comp"); }
void Firebase_Events::Event_AdsVisitorGiftLava() { LogIslandLevel("Ads_giftLava_comp"); }
void Firebase_Events::Event_AdsVisitorGiftMati() { LogIslandLevel("Ads_giftMati_comp"); }
void Firebase_Events::Event_AdsVisitorGiftBldg() { LogIslandLevel("Ads_giftBldg_comp"); }
void Firebase_Events::Event_AdsShopFreeGold() { LogIslandLevel("Ads_freeGold_comp"); }
void Firebase_Events::Event_AdsShopFreeLava() { LogIslandLevel("Ads_freeLava_comp"); }
void Firebase_Events::Event_AdsInviteCruise() { LogIslandLevel("Ads_inviteCruies_comp"); }
void Firebase_Events::Event_AdsAddTodo() { LogIslandLevel("Ads_addTodo_comp"); }

// Sends the count as the event's value, so it is a total as the caller knows it, not a change
// since the last call.
void Firebase_Events::Event_FriendCount(int _count) { LogValue("numFriend", _count); }
void Firebase_Events::Event_FriendInvite() { LogIslandLevel("inviteFriend"); }
void Firebase_Events::Event_FriendGift() { LogIslandLevel("giftFriend"); }

// The status number is passed through uninterpreted, and neither the island level nor GameManager
// is involved, so it can be sent before the game state exists.
void Firebase_Events::Event_AllowATT(int _status) {
    if (auto* analytics = Analytics()) analytics->LogEvent("Allow_ATT", {{"Status_ATT", I64(_status)}});
}

// Works like Event_AllowATT, with the status under its own parameter name. The stored push
// preference is not read here; the caller supplies the number.
void Firebase_Events::Event_AllowPush(int _status) {
    if (auto* analytics = Analytics()) analytics->LogEvent("Allow_Push", {{"Status_AllowPush", I64(_status)}});
}

// Adds the first village's level, read directly from GameManager, so the event is dropped without
// it instead of being sent with 0.
void Firebase_Events::Event_ViewTodayVilleList() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (analytics && gm)
        analytics->LogEvent("View_TodayVilleList",
                            {{"Velmorine_Lv", IslandLevel()}, {"Village001_Lv", I64(gm->reachedLevel_VilleU1)}});
}

// Carries the same parameters as the list view, so views and likes can be compared by level. The
// village that was liked is not identified.
void Firebase_Events::Event_LikeTodayVille() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (analytics && gm)
        analytics->LogEvent("Like_TodayVille",
                            {{"Velmorine_Lv", IslandLevel()}, {"Village001_Lv", I64(gm->reachedLevel_VilleU1)}});
}

#include "services/Firebase_Events.h"

#include <cstdint>

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "platform/Platform.h"

namespace {

platform::Analytics* Analytics() {
    if (!platform::Platform::HasCurrent()) return nullptr;
    return platform::Platform::Current().analytics.get();
}

int64_t IslandLevel() {
    auto* gm = GameManager::instance.get();
    return gm ? gm->totalLevel : 0;
}

}  // namespace

Firebase_Events* Firebase_Events::Find() {
    auto* gm = GameManager::instance.get();
    if (!gm) return nullptr;
    auto* obj = gm->obj_FirebaseEvent.get();
    return obj ? obj->GetComponent<Firebase_Events>() : nullptr;
}

void Firebase_Events::Event_TutorialStart() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (!analytics || !gm) return;
    analytics->LogEvent(platform::Analytics::kEventTutorialBegin,
                        {{"tutorial_tryPlay", static_cast<int64_t>(gm->playCount)}});
}

void Firebase_Events::LogIslandLevel(const char* event) {
    if (auto* analytics = Analytics()) analytics->LogEvent(event, {{"Velmorine_Lv", IslandLevel()}});
}

void Firebase_Events::Event_LackOfLava() { LogIslandLevel("alert_noLava"); }
void Firebase_Events::Event_LackOfMati() { LogIslandLevel("alert_noMati"); }
void Firebase_Events::Event_LackOfWorker() { LogIslandLevel("alert_noWorker"); }

void Firebase_Events::Event_VilleLevelUp(const std::string& villeCode) {
    auto* analytics = Analytics();
    if (!analytics) return;
    auto* gm = GameManager::instance.get();
    int64_t level = 0;
    if (gm) {
        if (villeCode == "V001") level = gm->reachedLevel_VilleU1;
        else if (villeCode == "V002") level = gm->reachedLevel_VilleU2;
        else if (villeCode == "V003") level = gm->reachedLevel_VilleU3;
    }
    analytics->LogEvent("Village_Levelup",
                        {{"Velmorine_Lv", IslandLevel()}, {"Village_id", villeCode}, {"Village_Lv", level}});
}

// ---- Pick box events

#include <vector>

#include "village/System_VilleU1.h"

namespace {

int64_t PickVilleLevel(const std::string& villeCode) {
    auto* gm = GameManager::instance.get();
    if (!gm) return 0;
    if (villeCode == "V001") return gm->reachedLevel_VilleU1;
    if (villeCode == "V002") return gm->reachedLevel_VilleU2;
    if (villeCode == "V003") return gm->reachedLevel_VilleU3;
    return 0;
}

// A catalogue column of the loaded village at `index`, 0 outside it (or with no village).
int64_t PickCatalogue(const std::vector<int> System_VilleU1::*column, int index) {
    auto* village = System_VilleU1::instance.get();
    if (!village || index < 0) return 0;
    const auto& list = village->*column;
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

}  // namespace

void Firebase_Events::Event_BuyBldgByGold(const std::string& _villeCode, double _costGold, int _bldgIndex) {
    auto* analytics = Analytics();
    if (!analytics) return;
    auto* village = System_VilleU1::instance.get();
    const double goldPerSec = village ? village->GoldPerSec() : 0;
    analytics->LogEvent("buyBldg", {{"Velmorine_Lv", IslandLevel()},
                                    {"Village_id", _villeCode},
                                    {"Village_Lv", PickVilleLevel(_villeCode)},
                                    {"costGold", _costGold},
                                    {"GoldPerSec", goldPerSec},
                                    {"Bldg_num", static_cast<int64_t>(_bldgIndex) + 1},
                                    {"Bldg_grade", PickCatalogue(&System_VilleU1::bld_Rank, _bldgIndex)},
                                    {"Bldg_type", PickCatalogue(&System_VilleU1::bld_Type, _bldgIndex)}});
}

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

void Firebase_Events::Event_UseMatiPickRefresh(int _valueMati) {
    if (auto* analytics = Analytics())
        analytics->LogEvent("Mati_use_pickRefresh", {{platform::Analytics::kParamValue, static_cast<int64_t>(_valueMati)},
                                                     {"Velmorine_Lv", IslandLevel()}});
}

void Firebase_Events::Event_AdsPickRefresh() { LogIslandLevel("Ads_pickRefresh_comp"); }

// ---- Demolition and garbage events

void Firebase_Events::Event_BldgDemolish(const std::string& _villeCode, int _bldgIndex, int _beforeWorker) {
    auto* analytics = Analytics();
    if (!analytics) return;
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

void Firebase_Events::Event_Quit() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (!analytics || !gm) return;
    // The world map carries no gold per second of its own yet; it reads 0 there.
    double goldPerSec = 0;
    const InventoryMap* inventory = nullptr;
    if (auto* world = System_World::instance.get()) {
        inventory = &world->DATAS_Inventory;
    } else if (auto* village = System_VilleU1::instance.get()) {
        goldPerSec = village->GoldPerSec();
        inventory = &village->DATAS_Inventory;
    }
    auto* clock = engine::ClockService::Current();
    auto i64 = [](auto v) { return static_cast<int64_t>(v); };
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
    if (auto* analytics = Analytics())
        analytics->LogEvent("consBldg", {{"Velmorine_Lv", IslandLevel()},
                                         {"Village_id", _villeCode},
                                         {"Village_Lv", PickVilleLevel(_villeCode)},
                                         {"Bldg_num", static_cast<int64_t>(_bldgIndex) + 1},
                                         {"Bldg_grade", PickCatalogue(&System_VilleU1::bld_Rank, _bldgIndex)},
                                         {"Bldg_type", PickCatalogue(&System_VilleU1::bld_Type, _bldgIndex)}});
}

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

void Firebase_Events::Event_WorkerIncreased(int increaseSource) {
    if (auto* analytics = Analytics())
        analytics->LogEvent("getWorker",
                            {{"Velmorine_Lv", IslandLevel()}, {"get_type", static_cast<int64_t>(increaseSource)}});
}

void Firebase_Events::Event_UseMatiTimeSave(int _valueMati) {
    if (auto* analytics = Analytics())
        analytics->LogEvent("Mati_use_consTime", {{platform::Analytics::kParamValue, static_cast<int64_t>(_valueMati)},
                                                  {"Velmorine_Lv", IslandLevel()}});
}

void Firebase_Events::Event_UseMatiTimeSaveDemolish(int _valueMati) {
    if (auto* analytics = Analytics())
        analytics->LogEvent("Mati_use_demolTime", {{platform::Analytics::kParamValue, static_cast<int64_t>(_valueMati)},
                                                   {"Velmorine_Lv", IslandLevel()}});
}

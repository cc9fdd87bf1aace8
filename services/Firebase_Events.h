#pragma once
#include <string>

#include "engine/core/Component.h"

// The analytics events of the game, each under its own name, sent through the platform's
// analytics service. It sits on the kept managers object; callers reach it through
// `GameManager::obj_FirebaseEvent`, or the static accessor when they hold no scene reference.
class Firebase_Events : public engine::Component {
public:
    // The component on the game state's `obj_FirebaseEvent`, or none.
    static Firebase_Events* Find();

    // Standard tutorial-begin event with "tutorial_tryPlay" = the play count.
    void Event_TutorialStart();
    // "alert_noLava" / "alert_noMati" / "alert_noWorker" with "Velmorine_Lv" = the island's level.
    void Event_LackOfLava();
    void Event_LackOfMati();
    void Event_LackOfWorker();
    // "Village_Levelup" with the island's level, the village code and that village's level
    // (0 for a code that is no village).
    void Event_VilleLevelUp(const std::string& villeCode);
    // [pickbuy: events]
    // "buyBldg": island level, village code and level, "costGold", "GoldPerSec", then the
    // building's number, rank and type (from the loaded village's catalogue).
    void Event_BuyBldgByGold(const std::string& _villeCode, double _costGold, int _bldgIndex);
    // "Mati_use_buyBldg": the Mati paid as the value parameter, island level, the building's
    // number, rank, type, village group and unlock level.
    void Event_UseMatiBuyBldg(int _valueMati, int _bldgIndex);
    // "Mati_use_pickRefresh": the Mati spent, island level.
    void Event_UseMatiPickRefresh(int _valueMati);
    // "Ads_pickRefresh_comp": island level.
    void Event_AdsPickRefresh();
    // [pickbuy: end]
    // [score: events]
    // [score: end]
    // [build: events]
    // "demolBldg": island level, village code and level, the building's number, rank and type,
    // "totalLava" and "totalWorker" (the workers before the demolition, as passed).
    void Event_BldgDemolish(const std::string& _villeCode, int _bldgIndex, int _beforeWorker);
    // "alert_maxGarbage": island level, the visitor totals, the recycling level, capacity and content.
    void Event_MaxRecycleCapacity();
    // [build: end]
    // [upkeep: events]
    // "quitGame": a snapshot of the player's progress (22 parameters), the last one the clock
    // service's stamp of now. Gold per second and the collected buildings come from the loaded hub.
    void Event_Quit();
    // [upkeep: end]
    // [confirm: events]
    // "consBldg": island level, village code and level, the building's number, rank and type.
    void Event_BldgConstruct(const std::string& _villeCode, int _bldgIndex);
    // "upgradeBldg": island level, village code and level, the building's number, rank and type,
    // and its new level.
    void Event_BldgUpgrade(const std::string& _villeCode, int _bldgIndex, int bldgNewLv);
    // "getWorker": island level, "get_type" (1 a construction, 2 a residence's level-up).
    void Event_WorkerIncreased(int increaseSource);
    // "Mati_use_consTime" / "Mati_use_demolTime": the Mati spent as the value parameter, island level.
    void Event_UseMatiTimeSave(int _valueMati);
    void Event_UseMatiTimeSaveDemolish(int _valueMati);
    // [confirm: end]

private:
    void LogIslandLevel(const char* event);
};

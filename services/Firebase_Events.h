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

    // The highest level reached by village "V001".."V003"; 0 for any other code.
    static int GetVilleLevel(const std::string& villeCode);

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
    // [missions: events]
    // Tutorial steps: "tutorial_step" with "tutorial_stepNumber" = the step entered; the standard
    // tutorial-complete event; "tutorial_skip", "tutorial_Tova_Lv2", "tutorial_demolBldg" and
    // "tutorial_upgradeBldg" bare.
    void Event_TutorialTrackingStep();
    void Event_TutorialComplete();
    void Event_TutorialSkip();
    void Event_Tutorial_Level2Reached();
    void Event_Tutorial_BldgDemolish();
    void Event_Tutorial_BldgUpgrade();
    // "moveMap": island level, village code and level, "totalLava".
    void Event_ExitToWorldMap(const std::string& _villeCode);
    // "visitPyrokanos": island level, "totalLava".
    void Event_VisitPyrokanos();
    // "visitRecycling": the recycling set, as "alert_maxGarbage".
    void Event_VisitRecycleFacility();
    // "upgradeNewPort": island level.
    void Event_UpgradeNewHarbor();
    // "Velmorine_Levelup": island level and the three villages' highest levels.
    void Event_TotalLevelUp();
    // Mati gained or spent, as the value parameter, then the island level. The special
    // buildings' upgrades carry the Mati their callers charged.
    void Event_AddMatiAds(int _valueMati);
    void Event_AddMatiFree(int _valueMati);
    void Event_UseMatiUpgradeCathedral(int _valueMati);
    void Event_UseMatiUpgradeCableCar(int _valueMati);
    void Event_UseMatiGoldpackA(int _valueMati);
    void Event_UseMatiGoldpackB(int _valueMati);
    void Event_UseMatiLavapackA(int _valueMati);
    void Event_UseMatiLavapackB(int _valueMati);
    void Event_UseMatiRecyleAll(int _valueMati);
    // "Mati_use_rareBox" / "Mati_use_holyBox": the Mati paid, island level, "totalLava", "totalWorker".
    void Event_UseMatiRareBox(int _valueMati);
    void Event_UseMatiHolyBox(int _valueMati);
    // "Mati_use_BuildingPack1".."6": island level only.
    void Event_UseMatiBuildingPack1();
    void Event_UseMatiBuildingPack2();
    void Event_UseMatiBuildingPack3();
    void Event_UseMatiBuildingPack4();
    void Event_UseMatiBuildingPack5();
    void Event_UseMatiBuildingPack6();
    // "Ads_Call" and the standard ad-impression event: island level.
    void Event_AdsCall();
    void Event_AdsImpression();
    // Finished videos, island level each: "Ads_giftGold_comp", "Ads_giftLava_comp",
    // "Ads_giftMati_comp", "Ads_giftBldg_comp", "Ads_freeGold_comp", "Ads_freeLava_comp",
    // "Ads_inviteCruies_comp", "Ads_addTodo_comp".
    void Event_AdsVisitorGiftGold();
    void Event_AdsVisitorGiftLava();
    void Event_AdsVisitorGiftMati();
    void Event_AdsVisitorGiftBldg();
    void Event_AdsShopFreeGold();
    void Event_AdsShopFreeLava();
    void Event_AdsInviteCruise();
    void Event_AdsAddTodo();
    // "numFriend": the friend count as the value parameter, island level.
    void Event_FriendCount(int _count);
    // "inviteFriend" / "giftFriend": island level.
    void Event_FriendInvite();
    void Event_FriendGift();
    // "Allow_ATT" with "Status_ATT"; "Allow_Push" with "Status_AllowPush".
    void Event_AllowATT(int _status);
    void Event_AllowPush(int _status);
    // "View_TodayVilleList" / "Like_TodayVille": island level, village 1's highest level.
    void Event_ViewTodayVilleList();
    void Event_LikeTodayVille();
    // [missions: end]

private:
    void LogIslandLevel(const char* event);
    void LogValue(const char* event, int value);
    void LogBox(const char* event, int value);
    void LogRecyclingSet(const char* event);
};

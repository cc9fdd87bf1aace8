#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/DerivedTotals.h"
#include "core/StoreTypes.h"
#include "engine/base/NumberCulture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The one global game state. Every subsystem reads and writes these fields directly; the few
// shared operations are the currency gains, the tap and haptic guards, the language, level texts,
// the flights wrappers, the rows (SaveData / LoadData / SetLoadedData) and the first-play reset.
// Fields are declared in the order the rows, the debug print and the snapshot walk them.
class GameManager : public engine::Component {
public:
    GameManager();
    ~GameManager() override;

    // ---- Object and build
    static engine::Ref<GameManager> instance;
    int gameVersion = 0;
    int newBuldingAddedVersion = 0;
    bool visitMode = false;
    bool testMode = false;
    NoneOrText UUID;
    NoneOrText DeviceID;
    NoneOrText SocialID;
    int totalVilleCount = 3;
    std::vector<std::string> Data_Gamemanager = std::vector<std::string>(10);
    int tempDataCount = 10;
    NoneOrText PickboxData;
    NoneOrText pick_VilleU1 = std::string("35,95,100,181,0,0,0,0,1,1,1,1,0,0");
    NoneOrText pick_VilleU2 = std::string("0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    NoneOrText pick_VilleU3 = std::string("0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    double _pickGoldCountV1 = 0;
    double _pickGoldCountV2 = 0;
    double _pickGoldCountV3 = 0;

    // ---- Player progress, identity and tuning
    int playCount = 0;
    int vipLevel = 0;
    int vipPoint = 0;
    int watchAdCount = 0;
    int stepTutorial = 0;
    int purchaseDailyFreePack = 0;
    NoneOrText valid_UUID;
    NoneOrText valid_DeviceID;
    NoneOrText valid_SocialID;
    NoneOrText userNickname;
    int var_priceGoldInt1 = 30;
    float var_priceGoldFloat1 = 1.6f;
    float var_priceGoldFloat2 = 1.24f;
    // Not in the rows: the pick-box prices need these on every run, not only after a first-play
    // reset, so the object is made with the tuning values (a scene may still set others).
    float var_calcPriceFloat1 = 2.8f;
    float var_calcPriceFloat2 = 0.035f;
    float var_calcPriceFloat3 = 1.3f;
    int var_buildtimeInt1 = 3083;
    float var_buildtimeFloat1 = 1.18f;
    float var_buildtimeFloat2 = 0.6f;
    float var_buildtimeFloat3 = 0.03f;

    // ---- Totals and currencies
    int totalBldNum = 1;
    int totalLevel = 0;
    int totalScore = 0;
    int totalVisitor = 0;
    int totalCruiseVisitor = 0;
    int totalBed = 0;
    int totalGarbage = 0;
    int totalStar = 0;
    double totalGold = 0;
    int totalLava = 0;
    int totalMati = 0;
    int totalWorker = 0;
    int bonus_Airport_SumFlightsVisitor = 0;

    // ---- World-map spots and airport
    int spotFarm_count = 5;
    int spotFarm_maxCount = 5;
    float spotFarm_coolTime = 120;
    int spotLava_level = 1;
    int spotLava_count = 5;
    int spotLava_maxCount = 5;
    float spotLava_coolTime = 140;
    int spotRecycle_level = 1;
    int spotRecycle_count = 5;
    int spotRecycle_maxCount = 5;
    int spotRecycle_maxGabage = 100;
    float spotRecycle_coolTime = 110;
    int spotNewHarbor_level = 1;
    int spotLighthouse_slot1 = 0;
    int spotLighthouse_slot2 = -1;
    int spotLighthouse_slot3 = -1;
    float spotLighthouse_time_slot1 = 0;
    float spotLighthouse_time_slot2 = 0;
    float spotLighthouse_time_slot3 = 0;
    int spotRuin1_status = 0;
    int spotRuin2_status = 0;
    int spotRuin3_status = 0;
    int spotRuin1_rewardType = 0;
    int spotRuin2_rewardType = 0;
    int spotRuin3_rewardType = 0;
    float spotRuin1_rerollTime = 0;
    float spotRuin2_rerollTime = 0;
    float spotRuin3_rerollTime = 0;
    int spotAirport_level = 1;
    float spotAirport_arrivalRerollTime = 0;
    std::array<int, 5> spotAirport_arrivalSlot{};
    std::array<int, 5> spotAirport_arrivalVisitor{};
    std::array<int, 5> spotAirport_arrivalGrade{};
    std::array<NoneOrText, 5> spotAirport_arrivalFlightCode{};
    std::vector<std::string> DATAS_ListFlights;

    // ---- Runes and museum
    int totalCore_Earth = 0;
    int totalCore_Fire = 0;
    int totalCore_Wind = 0;
    int totalCore_Air = 0;
    std::array<int, 8> level_Type0{};
    std::array<int, 6> level_Type1{};
    std::array<int, 7> level_Type2{};
    std::array<int, 7> level_Type3{};
    std::array<int, 6> level_Type4{};
    std::array<int, 6> level_Type5{};

    // ---- Village 1
    int currentLevel_VilleU1 = 0;
    int reachedLevel_VilleU1 = 0;
    int totalScore_VilleU1 = 0;
    int buildingScore_VilleU1 = 0;
    int totalBuildings_VilleU1 = 0;
    int uniqueBuildings_VilleU1 = 0;
    int visitor_VilleU1 = 0;
    int cruiseVisitor_VilleU1 = 0;
    int totalBed_VilleU1 = 0;
    int totalFood_VilleU1 = 0;
    int garbage_VilleU1 = 0;
    float ratioVisit_VilleU1 = 0;
    float ratioView_VilleU1 = 0;
    float ratioFood_VilleU1 = 0;
    float ratioClean_VilleU1 = 0;
    float refreshGarbageTime_VilleU1 = 0;
    NoneOrText stampedGarbageTime_VilleU1;
    NoneOrText villeName_VilleU1;
    float bonusLandmark_VilleU1 = 0;
    int level_donkeyRoad_VilleU1 = 0;
    int level_cableCar_VilleU1 = 0;
    int level_mainSquare_VilleU1 = 0;
    int localCurrency_VilleU1 = 0;
    NoneOrText localCurrencyTime_VilleU1;

    // ---- Village 2
    int currentLevel_VilleU2 = 0;
    int reachedLevel_VilleU2 = 0;
    int totalScore_VilleU2 = 0;
    int buildingScore_VilleU2 = 0;
    int totalBuildings_VilleU2 = 0;
    int uniqueBuildings_VilleU2 = 0;
    int visitor_VilleU2 = 0;
    int cruiseVisitor_VilleU2 = 0;
    int totalBed_VilleU2 = 0;
    int totalFood_VilleU2 = 0;
    int garbage_VilleU2 = 0;
    float ratioVisit_VilleU2 = 0;
    float ratioView_VilleU2 = 0;
    float ratioFood_VilleU2 = 0;
    float ratioClean_VilleU2 = 0;
    float refreshGarbageTime_VilleU2 = 0;
    NoneOrText stampedGarbageTime_VilleU2;
    NoneOrText villeName_VilleU2;
    float bonusLandmark_VilleU2 = 0;
    int level_parasol_VilleU2 = 0;
    int localCurrency_VilleU2 = 0;
    NoneOrText localCurrencyTime_VilleU2;

    // ---- Village 3
    int currentLevel_VilleU3 = 0;
    int reachedLevel_VilleU3 = 0;
    int totalScore_VilleU3 = 0;
    int buildingScore_VilleU3 = 0;
    int totalBuildings_VilleU3 = 0;
    int uniqueBuildings_VilleU3 = 0;
    int visitor_VilleU3 = 0;
    int cruiseVisitor_VilleU3 = 0;
    int totalBed_VilleU3 = 0;
    int totalFood_VilleU3 = 0;
    int garbage_VilleU3 = 0;
    float ratioVisit_VilleU3 = 0;
    float ratioView_VilleU3 = 0;
    float ratioFood_VilleU3 = 0;
    float ratioClean_VilleU3 = 0;
    float refreshGarbageTime_VilleU3 = 0;
    NoneOrText stampedGarbageTime_VilleU3;
    NoneOrText villeName_VilleU3;
    float bonusLandmark_VilleU3 = 0;
    int level_oldCastle_VilleU3 = 0;
    int localCurrency_VilleU3 = 0;
    NoneOrText localCurrencyTime_VilleU3;

    // ---- VIP, friends and missions
    std::array<int, 15> vip_reward{};
    float vipBuff_reward = 0;
    float vipBuff_build = 0;
    float vipBuff_upgrade = 0;
    float vipBuff_destroy = 0;
    float vipBuff_explore = 0;
    float vipBuff_repick = 0;
    std::array<int, 10> friend_reward{};
    std::vector<int> todoList_KeyAddOrder;
    NoneOrText todoAddedOrder;

    // ---- Service settings
    bool isServerLimitiedBldData = false;
    std::vector<int> limitedPick_Num;
    std::vector<int> limitedPick_Ratio;
    std::vector<std::string> limitedPick_StartDate;
    std::vector<std::string> limitedPick_EndDate;
    int count_Friend = 0;
    bool showPVbanner = false;
    bool isReviewVersion = false;
    bool friendCodeVerified = false;
    int ratio_PrimaryAds = 100;
    int ratio_backfillAds = 0;
    float cooltime_AdmobInterstital = 300;

    // ---- Derived values and visits
    float _bonus_totalVisitor = 0;
    float _bonus_totalCruise = 0;
    int _bonus_totalFlightsVisitor = 0;
    double _tempGoldPerSec = 0;
    std::array<NoneOrText, 3> todayVille_OpenID{};
    std::array<NoneOrText, 3> todayVille_VilleName{};
    std::array<NoneOrText, 3> todayVille_UserName{};
    std::array<int, 3> todayVille_LV{};
    std::array<int, 3> todayVille_Score{};
    std::array<int, 3> todayVille_TrophyLv{};
    NoneOrText otherPlayer_OpenID;
    NoneOrText otherPlayer_UserName;
    int otherPlayer_TotalLevel = 0;
    NoneOrText otherPlayer_VilleName;
    int otherPlayer_VilleLevel = 0;
    int otherPlayer_VilleScore = 0;
    int otherPlayer_VilleTrophyLv = 0;
    TileSaveMap TileSave_Other;

    // ---- Scene references and run flags
    engine::Ref<engine::GameObject> obj_LoginManager;
    engine::Ref<engine::GameObject> obj_PushManager;
    engine::Ref<engine::GameObject> obj_FirebaseEvent;
    engine::Ref<engine::GameObject> _currentMainCanvas;
    bool loadMultiScene = false;
    bool _tempMultiSwitch = false;
    bool _depth1 = false;
    bool _depth2 = false;
    bool _depth3 = false;
    bool _PVfirstConnect = false;
    int _tempTestLV = 0;
    bool _goldEarnToDo = false;
    double _tempEarnGold = 0;
    int _tempBuyedBldNum = 0;
    bool _dataConflict = false;
    int _nextVilleLevel = 0;
    int _spcialBldCount = 0;
    int _specialBldVilleLv = 0;
    NoneOrText _friendNickname;
    int ruin1_RemainSecLocalPush = 0;
    int ruin2_RemainSecLocalPush = 0;
    int ruin3_RemainSecLocalPush = 0;
    int _tempLoadingNum = 0;
    bool _tempHapticSwitch = false;
    int _trophyLvVille001 = 0;
    int _trophyLvVille002 = 0;
    int _trophyLvVille003 = 0;

    // ---- Language
    std::string language;  // the device's system language, a two-letter code such as "fr"
    const engine::NumberCulture* cultureCode = nullptr;  // none until SetLangauage runs
    NoneOrText numberStyle;
    int currentLangNum = 1;

    // ---- Engine callbacks
    void Awake() override;
    // The start-up order: load, count the start, reset on a first start, sign-in, language, VIP
    // buffs, save.
    void Start() override;
    void OnDestroy() override;

    // ---- Operations
    void AddGold(double amount);
    // Saturate at the int range instead of wrapping.
    void AddLava(int amount);
    void AddMati(int amount);
    void SetMultiOpen();
    void AvoidMultiOpen();
    void Haptic(int power);
    void AvoidMultiHaptic();
    void SetLangauage();
    std::string Text_LevelFull(int level) const;
    std::string Text_LevelShort(int level) const;
    // A village's name as shown (1..3): its first name in the current language's own spelling
    // ("WorldMap/Title_<name>"), or the name the save holds when it is another one.
    static constexpr const char* kVilleFirstNames[3] = {"Tova", "Lumenta", "Uro"};
    std::string VilleShownName(int ville) const;
    void SaveFlights();
    void LoadFlights();
    void InitGameData();

    // Derived totals: the VIP buffs from vipLevel (a negative level changes nothing), the village
    // group of the island level, the island's visitors (and its three bonus fields), the visitors
    // the harbour's next level would give, and the added cruise factor of a lighthouse grade.
    void CalcVipBuffBonus();
    int CheckVilleGroup() const;
    void CalcTotalVisitor();
    int NextLvTotalVisitor() const;
    float SetCruiseRate(int gradeNum) const;

    // Rows (the formats are GameDataRows').
    void SaveData();
    void LoadData();
    void SetLoadedData();
    void LoadPresetData();

    // Registers every field above and the seven stores with the headless runner's state view.
    void RegisterDebugFields();

    // Set by the start-up when the game-data rows were lost but other stores exist: the state
    // took the first-play values and, for the rest of this run, a reset keeps every store.
    bool recoveredStart() const { return recoveredStart_; }
    // Set by the identity settlement when readable rows carry no identity: the run keeps every
    // store, as a recovered start does.
    void MarkRecoveredStart() { recoveredStart_ = true; }
    // The outcome of the last LoadData: true when the file held readable rows.
    bool lastLoadFoundRows() const { return lastLoadFoundRows_; }
    // Faults the last SetLoadedData found in the rows (0 for sound rows).
    int lastLoadFaults() const { return lastLoadFaults_; }

private:
    DerivedTotals::VisitorInputs VisitorInputs() const;
    bool recoveredStart_ = false;
    bool lastLoadFoundRows_ = false;
    int lastLoadFaults_ = 0;
    bool registeredDebugFields_ = false;
};

#pragma once
#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Physics.h"

class UI_OverStatus;

// The component on every building standing on a village tile: which tile and which owned copy it
// is, and the switches that decide what a tap on it does and whether its gold timer runs. Whoever
// makes the building sets the three identity fields. Fields in declared order.
class Building_Control : public engine::Component, public engine::Tappable {
public:
    int builded_tileNum = 0;    // tile number, from 1
    int builded_bldNum = 0;     // building number 1..281
    int builded_bldSubNum = 0;  // copy serial (field 1 of its copy record)
    bool switchOn = false;         // the building accepts a tap
    bool timerStopSwitch = false;  // its gold interval is held
    bool switchReward = false;     // a tap-to-collect gold bubble is up
    bool switchLevelUp = false;    // a finished level-up waits for its confirming tap
    bool switchDestroy = false;    // a finished demolition waits for its confirming tap
    bool switchViewBlocked = false;
    bool switchGarbage = false;    // the building carries garbage
    bool isFestivalReward = false;  // the pending bubble was raised during a festival
    double goldReward = 0;          // gold of one collection, as last computed
    float thisGarbageRatio = 0;     // share of the clean ratio its garbage takes
    engine::Vec3 tilePosition{};    // where it was placed
    engine::Ref<engine::GameObject> UI_Object;  // its status bubble, or none
    engine::Prefab obj_UI_OverStatus;           // what the status bubble is made from
    engine::Ref<engine::GameObject> FX_Destroy, FX_BldSelect, FX_BldCleanUp, FX_LevelUp;
    engine::Ref<engine::GameObject> UI_CircleTimer;  // the tutorial's countdown circle, or none

    Building_Control();
    // Outside visit mode a building rebuilt with garbage shows its garbage indicator.
    void Start() override;

    // ---- Taps and the status bubble.
    // The tap on the building (or on its bubble): garbage first, then gold, a finished level-up
    // or demolition, else the management panel; in visit mode the building's information.
    void TouchAction();
    // A tap through the camera onto the building's collider.
    void OnTapped() override { TouchAction(); }
    // Takes a bubble from the village's pool when there is none and raises indicator UI_Num:
    // 1 gold ready, 2 view blocked, 3 garbage, 4 the collected amount, 5 upgradable.
    void OpenOverUI(int UI_Num);
    void OpenBuildingManage();
    void OpenBuildingInfo();
    // The bubble's UI_OverStatus, or none.
    UI_OverStatus* Status() const;

    // ---- Gold: pays `shareCount` whole intervals of a working building (the village clock).
    // From level 3 the gold is paid at once (each interval, "+" one collection on the bubble);
    // below it a gold bubble waits for the tap. The next interval starts at the payment.
    void ConfirmTimer(int shareCount);
    // goldReward: one collection at the copy's level (1 when the copy is missing), or the festival
    // reward while a festival runs or for a bubble raised during one.
    void CalcReward();
    // The tapped gold bubble: paid, the interval restarted (not for a festival bubble).
    void GetReward();
    // Gold of one collection during a festival: gold / cool-down x 17, halves to even.
    static double FestivalReward(double gold, float cooldown);

    // ---- Effects, the tutorial's circle and the interstitial hook.
    void Effect_TouchBuilding();
    void Effect_CleanupBuilding();
    void SetCircleTimer();
    void ShowCircleTimer();
    void DisableCircleTimer();
    // After a placement or a level-up: ShowAdmob 0.8 s later once village 1 has reached level 3.
    void InterstitialHook();
    void ShowAdmob();

    // ---- Placement and the confirmations of finished timers.
    // The drop onto its tile (sounds 6 and 3; taps wait until it lands) and its registration in
    // the village's building container. The caller has set the three identity fields.
    void BuildBuilding();
    // A finished level-up: level, gold and yields raised, the building back to work, the village
    // recomputed. Without its copy only the overlay, the effect and the recomputation run.
    void LevelUpConfirm();
    // A finished demolition: the building leaves its tile and its copy returns to the inventory.
    void DestroyConfirm();
    // Gold of one collection after a level-up: x1.3 in single precision for a whole number in the
    // 32-bit range, else in double; halves to even either way.
    static double RaisedGold(double gold);

    // ---- Garbage.
    // Puts garbage on the building when its copy and tile record both work (status 3): both go
    // to 9 (stores saved) and the village's clean ratio drops by the building's share.
    void GenerateGarbage();
    // thisGarbageRatio = k + (Score / 100) x k for the building's type and catalogue score.
    void GarbageRateSet();
    // Carries the garbage to the recycling facility. Refused (alarm 1017, alert 10, sound 14, the
    // analytics event; nothing else changes) when the facility can't take the village's
    // visitors; returns whether the garbage went.
    bool RemoveGarbage();
    // Destroys the status bubble, if any.
    void Close_OverStatusUI();

    // Garbage factor k of a building type (0 for another type).
    static float GarbageFactor(int type);
    static float GarbageRatio(int type, int score);
    // Whether a removal carrying `visitors` would overfill the facility (capacity < held + visitors).
    static bool RecyclingFull(int visitors);

private:
    // Sound 0 and haptic 2, the building bounces to 1.1 and back, then `then` runs.
    void TapBounce(std::function<void()> then);
    // The tile record stamped now (same building, copy, status and duration), tile file saved.
    void RestampTile();
};

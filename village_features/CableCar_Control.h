#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// One cabin of the cable car: its run along the line (the object's path tween) and the timing of
// its gold bubble, which shows from its second run on.
class CableCar_Control : public engine::Component {
public:
    static constexpr float kPauseAtTop = 10, kReplayAfter = 40, kBubbleAfter = 3, kBubbleFor = 24;

    float _delay = 0;
    engine::Ref<engine::GameObject> UI_Reward;  // carries this cabin's UI_CablecarReward
    bool _firstDelay = false;

    CableCar_Control();
    void OnEnable() override { Move_Start(); }
    // Binds the path's end of a forward run to MoveCompleted and arms a bubble with each run.
    void Start() override;

    void Move_Start();
    void Start_Play();
    void MoveCompleted();
    void Move_Reverse();
    void Move_Replay();
    void Set_Reward();
    void ShowReward();
    void HideReward();
};

// A cabin's gold bubble over the cabin and its collection.
class UI_CablecarReward : public engine::Component {
public:
    static constexpr int kSoundCollect = 2;

    engine::Ref<engine::GameObject> UI_RewardGold, UI_RewardGoldAmount, targetObject;
    engine::Ref<engine::Text> txt_rewardGold;
    bool isRecieved = false;
    double reward_Gold = 0;

    void Start() override;
    void LateUpdate() override;
    void SetRewardActive();
    // Pays C(L) at the cable car's level of the moment of the tap.
    void GetReward();
    void EndCurrencyAnimation();
};

// The station's wheels: they turn with their animation and change direction every 40 cycles.
class CableCar_Wheels : public engine::Component {
public:
    static constexpr int kCyclesPerDirection = 40;
    int _cycleCount = 0;
    bool isFoward = false;
    int reversals = 0;  // how often the direction has changed

    void WheelControl();
};

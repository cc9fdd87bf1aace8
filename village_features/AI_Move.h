#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine
class UI_Emotion;

// One walking visitor: heads from destination to destination, now and then stops for a short
// emotion, and carries the tune and reward bubbles the visitor manager hands it.
class AI_Move : public engine::Component {
public:
    static constexpr float kWalkSpeed = 0.5f;  // before the first emotion and after each
    static constexpr float kArrived = 0.5f;    // closer than this, the next destination is set
    static constexpr const char* kBools[5] = {"bool_Greet", "bool_Tired", "bool_HappyWalk", "bool_Happy", "bool_Tune"};

    int numAI = 0;
    // 0 free, 1 tune bubble, 2 busy with an emotion, 3 reward bubble.
    int AI_Status = 0;
    bool forceMove = false;
    bool isTuneStatus = false;
    // The pool key of the bubble model.
    std::string UI_EmotionGroup = "UI_Emotion";
    engine::Ref<engine::GameObject> UI_Object;
    int setTime = 7;
    int minRandomTime = 7, maxRandomTime = 23;
    int tempFXnum = 0;
    engine::Ref<engine::Animator> animator;
    int PointNum = 0;
    std::vector<engine::Ref<engine::GameObject>> wayPoints;
    engine::Ref<engine::NavAgent> agent;

    AI_Move();
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void GoNextPoint();
    void RandomEmotion();
    void RepeatEmotion();
    void Emotion_Happy();
    void Emotion_Tune();
    void Emotion_Reward();
    void Emotion_Beautiful() {}
    void Emotion_Camera() {}
    void Ani_PlayGreet();
    void Ani_StopGreet();
    void Ani_PlayTired();
    void Ani_StopTired();
    void Ani_PlayHappyWalk();
    void Ani_StopHappyWalk();
    void Ani_PlayHappy();
    void Ani_StopHappy();
    void Ani_PlayTune();
    void Ani_StopTune();
    void HideEmotionFX();
    void UI_Despawn();
    void RemoveAI();

    UI_Emotion* Bubble() const;

private:
    void Take();
    void SetSpeed(float speed);
    void SetFlag(const char* name, bool on);
    // Spawns the bubble over this visitor showing image tempFXnum; beneath the others or on top.
    void OpenBubble(bool onTop);
    void DropBubble();
};

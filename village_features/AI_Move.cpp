/*
 * Walks one visitor from destination to destination and plays short emotions on the way. Update
 * asks for the next destination on arrival, while a separate chain of timed calls runs the
 * emotions: RandomEmotion sets AI_Status to 2 and starts one, and the closing step sets it back to
 * 0 and schedules the next through RepeatEmotion. Tune and reward requests use statuses 1 and 3
 * and open their bubble on top; RandomEmotion does nothing while the status is not 0. Deactivation
 * cancels the timers and gives the bubble back.
 */
#include "village_features/AI_Move.h"

#include "engine/core/ObjectPool.h"
#include "engine/fx/Animator.h"
#include "engine/fx/NavAgent.h"
#include "village/System_VilleU1.h"
#include "village_features/UI_Emotion.h"
#include "village_features/VisitorManager.h"

// Invoke finds methods by these texts, so a method scheduled by name must be registered here under
// the same spelling.
AI_Move::AI_Move() {
    RegisterInvokable("RandomEmotion", [this] { RandomEmotion(); });
    RegisterInvokable("Ani_StopGreet", [this] { Ani_StopGreet(); });
    RegisterInvokable("Ani_StopTired", [this] { Ani_StopTired(); });
    RegisterInvokable("Ani_StopHappyWalk", [this] { Ani_StopHappyWalk(); });
    RegisterInvokable("Ani_StopHappy", [this] { Ani_StopHappy(); });
    RegisterInvokable("Ani_StopTune", [this] { Ani_StopTune(); });
    RegisterInvokable("HideEmotionFX", [this] { HideEmotionFX(); });
}

// Fills in only what is still missing, so OnEnable and Start can both call it in either order. An
// animator on the object itself wins over one on a child.
void AI_Move::Take() {
    if (!animator) {
        auto* found = gameObject().GetComponent<engine::Animator>();
        if (!found) found = gameObject().GetComponentInChildren<engine::Animator>();
        animator = found;
    }
    if (!agent) agent = gameObject().GetComponent<engine::NavAgent>();
}

void AI_Move::Start() {
    Take();
    if (auto* a = agent.get()) a->autoBraking = false;
    GoNextPoint();
}

void AI_Move::Update() {
    auto* a = agent.get();
    // While a path is pending the remaining distance need not belong to the new destination, and
    // testing it could skip a point.
    if (a && !a->pathPending() && a->remainingDistance() < kArrived) GoNextPoint();
}

void AI_Move::OnEnable() {
    Take();
    // Every activation walks again, also after leaving in the middle of an emotion.
    SetSpeed(kWalkSpeed);
    // OnDisable may have cancelled the stop call that would have cleared a flag, so all of them
    // are cleared here.
    for (const char* flag : kBools) SetFlag(flag, false);
    setTime = VisitorManager::Roll(minRandomTime, maxRandomTime);
    Invoke("RandomEmotion", static_cast<float>(setTime));
}

void AI_Move::OnDisable() {
    CancelInvoke();
    DropBubble();
}

// The order matters: UI_Despawn empties UI_Object, so the bubble is reset before it, and tempFXnum
// is still needed to hide the right image.
void AI_Move::DropBubble() {
    if (auto* bubble = Bubble()) {
        bubble->ShowImage(tempFXnum, false);
        bubble->switchEmotion = false;
        bubble->obj_visitor = nullptr;
    }
    UI_Despawn();
    tempFXnum = 0;
}

void AI_Move::SetSpeed(float speed) {
    if (auto* a = agent.get()) a->speed = speed;
}

void AI_Move::SetFlag(const char* name, bool on) {
    if (auto* a = animator.get()) a->SetBool(name, on);
}

void AI_Move::GoNextPoint() {
    if (wayPoints.empty()) return;
    engine::GameObject* destination = nullptr;
    auto* manager = VisitorManager::instance.get();
    // On its own list the visitor goes round in order: with three points PointNum runs 0, 1, 2, 0.
    // An index outside the list restarts at 0. An empty list returns earlier, even when the
    // manager could choose.
    if (!manager || forceMove) {
        if (PointNum < 0 || PointNum >= static_cast<int>(wayPoints.size())) PointNum = 0;
        destination = wayPoints[static_cast<size_t>(PointNum)].get();
        PointNum = (PointNum + 1) % static_cast<int>(wayPoints.size());
    } else {
        destination = manager->SetVisitorPosition();
    }
    if (destination)
        if (auto* a = agent.get()) a->SetDestination(destination->WorldPosition());
}

void AI_Move::RandomEmotion() {
    if (AI_Status != 0) return;  // the bubble's closing schedules the next one
    // Rolled now but used by RepeatEmotion, so the wait counts from the end of this emotion.
    setTime = VisitorManager::Roll(minRandomTime, maxRandomTime);
    AI_Status = 2;
    switch (VisitorManager::Roll(0, 4)) {
        case 0: Emotion_Happy(); break;
        case 1: Ani_PlayGreet(); break;
        case 2: Ani_PlayTired(); break;
        // Takes every remaining roll, so status 2 is never left without an emotion to end it.
        default: Ani_PlayHappyWalk(); break;
    }
}

void AI_Move::RepeatEmotion() {
    // One emotion chain per visitor: a call still waiting is replaced.
    CancelInvoke("RandomEmotion");
    Invoke("RandomEmotion", static_cast<float>(setTime));
}

// Speed 0 holds the visitor in place while its destination stays set, so restoring the speed
// resumes the same walk.
void AI_Move::Ani_PlayGreet() {
    SetSpeed(0);
    SetFlag("bool_Greet", true);
    Invoke("Ani_StopGreet", 1);
}

void AI_Move::Ani_StopGreet() {
    SetSpeed(kWalkSpeed);
    SetFlag("bool_Greet", false);
    AI_Status = 0;
    RepeatEmotion();
}

void AI_Move::Ani_PlayTired() {
    SetSpeed(0);
    SetFlag("bool_Tired", true);
    Invoke("Ani_StopTired", 2);
}

void AI_Move::Ani_StopTired() {
    SetSpeed(kWalkSpeed);
    SetFlag("bool_Tired", false);
    AI_Status = 0;
    RepeatEmotion();
}

// The speed is left alone here: this emotion plays while walking.
void AI_Move::Ani_PlayHappyWalk() {
    SetFlag("bool_HappyWalk", true);
    Invoke("Ani_StopHappyWalk", 1.8f);
}

void AI_Move::Ani_StopHappyWalk() {
    SetFlag("bool_HappyWalk", false);
    AI_Status = 0;
    RepeatEmotion();
}

void AI_Move::Emotion_Happy() {
    tempFXnum = UI_Emotion::kHappy;
    if (System_VilleU1::instance) OpenBubble(false);
    Ani_PlayHappy();
}

void AI_Move::Ani_PlayHappy() {
    SetSpeed(0);
    SetFlag("bool_Happy", true);
    Invoke("Ani_StopHappy", 1);
}

// The status stays at 2, because the bubble remains after the animation. One second of animation
// and three more of bubble make four before HideEmotionFX starts the next wait.
void AI_Move::Ani_StopHappy() {
    SetSpeed(kWalkSpeed);
    SetFlag("bool_Happy", false);
    Invoke("HideEmotionFX", 3);
}

void AI_Move::Ani_PlayTune() {
    SetSpeed(0);
    SetFlag("bool_Tune", true);
    Invoke("Ani_StopTune", 3);
}

void AI_Move::Ani_StopTune() {
    // Drops its own pending call, so stopping early does not stop a second time later.
    CancelInvoke("Ani_StopTune");
    SetSpeed(kWalkSpeed);
    SetFlag("bool_Tune", false);
}

void AI_Move::HideEmotionFX() {
    if (System_VilleU1::instance) DropBubble();
    AI_Status = 0;
    // DropBubble is skipped without a village, so the number is cleared here in either case.
    tempFXnum = 0;
    RepeatEmotion();
}

void AI_Move::Emotion_Tune() {
    AI_Status = 1;
    // Must be set before OpenBubble, which shows the image of this number.
    tempFXnum = UI_Emotion::kTune;
    isTuneStatus = true;
    OpenBubble(true);
    if (auto* bubble = Bubble()) bubble->SetCancelTune();
    Ani_PlayTune();
}

void AI_Move::Emotion_Reward() {
    AI_Status = 3;
    tempFXnum = UI_Emotion::kReward;
    OpenBubble(true);
    if (auto* bubble = Bubble()) bubble->SetCancelReward();
    // The reward shares the tune animation and its three-second stop.
    Ani_PlayTune();
}

void AI_Move::OpenBubble(bool onTop) {
    // The old bubble goes first, since UI_Object is about to be overwritten and would lose track
    // of it.
    UI_Despawn();
    auto* manager = VisitorManager::instance.get();
    engine::ObjectPool* pool = manager ? manager->EmotionPool() : nullptr;
    if (!pool) return;
    engine::GameObject* obj = pool->Spawn(UI_EmotionGroup, manager->EmotionParent());
    UI_Object = obj;
    auto* bubble = obj->GetComponent<UI_Emotion>();
    if (!bubble) return;
    if (onTop) {
        obj->SetAsLastSibling();
        bubble->numCharacter = numAI;
    } else {
        obj->SetAsFirstSibling();
    }
    // A pooled bubble may still show an image from its last use.
    for (int i = 0; i < 4; ++i) bubble->ShowImage(i, false);
    bubble->obj_visitor = &gameObject();
    bubble->SetUIPosition();
    bubble->switchEmotion = true;
    bubble->ShowImage(tempFXnum, true);
}

UI_Emotion* AI_Move::Bubble() const {
    auto* obj = UI_Object.get();
    return obj ? obj->GetComponent<UI_Emotion>() : nullptr;
}

void AI_Move::UI_Despawn() {
    auto* obj = UI_Object.get();
    // Emptied before the object is handed back, so a repeated call finds nothing to despawn.
    UI_Object = nullptr;
    if (!obj) return;
    // Its time-out dies with it: a pooled bubble's pending calls would fire while it waits.
    if (auto* bubble = obj->GetComponent<UI_Emotion>()) bubble->CancelInvoke();
    auto* manager = VisitorManager::instance.get();
    engine::ObjectPool* pool = manager ? manager->EmotionPool() : nullptr;
    // Only an object the pool owns goes back to it; without a manager or pool it is destroyed.
    if (pool && pool->Owns(obj)) pool->Despawn(obj);
    else engine::GameObject::Destroy(obj);
}

// The status decides what to cancel, so it is reset last. For a reward, statusReward is released
// even if the bubble is already gone.
void AI_Move::RemoveAI() {
    if (AI_Status == 3) {
        if (auto* manager = VisitorManager::instance.get()) manager->statusReward = false;
        if (auto* bubble = Bubble()) bubble->CancelReward();
    } else if (AI_Status == 1) {
        if (auto* bubble = Bubble()) bubble->CancelTune();
    }
    AI_Status = 0;
    numAI = 0;
}

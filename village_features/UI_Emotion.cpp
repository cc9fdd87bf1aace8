/*
 * Runs the emotion bubble that floats above a visitor: it follows the visitor on screen and ends
 * either by a tap or by a timer. Status 1 on the visitor marks a tune bubble and status 3 a reward
 * bubble. Each ending looks up the visitor that still carries this bubble and, if there is one,
 * resets its status to 0, stops the tune animation, resumes its emotions and despawns the bubble.
 * VisitorManager holds the shared tune counters and the reward flag.
 */
#include "village_features/UI_Emotion.h"

#include <string>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/core/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/AI_Move.h"
#include "village_features/VisitorManager.h"

UI_Emotion::UI_Emotion() {
    RegisterInvokable("CancelTune", [this] { CancelTune(); });
    RegisterInvokable("CancelReward", [this] { CancelReward(); });
}

void UI_Emotion::LateUpdate() {
    if (switchEmotion) SetUIPosition();
}

void UI_Emotion::ShowImage(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(emotionTypes.size())) return;
    if (auto* image = emotionTypes[static_cast<size_t>(index)].get()) image->SetActive(shown);
}

void UI_Emotion::SetUIPosition() {
    auto* visitor = obj_visitor.get();
    if (!visitor) return;
    newPos = visitor->WorldPosition() + engine::Vec3{0, kRaise, 0};
    if (auto* camera = engine::Camera::main()) {
        const engine::Vec3 screen = camera->WorldToScreenPoint(newPos);
        engine::SetScreenPosition(gameObject(), {screen.x, screen.y});
    }
}

AI_Move* UI_Emotion::Carrier(int status) const {
    auto* manager = VisitorManager::instance.get();
    AI_Move* move = manager ? manager->Walker(numCharacter) : nullptr;
    // A walker counts only while its status matches and its bubble is this very object, so a late
    // tap or timer cannot change a visitor that has moved on to another bubble.
    if (!move || move->AI_Status != status || move->UI_Object.get() != &gameObject()) return nullptr;
    return move;
}

void UI_Emotion::GetTune() {
    // The panel, the sound and the haptic come before the carrier test, so they happen even when
    // the bubble has already closed.
    if (auto* village = System_VilleU1::instance.get()) village->DeactiveInvenPanel();
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(11);
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
    AI_Move* move = Carrier(1);
    auto* manager = VisitorManager::instance.get();
    if (!move || !manager) return;  // already closed
    // The tap has ended the bubble, so its pending timeout must not fire later.
    CancelInvoke("CancelTune");
    switchEmotion = false;
    ShowImage(kTune, false);
    move->isTuneStatus = false;
    // With the status at 0, Carrier(1) no longer matches, so activeTune drops once per bubble,
    // whether by tap or by timeout.
    move->AI_Status = 0;
    move->Ani_StopTune();
    move->RepeatEmotion();
    move->UI_Despawn();
    --manager->activeTune;
    ++manager->totalTune;
    manager->TuneCounter();
}

void UI_Emotion::SetCancelTune() {
    auto* manager = VisitorManager::instance.get();
    // The tune and reward timers share the same manager field, with 180 as the fallback when there
    // is no manager.
    Invoke("CancelTune", manager ? manager->time_CancelReward : 180);
}

void UI_Emotion::CancelTune() {
    CancelInvoke("CancelTune");
    switchEmotion = false;
    ShowImage(kTune, false);
    AI_Move* move = Carrier(1);
    auto* manager = VisitorManager::instance.get();
    if (!move || !manager) return;
    --manager->activeTune;
    move->isTuneStatus = false;
    move->AI_Status = 0;
    move->Ani_StopTune();
    move->RepeatEmotion();
    move->UI_Despawn();
}

void UI_Emotion::SetCancelReward() {
    auto* manager = VisitorManager::instance.get();
    Invoke("CancelReward", manager ? manager->time_CancelReward : 180);
}

void UI_Emotion::CancelReward() {
    CancelInvoke("CancelReward");
    switchEmotion = false;
    ShowImage(kReward, false);
    auto* manager = VisitorManager::instance.get();
    // The flag is cleared even when no visitor carries the bubble any more, unlike activeTune,
    // which changes only when a carrier is found.
    if (manager) manager->statusReward = false;
    AI_Move* move = Carrier(3);
    if (!move) return;
    move->AI_Status = 0;
    move->Ani_StopTune();
    move->RepeatEmotion();
    move->UI_Despawn();
}

void UI_Emotion::GetReward() {
    if (auto* village = System_VilleU1::instance.get()) village->DeactiveInvenPanel();
    auto* gm = GameManager::instance.get();
    if (gm) {
        if (gm->_tempMultiSwitch) return;
        // This comes before the open-panel test, so a tap refused by that test has still called
        // SetMultiOpen.
        gm->SetMultiOpen();
        if (gm->_depth1) return;  // another panel is open: the bubble stays
    }
    AI_Move* move = Carrier(3);
    auto* manager = VisitorManager::instance.get();
    if (!move || !manager) return;
    // The refusals above return before this point, so a refused tap leaves the bubble's timeout
    // running.
    CancelInvoke("CancelReward");
    switchEmotion = false;
    ShowImage(kReward, false);
    if (gm) gm->Haptic(1);
    manager->OpenRewardPopup();
    move->AI_Status = 0;
    move->Ani_StopTune();
    move->RepeatEmotion();
    move->UI_Despawn();
}

engine::Prefab UI_Emotion::Template() {
    return [](engine::GameObject& root) {
        root.SetName("UI_Emotion");
        root.transform.sizeDelta = {110, 110};
        auto* emotion = root.AddComponent<UI_Emotion>();
        // The click handlers outlive this call, so they hold a Ref and do nothing once the
        // component is gone.
        engine::Ref<UI_Emotion> self(emotion);
        const char* names[4] = {"Emotion_Tune", "Emotion_Reward", "Emotion_Unused", "Emotion_Happy"};
        const char* sprites[4] = {"Icon_Festival", "Image_GoldPack1", "", "Icon_Star"};
        // The index is matched against kTune and kReward, so the order of the two arrays decides
        // which image gets which button.
        for (int i = 0; i < 4; ++i) {
            auto* image = engine::GameObject::Create(names[i], &root);
            image->transform.sizeDelta = {100, 100};
            auto* picture = ville::SlicedFrame(*image, "Frame_Round40");
            if (*sprites[i]) picture->sprite = ville::GlobalSprite(sprites[i]);
            if (i == kTune)
                image->AddComponent<engine::Button>()->onClick.Bind("UI_Emotion::GetTune", [self] {
                    if (auto* s = self.get()) s->GetTune();
                });
            if (i == kReward)
                image->AddComponent<engine::Button>()->onClick.Bind("UI_Emotion::GetReward", [self] {
                    if (auto* s = self.get()) s->GetReward();
                });
            image->SetActive(false);
            emotion->emotionTypes[static_cast<size_t>(i)] = image;
        }
    };
}

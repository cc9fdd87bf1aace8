/*
 * Moves a cabin back and forth along its path and offers gold during its runs. Named timers carry
 * the cycle: Start_Play begins the first run, the path's completion leads to Move_Reverse, and
 * that schedules Move_Replay, whose forward run completes in turn. Each run passes through
 * Set_Reward, which times the bubble that UI_CablecarReward shows and pays out. The two share
 * isRecieved: a new run clears it and a collecting tap sets it. The wheels keep their own count,
 * apart from the cabins.
 */
#include "village_features/CableCar_Control.h"

#include "buildings/UI_OverTimer.h"
#include "core/GameManager.h"
#include "engine/fx/PathTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/SpecialBldUpgrade.h"

namespace {

UI_CablecarReward* Bubble(const engine::Ref<engine::GameObject>& holder) {
    return holder ? holder->GetComponent<UI_CablecarReward>() : nullptr;
}

// Rises from `from` to 0 in 1.2 s, snapping to whole units.
engine::TweenPtr Rise(engine::GameObject* obj, float from) {
    // No object means no tween; GetReward relies on this null to end the effect itself.
    if (!obj) return nullptr;
    obj->transform.anchoredPosition.y = from;
    auto tween = engine::DOAnchorPosY(obj, 0, 1.2f);
    if (tween) tween->SetEase(engine::Ease::OutQuad).SetSnapping(true);
    return tween;
}

}  // namespace

CableCar_Control::CableCar_Control() {
    // Invoke picks its target by these strings, so a renamed entry must be changed in the Invoke
    // calls too.
    RegisterInvokable("Start_Play", [this] { Start_Play(); });
    RegisterInvokable("Move_Reverse", [this] { Move_Reverse(); });
    RegisterInvokable("Move_Replay", [this] { Move_Replay(); });
    RegisterInvokable("ShowReward", [this] { ShowReward(); });
    RegisterInvokable("HideReward", [this] { HideReward(); });
}

void CableCar_Control::Start() {
    if (auto* path = GetComponent<engine::PathTween>()) {
        engine::Ref<CableCar_Control> self(this);
        path->onComplete = [self] {
            if (auto* s = self.get()) s->MoveCompleted();
        };
    }
}

void CableCar_Control::Move_Start() { Invoke("Start_Play", _delay); }

void CableCar_Control::Start_Play() {
    if (auto* path = GetComponent<engine::PathTween>()) path->Play();
    Set_Reward();
}

void CableCar_Control::MoveCompleted() { Invoke("Move_Reverse", kPauseAtTop); }

void CableCar_Control::Move_Reverse() {
    if (auto* path = GetComponent<engine::PathTween>()) path->PlayBackwards();
    Set_Reward();
    // The next forward run hangs on this timer, not on the path's completion: it starts 40 s after
    // the way back begins.
    Invoke("Move_Replay", kReplayAfter);
}

void CableCar_Control::Move_Replay() {
    if (auto* path = GetComponent<engine::PathTween>()) path->Restart();
    Set_Reward();
}

void CableCar_Control::Set_Reward() {
    // The first run only sets the flag. On a later run the bubble is shown 3 s in and taken down
    // 24 s after that, at 27 s, which on the way back is well before the replay at 40 s.
    if (_firstDelay) {
        if (auto* bubble = Bubble(UI_Reward)) bubble->isRecieved = false;
        if (auto* holder = UI_Reward.get(); holder && holder->activeInHierarchy()) Invoke("ShowReward", kBubbleAfter);
    }
    _firstDelay = true;
}

void CableCar_Control::ShowReward() {
    if (auto* bubble = Bubble(UI_Reward)) bubble->SetRewardActive();
    Invoke("HideReward", kBubbleFor);
}

void CableCar_Control::HideReward() {
    auto* holder = UI_Reward.get();
    auto* bubble = Bubble(UI_Reward);
    if (holder && holder->activeInHierarchy() && bubble && !bubble->isRecieved) ville::Show(bubble->UI_RewardGold, false);
}

void UI_CablecarReward::Start() {
    ville::Show(UI_RewardGold, false);
    ville::Show(UI_RewardGoldAmount, false);
}

void UI_CablecarReward::LateUpdate() {
    if (auto* target = targetObject.get())
        UI_OverTimer::FollowWorldPoint(gameObject(), target->WorldPosition() + engine::Vec3{0, 0.5f, 0});
}

void UI_CablecarReward::SetRewardActive() {
    ville::Show(UI_RewardGold, true);
    Rise(UI_RewardGold.get(), -60);
}

void UI_CablecarReward::GetReward() {
    auto* gm = GameManager::instance.get();
    // The visible gold is the permit to pay: it is hidden further down, so a second tap returns
    // here unpaid.
    if (!gm || !ville::Showing(UI_RewardGold)) return;
    // Worked out once, so the text shown and the gold added are the same amount.
    const double amount = special_bld::CabinGold(special_bld::VillageGoldPerSec(), gm->level_cableCar_VilleU1);
    reward_Gold = amount;
    ville::SetText(txt_rewardGold, "+" + System_VilleU1::TextBigComma(amount));
    isRecieved = true;
    gm->AddGold(amount);
    if (auto* village = System_VilleU1::instance.get()) village->UI_refresh();
    ville::PlaySound(kSoundCollect);
    gm->SaveData();
    ville::Show(UI_RewardGold, false);
    ville::Show(UI_RewardGoldAmount, true);
    engine::Ref<UI_CablecarReward> self(this);
    if (auto tween = Rise(UI_RewardGoldAmount.get(), -80))
        tween->OnComplete([self] {
            if (auto* s = self.get()) s->EndCurrencyAnimation();
        });
    else
        EndCurrencyAnimation();
    ville::Haptic();
}

void UI_CablecarReward::EndCurrencyAnimation() { ville::Show(UI_RewardGoldAmount, false); }

void CableCar_Wheels::WheelControl() {
    // Calls 1 to 39 of each stretch end here; the 40th turns the wheels and sets the count back to
    // 0.
    if (++_cycleCount < kCyclesPerDirection) return;
    auto* path = GetComponent<engine::PathTween>();
    // Names the turn to take next: it starts false, so the 40th call plays backwards and sets it,
    // and the 80th plays forwards and clears it.
    if (isFoward) {
        if (path) path->Play();
        isFoward = false;
    } else {
        if (path) path->PlayBackwards();
        isFoward = true;
    }
    ++reversals;
    _cycleCount = 0;
}

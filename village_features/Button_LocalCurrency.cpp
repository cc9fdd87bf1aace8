/*
 * Takes one balloon spot through its cycle: SetActiveCurrency shows the balloon and marks the spot
 * busy, a tap in GetCurrency swaps it for a rising effect and books the unit, and
 * EndCurrencyAnimation frees the spot. The controller's count goes down at the tap, not when the
 * effect ends.
 */
#include "village_features/Button_LocalCurrency.h"

#include "buildings/UI_OverTimer.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "missions/ToDoListManager.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/LocalCurrencyController.h"

namespace {

LocalCurrencyController* Controller() {
    auto* clock = TimeManager::instance.get();
    auto* holder = clock ? clock->obj_localCurrencyController.get() : nullptr;
    return holder ? holder->GetComponent<LocalCurrencyController>() : nullptr;
}

}  // namespace

void Button_LocalCurrency::Start() {
    // A balloon asked for by a start that ran before this one (the donkey road's first level)
    // stays.
    if (statusActive) return;
    ville::Show(UI_CurrencyBalloon, false);
    ville::Show(UI_CurrencyGet, false);
}

void Button_LocalCurrency::LateUpdate() {
    if (auto* target = targetObject.get()) UI_OverTimer::FollowWorldPoint(gameObject(), target->WorldPosition());
}

void Button_LocalCurrency::SetActiveCurrency() {
    statusActive = true;
    ville::Show(UI_CurrencyBalloon, true);
}

void Button_LocalCurrency::GetCurrency() {
    // The visible balloon is the permit to collect: it is hidden at once, so a second tap during
    // the effect returns here and adds nothing.
    if (!ville::Showing(UI_CurrencyBalloon)) return;
    ville::Show(UI_CurrencyBalloon, false);
    ville::Show(UI_CurrencyGet, true);
    engine::Ref<Button_LocalCurrency> self(this);
    engine::TweenPtr rise;
    if (auto* effect = UI_CurrencyGet.get()) {
        effect->transform.anchoredPosition.y = kRiseFrom;
        rise = engine::DOAnchorPosY(effect, 0, kRiseSeconds);
    }
    // Without an effect object there is no tween to call back, so the spot is freed directly;
    // otherwise statusActive would stay true.
    if (rise)
        rise->SetEase(engine::Ease::OutQuad).SetSnapping(true).OnComplete([self] {
            if (auto* s = self.get()) s->EndCurrencyAnimation();
        });
    else
        EndCurrencyAnimation();

    auto* village = System_VilleU1::instance.get();
    if (village) village->DeactiveInvenPanel();
    ville::PlaySound(kSoundCollect);
    ville::Haptic();
    auto* gm = GameManager::instance.get();
    if (gm && village) {
        // Also marks whether the village has a currency here: "V002" raises localCurrency_VilleU2
        // and reports 18, while a code outside the three leaves 0 and reports nothing.
        int kind = 0;
        if (village->villeCode == "V001") ++gm->localCurrency_VilleU1, kind = 17;
        else if (village->villeCode == "V002") ++gm->localCurrency_VilleU2, kind = 18;
        else if (village->villeCode == "V003") ++gm->localCurrency_VilleU3, kind = 19;
        if (kind != 0)
            if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(kind);
    }
    if (gm) gm->SaveData();
    if (auto* controller = Controller()) {
        // With every spot taken the clock has been dropping balloons: the next comes one full
        // period after this tap.
        if (controller->_activeCount == LocalCurrencyController::kSpots)
            if (auto* clock = TimeManager::instance.get()) clock->SetLocalCurrencyTimestamp();
        // Lowered only after the test above, which needs the count from before this tap; lowered
        // first, a full set would no longer equal kSpots.
        --controller->_activeCount;
    }
}

void Button_LocalCurrency::EndCurrencyAnimation() {
    ville::Show(UI_CurrencyGet, false);
    statusActive = false;
}

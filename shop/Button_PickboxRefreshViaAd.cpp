/*
 * Turns a confirmed reroll offer into a rewarded video request. The offer is closed first, then
 * the video is requested under `kAdSource`, and last the explanation bubble is closed.
 */
#include "shop/Button_PickboxRefreshViaAd.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "services/AdsManager.h"
#include "shop/Button_PickInfo.h"
#include "village/System_VilleU1.h"

void Button_PickboxRefreshViaAd::RefreshViaAd() {
    auto* gm = GameManager::instance.get();
    if (gm) {
        // A tap while the guard is set is dropped, so no second video is requested.
        if (gm->_tempMultiSwitch) return;
        gm->SetMultiOpen();
    }
    CloseRefreshViaAdModal();
    if (auto* ads = AdsManager::instance.get()) ads->ShowVideoAdsRewardable(kAdSource);
    else engine::Log::Error("pick box refresh by video: no ads manager in the scene");
    // Closed through its own method, which also cancels the bubble's timer.
    if (auto* village = System_VilleU1::instance.get())
        if (auto* holder = village->obj_modalPickInfo.get())
            if (auto* bubble = holder->GetComponent<Button_PickInfo>()) bubble->ClosePickInfo();
    if (gm) gm->Haptic(1);
}

// The modal and backdrop are hidden even without a game manager.
void Button_PickboxRefreshViaAd::CloseRefreshViaAdModal() {
    if (auto* gm = GameManager::instance.get()) {
        gm->_depth2 = false;
        // Cleared so the reward can reroll at once.
        gm->_tempMultiSwitch = false;
        gm->Haptic(1);
    }
    if (auto* modal = modal_refreshAds.get()) modal->SetActive(false);
    if (auto* dim = screen_black.get()) dim->SetActive(false);
}

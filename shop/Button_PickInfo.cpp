#include "shop/Button_PickInfo.h"

#include "core/GameManager.h"

void Button_PickInfo::ClosePickInfo() {
    if (auto* bubble = modal_pickInfo.get()) bubble->SetActive(false);
    // The bubble's own 15-s close would otherwise fire on a later opening.
    CancelInvoke("DeactivePickInfo");
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}

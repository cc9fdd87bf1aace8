#include "village_features/VilleEntrance.h"

#include "core/GameManager.h"
#include "village_features/SpecialBldTapPoints.h"

bool VilleEntrance::CheckUnlockLevel() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->totalLevel >= unlockLevel) return false;
    if (auto* info = modal_unlockInfo ? modal_unlockInfo->GetComponent<Modal_UnlockInfo>() : nullptr) {
        info->unlockLevel = unlockLevel;
        info->ActiveUnlockInfoModal();
    }
    return true;
}

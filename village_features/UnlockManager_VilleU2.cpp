/*
 * Opens village 2's map sections by level and grants its first parasol level, borrowing the start
 * sequence, locking, trophy grading and trophy display from UnlockManager_VilleU1. Having no
 * UnlockDonkey, it makes StartUnlock skip the donkey and cable car step at compile time.
 */
#include "village_features/UnlockManager_VilleU2.h"

#include "core/GameManager.h"
#include "village/System_VilleU1.h"
#include "village_features/UnlockManager_VilleU1.h"

void UnlockManager_VilleU2::Start() { UnlockManager_VilleU1::StartUnlock(*this); }

void UnlockManager_VilleU2::InitUnlockSection() {
    // Open forms at the even indexes, locked forms at the odd ones.
    UnlockManager_VilleU1::LockSections(sectionGroup, rewardGroup, [](size_t i) { return i % 2 == 0; });
}

void UnlockManager_VilleU2::CheckUserLevel() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    userLevel = gm->visitMode ? gm->otherPlayer_VilleLevel : gm->reachedLevel_VilleU2;
}

void UnlockManager_VilleU2::UnlockSection() {
    CheckUserLevel();
    auto* gm = GameManager::instance.get();
    // Needs no section level, unlike village 1's grants. The test for 0 keeps later calls from
    // rescoring and saving again.
    if (gm && !gm->visitMode && gm->level_parasol_VilleU2 == 0) {
        gm->level_parasol_VilleU2 = 1;
        if (auto* village = System_VilleU1::instance.get()) village->CalcAllBuildingScore();
        gm->SaveData();
    }
    // Relies on ascending levels: at userLevel 5, k runs from 0 to 2, showing 0, 2 and 4, hiding
    // 1, 3 and 5, and stopping at level 7.
    for (size_t k = 0; k < kSectionLevels.size() && kSectionLevels[k] <= userLevel; ++k) {
        if (auto* open = sectionGroup[2 * k].get()) open->SetActive(true);
        if (auto* locked = sectionGroup[2 * k + 1].get()) locked->SetActive(false);
    }
}

void UnlockManager_VilleU2::UnlockTrophy() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->visitMode) {
        UnlockManager_VilleU1::ShowTrophy(rewardGroup, gm->otherPlayer_VilleTrophyLv);
        return;
    }
    gm->_trophyLvVille002 = UnlockManager_VilleU1::TrophyLevel(gm->totalBuildings_VilleU2, kTrophyBuildings,
                                                             gm->currentLevel_VilleU2, kTrophyLevel,
                                                             gm->ratioView_VilleU2);
    UnlockManager_VilleU1::ShowTrophy(rewardGroup, gm->_trophyLvVille002);
}

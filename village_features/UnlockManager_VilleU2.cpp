#include "village_features/UnlockManager_VilleU2.h"

#include "core/GameManager.h"
#include "village/System_VilleU1.h"
#include "village_features/UnlockManager_VilleU1.h"

void UnlockManager_VilleU2::Start() {
    InitUnlockSection();
    CheckUserLevel();
    UnlockSection();
    UnlockTrophy();
    if (auto* gm = GameManager::instance.get()) {
        gm->_spcialBldCount = kTrophyBuildings;
        gm->_specialBldVilleLv = kTrophyLevel;
    }
}

void UnlockManager_VilleU2::InitUnlockSection() {
    // Open forms at the even indexes, locked forms at the odd ones.
    for (size_t i = 0; i < sectionGroup.size(); ++i)
        if (auto* form = sectionGroup[i].get()) form->SetActive(i % 2 == 1);
    for (auto& trophy : rewardGroup)
        if (auto* t = trophy.get()) t->SetActive(false);
}

void UnlockManager_VilleU2::CheckUserLevel() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    userLevel = gm->visitMode ? gm->otherPlayer_VilleLevel : gm->reachedLevel_VilleU2;
}

void UnlockManager_VilleU2::UnlockSection() {
    CheckUserLevel();
    auto* gm = GameManager::instance.get();
    if (gm && !gm->visitMode && gm->level_parasol_VilleU2 == 0) {
        gm->level_parasol_VilleU2 = 1;
        if (auto* village = System_VilleU1::instance.get()) village->CalcAllBuildingScore();
        gm->SaveData();
    }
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

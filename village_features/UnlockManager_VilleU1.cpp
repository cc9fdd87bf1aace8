/*
 * Sets up village 1's map sections, donkey road, cable car and trophy from the level in
 * GameManager. Start runs the shared StartUnlock: lock everything, read the level, open what it
 * has reached, hide what is still too early, then grade the trophy. The order matters, since
 * locking last would undo the opening. In visit mode the objects follow the visited village, and
 * the player's own levels and trophy are not written.
 */
#include "village_features/UnlockManager_VilleU1.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "village/System_VilleU1.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

}  // namespace

void UnlockManager_VilleU1::Start() { StartUnlock(*this); }

void UnlockManager_VilleU1::UnlockDonkey() {
    if (userLevel > 4) return;
    Show(Group_Donkey, false);
    Show(UI_donkeyManager, false);
}

void UnlockManager_VilleU1::UnlockCableCar() {
    if (userLevel <= 3) Show(Group_CableCar, false);
}

void UnlockManager_VilleU1::InitUnlockSection() {
    // Index 0 and 2 are open forms, 1 a locked one; from 3 on the pairs are open form first.
    LockSections(sectionGroup, rewardGroup, [](size_t i) { return i == 0 || i == 2 || (i >= 3 && i % 2 == 1); });
    for (auto& reward : locked_CableCarReward) Show(reward, false);
}

void UnlockManager_VilleU1::SetTrophyCounts(int buildings, int level) {
    if (auto* gm = GameManager::instance.get()) {
        gm->_spcialBldCount = buildings;
        gm->_specialBldVilleLv = level;
    }
}

void UnlockManager_VilleU1::LockSections(std::vector<engine::Ref<engine::GameObject>>& sections,
                                         std::array<engine::Ref<engine::GameObject>, 4>& trophies,
                                         bool (*openForm)(size_t)) {
    // Each object is shown exactly when it is a locked form. For village 1, index 3 is hidden and
    // 4 shown, until UnlockSection swaps them.
    for (size_t i = 0; i < sections.size(); ++i) Show(sections[i], !openForm(i));
    for (auto& trophy : trophies) Show(trophy, false);
}

void UnlockManager_VilleU1::CheckUserLevel() {
    auto* gm = GameManager::instance.get();
    // Without a GameManager, userLevel keeps its last value, which is 0 at first.
    if (!gm) return;
    userLevel = gm->visitMode ? gm->otherPlayer_VilleLevel : gm->reachedLevel_VilleU1;
}

void UnlockManager_VilleU1::UnlockSection() {
    // Reads the level again, so this also works when called alone after a level gain.
    CheckUserLevel();
    auto* gm = GameManager::instance.get();
    const bool own = gm && !gm->visitMode;
    for (size_t k = 0; k < kSectionLevels.size(); ++k) {
        const int level = kSectionLevels[k];
        // Stopping here relies on kSectionLevels being in ascending order.
        if (level > userLevel) break;
        if (k == 0) {
            Show(sectionGroup[0], true);
            Show(sectionGroup[1], false);
        } else if (k == 1) {
            Show(sectionGroup[2], true);
        } else {
            // k = 2 gives the pair (3, 4) and k = 9 gives (17, 18), the last entries of the 19. A
            // new section level needs two more objects in the list.
            Show(sectionGroup[2 * k - 1], true);
            Show(sectionGroup[2 * k], false);
        }
        if (level == 5) {
            // The test for 0 makes this a one-time grant; without it every start would reset the
            // balloon timestamp and save again.
            if (own && gm->level_donkeyRoad_VilleU1 == 0) {
                gm->level_donkeyRoad_VilleU1 = 1;
                // The carrot balloons start here, the first one at once.
                if (auto* clock = TimeManager::instance.get()) clock->SetLocalCurrencyTimestamp();
                if (auto* village = System_VilleU1::instance.get()) village->CalcAllBuildingScore();
                gm->SaveData();
            }
            Show(Group_Donkey, true);
            Show(UI_donkeyManager, true);
        } else if (level == 10) {
            if (own && gm->level_mainSquare_VilleU1 == 0) {
                gm->level_mainSquare_VilleU1 = 1;
                gm->SaveData();
            }
        } else if (level == 16) {
            if (own && gm->level_cableCar_VilleU1 == 0) {
                gm->level_cableCar_VilleU1 = 1;
                gm->SaveData();
            }
            Show(Group_CableCar, true);
            for (const auto& reward : locked_CableCarReward) Show(reward, true);
        }
    }
}

void UnlockManager_VilleU1::UnlockTrophy() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->visitMode) {
        UnlockManager_VilleU1::ShowTrophy(rewardGroup, gm->otherPlayer_VilleTrophyLv);
        return;
    }
    // Grading uses the current level, while the sections open by the reached level.
    gm->_trophyLvVille001 = UnlockManager_VilleU1::TrophyLevel(gm->totalBuildings_VilleU1, kTrophyBuildings,
                                                             gm->currentLevel_VilleU1, kTrophyLevel,
                                                             gm->ratioView_VilleU1);
    UnlockManager_VilleU1::ShowTrophy(rewardGroup, gm->_trophyLvVille001);
}

int UnlockManager_VilleU1::TrophyLevel(int buildings, int needBuildings, int level, int topLevel, float view) {
    // Each grade requires the ones before it: 120 buildings at level 30 with a view of 0.9 give 2,
    // but 99 buildings give 0 whatever the rest.
    if (buildings < needBuildings) return 0;
    if (level < topLevel) return 1;
    if (view < 1.0f) return 2;
    return 3;
}

void UnlockManager_VilleU1::ShowTrophy(std::array<engine::Ref<engine::GameObject>, 4>& group, int level) {
    // Level 2 shows [0] and [2]; level 0 or 4 hides all four, including a trophy shown earlier.
    const bool shown = level >= 1 && level <= 3;
    if (auto* common = group[0].get()) common->SetActive(shown);
    for (int k = 1; k <= 3; ++k)
        if (auto* trophy = group[static_cast<size_t>(k)].get()) trophy->SetActive(shown && k == level);
}

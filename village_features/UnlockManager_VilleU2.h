#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Village 2's map sections and the first level of its parasol. Here the opening as the reached
// level grows; the start-up state and the trophy come with the unlock manager's own work.
class UnlockManager_VilleU2 : public engine::Component {
public:
    static constexpr std::array<int, 9> kSectionLevels{2, 4, 5, 7, 8, 10, 11, 13, 14};

    // Section k: open form at 2k, locked form at 2k + 1.
    std::vector<engine::Ref<engine::GameObject>> sectionGroup =
        std::vector<engine::Ref<engine::GameObject>>(18);
    int userLevel = 0;

    // When the scene starts: every section locked, then opened up to the level, and the trophy
    // graded; also the counts the trophy mission texts print.
    void Start() override;
    // Every section to its locked form and every trophy object hidden.
    void InitUnlockSection();

    // userLevel: the visited village's level in visit mode, else village 2's reached level.
    void CheckUserLevel();
    // Outside visit mode the first call sets the parasol to level 1 (rescoring the village); then
    // opens every section up to userLevel.
    void UnlockSection();

    // Trophy: [0] the common object, [1]..[3] the trophy of levels 1..3.
    std::array<engine::Ref<engine::GameObject>, 4> rewardGroup{};
    static constexpr int kTrophyBuildings = 40;
    static constexpr int kTrophyLevel = 15;
    // Grades the trophy as village 1's does, with this village's counts.
    void UnlockTrophy();
};
